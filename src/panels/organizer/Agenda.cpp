#include "panels/organizer/Agenda.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "shell/Shell.h"

namespace orvax {
namespace {

const QString kWeeklyDate = QStringLiteral("00000000");
const QString kDayFormat = QStringLiteral("yyyyMMdd");
const QString kStampFormat = QStringLiteral("yyyyMMddHHmm");
constexpr int kDateLength = 8;
constexpr int kMaxPriority = 7;
constexpr int kDaysAhead = 7;

// Record fields, counted from zero: begin, end, text, kind, priority, then the seven weekdays
// from Monday.
constexpr int kBeginField = 0;
constexpr int kKindField = 3;
constexpr int kFirstWeekdayField = 5;

// A record's fields in order, each read where it lies: a field is found without splitting the
// whole record. A field the record lacks reads empty.
class FieldWalk {
 public:
  explicit FieldWalk(QStringView record) : rest_(record) {}

  QStringView Next() {
    if (done_) return {};
    const qsizetype separator = rest_.indexOf(kFieldSeparator);
    if (separator < 0) {
      done_ = true;
      return std::exchange(rest_, QStringView());
    }
    const QStringView field = rest_.first(separator);
    rest_ = rest_.sliced(separator + 1);
    return field;
  }
  void Skip(int count) {
    while (count-- > 0) Next();
  }
  // Whether the last field has been read.
  bool AtEnd() const { return done_; }
  // The fields not read yet, with their separators.
  QStringView Rest() const { return rest_; }

