#pragma once
// The reference part of the theme authors' guide, written from what the shell itself declares:
// the kinds of element line and their fields, every section and key of a layout file (the
// schema) and every command word by its owner (the command table).

#include <QString>

namespace orvax::theme {

// The reference as Markdown.
QString ThemeReference();

}  // namespace orvax::theme
