#pragma once
// The address book: a card of sixteen one-line inputs and its notes, listed by name.

#include "panels/organizer/RecordView.h"

namespace orvax {

class AddressView : public RecordView {
 public:
  explicit AddressView(const OrganizerViewContext& context);
  static std::vector<WordOf<AddressView>> Words();

 protected:
  void FillList() override;
  void ShowRecord(int index) override;
  void Save() override;
  bool EditorEmpty() override;
  QWidget* FirstInput() override;
};

}  // namespace orvax
