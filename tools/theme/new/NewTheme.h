#pragma once
// `orvax-theme new`: a theme to edit, made as a copy of another. The copy is of real files: an
// installed theme is a link into the package's folder, and edits made through a link would land
// there, to be lost at the next upgrade.

#include <QString>
#include <QStringList>
#include <optional>

namespace orvax::theme {

// Copies the theme `source` of `from` into `to` as the theme `name`: its index file (naming the
// folder `name`), its layout file for every screen and every file of its folder, each read
// through the links it may be reached by. The layout files' opening comment says where they came
// from. What went wrong, in a line, or nothing; a theme of that name already there is not
// touched.
std::optional<QString> CopyTheme(const QString& from, const QString& source, const QString& to, const QString& name);

// orvax-theme new NAME [THEMES_FOLDER] [--from THEME]: the exit code.
int NewCommand(const QStringList& arguments, int argc, char** argv);

}  // namespace orvax::theme
