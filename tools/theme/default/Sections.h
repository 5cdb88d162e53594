#pragma once
// What the writers of the layout file's sections share: how buttons are drawn, named and written,
// how texts are dressed, how a design group's sets of keys and texts and a panel's look are read,
// and the writers of the dialog and organizer sections.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

#include "DesignFile.h"
#include "DialogPictures.h"
#include "Layout.h"
#include "Pictures.h"
#include "ThemeFolder.h"
#include "ThemeSounds.h"
#include "ThemeWriter.h"

namespace orvax::theme {

struct ButtonLook {
  QString label;
  QString command;
  QColor colour;
};

// Pictures that differ per screen carry the width in their names: desktop1024, desktop1024_exit.
QString PerScreenName(const QString& base, const Layout& layout, const QString& part = {});

// The part of a button's picture names that comes from its label: "LOG OFF" gives "logoff".
QString LabelPart(const QString& label);

// Rectangles whose size must stay that of a picture or a movie: the size scales as a whole and
// never stretches, so that pictures drawn at one size fit every rectangle that shares it.
QRect Placed(const Layout& layout, const QRect& design);

// Colours in element lines: RRRGGGBBB.
QString ColourText(const QColor& colour);

// The font of the texts, labels and lists.
inline const QString kTextFont = QStringLiteral("DejaVu Sans");

// A label, entry field, list, option or check box: position, font, size, light text colour and
// `background`, then the caption of a label or option, or the name of an entry field, when it has
// one. The rectangle and the point size are the design's, scaled to the screen.
QString TextLine(const Layout& layout, const QRect& design, int designPoints, const QColor& background,
                 const QString& caption = {});

struct ButtonPictures {
  QString normal;
  QString lit;
};

// Saves the pictures as `name` and `name`_lit; buttons that look alike can share them.
ButtonPictures SaveButtonPictures(const ThemeFolder& folder, const QString& name, const QImage& normal,
                                  const QImage& lit);

// A button's element line: the pictures, the theme's hover and click sounds, played without
// waiting, and the command.
QString ButtonLine(const QRect& rect, const ButtonPictures& pictures, const QString& command,
                   const ThemeSounds& sounds);

// Draws a labelled button, saves its pictures as `name` and `name`_lit and returns its
// element line.
QString ButtonLine(const ThemeFolder& folder, const QString& name, const QRect& rect, const ButtonLook& look,
                   const ButtonStyle& style, const ThemeSounds& sounds);

// A labelled button of a set: its key in the section, its look and its top-left corner in design
// pixels.
struct PlacedButton {
  QString key;
  ButtonLook look;
  QPoint at;
};

// A panel's design group's "accent", and its "chamfer" on this screen.
QColor AccentOf(const DesignGroup& panel);
int ChamferOf(const Layout& layout, const DesignGroup& panel);

// The design rectangle `rect` widened by the group's "well rim".
QRect Rimmed(const DesignGroup& panel, const QRect& rect);

// The look of a panel from its design group: the program area's size, its chamfer, accent and
// "title", and a well around each of its rectangles named in `wells`.
DialogLook PanelLook(const Layout& layout, const DesignGroup& panel, const QStringList& wells);

// Buttons that share one design size, and so one label font.
struct ButtonSet {
  QSize size;
  std::vector<PlacedButton> buttons;
};

// The buttons of a design group: "size" is their width,height; every other key is a button of
// that key, "left, top, LABEL, COMMAND" and its colour's name when it is not `accent`.
ButtonSet ButtonSetOf(const DesignGroup& group, const QColor& accent);

// Writes the set's buttons, their pictures named `pictureName`_label.
void WriteButtonSet(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                    const ButtonSet& set, const QString& pictureName);

// The texts of a design group: "points" is their size, and "rim", when the group has one, that of
// the well around each text on the well background; every other key is a text of that key,
// "left, top, width, height, background" and its caption when it has one.
struct PlacedText {
  QString key;
  QRect box;
  QColor background;
  QString caption;
};
struct TextSet {
  int points;
  int rim;  // none without wells
  std::vector<PlacedText> texts;
};
TextSet TextSetOf(const DesignGroup& group);

// Adds the wells of the set's texts, on this screen.
void AddWells(std::vector<QRect>& wells, const Layout& layout, const TextSet& set);

void WriteTexts(ThemeWriter& ini, const Layout& layout, const TextSet& set);

// The sections of the requester, input box, wave box, shutdown, explorer drag, browser favorite
// and about dialogs.
void WriteDialogSections(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds);

// The organizer panel and its agenda view.
void WriteOrganizerSections(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout,
                            const ThemeSounds& sounds);

// The security panel, with the password gate's sounds.
void WriteSecuritySection(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds);

}  // namespace orvax::theme
