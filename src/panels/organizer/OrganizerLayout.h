#pragma once
// The organizer's theme sections as typed layouts. They are read at every show, so a theme edited
// while the shell runs is seen the next time a view opens. Absent or malformed lines are nothing.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "skin/ElementRecord.h"

namespace orvax {

class Shell;

struct OrganizerPanelLayout {
  std::optional<QString> background;
  std::optional<ElementRecord> title;
  std::optional<ElementRecord> overview;
  std::optional<ElementRecord> inlay;
};
OrganizerPanelLayout ReadOrganizerPanelLayout(Shell& shell);

// What every sub-view section has.
struct SubviewLayout {
  std::optional<QString> background;
  std::optional<ElementRecord> title;
  std::optional<ElementRecord> list;
};
SubviewLayout ReadSubviewLayout(Shell& shell, const QString& section);

// The address, calendar, to-do, log-book and notes views: their inputs and, for the log book, the
// stamp label.
struct RecordViewLayout {
  SubviewLayout subview;
  std::vector<std::optional<ElementRecord>> inputs;  // input1 .. inputN at [0 .. N-1]
  std::optional<ElementRecord> stamp;
};
RecordViewLayout ReadRecordViewLayout(Shell& shell, const QString& section, int inputs);

struct AgendaLayout {
  SubviewLayout subview;
  std::array<std::optional<ElementRecord>, 8> labels;      // [1..7]
  std::array<std::optional<ElementRecord>, 8> priorities;  // [1..7]
  std::array<std::optional<ElementRecord>, 7> weekdays;
  std::array<std::optional<ElementRecord>, 2> kinds;
  std::optional<ElementRecord> dateTray;
  std::optional<ElementRecord> spareInput;
  std::optional<ElementRecord> text;
};
AgendaLayout ReadAgendaLayout(Shell& shell);

}  // namespace orvax
