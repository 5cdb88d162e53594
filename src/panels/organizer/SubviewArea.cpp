/*
 * Owns the controls the organizer views share and lays them out from a theme section. Everything
 * is built hidden, and the text inputs only on first use, through TextInputs, which every input
 * accessor calls. LoadRecordView lays out the common part through Load, then places and empties
 * the inputs a view asks for, remembering which ones the theme placed.
 */
#include "panels/organizer/SubviewArea.h"

#include "commands/Dispatcher.h"
#include "panels/organizer/OrganizerControls.h"
#include "panels/organizer/OrganizerKeys.h"
#include "skin/Theme.h"

namespace orvax {

SubviewArea::SubviewArea(Shell& shell, Dispatcher& commands, QWidget& parent)
    : area(new PictureBox(&parent)), shell_(shell) {
  dateTray = new PictureBox(area);
  buttons = new ButtonFamily(shell, buttonTable, area, 14);
  dateKeys = new ButtonFamily(shell, dateKeyTable, dateTray, 6);
  commands.Connect(*buttons);
  commands.Connect(*dateKeys);
  for (auto& label : labels) label = new QLabel(area);
  for (auto& box : weekdays) box = new QCheckBox(area);
  for (auto& option : kinds) option = new QRadioButton(area);
  for (auto& option : priorities) option = new QRadioButton(area);
  recordList = new MultiLineList(area);
  recordList->setAccessibleName(QStringLiteral("Records"));
  HideControls();
  area->hide();
}

SubviewArea::Inputs& SubviewArea::TextInputs() {
  if (inputs_) return *inputs_;
  inputs_.emplace();
  // In the stacking and focus order they had when every control was made at start: after the
  // priority options, before the record list.
  QWidget* previous = priorities.back();
  for (QLineEdit*& input : inputs_->line) {
    input = new QLineEdit(area);
    QWidget::setTabOrder(previous, input);
    previous = input;
  }
  inputs_->multi = new QTextEdit(area);
  QWidget::setTabOrder(previous, inputs_->multi);
  inputs_->multi->setAcceptRichText(false);
  for (QLineEdit* input : inputs_->line) {
    input->hide();
    // Under the record list, so the list stays on top where they overlap.
    input->stackUnder(recordList);
  }
  inputs_->multi->hide();
  inputs_->multi->stackUnder(recordList);
  return *inputs_;
}

void SubviewArea::HideControls() {
  // Only direct children: the date keys hide with their tray.
  for (QWidget* control : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) control->hide();
}

bool SubviewArea::Load(const QString& section, const SubviewLayout& layout) {
  if (!layout.background) {
    EndWithoutBackground(shell_, QStringLiteral("Background not available in INI-file"));
    return false;
  }
  area->LoadPicture(ThemePicture(shell_, *layout.background));
  Dress(*labels[0], layout.title);
  buttons->Load(section, QLatin1String(organizer_keys::kButton), 14);
  if (layout.list) {
    StyleList(*recordList, *layout.list);
    recordList->show();
  }
  return true;
}

std::optional<RecordViewLayout> SubviewArea::LoadRecordView(const QString& section, int lineInputs, int multiInput) {
  // Enough input keys are read to reach the multi-line input's key, even when it lies past the
  // line inputs.
  RecordViewLayout layout = ReadRecordViewLayout(shell_, section, std::max(lineInputs, multiInput));
  if (!Load(section, layout.subview)) return std::nullopt;
  // Cleared so LinePlaced never reports a placement from an earlier view.
  linePlaced_.fill(false);
  for (int i = 0; i < lineInputs; ++i) {
    QLineEdit& box = *lineInput(i);
    const std::optional<ElementRecord>& record = layout.inputs[static_cast<size_t>(i)];
    box.clear();
    Place(box, record, QStringLiteral("Field %1").arg(i + 1));
    linePlaced_[static_cast<size_t>(i)] = record.has_value();
  }
  if (multiInput > 0) {
    textInput()->clear();
    // Key numbers count from one, so key 1 is entry 0 of the inputs.
    Place(*textInput(), layout.inputs[static_cast<size_t>(multiInput - 1)], QStringLiteral("Text"));
  }
  return layout;
}

std::optional<int> SubviewArea::SelectedRecord() const {
  const int line = recordList->SelectedIndex();
  if (line < 0) return std::nullopt;
  // Item data, not the line number: a list may skip records, so line and record indices can
  // differ.
  return recordList->ItemData(line);
}

}  // namespace orvax
