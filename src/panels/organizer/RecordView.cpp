/*
 * Runs the shared open, select, new, cancel, save and delete cycle of the record views, leaving
 * list filling, editor display and reading of fields to each subclass.
 */
#include "panels/organizer/RecordView.h"

#include "commands/ProgramArea.h"
#include "panels/organizer/SubviewArea.h"

namespace orvax {

RecordView::RecordView(const OrganizerViewContext& context, Shape shape)
    : OrganizerView(context), shape_(std::move(shape)) {}

bool RecordView::Load() {
  // Only whether the section has a background matters here; the layout itself is dropped.
  return subview().LoadRecordView(QLatin1String(shape_.themeSection), shape_.lineInputs, shape_.multiInput).has_value();
}

bool RecordView::Open() {
  if (!Load()) return false;
  // records_ must be loaded before FillList reads it.
  LoadSection(shell(), shape_.storedSection, records_);
  FillList();
  ShowRecord(-1);
  area().ParkFocus();
  return true;
}

void RecordView::ListClick(int index) {
  ShowRecord(index);
  FirstInput()->setFocus();
}

// The new record is typed next, from the keyboard too.
void RecordView::Renew() {
  subview().recordList->SetSelectedIndex(-1);
  ShowRecord(-1);
  FirstInput()->setFocus();
}

void RecordView::Cancel() { ShowRecord(subview().SelectedRecordOrNone()); }

void RecordView::SaveEntry(const QString& entry, bool keepUnchanged) {
  const SaveOutcome outcome =
      SaveRecord(shell(), shape_.storedSection, records_, subview().SelectedRecord(), entry, keepUnchanged);
  if (const std::optional<QString> refusal = SaveRefusal(outcome, entry)) {
    TellRefusal(*refusal);
    return;
  }
  // An unchanged save keeps the editor and selection as they are.
  if (outcome == SaveOutcome::Unchanged) return;
  FillList();
  ShowRecord(-1);
  host().BuildOverview();
}

void RecordView::Delete() {
  const std::optional<int> selected = subview().SelectedRecord();
  if (EditorEmpty() || !selected) return;
  if (!ConfirmDelete()) return;
  if (!DeleteRecord(shell(), shape_.storedSection, records_, *selected)) return;
  FillList();
  ShowRecord(-1);
  host().BuildOverview();
}

}  // namespace orvax
