/*
 * The address book view on top of RecordView: a card of one-line inputs followed by one multi-line
 * notes input, with one list line per record. ShowRecord copies a record's inputs into the card.
 * Save reads the inputs back with separators stripped and saves them as a new book entry, but only
 * when the first input holds text. The first input also decides EditorEmpty and is what FirstInput
 * returns.
 */
#include "panels/organizer/AddressView.h"

#include "panels/organizer/OrganizerControls.h"
#include "panels/organizer/OrganizerKeys.h"
#include "panels/organizer/OrganizerText.h"
#include "panels/organizer/RecordTexts.h"
#include "panels/organizer/SubviewArea.h"

namespace orvax {
namespace {

constexpr int kCardLines = kAddressInputs - 1;  // the last input is the multi-line notes

}  // namespace

AddressView::AddressView(const OrganizerViewContext& context)
    : RecordView(context, {organizer_keys::kAddressSection, kBookSection, kCardLines, kAddressInputs}) {}

std::vector<WordOf<AddressView>> AddressView::Words() {
  return EditorWordsOf<AddressView>({"PADDADDRESSNEW", "PADDADDRESSCANCEL", "PADDADDRESSSAVE", "PADDADDRESSDEL"});
}

void AddressView::FillList() {
  MultiLineList& list = *subview().recordList;
  list.Clear();
  // Each list line carries its record index i.
  for (int i = 0; i < records_.Count(); ++i) AddListLine(list, AddressListItem(records_.At(i)), kEntryColour, i);
}

void AddressView::ShowRecord(int index) {
  const AddressInputs inputs = AddressInputsOf(records_.At(index));
  // A negative index also clears the list's selection.
  if (index < 0) subview().recordList->SetSelectedIndex(-1);
  for (int i = 0; i < kCardLines; ++i) subview().lineInput(i)->setText(inputs[static_cast<size_t>(i)]);
  ShowRecordText(*subview().textInput(), inputs[kCardLines]);
}

void AddressView::Save() {
  AddressInputs inputs;
  for (int i = 0; i < kCardLines; ++i) inputs[static_cast<size_t>(i)] = StripSeparators(subview().lineInput(i)->text());
  // The notes fill the last slot, right after the kCardLines one-line inputs.
  inputs[kCardLines] = StripSeparators(RecordText(*subview().textInput()));
  if (inputs[0].isEmpty()) return;
  SaveEntry(BookEntry(AddressRecord(inputs)), false);
}

bool AddressView::EditorEmpty() { return subview().lineInput(0)->text().isEmpty(); }

QWidget* AddressView::FirstInput() { return subview().lineInput(0); }

}  // namespace orvax
