#pragma once
// The notes: a title and a text each, listed by title.

#include "panels/organizer/RecordView.h"

namespace orvax {

class NotesView : public RecordView {
 public:
  explicit NotesView(const OrganizerViewContext& context);
  static std::vector<WordOf<NotesView>> Words();

 protected:
  void FillList() override;
  void ShowRecord(int index) override;
  void Save() override;
  bool EditorEmpty() override;
  QWidget* FirstInput() override;
};

}  // namespace orvax
