#pragma once
// The per-user program folder of an installed shell: the user's settings and data live in it, the
// bundled themes and sample database are linked into it, so that a package upgrade reaches them
// and the user's own files are never replaced.

#include <QString>
#include <optional>

namespace orvax {

// For a program in `programFolder`: when the bundled data is installed beside it
// (../share/orvax-terminal), the folder orvax-terminal/ in the user's data folder ($XDG_DATA_HOME,
// else ~/.local/share), made when missing (readable by the user alone), pruned as PruneBundleLinks
// prunes and linked as LinkBundledData does, ending in "/".
// nullopt for a program that is not installed (a build folder), or when the folder cannot be made.
std::optional<QString> InstalledUserProgramDir(const QString& programFolder);

// Every entry of `bundled`/Themes and `bundled`/Database (the theme files and folders, the sample
// categories) gets a symbolic link of its name in the same folder of `user` (found without regard
// to letter case, made when missing), unless the user has something of that name already; a
// dangling link, left by a package since removed, is replaced. False when a folder or link cannot
// be made.
bool LinkBundledData(const QString& bundled, const QString& user);

// Removes the links of `user`/Themes and `user`/Database that LinkBundledData made (to the entry of
// the same name in share/orvax-terminal/Themes or /Database of any installed copy) whose target is
// gone: a removed package, or a theme or category an upgrade dropped. Every other file and link,
// dangling or not, is the user's and stays.
void PruneBundleLinks(const QString& user);

}  // namespace orvax
