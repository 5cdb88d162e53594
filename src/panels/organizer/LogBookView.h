#pragma once
// The log book: entries stamped when first saved, the newest listed first, each wrapped to the
// list's width.

#include <QLabel>

#include "panels/organizer/RecordView.h"

namespace orvax {

class LogBookView : public RecordView {
 public:
  explicit LogBookView(const OrganizerViewContext& context);
  static std::vector<WordOf<LogBookView>> Words();

 protected:
  void FillList() override;
  void ShowRecord(int index) override;
  void Save() override;
  bool EditorEmpty() override;
  QWidget* FirstInput() override;

 private:
  bool Load() override;
  // The label that shows the selected entry's stamp; empty for a new entry.
  QLabel* Stamp() const;
};

}  // namespace orvax
