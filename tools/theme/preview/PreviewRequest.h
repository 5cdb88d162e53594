#pragma once
// The command line of `orvax-theme preview`: which theme, on which screen, with which panel or
// dialog shown over the desktop, written to which picture.

#include <QSize>
#include <QString>
#include <QStringList>

#include "platform/CommandLine.h"

namespace orvax::theme {

struct PreviewRequest {
  QString themesFolder;  // the folder that holds NAME.ini and its layouts
  QString theme = QStringLiteral("Default");
  QSize screen;
  // The command words that bring the panel or dialog up, in order; empty for the bare desktop.
  QStringList showWords;
  QString output;
};

// The valued options the preview takes, for ParseCommandLine.
OptionSet PreviewOptions();

// The request that a parsed line names. A fault (no folder or more than one, no --screen or a size
// that is not one of the shell's layouts, an unknown --panel name, no -o) goes into line.error as
// one line, so that AnswerCommonOptions reports it with exit code 2; --help and --version need
// nothing else.
PreviewRequest ReadPreviewRequest(CommandLine& line);

// The panel and dialog names --panel knows (ORGANIZER, SHUTDOWN, ...), for the usage text.
QStringList PreviewPanelNames();

}  // namespace orvax::theme
