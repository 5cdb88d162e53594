/*
 * These helpers dress organizer controls from theme element lines. Place styles and shows a
 * control and gives it an accessible name. Dress does the same, then puts the caption on labels
 * and buttons and draws the buttons' indicators in the line's colour. AddListLine sets the list's
 * fore colour before adding an item, so each line takes the colour given with it.
 */
#include "panels/organizer/OrganizerControls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>

#include "skin/Theme.h"
#include "widgets/MultiLineList.h"

namespace orvax {
namespace {

// The style's indicators vanish on the themes' dark backgrounds: draw them in the text colour, as
// large as the caption's capital letters so they grow with the layout's font.
void ShowIndicator(QAbstractButton& button, const QColor& colour) {
  const bool round = qobject_cast<QRadioButton*>(&button) != nullptr;
  // The indicator is two pixels taller than a capital letter but never smaller than 9: a capHeight
  // of 10 gives 12, and one of 5 gives 9.
  const int size = std::max(9, button.fontMetrics().capHeight() + 2);
  // The chained args fill %1 with the colour, %2 with the radius, %3 with a darker border for
  // disabled buttons and %4 with the size. A round button with size 12 gets radius 6; a square one
  // gets 1.
  button.setStyleSheet(
      QStringLiteral("::indicator { width: %4px; height: %4px; border: 1px solid %1; border-radius: %2px; }"
                     "::indicator:checked { background: %1; }"
                     "::indicator:disabled { border-color: %3; }")
          .arg(colour.name())
          .arg(round ? (size + 1) / 2 : 1)
          .arg(colour.darker(250).name())
          .arg(size));
}

}  // namespace

void AddListLine(MultiLineList& list, const QString& text, const QColor& colour, int data) {
  list.SetForeColour(colour);
  list.SetItemData(list.AddItem(text), data);
}

void Place(QWidget& control, const std::optional<ElementRecord>& record, const QString& name) {
  // Without its line the control is neither styled nor shown.
  if (!record) return;
  StyleControl(control, *record);
  const QString& caption = (*record)[TextField::Caption];
  control.setAccessibleName(caption.isEmpty() ? name : caption);
  control.show();
}

void Dress(QWidget& control, const std::optional<ElementRecord>& record, const QString& name) {
  Place(control, record, name);
  if (!record) return;
  // The caption comes from the same record field that Place used for the accessible name.
  if (auto* label = qobject_cast<QLabel*>(&control)) label->setText((*record)[TextField::Caption]);
  if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    button->setText((*record)[TextField::Caption]);
    ShowIndicator(*button, ParseColour((*record)[TextField::Colour]));
  }
}

}  // namespace orvax
