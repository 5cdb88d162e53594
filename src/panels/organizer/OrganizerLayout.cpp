/*
 * These readers fill the organizer's typed layouts from the theme, through ThemeValue and
 * ThemeElement. Numbered element keys are built from a base name and an index. Every call looks
 * the theme up afresh, and an element the theme lacks stays an empty optional. The agenda layout
 * is put together from the common sub-view part plus numbered labels, priorities, weekdays and
 * kinds, and three single elements.
 */
#include "panels/organizer/OrganizerLayout.h"

#include "panels/organizer/OrganizerKeys.h"
#include "skin/Theme.h"

namespace orvax {
namespace {

using namespace organizer_keys;

// For example, Key("input", 3) gives "input3".
QString Key(const char* name, int number) { return QLatin1String(name) + QString::number(number); }

// `kind`first .. `kind`(first + size - 1) into the same places of `elements`.
template <size_t N>
void ReadNumbered(Shell& shell, const QString& section, const char* kind, int first,
                  std::array<std::optional<ElementRecord>, N>& elements) {
  // Indices run from `first` to N - 1. Labels with first 1 and N 8 read label1 to label7 into
  // [1..7], leaving [0] empty; weekdays with first 0 and N 7 read day0 to day6.
  for (size_t i = static_cast<size_t>(first); i < N; ++i) {
    elements[i] = ThemeElement(shell, section, Key(kind, static_cast<int>(i)));
  }
}

}  // namespace

OrganizerPanelLayout ReadOrganizerPanelLayout(Shell& shell) {
  const QString section = QLatin1String(kPanelSection);
  return {ThemeValue(shell, section, QLatin1String(kBackground)),
          ThemeElement(shell, section, QLatin1String(kPanelTitle)),
          ThemeElement(shell, section, QLatin1String(kOverview)), ThemeElement(shell, section, QLatin1String(kInlay))};
}

SubviewLayout ReadSubviewLayout(Shell& shell, const QString& section) {
  return {ThemeValue(shell, section, QLatin1String(kBackground)),
          ThemeElement(shell, section, QLatin1String(kSubviewTitle)),
          ThemeElement(shell, section, QLatin1String(kSubviewList))};
}

RecordViewLayout ReadRecordViewLayout(Shell& shell, const QString& section, int inputs) {
  RecordViewLayout layout{
      ReadSubviewLayout(shell, section), {}, ThemeElement(shell, section, QLatin1String(kLogStamp))};
  // input1 goes to inputs[0], so the vector holds exactly `inputs` entries, some of them possibly
  // empty.
  for (int i = 1; i <= inputs; ++i) layout.inputs.push_back(ThemeElement(shell, section, Key(kInput, i)));
  return layout;
}

AgendaLayout ReadAgendaLayout(Shell& shell) {
  const QString section = QLatin1String(kAgendaSection);
  AgendaLayout layout;
  layout.subview = ReadSubviewLayout(shell, section);
  ReadNumbered(shell, section, kAgendaLabel, 1, layout.labels);
  ReadNumbered(shell, section, kAgendaPriority, 1, layout.priorities);
  ReadNumbered(shell, section, kAgendaWeekday, 0, layout.weekdays);
  ReadNumbered(shell, section, kAgendaKind, 0, layout.kinds);
  layout.dateTray = ThemeElement(shell, section, QLatin1String(kAgendaDateTray));
  layout.spareInput = ThemeElement(shell, section, QLatin1String(kAgendaSpareInput));
  layout.text = ThemeElement(shell, section, QLatin1String(kAgendaText));
  return layout;
}

}  // namespace orvax
