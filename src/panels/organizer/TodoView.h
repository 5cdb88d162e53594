#pragma once
// The to-do list: open items first, then the done ones; the theme's first button marks the selected
// item done.

#include "panels/organizer/RecordView.h"

namespace orvax {

class TodoView : public RecordView {
 public:
  explicit TodoView(const OrganizerViewContext& context);
  static std::vector<WordOf<TodoView>> Words();

 protected:
  void FillList() override;
  void ShowRecord(int index) override;
  void Save() override;
  bool EditorEmpty() override;
  QWidget* FirstInput() override;

 private:
  // Stores the editor's item; `done` marks it done, and a done item stays done.
  void SaveItem(bool done);
};

}  // namespace orvax
