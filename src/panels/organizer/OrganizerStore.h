#pragma once
// padd.ini, the organizer's one data file: a numbered section per kind of record plus the
// calendar notes. Every view loads its section into a record list, changes the list and writes
// the whole section back, so the key numbers always follow the list's order.

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "ini/IniDocument.h"
#include "ini/ListOrder.h"
#include "shell/IniAccess.h"

namespace orvax {

class Shell;

// Separates the fields of address, agenda, note and to-do records.
inline constexpr QChar kFieldSeparator{char16_t{1}};

// Record lists are addressed with 16-bit indices.
inline constexpr int kMaxRecords = 32767;

// A stored record takes three digits a character, and a read gives back at most a value's length.
inline constexpr int kMaxRecordLength = static_cast<int>(IniDocument::kMaxValueLength / 3);

// Address entries sort by name: the name padded or cut to this width leads the entry.
inline constexpr int kBookSortKeyWidth = 80;

struct RecordEntry {
  QString text;
  int data = 0;  // the key number the entry was loaded from, minus one
};

// The list order: by text (SortsBefore).
bool EntryBefore(const RecordEntry& a, const RecordEntry& b);

// Entry texts kept in sorted order, each with its item data. Equal texts keep the order in
// which they were added.
class RecordList {
 public:
  using const_iterator = std::vector<RecordEntry>::const_iterator;

  // Puts the entry at its sorted place and returns that place.
  int Add(const QString& text, int data);
  // Replaces every entry at once, sorting them in one go rather than one insertion each.
  void Assign(std::vector<RecordEntry> entries);
  void RemoveAt(int index);
  void Clear() { entries_.clear(); }

  // An index outside the list reads as an empty entry with item data -1: a display line of a
  // section with a missing key may point past the end of its list.
  QString At(int index) const;
  int DataAt(int index) const;
  int Count() const { return static_cast<int>(entries_.size()); }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  bool Holds(int index) const { return index >= 0 && index < Count(); }

  std::vector<RecordEntry> entries_;
};

// The number of records the count of the numbered `section` of padd.ini stands for: the count as
// stored when a section can hold it (keys above it are leftovers of a longer state); a damaged one
// (negative, not a number, past the list's limit) counts up to the highest record key there is, so
// no record that exists is hidden or written over. 0 without a count.
int SectionCount(Shell& shell, const QString& section);

// The records of the numbered `section` of padd.ini in the order of their keys, each with its key
// less one, up to SectionCount; a missing key is skipped.
std::vector<RecordEntry> ReadStoredSection(Shell& shell, const QString& section);
// Fills `list` from that section, in list order.
void LoadSection(Shell& shell, const QString& section, RecordList& list);

// Writes the count and every entry of `list` in order as keys 1 to N, in one commit. Keys above
// N stay in the file; nothing reads them.
bool WriteSection(Shell& shell, const QString& section, const RecordList& list,
                  WriteFailure failure = WriteFailure::ToldOnce);

// The calendar note of a day of any year; a day without a note reads as "".
QString ReadCalendarDay(Shell& shell, int month, int day);
bool WriteCalendarDay(Shell& shell, int month, int day, const QString& text);

// An address record's entry in its list (sort key, separator, record) and back.
QString BookEntry(const QString& record);
QString BookRecord(const QString& entry);

// User text never holds the field separator: it would split the record when read back.
QString StripSeparators(const QString& text);

enum class SaveOutcome {
  Unchanged,
  Written,
  NoWeekday,    // refused: a weekly entry on no day would never be listed again
  TooLong,      // refused: the record would read back cut
  Unstorable,   // refused: a character would read back as "?"
  TooMany,      // refused: the list holds as many records as it can address
  WriteFailed,  // the file could not be written; it is as it was
};

// Why `record` cannot be stored as it is: it would read back cut, or with "?" for a character the
// stored-text code lacks; none when it reads back as it is.
std::optional<SaveOutcome> RecordRefusal(const QString& record);

// The requester's text for a save of `record` that changed nothing it should have; none for the
// others.
std::optional<QString> SaveRefusal(SaveOutcome outcome, const QString& record);

// A calendar day typed into: writes `note` unless the day holds it already, or it could not be
// read back as it is. A failed write is told as WriteIni tells it.
SaveOutcome SaveCalendarDay(Shell& shell, int month, int day, const QString& note);

// The save cycle of the address, to-do, log and notes views: `entry` takes the place of the entry
// at `replaced` (none: it is added). With `keepUnchanged`, an entry equal to the one it would
// replace writes nothing. A record refused by RecordRefusal, one past the list's limit or a
// failed write leaves file and list as they were, and is left to the caller to tell; after a write
// `records` is the section reloaded.
SaveOutcome SaveRecord(Shell& shell, const QString& section, RecordList& records, std::optional<int> replaced,
                       const QString& entry, bool keepUnchanged);

// The delete cycle's write: the section without the entry at `index`, reloaded. False when the
// write failed, and then nothing changed.
bool DeleteRecord(Shell& shell, const QString& section, RecordList& records, int index);

// A log-book record: the 14-digit time stamp, CR, then the text.
QString LogRecord(const QDateTime& stamp, const QString& text);

}  // namespace orvax