 private:
  QStringView rest_;
  bool done_ = false;
};

QStringView FieldOf(QStringView record, int index) {
  FieldWalk fields(record);
  fields.Skip(index);
  return fields.Next();
}

// A flag field is set unless it reads "0"; a field the record lacks is not set.
bool IsSet(QStringView field) { return !field.isEmpty() && field != u"0"; }

AgendaWeekdays ReadWeekdays(FieldWalk& fields) {
  AgendaWeekdays weekdays{};
  for (bool& day : weekdays) day = IsSet(fields.Next());
  return weekdays;
}

AgendaWeekdays Weekdays(QStringView record) {
  FieldWalk fields(record);
  fields.Skip(kFirstWeekdayField);
  return ReadWeekdays(fields);
}

bool HasTickedWeekday(QStringView record) {
  const AgendaWeekdays weekdays = Weekdays(record);
  return std::find(weekdays.begin(), weekdays.end(), true) != weekdays.end();
}

bool IsWeeklyStored(const QString& record) { return record.startsWith(kWeeklyDate); }

// The characters [from, from + count) of `text` as a number; 0 when they are missing or no number.
int NumberAt(QStringView text, qsizetype from, qsizetype count) {
  return text.size() >= from + count ? text.sliced(from, count).toInt() : 0;
}

// The date a record begins on as the number YYYYMMDD; 0 when it is no number.
int DayNumber(QStringView record) { return NumberAt(record, 0, kDateLength); }

int DayNumber(const QDate& day) { return day.year() * 10000 + day.month() * 100 + day.day(); }

// 1 for Sunday to 7 for Saturday, from Qt's 1 for Monday to 7 for Sunday.
int SundayFirstDigit(int dayOfWeek) { return dayOfWeek % 7 + 1; }

int ValidPriority(int priority) { return priority >= 0 && priority <= kMaxPriority ? priority : 0; }

// A begin or end field: a damaged date falls back to today, a damaged time to midnight, so a
// hand-edited record still shows up somewhere the user can fix it.
QDateTime StampTime(QStringView field, const QDate& today) {
  const int number = DayNumber(field);
  QDate day = number == 0 ? today : QDate(number / 10000, number / 100 % 100, number % 100);
  if (!day.isValid()) day = today;
  QTime time(NumberAt(field, 8, 2), NumberAt(field, 10, 2));
  if (!time.isValid()) time = QTime(0, 0);
  return WallClock(day, time);
}

QDate BeginDay(const QString& record, const QDate& today) {
  return StampTime(FieldOf(record, kBeginField), today).date();
}

// The record with the date part of its begin and end replaced by `day`.
QString WithDay(QStringView record, QStringView day) {
  FieldWalk fields(record);
  const QStringView begin = fields.Next();
  const QStringView end = fields.Next();
  if (fields.AtEnd()) return record.toString();
  QString changed;
  changed.reserve(record.size());
  changed.append(day).append(begin.mid(kDateLength)).append(kFieldSeparator);
  changed.append(day).append(end.mid(kDateLength)).append(kFieldSeparator).append(fields.Rest());
  return changed;
}

// The section in key order, as the user's hand or the last write left it.
std::vector<RecordEntry> ReadAgenda(Shell& shell) { return ReadStoredSection(shell, kAgendaSection); }

// Weekday entries by their weekday digit, Sunday first; each day's in the order of the records.
using WeekdayEntries = std::array<std::vector<RecordEntry>, 7>;

void AddTickedWeekdays(const RecordEntry& record, WeekdayEntries& byDay) {
  const AgendaWeekdays weekdays = Weekdays(record.text);
  for (int monday = 0; monday < 7; ++monday) {
    if (!weekdays[monday]) continue;
    const int digit = SundayFirstDigit(monday + 1);
    QString entry;
    entry.reserve(record.text.size() + 2);
    entry.append(QChar(u'0' + digit)).append(kFieldSeparator).append(record.text);
    byDay[digit - 1].push_back({std::move(entry), record.data});
  }
}

// The days one after the other: the records are stored in list order, so the entries come out in
// list order too and the list takes them without sorting them again.
std::vector<RecordEntry> Joined(WeekdayEntries& byDay) {
  std::vector<RecordEntry> joined;
  for (std::vector<RecordEntry>& day : byDay) std::move(day.begin(), day.end(), std::back_inserter(joined));
  return joined;
}

// Two lists as one, in list order: merged when each is in order (a week of thousands of entries
// costs one pass), else one after the other for the list to sort.
std::vector<RecordEntry> InOneList(std::vector<RecordEntry> first, std::vector<RecordEntry> second) {
  if (std::is_sorted(first.begin(), first.end(), EntryBefore) &&
      std::is_sorted(second.begin(), second.end(), EntryBefore)) {
    std::vector<RecordEntry> merged;
    merged.reserve(first.size() + second.size());
    std::merge(std::make_move_iterator(first.begin()), std::make_move_iterator(first.end()),
               std::make_move_iterator(second.begin()), std::make_move_iterator(second.end()),
               std::back_inserter(merged), EntryBefore);
    return merged;
  }
  std::move(second.begin(), second.end(), std::back_inserter(first));
  return first;
}

// The weekly entry's occurrence on the next day of its weekday, today included.
RecordEntry Occurrence(const RecordEntry& weekdayEntry, const QDate& today) {
  const int digit = weekdayEntry.text.front().digitValue();
  const int offset = (digit - SundayFirstDigit(today.dayOfWeek()) + 7) % 7;
  return {WithDay(QStringView(weekdayEntry.text).sliced(2), today.addDays(offset).toString(kDayFormat)),
          weekdayEntry.data};
}

// This week's occurrences of the weekday entries, in the order of their days from today on: the
// weekday list runs Sunday first, so it is read from today's weekday round to the day before.
std::vector<RecordEntry> Occurrences(const RecordList& weekly, const QDate& today) {
  const int todayDigit = SundayFirstDigit(today.dayOfWeek());
  const auto fromToday = std::partition_point(weekly.begin(), weekly.end(), [todayDigit](const RecordEntry& entry) {
    return entry.text.front().digitValue() < todayDigit;
  });
  std::vector<RecordEntry> occurrences;
  occurrences.reserve(static_cast<size_t>(weekly.Count()));
  for (auto entry = fromToday; entry != weekly.end(); ++entry) occurrences.push_back(Occurrence(*entry, today));
  for (auto entry = weekly.begin(); entry != fromToday; ++entry) occurrences.push_back(Occurrence(*entry, today));
  return occurrences;
}

std::vector<AgendaLine> WithDayHeadings(const RecordList& weekList, const QDate& today) {
  std::vector<AgendaLine> lines;
  QDate lastDay;
  for (const RecordEntry& entry : weekList) {
    const QDate day = BeginDay(entry.text, today);
    if (day != lastDay) lines.push_back({AgendaDayHeading(day), -1, true});
    lastDay = day;
    lines.push_back({entry.text, entry.data, false});
  }
  return lines;
}

std::vector<AgendaLine> VisibleLines(const RecordList& records, bool present, const QDateTime& now) {
  std::vector<AgendaLine> lines;
  const int today = DayNumber(now.date());
  const int count = records.Count();
  QDate lastShownDay;
  QString previous;
  for (int step = 0; step < count; ++step) {
    const int index = present ? step : count - 1 - step;
    const QString& text = (records.begin() + index)->text;
    const bool repeated = step > 0 && text == previous;
    previous = text;
    const bool todayOrLater = DayNumber(text) >= today;
    if (repeated || todayOrLater != present) continue;

    const AgendaEntry entry = ParseAgendaRecord(text, now);
    if (entry.begin.date() != lastShownDay) lines.push_back({AgendaDayHeading(entry.begin.date()), -1, true});
    lastShownDay = entry.begin.date();
    lines.push_back({AgendaEntryLine(entry), index, false});
  }
  return lines;
}

// Sorted, each text once, as the section is written.
RecordList Distinct(std::vector<RecordEntry> entries) {
  RecordList sorted;
  sorted.Assign(std::move(entries));
  std::vector<RecordEntry> distinct;
  distinct.reserve(sorted.Count());
  for (const RecordEntry& entry : sorted) {
    if (distinct.empty() || distinct.back().text != entry.text) distinct.push_back(entry);
  }
  RecordList list;
  list.Assign(std::move(distinct));
  return list;
}

// Writes the record list back in stored form, without `dropped` and with `added`. The record
// list holds weekly records only as this week's occurrences, so the weekly records themselves
// are carried over from the section: one with no weekday ticked would otherwise be lost. A
// section past the list's limit is not written.
SaveOutcome RewriteAgenda(Shell& shell, const RecordList& records, const QString& dropped,
                          const std::optional<QString>& added, WriteFailure failure) {
  std::vector<RecordEntry> kept;
  kept.reserve(records.Count() + 1);
  if (added) kept.push_back({*added, -1});
  const auto keep = [&](const QString& stored) {
    if (stored != dropped) kept.push_back({stored, -1});
  };
  for (const RecordEntry& entry : records) keep(StoredForm(entry.text));
  for (const RecordEntry& record : ReadAgenda(shell)) {
    if (IsWeeklyStored(record.text)) keep(record.text);
  }
  const RecordList section = Distinct(std::move(kept));
  if (section.Count() > kMaxRecords) return SaveOutcome::TooMany;
  return WriteSection(shell, kAgendaSection, section, failure) ? SaveOutcome::Written : SaveOutcome::WriteFailed;
}

// The editor's time steps.
enum class Moves { Both, EndOnly };
enum class Unit { Minute, Hour, Day, Month, Year };

struct TimeCommand {
  const char16_t* word;
  Moves moves;
  Unit unit;
  int step;
};

constexpr TimeCommand kTimeCommands[] = {
    {u"PADDAGENDABEGINHOURUP", Moves::Both, Unit::Hour, 1},
    {u"PADDAGENDABEGINHOURDOWN", Moves::Both, Unit::Hour, -1},
    {u"PADDAGENDABEGINMINUP", Moves::Both, Unit::Minute, 1},
    {u"PADDAGENDABEGINMINDOWN", Moves::Both, Unit::Minute, -1},
    {u"PADDAGENDAENDHOURUP", Moves::EndOnly, Unit::Hour, 1},
    {u"PADDAGENDAENDHOURDOWN", Moves::EndOnly, Unit::Hour, -1},
    {u"PADDAGENDAENDMINUP", Moves::EndOnly, Unit::Minute, 1},
    {u"PADDAGENDAENDMINDOWN", Moves::EndOnly, Unit::Minute, -1},
    {u"PADDAGENDADAYUP", Moves::Both, Unit::Day, 1},
    {u"PADDAGENDADAYDOWN", Moves::Both, Unit::Day, -1},
    {u"PADDAGENDAMONTHUP", Moves::Both, Unit::Month, 1},
    {u"PADDAGENDAMONTHDOWN", Moves::Both, Unit::Month, -1},
    {u"PADDAGENDAYEARUP", Moves::Both, Unit::Year, 1},
    {u"PADDAGENDAYEARDOWN", Moves::Both, Unit::Year, -1},
};

// On the wall clock an hour up from 01:30 is 02:30, then 03:30, whatever the clocks do that night.
QDateTime Shifted(const QDateTime& time, Unit unit, int step) {
  switch (unit) {
    case Unit::Minute:
      return time.addSecs(60 * step);
    case Unit::Hour:
      return time.addSecs(3600 * step);
    case Unit::Day:
      return time.addDays(step);
    case Unit::Month:
      return time.addMonths(step);
    case Unit::Year:
      return time.addYears(step);
  }
  return time;
}

const TimeCommand* FindTimeCommand(const QString& word) {
  for (const TimeCommand& command : kTimeCommands) {
    if (word.compare(QStringView(command.word), Qt::CaseInsensitive) == 0) return &command;
  }
  return nullptr;
}

}  // namespace

QStringList AgendaTimeWords() {
  QStringList words;
  for (const TimeCommand& command : kTimeCommands) words.append(QString::fromUtf16(command.word));
  return words;
}

QDateTime WallClock(const QDate& day, const QTime& time) { return QDateTime(day, time, Qt::UTC); }

QDateTime WallClock(const QDateTime& now) { return WallClock(now.date(), now.time()); }

AgendaEntry ParseAgendaRecord(const QString& record, const QDateTime& now) {
  if (record.isEmpty()) {
    const QDateTime begin = WallClock(now);
    return {begin, begin.addSecs(3600), QString(), false, 0, {}};
  }
  FieldWalk fields(record);
  AgendaEntry entry;
  entry.begin = StampTime(fields.Next(), now.date());
  entry.end = StampTime(fields.Next(), now.date());
  entry.text = fields.Next().toString();
  entry.weekly = IsSet(fields.Next());
  entry.priority = fields.Next().toInt();
  entry.weekdays = ReadWeekdays(fields);
  return entry;
}

void RebuildWeek(Shell& shell, AgendaWeek& week) {
  const QDateTime now = shell.Now();
  const QDate today = now.date();
  const int first = DayNumber(today);
  const int last = DayNumber(today.addDays(kDaysAhead));

  week.unsorted = ReadAgenda(shell);
  std::vector<RecordEntry> dated;
  WeekdayEntries byDay;
  for (const RecordEntry& record : week.unsorted) {
    const int day = DayNumber(record.text);
    if (!IsWeeklyStored(record.text) && day >= first && day <= last) {
      dated.push_back(record);
      continue;
    }
    if (IsSet(FieldOf(record.text, kKindField))) AddTickedWeekdays(record, byDay);
  }
  week.weekly.Assign(Joined(byDay));
  week.sorted.Assign(InOneList(std::move(dated), Occurrences(week.weekly, today)));
  week.withHeadings = WithDayHeadings(week.sorted, today);
}

std::vector<AgendaLine> FillAgendaList(Shell& shell, const AgendaWeek& week, bool present, RecordList& records) {
  std::vector<RecordEntry> entries;
  for (RecordEntry& record : ReadAgenda(shell)) {
    if (!IsWeeklyStored(record.text)) entries.push_back(std::move(record));
  }
  entries.insert(entries.end(), week.sorted.begin(), week.sorted.end());
  records.Assign(std::move(entries));
  return VisibleLines(records, present, shell.Now());
}

QString AgendaDayHeading(const QDate& day) {
  return day.toString(QStringLiteral("yyyyMM.dd ")) + QLocale::system().dayName(day.dayOfWeek(), QLocale::LongFormat);
}

QString AgendaEntryLine(const AgendaEntry& entry) {
  const QString hours = QStringLiteral("HH:mm");
  return QStringLiteral("    %1-%2 %3   %4")
      .arg(entry.begin.toString(hours), entry.end.toString(hours), QString::number(entry.priority), entry.text);
}

QString BuildAgendaRecord(const AgendaEditor& editor) {
  const QString stampFormat = editor.weekly ? QStringLiteral("HHmm") : kStampFormat;
  const QString datePart = editor.weekly ? kWeeklyDate : QString();
  QStringList fields{datePart + editor.begin.toString(stampFormat), datePart + editor.end.toString(stampFormat),
                     StripSeparators(editor.text), editor.weekly ? QStringLiteral("1") : QStringLiteral("0"),
                     QString::number(ValidPriority(editor.priority))};
  for (const bool ticked : editor.weekdays)
    fields << (editor.weekly && ticked ? QStringLiteral("1") : QStringLiteral("0"));
  return fields.join(kFieldSeparator) + kFieldSeparator;
}

AgendaEditor EditorFor(const QString& recordOrEmpty, const QDateTime& now) {
  const AgendaEntry entry = ParseAgendaRecord(recordOrEmpty, now);
  return {entry.begin,
          entry.end,
          entry.text,
          entry.weekly,
          ValidPriority(entry.priority),
          entry.weekly ? entry.weekdays : AgendaWeekdays{}};
}

bool ApplyAgendaTimeCommand(const QString& word, QDateTime& begin, QDateTime& end) {
  const TimeCommand* command = FindTimeCommand(word);
  if (command == nullptr) return false;
  if (command->moves == Moves::Both) begin = Shifted(begin, command->unit, command->step);
  end = Shifted(end, command->unit, command->step);
  // Only stepping the end back can put it before the begin.
  if (command->moves == Moves::EndOnly && end < begin) end = begin;
  return true;
}

QString MonthLabel(const QDateTime& when) {
  const QLocale locale = QLocale::system();
  return locale.toUpper(locale.standaloneMonthName(when.date().month(), QLocale::LongFormat));
}

QString StoredForm(const QString& entry) {
  return IsSet(FieldOf(entry, kKindField)) ? WithDay(entry, kWeeklyDate) : entry;
}

SaveOutcome SaveAgendaEntry(Shell& shell, const RecordList& records, const std::optional<QString>& oldEntry,
                            const QString& newRecord) {
  if (IsSet(FieldOf(newRecord, kKindField)) && !HasTickedWeekday(newRecord)) return SaveOutcome::NoWeekday;
  if (const std::optional<SaveOutcome> refusal = RecordRefusal(newRecord)) return *refusal;
  const QString dropped = oldEntry ? StoredForm(*oldEntry) : QString();
  // An occurrence compares in stored form, so saving an unchanged weekly entry writes nothing.
  if (oldEntry && dropped == newRecord) return SaveOutcome::Unchanged;
  return RewriteAgenda(shell, records, dropped, newRecord, WriteFailure::ToldByCaller);
}

void DeleteAgendaEntry(Shell& shell, const RecordList& records, const QString& oldEntry) {
  if (oldEntry.isEmpty()) return;
  RewriteAgenda(shell, records, StoredForm(oldEntry), std::nullopt, WriteFailure::ToldOnce);
}

std::optional<Notice> AlarmNotice(const QString& text, int priority) {
  struct Look {
    Severity severity;
    Alarm alarm;
  };
  // Priorities 1 to 7, from the quietest to the most urgent.
  static constexpr std::array<Look, 7> kLooks = {{{Severity::Note, Alarm::Silent},
                                                  {Severity::Note, Alarm::Silent},
                                                  {Severity::Note, Alarm::Sounds},
                                                  {Severity::Caution, Alarm::Silent},
                                                  {Severity::Caution, Alarm::Sounds},
                                                  {Severity::Warning, Alarm::Silent},
                                                  {Severity::Warning, Alarm::Sounds}}};
  if (priority < 1 || priority > static_cast<int>(kLooks.size())) return std::nullopt;
  const Look& look = kLooks[static_cast<size_t>(priority - 1)];
  return Notice{
      .text = QStringLiteral("Message from Korvalith:\r\n") + text, .severity = look.severity, .alarm = look.alarm};
}

std::vector<Notice> DueAlarms(const AgendaWeek& week, const QDateTime& now) {
  const QString beginsNow = now.toString(kStampFormat) + kFieldSeparator;
  std::vector<Notice> alarms;
  for (const RecordEntry& entry : week.sorted) {
    if (!entry.text.startsWith(beginsNow)) continue;
    const AgendaEntry parsed = ParseAgendaRecord(entry.text, now);
    if (std::optional<Notice> alarm = AlarmNotice(parsed.text, parsed.priority)) alarms.push_back(std::move(*alarm));
  }
  return alarms;
}

int MsToNextMinute(const QDateTime& now) { return (60 - now.time().second()) * 1000; }

}  // namespace orvax
