#pragma once
// The organizer's pictures: the panel that fills the program area, the background of a view
// that opens inside it, and the tray behind a row of small keys.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

#include "Layout.h"

namespace orvax::theme {

// The panel: a frame of two bands joined by a column down the left, the overview's well, and
// the sub-view area waiting for a view.
struct OrganizerFrame {
  QSize size;
  Band heading;  // its caption box is left black for the title label; a key ends it, not a cap
  Band foot;
  std::vector<QRect> column;  // the pieces between the two elbows
  QRect overviewWell;
  QRect inlay;
};

QImage OrganizerBackground(const OrganizerFrame& frame, const Layout& layout);

// A word that the picture carries instead of a label, because it never changes.
struct PaintedWord {
  QRect box;
  QString text;
  Qt::Alignment alignment = Qt::AlignLeft;
};

// A view inside the panel: a rim, a band along the top with a black gap where the title label
// sits, wells behind its lists and values, and its fixed words.
struct SubviewLook {
  QSize size;
  QColor accent;
  QRect band;
  QRect titleBox;  // inside the band
  std::vector<QRect> wells;
  std::vector<PaintedWord> words;  // all in one font, the largest at which each fits its box
};

QImage SubviewBackground(const SubviewLook& look);

// A dark tray rimmed in the accent colour.
QImage KeyTray(const QSize& size, const QColor& accent);

}  // namespace orvax::theme
