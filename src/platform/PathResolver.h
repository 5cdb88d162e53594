#pragma once
// Theme, data and configuration names were written for a file system that ignores letter case.
// Every such path goes through here to find the file that is actually on disk.

#include <QString>

namespace orvax {

// The existing path that `path` names when letter case is ignored, one component at a time: an
// exact match wins, otherwise the first case-insensitive match in name order. Components from the
// first one that matches nothing onwards are kept as given, so the result also names where a new
// file would be created.
QString ResolvePath(const QString& path);

// The picture `stem` names: `stem`.bmp where there is one, else `stem`.png (compressed, as the
// bundled theme ships its pictures). A file named exactly so comes first, a .bmp before a .png;
// then each is found as ResolvePath finds it. With neither, the .bmp path, which names the missing
// file. Every picture of a theme or a database entry is found here.
QString ResolvePicture(const QString& stem);

// Creates a folder (and its missing parents) unless one exists already under any letter case.
// Returns whether the folder exists afterwards.
bool CreateFolder(const QString& path);

}  // namespace orvax
