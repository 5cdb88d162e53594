#pragma once
// What the writers of the layout file's sections share: how buttons are drawn, named and written,
// and the writer of the dialog sections.

#include <QColor>
#include <QRect>
#include <QString>

#include "Layout.h"
#include "Pictures.h"
#include "ThemeFolder.h"
#include "ThemeSounds.h"
#include "ThemeWriter.h"

namespace orvax::theme {

struct ButtonLook {
  const char* label;
  const char* command;
  QColor colour;
};

// Pictures that differ per screen carry the width in their names: desktop1024, desktop1024_exit.
QString PerScreenName(const QString& base, const Layout& layout, const QString& part = {});

// Saves a button's normal and lit pictures as `name` and `name`_lit and returns its element line:
// the pictures, the theme's hover and click sounds, played without waiting, and the command.
QString ButtonLine(const ThemeFolder& folder, const QString& name, const QRect& rect, const ButtonLook& look,
                   const ButtonStyle& style, const ThemeSounds& sounds);

// The sections of the requester, input box, wave box, shutdown and about dialogs, and the
// password gate's sounds.
void WriteDialogSections(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds);

}  // namespace orvax::theme
