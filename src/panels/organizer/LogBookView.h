#pragma once
// The log book: entries stamped when first saved, the newest listed first, each wrapped to the
// list's width.

#include <QLabel>
#include <QTimer>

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
  // Lists up to `count` entries from the next one not yet listed, older ones after newer ones.
  void ListEntries(int count);
  // The label that shows the selected entry's stamp; empty for a new entry.
  QLabel* Stamp() const;

  int nextToList_ = -1;  // the newest entry not yet in the list; -1 when all are
  QTimer listRest_;      // lists the older entries, a batch per turn of the event loop
};

}  // namespace orvax
