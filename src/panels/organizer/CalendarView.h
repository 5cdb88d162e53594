#pragma once
// The calendar: a note for each day of a month, one box a day, stored as the user types. The
// month words show another month.

#include <QLabel>
#include <array>

#include "panels/organizer/OrganizerView.h"
#include "panels/organizer/SubviewArea.h"

namespace orvax {

class CalendarView : public OrganizerView {
 public:
  explicit CalendarView(const OrganizerViewContext& context);
  // Lays the day boxes out and shows this month.
  bool Open() override;
  static std::vector<WordOf<CalendarView>> Words();

 private:
  // Every key released in a day box, and every change made without a key, stores the day.
  void WatchDays();
  // Each cell lies under its box, which covers all of it but the number and the outline.
  void PlaceDayCells();
  void ShowMonth(int month);
  void DayEdited(int box);

  bool watchingDays_ = false;
  QString caption_;
  int month_ = 1;
  // The day cells, made when a theme first asks for them; `dayCellsPlaced_` while the calendar
  // shows them.
  std::array<QLabel*, SubviewArea::kLineInputs> dayCells_{};
  bool dayCellsPlaced_ = false;
};

}  // namespace orvax
