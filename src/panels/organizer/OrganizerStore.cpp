#include "panels/organizer/OrganizerStore.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "ini/DigitCode.h"
#include "shell/IniAccess.h"
#include "shell/Shell.h"

namespace orvax {
namespace {

const QString kCountKey = QStringLiteral("ID");
constexpr std::string_view kFoldedCountKey = "id";  // as a section read names it
const QString kCalendarSection = QStringLiteral("CALENDER");

bool IsBook(const QString& section) { return section.trimmed().compare(u"BOOK", Qt::CaseInsensitive) == 0; }

// The count as stored when it is one a section can hold; none when it is damaged (negative, not
// a number, or more than a list can address). A damaged count stands for the highest record key
// there is: trusting it could hide records and let the next save write over them.
std::optional<int> StoredCount(const QString& value) {
  bool isNumber = false;
  const int count = value.toInt(&isNumber);
  if (!isNumber || count < 0 || count > kMaxRecords) return std::nullopt;
  return count;
}

// The record number a key name stands for, as the writer spells it ("7", never "07"); 0 for any
// other key and for numbers no list could hold.
int RecordNumber(std::string_view name) {
  if (name.empty() || name.size() > 5 || name.front() == '0') return 0;
  int number = 0;
  for (const char digit : name) {
    if (digit < '0' || digit > '9') return 0;
    number = number * 10 + (digit - '0');
  }
  return number <= kMaxRecords ? number : 0;
}

QString CalendarKey(int month, int day) { return QString::asprintf("%02d%02d", month, day); }

}  // namespace

bool EntryBefore(const RecordEntry& a, const RecordEntry& b) { return SortsBefore(a.text, b.text); }

int RecordList::Add(const QString& text, int data) {
  const RecordEntry entry{text, data};
  const auto place = std::upper_bound(entries_.begin(), entries_.end(), entry, EntryBefore);
  const auto inserted = entries_.insert(place, entry);
  return static_cast<int>(inserted - entries_.begin());
}

void RecordList::Assign(std::vector<RecordEntry> entries) {
  // Sections are stored in list order, so a section loaded from the file is sorted already and
  // costs one pass instead of a sort.
  if (!std::is_sorted(entries.begin(), entries.end(), EntryBefore)) {
    std::stable_sort(entries.begin(), entries.end(), EntryBefore);
  }
  entries_ = std::move(entries);
}

void RecordList::RemoveAt(int index) {
  if (Holds(index)) entries_.erase(entries_.begin() + index);
}

QString RecordList::At(int index) const { return Holds(index) ? entries_[index].text : QString(); }

int RecordList::DataAt(int index) const { return Holds(index) ? entries_[index].data : -1; }

std::vector<RecordEntry> ReadStoredSection(Shell& shell, const QString& section) {
  // One read of the whole section: thousands of records cost one look at the file, not one each,
  // and each record is decoded where the file's index holds it.
  std::optional<QString> countValue;
  std::vector<std::optional<QString>> stored;  // by key number
  ReadIniSection(shell, section, shell.OrganizerFile(),
                 [&](std::string_view name, const IniDocument::SectionValue& value) {
                   if (name == kFoldedCountKey) {
                     if (!countValue) countValue = value.Text();
                   } else if (const int number = RecordNumber(name)) {
                     if (number >= static_cast<int>(stored.size())) stored.resize(number + 1);
                     // Records are digits as we write them; only a hand-damaged one needs decoding first.
                     const std::optional<std::string_view> digits = value.Ascii();
                     stored[number] = digits ? DecodeDigits(*digits) : DecodeDigits(value.Text());
                   }
                 });
  const int highestKey = std::max(static_cast<int>(stored.size()) - 1, 0);
  const int count = countValue ? StoredCount(*countValue).value_or(highestKey) : 0;
  const bool book = IsBook(section);
  std::vector<RecordEntry> entries;
  entries.reserve(count);
  for (int key = 1; key <= count && key < static_cast<int>(stored.size()); ++key) {
    if (!stored[key]) continue;
    entries.push_back({book ? BookEntry(*stored[key]) : std::move(*stored[key]), key - 1});
  }
  return entries;
}

int SectionCount(Shell& shell, const QString& section) {
  const std::optional<QString> stored = ReadIni(shell, section, kCountKey, shell.OrganizerFile());
  if (!stored) return 0;
  if (const std::optional<int> count = StoredCount(*stored)) return *count;
  int highestKey = 0;
  ReadIniSection(shell, section, shell.OrganizerFile(), [&](std::string_view name, const IniDocument::SectionValue&) {
    highestKey = std::max(highestKey, RecordNumber(name));
  });
  return highestKey;
}

void LoadSection(Shell& shell, const QString& section, RecordList& list) {
  list.Clear();
  list.Assign(ReadStoredSection(shell, section));
}

bool WriteSection(Shell& shell, const QString& section, const RecordList& list, WriteFailure failure) {
  const bool book = IsBook(section);
  std::vector<IniEdit> edits;
  edits.reserve(list.Count() + 1);
  edits.push_back({section, kCountKey, QString::number(list.Count())});
  int key = 0;
  for (const RecordEntry& entry : list) {
    edits.push_back({section, QString::number(++key), EncodeDigits(book ? BookRecord(entry.text) : entry.text)});
  }
  return WriteIniBatch(shell, edits, shell.OrganizerFile(), failure);
}

QString ReadCalendarDay(Shell& shell, int month, int day) {
  const std::optional<QString> stored =
      ReadIni(shell, kCalendarSection, CalendarKey(month, day), shell.OrganizerFile());
  return stored ? DecodeDigits(*stored) : QString();
}

bool WriteCalendarDay(Shell& shell, int month, int day, const QString& text) {
  return WriteIni(shell, kCalendarSection, CalendarKey(month, day), EncodeDigits(text), shell.OrganizerFile());
}

QString BookEntry(const QString& record) {
  const QString name = record.section(kFieldSeparator, 2, 2);
  return name.leftJustified(kBookSortKeyWidth, u' ', true) + kFieldSeparator + record;
}

QString BookRecord(const QString& entry) { return entry.mid(entry.indexOf(kFieldSeparator) + 1); }

std::optional<SaveOutcome> RecordRefusal(const QString& record) {
  if (EncodeDigits(record).size() > IniDocument::kMaxValueLength) return SaveOutcome::TooLong;
  if (!UnencodableCharacters(record, 1).isEmpty()) return SaveOutcome::Unstorable;
  return std::nullopt;
}

SaveOutcome SaveCalendarDay(Shell& shell, int month, int day, const QString& note) {
  if (note == ReadCalendarDay(shell, month, day)) return SaveOutcome::Unchanged;
  if (const std::optional<SaveOutcome> refusal = RecordRefusal(note)) return *refusal;
  return WriteCalendarDay(shell, month, day, note) ? SaveOutcome::Written : SaveOutcome::WriteFailed;
}

QString StripSeparators(const QString& text) {
  QString stripped = text;
  return stripped.remove(kFieldSeparator);
}

std::optional<QString> SaveRefusal(SaveOutcome outcome, const QString& record) {
  switch (outcome) {
    case SaveOutcome::Unstorable:
      return QStringLiteral("Entry NOT Saved:\r\nit cannot hold ") + UnencodableCharacters(record, 1);
    case SaveOutcome::NoWeekday:
      return QStringLiteral("Tick at least one weekday");
    case SaveOutcome::TooLong:
    case SaveOutcome::TooMany:
    case SaveOutcome::WriteFailed:
      return QStringLiteral("Entry NOT Saved");
    case SaveOutcome::Unchanged:
    case SaveOutcome::Written:
      break;
  }
  return std::nullopt;
}

SaveOutcome SaveRecord(Shell& shell, const QString& section, RecordList& records, std::optional<int> replaced,
                       const QString& entry, bool keepUnchanged) {
  if (replaced && keepUnchanged && records.At(*replaced) == entry) return SaveOutcome::Unchanged;
  if (const std::optional<SaveOutcome> refusal = RecordRefusal(IsBook(section) ? BookRecord(entry) : entry)) {
    return *refusal;
  }
  RecordList changed = records;
  if (replaced) changed.RemoveAt(*replaced);
  if (changed.Count() >= kMaxRecords) return SaveOutcome::TooMany;
  changed.Add(entry, changed.Count());
  if (!WriteSection(shell, section, changed, WriteFailure::ToldByCaller)) return SaveOutcome::WriteFailed;
  LoadSection(shell, section, records);
  return SaveOutcome::Written;
}

bool DeleteRecord(Shell& shell, const QString& section, RecordList& records, int index) {
  RecordList changed = records;
  changed.RemoveAt(index);
  if (!WriteSection(shell, section, changed)) return false;
  LoadSection(shell, section, records);
  return true;
}

QString LogRecord(const QDateTime& stamp, const QString& text) {
  return stamp.toString(QStringLiteral("yyyyMMddHHmmss")) + u'\r' + text;
}

}  // namespace orvax
