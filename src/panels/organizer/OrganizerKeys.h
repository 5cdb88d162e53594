#pragma once
// The key names of the organizer's theme sections: the panel reads them, the theme generator
// writes them and its tests check them, all from this one list.

namespace orvax::organizer_keys {

inline constexpr char kPanelSection[] = "PADD";
inline constexpr char kAgendaSection[] = "PADDAGENDA";
inline constexpr char kAddressSection[] = "PADDADDRESS";
inline constexpr char kCalendarSection[] = "PADDCAL";
inline constexpr char kLogSection[] = "PADDLOG";
inline constexpr char kNotesSection[] = "PADDNOT";
inline constexpr char kTodoSection[] = "PADDTODO";

// Every section.
inline constexpr char kBackground[] = "background";
inline constexpr char kButton[] = "button";  // button1, button2, ...

// The panel's main screen.
inline constexpr char kPanelTitle[] = "label1";
inline constexpr char kOverview[] = "bigview";
inline constexpr char kInlay[] = "inlay";  // where the sub-views open

// Every sub-view.
inline constexpr char kSubviewTitle[] = "title";
inline constexpr char kSubviewList[] = "overview";
inline constexpr char kInput[] = "input";  // input1, input2, ...

// The calendar's day cells, each shown and hidden with its day box: an element line whose
// rectangle is a cell's place from its box's top-left corner, then the day number's font, size and
// colour, the cell's background and its outline colour. A theme without it draws the days in its
// background.
inline constexpr char kCalendarDayCell[] = "daycell";

// The log book's stamp.
inline constexpr char kLogStamp[] = "label1";

// The agenda view.
inline constexpr char kAgendaLabel[] = "label";  // label1..7: begin hour, minute, end hour, minute, day, month, year
inline constexpr char kAgendaPriority[] = "priority";  // priority1..7
inline constexpr char kAgendaWeekday[] = "day";        // day0..6, Monday first
inline constexpr char kAgendaKind[] = "mode";          // mode0 dated, mode1 weekly
inline constexpr char kAgendaDateTray[] = "modeback";
inline constexpr char kAgendaDateKey[] = "modebut";  // modebut1..6
inline constexpr char kAgendaSpareInput[] = "input1";
inline constexpr char kAgendaText[] = "input2";

}  // namespace orvax::organizer_keys
