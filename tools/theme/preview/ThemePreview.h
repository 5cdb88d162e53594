#pragma once
// The picture of a theme as the shell lays it out: the shell's own main window, built off-screen
// on quiet services (no sound, no session, no web engine, a stopped clock), on a scratch program
// folder whose Themes is the theme author's folder.

#include <QImage>
#include <QStringList>

#include "PreviewRequest.h"

namespace orvax::theme {

// The screen as the shell would show it after the request's words: the desktop window at its place
// on a black screen of request.screen's size, with the dialog the words open (shaped by its
// outline) over it. Needs a QApplication. A null image when the shell refuses the theme; what it
// would have told the user has then gone to stderr.
QImage DrawPreview(const PreviewRequest& request);

// `orvax-theme preview ARGUMENTS`: reads the line, makes the application object (off-screen) and
// writes the picture. 0 on success, 1 when the theme cannot be shown or the picture not written,
// 2 for a wrong command line.
int PreviewCommand(const QStringList& arguments, int argc, char** argv);

}  // namespace orvax::theme
