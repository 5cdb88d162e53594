#pragma once
// The agenda: the appointments of the coming days or of the past, and an editor for one of them,
// dated or on chosen weekdays, with its times, priority and text.

#include <QDateTime>

#include "panels/organizer/Agenda.h"
#include "panels/organizer/OrganizerView.h"

namespace orvax {

class AgendaView : public OrganizerView {
 public:
  explicit AgendaView(const OrganizerViewContext& context);
  // Lays the view out and lists the present appointments, the editor empty.
  bool Open() override;
  void ListClick(int index) override { ShowEntry(index); }
  static std::vector<WordOf<AgendaView>> Words();

 private:
  void FillList();
  // Shows entry `index` of the list in the editor; a negative index empties it and the selection.
  void ShowEntry(int index);
  void ShowTimes();
  // A dated entry has the date keys, a weekly one the weekdays.
  void EnableKind();
  AgendaEditor ReadEditor();
  std::optional<QString> SelectedEntry() const;
  void Save();
  void Delete();
  // The past or the present appointments, the editor empty.
  void ListPresent(bool present);

  RecordList records_;
  QDateTime begin_;
  QDateTime end_;
  bool present_ = true;
};

}  // namespace orvax
