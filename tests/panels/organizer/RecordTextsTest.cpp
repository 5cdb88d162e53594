// The record views' logic: address cards and their list items, month lengths, log stamps and the
// wrapping of log text, notes, and the save and delete cycles with their refusals.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ini/DigitCode.h"
#include "panels/organizer/RecordTexts.h"
#include "shell/IniAccess.h"
#include "support/ShellFixture.h"

namespace orvax {
namespace {

// The field separator as a one-character string for building and splitting records.
const QString SOH(kFieldSeparator);

// A card with the given inputs (counted from one) filled.
AddressInputs Card(std::initializer_list<std::pair<int, QString>> filled) {
  AddressInputs inputs;
  // Inputs are numbered from one in the cases and stored from index zero. Unnamed inputs stay
  // empty.
  for (const auto& [number, text] : filled) inputs[number - 1] = text;
  return inputs;
}

// The list item shows input 1. Under it, each after CR and four spaces, come inputs 4, 7 and 9
// joined by " - ", then inputs 13 and 14. A group with nothing filled is left out.
TEST(AddressCard, ListsTheNameAndTheFilledDetails) {
  const struct {
    const char* name;
    AddressInputs inputs;
    QString item;
  } cases[] = {
      {"NameOnly", Card({{1, "Kim"}}), "Kim"},
      {"FourAndNine", Card({{1, "Kim"}, {4, "a"}, {9, "c"}}), "Kim\r    a - c"},
      {"FourSevenNine", Card({{1, "Kim"}, {4, "a"}, {7, "b"}, {9, "c"}}), "Kim\r    a - b - c"},
      {"FourteenOnly", Card({{1, "Kim"}, {14, "z"}}), "Kim\r    z"},
      {"BothGroups", Card({{1, "Kim"}, {7, "b"}, {13, "y"}, {14, "z"}}), "Kim\r    b\r    y - z"},
  };
  for (const auto& c : cases) {
    // The item is formed from a full book entry, its name sort key included.
    EXPECT_EQ(AddressListItem(BookEntry(AddressRecord(c.inputs))), c.item) << c.name;
  }
}

TEST(AddressCard, EveryInputGoesToItsFieldAndBack) {
  AddressInputs inputs;
  for (int i = 0; i < kAddressInputs; ++i) inputs[static_cast<size_t>(i)] = QStringLiteral("in%1").arg(i + 1);
  const QString record = AddressRecord(inputs);
  // 17 inputs map to fields. Input 1 goes third, inputs 13 and 14 trade places with 15 and 16, and
  // "-1" and an empty part after the closing separator follow.
  EXPECT_EQ(record.split(SOH), QStringList({"in2", "in3", "in1", "in4", "in5", "in6", "in7", "in8", "in9", "in10",
                                            "in11", "in12", "in15", "in16", "in13", "in14", "in17", "-1", ""}));
  EXPECT_EQ(AddressInputsOf(BookEntry(record)), inputs);
  // An empty entry gives all-empty inputs.
  EXPECT_EQ(AddressInputsOf(QString()), AddressInputs());
}

TEST(Calendar, MonthsHaveFixedLengths) {
  const int lengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month) EXPECT_EQ(MonthLength(month), lengths[month - 1]) << month;
  // February always has 29 days. A month outside 1 to 12 gets 30.
  EXPECT_EQ(MonthLength(0), 30);
  EXPECT_EQ(MonthLength(13), 30);
}

TEST(LogBook, StampsShowAndComeBack) {
  const QString entry = LogRecord(QDateTime(QDate(2001, 5, 3), QTime(14, 5, 9)), "text");
  EXPECT_EQ(entry, "20010503140509\rtext");
  // The label is the first six digits, a dot, the day, a space and hh:mm:ss. StampOfLabel reverses
  // it exactly.
  EXPECT_EQ(LogStampLabel(entry), "200105.03 14:05:09");
  EXPECT_EQ(StampOfLabel(LogStampLabel(entry)), "20010503140509");
  EXPECT_EQ(LogText(entry), "text");
  EXPECT_EQ(LogStampLabel(QString()), "");
}

// Every character 10 wide, a list 100 wide: a piece breaks once its collected text passes 76.
TEST(LogBook, LongLinesWrapAtTheirLastSpace) {
  const TextWidth tenEach = [](QStringView text) { return int(text.size()) * 10; };
  const QString stamp = "20010503140509\r";
  const struct {
    const char* name;
    QString text;
    QStringList lines;
  } cases[] = {
      {"FitsTheWidth", "aaaa bbbbb", {"   aaaa bbbbb"}},
      {"BreaksAtTheLastSpace", "aaa bbb ccc ddd", {"   aaa bbb", "   ccc ddd"}},
      {"LoneLongWordStaysWhole", QString(30, 'w'), {"   " + QString(30, 'w')}},
      {"LongWordRunsToTheNextSpace", QString(12, 'w') + " aa bb", {"   " + QString(12, 'w'), "   aa bb"}},
      {"LineBreaksSplitPieces", "one\r\ntwo\rthree", {"   one", "   two", "   three"}},
      {"EmptyLineKept", "one\r\n\r\ntwo", {"   one", "   ", "   two"}},
  };
  for (const auto& c : cases) {
    // The stamp label comes first. Each wrapped piece follows, indented by three spaces, with a
    // word longer than the width kept whole. CR LF and a lone CR both start a new piece, and an
    // empty line stays as three spaces.
    EXPECT_EQ(LogListLines(stamp + c.text, 100, tenEach), QStringList{"200105.03 14:05:09"} + c.lines) << c.name;
  }
}

TEST(Notes, EmptyTitleIsNewNote) {
  // An empty title becomes New Note.
  EXPECT_EQ(NoteEntry("", "text"), "New Note" + SOH + "text");
  EXPECT_EQ(NoteTitle("t" + SOH + "a" + SOH + "b"), "t");
  // The title ends at the first separator; the text keeps every later one.
  EXPECT_EQ(NoteText("t" + SOH + "a" + SOH + "b"), "a" + SOH + "b");
}

TEST(Todo, FlagAndTextAndFirstLine) {
  const QString item = TodoEntry(false, "buy\r\nmilk");
  // An open item is flagged "0", and the text keeps its line breaks.
  EXPECT_EQ(item, "0" + SOH + "buy\r\nmilk");
  EXPECT_TRUE(IsOpenTodo(item));
  EXPECT_FALSE(IsOpenTodo(TodoEntry(true, "x")));
  EXPECT_EQ(TodoText(item), "buy\r\nmilk");
  // FirstLine stops at the first line break.
  EXPECT_EQ(FirstLine(TodoText(item)), "buy");
}

class RecordSaveTest : public testing::ShellFixture {
 protected:
  // The texts of a section as a load lists them, that is, in sort order.
  QStringList Stored(const QString& section) {
    RecordList list;
    LoadSection(shell, section, list);
    QStringList texts;
    for (const RecordEntry& entry : list) texts << entry.text;
    return texts;
  }
};

TEST_F(RecordSaveTest, ReplacesAddsAndKeepsUnchanged) {
  RecordList notes;
  EXPECT_EQ(SaveRecord(shell, kNotesSection, notes, std::nullopt, NoteEntry("b", "x"), true), SaveOutcome::Written);
  // "A" sorts before "b" even though it was saved second.
  EXPECT_EQ(SaveRecord(shell, kNotesSection, notes, std::nullopt, NoteEntry("A", "y"), true), SaveOutcome::Written);
  EXPECT_EQ(Stored(kNotesSection), QStringList({NoteEntry("A", "y"), NoteEntry("b", "x")}));
  const std::string before = dir.Read("padd.ini");
  // Replacing index 0 with the same text reports Unchanged and leaves the file byte for byte as it
  // was.
  EXPECT_EQ(SaveRecord(shell, kNotesSection, notes, 0, NoteEntry("A", "y"), true), SaveOutcome::Unchanged);
  EXPECT_EQ(dir.Read("padd.ini"), before);
  // Renaming "A" to "c" moves it behind "b".
  EXPECT_EQ(SaveRecord(shell, kNotesSection, notes, 0, NoteEntry("c", "y"), true), SaveOutcome::Written);
  EXPECT_EQ(Stored(kNotesSection), QStringList({NoteEntry("b", "x"), NoteEntry("c", "y")}));
  // Index 0 is now "b".
  EXPECT_TRUE(DeleteRecord(shell, kNotesSection, notes, 0));
  EXPECT_EQ(Stored(kNotesSection), QStringList{NoteEntry("c", "y")});
}

// What could not be stored and read back as it is leaves file and list alone.
TEST_F(RecordSaveTest, RefusesWhatCouldNotBeStored) {
  RecordList full;
  std::vector<RecordEntry> entries;
  for (int i = 0; i < kMaxRecords; ++i) entries.push_back({TodoEntry(false, QString::number(i)), i});
  // A list already holding the most records a section may have.
  full.Assign(std::move(entries));
  RecordList one;
  one.Add(TodoEntry(false, "kept"), 0);
  const struct {
    const char* name;
    RecordList records;
    std::optional<int> replaced;
    QString entry;
    SaveOutcome outcome;
  } cases[] = {
      {"LongerThanAValueHolds", one, std::nullopt, TodoEntry(false, QString(kMaxRecordLength - 1, 'x')),
       SaveOutcome::TooLong},
      {"TheLongestFits", one, 0, TodoEntry(false, QString(kMaxRecordLength - 2, 'x')), SaveOutcome::Written},
      {"ACharacterTheCodeLacks", one, std::nullopt,
       TodoEntry(false, QString::fromUtf8("\u0141d\u017A \u0418\u0432\u0430\u043D \u20AC5 \u0151")),
       SaveOutcome::Unstorable},
      {"OnePastTheLimit", full, std::nullopt, TodoEntry(false, "more"), SaveOutcome::TooMany},
      {"ReplacingInAFullList", full, 5, TodoEntry(false, "other"), SaveOutcome::Written},
  };
  for (const auto& c : cases) {
    RecordList records = c.records;
    // With the file removed first, its existence shows whether the save wrote anything.
    QFile::remove(dir.Path("padd.ini"));
    EXPECT_EQ(SaveRecord(shell, kTodoSection, records, c.replaced, c.entry, false), c.outcome) << c.name;
    EXPECT_EQ(dir.Exists("padd.ini"), c.outcome == SaveOutcome::Written) << c.name;
    // Every outcome except Written carries a refusal message.
    EXPECT_EQ(SaveRefusal(c.outcome, c.entry).has_value(), c.outcome != SaveOutcome::Written) << c.name;
    if (c.outcome != SaveOutcome::Written) {
      // A refused save leaves the caller's list as long as it was.
      EXPECT_EQ(records.Count(), c.records.Count()) << c.name;
    }
  }
}

TEST_F(RecordSaveTest, AFailedWriteChangesNothing) {
  // A folder at the file's path makes every write fail.
  QDir().mkpath(dir.Path("padd.ini"));  // a folder where the file should be
  RecordList notes;
  notes.Add(NoteEntry("a", "b"), 0);
  EXPECT_EQ(SaveRecord(shell, kNotesSection, notes, std::nullopt, NoteEntry("c", "d"), true), SaveOutcome::WriteFailed);
  EXPECT_EQ(notes.Count(), 1);
  // A failed delete reports false and keeps the record in the list.
  EXPECT_FALSE(DeleteRecord(shell, kNotesSection, notes, 0));
  EXPECT_EQ(notes.Count(), 1);
}

}  // namespace
}  // namespace orvax
