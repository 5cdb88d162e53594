/*
 * Families create all their controls on first use and then dress, record and show them one slot at
 * a time. Control builds every slot through the derived Make. Place writes the element line into
 * the table. HideAll empties through the derived Empty. A list's Dress adds its selection colours
 * after the shared styling.
 */
#include "skin/TextFamilies.h"

#include "skin/Theme.h"

namespace orvax {

QWidget* ControlFamily::Control(int i) {
  // All slots are made together in slot order, each hidden, so unplaced slots stay out of sight.
  if (controls_.empty()) {
    for (int slot = 0; slot < table_.Capacity(); ++slot) {
      QWidget* control = Make(container_, slot);
      control->hide();
      controls_.push_back(control);
    }
  }
  // Place checks the index range before it calls this.
  return controls_[static_cast<size_t>(i)];
}

void ControlFamily::Place(int i, const ElementRecord& record) {
  if (i < 0 || i >= table_.Capacity()) return;
  QWidget& control = *Control(i);
  Dress(control, record);
  // The line kept is rejoined from the parsed record, not taken as written.
  table_.Descriptor[static_cast<size_t>(i)] = JoinElement(record);
  // These controls take no user security value, so any flag left from an earlier placing is
  // cleared.
  table_.SecFlag[static_cast<size_t>(i)].clear();
  // Count reaches the highest placed slot plus one: placing slot 3 when count is 1 gives 4, and
  // slots 1 and 2 keep their old entries.
  table_.count = std::max(table_.count, i + 1);
  control.show();
}

void ControlFamily::HideAll() {
  for (QWidget* control : controls_) {
    Empty(*control);
    control->hide();
  }
}

void ControlFamily::Dress(QWidget& control, const ElementRecord& record) { StyleControl(control, record); }

QWidget* InputFamily::Make(QWidget* container, int i) {
  auto* input = new QLineEdit(container);
  input->setFrame(false);
  // The slot number is captured, so the signal names the input that was used.
  connect(input, &QLineEdit::returnPressed, this, [this, i] { emit used(i); });
  return input;
}

QWidget* ListFamily::Make(QWidget* container, int i) {
  auto* list = new ListBox(container);
  connect(list, &ListBox::itemClicked, this, [this, i] { emit used(i); });
  return list;
}

void ListFamily::Dress(QWidget& control, const ElementRecord& record) {
  // Base styling runs first; the highlight roles below override the ones it set.
  ControlFamily::Dress(control, record);
  // The rows sit on the list's viewport, which takes its colours from the list; the selected row
  // swaps the text and background colours.
  auto& list = static_cast<ListBox&>(control);
  QPalette palette = list.palette();
  palette.setColor(QPalette::Highlight, palette.color(QPalette::Text));
  palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Base));
  list.setPalette(palette);
  list.viewport()->setPalette(palette);
  list.viewport()->setAutoFillBackground(true);
}

}  // namespace orvax
