#pragma once
// The agenda without its widgets: the week list computed from padd.ini's AGENDA section, the
// lines of the agenda view, the editor's record and time steps, saving and deleting, and which
// entries raise an alarm at a given minute.
//
// Dated records hold "YYYYMMDDHHNN" begin and end stamps; weekly records hold "00000000HHNN"
// and repeat on their ticked weekdays. Within the coming week each weekly record shows up as
// occurrences that carry a real date, and every occurrence turns back into the one stored record.

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "dialogs/Notice.h"
#include "panels/organizer/OrganizerStore.h"

namespace orvax {

class Shell;

inline const QString kAgendaSection = QStringLiteral("AGENDA");

// Monday first, as the record stores them.
using AgendaWeekdays = std::array<bool, 7>;

struct AgendaEntry {
  QDateTime begin;
  QDateTime end;
  QString text;
  bool weekly = false;
  int priority = 0;
  AgendaWeekdays weekdays{};
};

// Stored times are readings of the wall clock. The agenda holds them as a date and a time in
// Qt's UTC, which converts nothing, so a time that the clocks skip or repeat on the night they
// change is listed, edited and stored as written. Only now comes from the local clock.
QDateTime WallClock(const QDate& day, const QTime& time);
// The local clock's reading of `now`.
QDateTime WallClock(const QDateTime& now);

// Begin and end on the wall clock; a weekly record's times fall on now's date. An empty record is
// a fresh hour from now.
AgendaEntry ParseAgendaRecord(const QString& record, const QDateTime& now);

// A line of a list shown to the user: a day heading (number -1) or an entry.
struct AgendaLine {
  QString text;
  int number = -1;
  bool heading = false;
  bool operator==(const AgendaLine&) const = default;
};

struct AgendaWeek {
  // Every stored record in key order; the number is the key minus one.
  std::vector<RecordEntry> unsorted;
  // One entry per ticked weekday of a weekly record: the weekday digit (1 Sunday .. 7 Saturday),
  // the separator, the record.
  RecordList weekly;
  // The week list: dated records from today to a week ahead and this week's weekly
  // occurrences, each with the number of the record it came from.
  RecordList sorted;
  // The week list with a day heading before each new day; entry lines are the records.
  std::vector<AgendaLine> withHeadings;
};

// Recomputes every list of `week` from padd.ini, for the week starting on shell.Now()'s date.
void RebuildWeek(Shell& shell, AgendaWeek& week);

// Fills `records`, the agenda view's record list, with every stored dated record and every
// week-list entry, and returns the view's lines: today and later in ascending order when
// `present`, earlier days newest first otherwise. Entry lines carry their index in `records`.
std::vector<AgendaLine> FillAgendaList(Shell& shell, const AgendaWeek& week, bool present, RecordList& records);

// "YYYYMM.DD" and the weekday's name in the system's language.
QString AgendaDayHeading(const QDate& day);
// "    HH:NN-HH:NN P   text", as the view and the overview list an entry.
QString AgendaEntryLine(const AgendaEntry& entry);

// What the agenda view's editor holds; its times are on the wall clock.
struct AgendaEditor {
  QDateTime begin;
  QDateTime end;
  QString text;
  bool weekly = false;
  int priority = 0;  // 0 to 7; 0 raises no alarm
  AgendaWeekdays weekdays{};
};

// The stored record of the editor's state, to the minute. A dated record keeps no weekday.
QString BuildAgendaRecord(const AgendaEditor& editor);

// The editor loaded with a record-list entry, or reset when the entry is empty.
AgendaEditor EditorFor(const QString& recordOrEmpty, const QDateTime& now);

// Applies one of the sixteen time and date command words of the editor ("PADDAGENDAENDMINDOWN"
// and the like) to the editor's times; false for any other word.
bool ApplyAgendaTimeCommand(const QString& word, QDateTime& begin, QDateTime& end);
// Those words, in the order in which they are compared.
QStringList AgendaTimeWords();

// The month of `when` as the editor's label shows it: its full name in capitals.
QString MonthLabel(const QDateTime& when);

// A weekly occurrence turned back into its stored record; any other entry unchanged.
QString StoredForm(const QString& entry);

// The longest text of an entry: with its two 12-digit stamps, kind, priority, seven weekdays and
// twelve separators (45 characters) the record still fits a stored value.
inline constexpr int kMaxAgendaText = kMaxRecordLength - 45;

// Rewrites the section with `newRecord` in place of `oldEntry` (an entry of `records`, the view's
// record list; none for a new entry). An old entry that already is the new record writes nothing;
// a record that could not be read back as it is, or one past the list's limit, is refused, and
// nothing is written; a failed write changes nothing either. Refusals and failures are the
// caller's to tell.
SaveOutcome SaveAgendaEntry(Shell& shell, const RecordList& records, const std::optional<QString>& oldEntry,
                            const QString& newRecord);

// Rewrites the section without `oldEntry`; a weekly occurrence takes its whole record with it. A
// failed write is told as WriteIni tells it.
void DeleteAgendaEntry(Shell& shell, const RecordList& records, const QString& oldEntry);

// The requester's notice of an alarm with `text`, signed: the entry's stored priority (1 to 7)
// chooses its light and whether its alarm sounds; none for priority 0 or one out of range.
std::optional<Notice> AlarmNotice(const QString& text, int priority);

// The alarms of the week-list entries that begin at now's minute, in week-list order.
std::vector<Notice> DueAlarms(const AgendaWeek& week, const QDateTime& now);

// How long until the next minute begins, for resuming the alarm scan.
int MsToNextMinute(const QDateTime& now);

}  // namespace orvax
