// padd.ini: renumbering on every write, damaged and hand-edited sections, address sort keys, the
// calendar, the list order and the texts that must survive a round trip.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <utility>
#include <vector>

#include "ini/DigitCode.h"
#include "panels/organizer/OrganizerStore.h"
#include "panels/organizer/RecordTexts.h"
#include "shell/IniAccess.h"
#include "support/CommitWatch.h"
#include "support/ShellFixture.h"

namespace orvax {
namespace {

using Entries = std::vector<std::pair<QString, int>>;
using Keys = std::vector<std::pair<int, QString>>;

// The field separator as a one-character string, so records can be built with + and compared
// whole.
const QString SOH(kFieldSeparator);

// Copies a list into (text, data) pairs in list order, so a whole list can be checked with one
// EXPECT_EQ.
Entries EntriesOf(const RecordList& list) {
  Entries entries;
  for (const RecordEntry& entry : list) entries.emplace_back(entry.text, entry.data);
  return entries;
}

// Each text gets data -1. Add places a text by sort order, so the list comes out sorted and not in
// the order given; RecordOrderTest checks this.
RecordList ListOf(const QStringList& texts) {
  RecordList list;
  for (const QString& text : texts) list.Add(text, -1);
  return list;
}

// An address record with its name in field 3 and `first` in field 1.
QString AddressRecord(const QString& first, const QString& name) {
  // Three fields, then empty ones up to 17, then "-1", then a closing separator. Splitting the
  // result gives 19 parts, the last of them empty.
  QStringList fields{first, QStringLiteral("Street 1"), name};
  while (fields.size() < 17) fields << QString();
  fields << QStringLiteral("-1");
  return fields.join(SOH) + SOH;
}

class OrganizerStoreTest : public testing::ShellFixture {
 protected:
  // A section as a hand or an older program may have left it; `count` null leaves out ID.
  void WriteOrganizer(const char* section, const char* count, const Keys& keys) {
    std::string text = std::string("[") + section + "]\n";
    if (count) text += std::string("ID=") + count + "\n";
    // Values are digit-coded as the store writes them, in the order given; ID is written raw, so a
    // count can be damaged on purpose.
    for (const auto& [key, value] : keys) text += std::to_string(key) + "=" + EncodeDigits(value).toStdString() + "\n";
    WriteFile("padd.ini", text);
  }
  // The decoded value of a key, or "<none>" when the file does not have it.
  QString Stored(const QString& section, const QString& key) {
    const std::optional<QString> stored = ReadIni(shell, section, key, shell.OrganizerFile());
    if (!stored) return QStringLiteral("<none>");
    // ID is kept raw in the file and every numbered key is digit-coded, so only numbered keys are
    // decoded.
    return key == u"ID" ? *stored : DecodeDigits(*stored);
  }
  Entries Load(const QString& section) {
    RecordList list;
    LoadSection(shell, section, list);
    return EntriesOf(list);
  }
};

// ListOf sorts without regard to case, so A, b, c become keys 1 to 3. On reload each entry's data
// is its key number minus one.
TEST_F(OrganizerStoreTest, RecordsAreNumberedInListOrder) {
  const RecordList notes = ListOf({"b" + SOH + "second", "A" + SOH + "first", "c" + SOH + "third"});
  ASSERT_TRUE(WriteSection(shell, "NOTES", notes));

  EXPECT_EQ(Stored("NOTES", "ID"), "3");
  EXPECT_EQ(Stored("NOTES", "1"), "A" + SOH + "first");
  EXPECT_EQ(Stored("NOTES", "2"), "b" + SOH + "second");
  EXPECT_EQ(Stored("NOTES", "3"), "c" + SOH + "third");
  EXPECT_EQ(Load("NOTES"), (Entries{{"A" + SOH + "first", 0}, {"b" + SOH + "second", 1}, {"c" + SOH + "third", 2}}));
}

TEST_F(OrganizerStoreTest, DeletingTheOnlyRecordLeavesItsKeyUnread) {
  RecordList todo = ListOf({"0" + SOH + "buy milk"});
  ASSERT_TRUE(WriteSection(shell, "TODO", todo));
  todo.RemoveAt(0);
  ASSERT_TRUE(WriteSection(shell, "TODO", todo));

  // The write lowers ID to 0 but leaves key 1 in the file. A load reads keys 1 to ID only, so the
  // old record never comes back.
  EXPECT_EQ(Stored("TODO", "ID"), "0");
  EXPECT_EQ(Stored("TODO", "1"), "0" + SOH + "buy milk");
  EXPECT_EQ(Load("TODO"), Entries{});
}

// A load with no file still clears what the list held, and it creates no file.
TEST_F(OrganizerStoreTest, LoadingFromNoFileEmptiesTheList) {
  RecordList list = ListOf({"left over"});
  LoadSection(shell, "LOG", list);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(dir.Exists("padd.ini"));
}

// The load sorts c, a, b (keys 1 to 3) into a, b, c with data 1, 2, 0. The write renumbers them,
// so the reload gives data 0, 1, 2.
TEST_F(OrganizerStoreTest, WritingRestoresTheOrderOfAHandSortedSection) {
  WriteOrganizer("NOTES", "3", {{1, "c"}, {2, "a"}, {3, "b"}});
  RecordList list;
  LoadSection(shell, "NOTES", list);
  ASSERT_TRUE(WriteSection(shell, "NOTES", list));
  EXPECT_EQ(Load("NOTES"), (Entries{{"a", 0}, {"b", 1}, {"c", 2}}));
}

// The sort key is field 3 padded with spaces or cut to 80 characters. "Adam" plus 76 spaces makes
// 80. The 86-character name loses its "z" and sorts between Adam and Zed. Field 1 ("aaa", "zzz",
// "") plays no part. Data is key minus one: Zed 0, Adam 1, the long name 2.
TEST_F(OrganizerStoreTest, AddressEntriesLeadWithTheNamePaddedOrCutToEightyCharacters) {
  const QString longName = QString(85, u'M') + "z";
  const QString zed = AddressRecord("aaa", "Zed");
  const QString adam = AddressRecord("zzz", "Adam");
  const QString tall = AddressRecord("", longName);
  WriteOrganizer("BOOK", "3", {{1, zed}, {2, adam}, {3, tall}});

  EXPECT_EQ(Load("BOOK"), (Entries{{"Adam" + QString(76, u' ') + SOH + adam, 1},
                                   {QString(80, u'M') + SOH + tall, 2},
                                   {"Zed" + QString(77, u' ') + SOH + zed, 0}}));
}

TEST_F(OrganizerStoreTest, AddressRecordsAreWrittenWithoutTheirSortKey) {
  const QString zed = AddressRecord("aaa", "Zed");
  const QString adam = AddressRecord("zzz", "Adam");
  // Zed is added first, but the entries sort by their name keys, so Adam is written as key 1.
  ASSERT_TRUE(WriteSection(shell, "BOOK", ListOf({BookEntry(zed), BookEntry(adam)})));
  EXPECT_EQ(Stored("BOOK", "1"), adam);
  EXPECT_EQ(Stored("BOOK", "2"), zed);
  // BookRecord takes off exactly what BookEntry put on.
  EXPECT_EQ(BookRecord(BookEntry(zed)), zed);
}

TEST_F(OrganizerStoreTest, WritingASectionCommitsOnce) {
  RecordList agenda;
  // The number is zero-padded to four digits, so the texts run from 202401010000 to 202401010199
  // and are added in sort order.
  for (int i = 0; i < 200; ++i) agenda.Add(QStringLiteral("20240101%1").arg(i, 4, 10, QChar('0')), -1);
  ASSERT_TRUE(WriteSection(shell, "AGENDA", agenda));  // the file exists, so each commit is a rename over it

  // Commits are counted only from here, so the first write, which created the file, is not
  // counted.
  testing::CommitWatch padd(dir.Local(""), "padd.ini");
  agenda.RemoveAt(0);
  ASSERT_TRUE(WriteSection(shell, "AGENDA", agenda));
  EXPECT_EQ(padd.Commits(), 1);
  // 200 records less the removed one.
  EXPECT_EQ(Stored("AGENDA", "ID"), "199");
}

// Sections someone else wrote: what a load makes of them.
struct LoadCase {
  const char* name;
  const char* count;  // null: no ID key
  Keys keys;
  Entries expected;
};

// Lets gtest print the case name in failure output rather than the raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class OrganizerLoadTest : public OrganizerStoreTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(OrganizerLoadTest, ReadsKeysOneToCount) {
  const LoadCase& c = GetParam();
  WriteOrganizer("NOTES", c.count, c.keys);
  EXPECT_EQ(Load("NOTES"), c.expected);
}

// A count that is missing or 0 reads nothing. A count of 2 leaves key 3 unread. A count that is
// not a plain number ("3x"), is negative, overflows, or is 2000000000 makes the load read every
// numbered key present. In EqualTextsInKeyOrder, X sorts before x, and the two x keep key order,
// with data 0 and 2.
INSTANTIATE_TEST_SUITE_P(
    Sections, OrganizerLoadTest,
    ::testing::Values(
        LoadCase{"NoCount", nullptr, {{1, "a"}}, {}},
        // A damaged count hides no record there is.
        LoadCase{"CountNotANumber", "3x", {{1, "a"}, {2, "b"}, {3, "c"}}, {{"a", 0}, {"b", 1}, {"c", 2}}},
        LoadCase{"NegativeCount", "-2", {{1, "a"}, {3, "c"}}, {{"a", 0}, {"c", 2}}},
        LoadCase{"CountPastTheWidestInteger", "99999999999999999999", {{2, "b"}}, {{"b", 1}}},
        LoadCase{"ZeroCountLeavesItsOldKeysUnread", "0", {{1, "a"}}, {}},
        LoadCase{"KeysAboveCountNeverRead", "2", {{1, "b"}, {2, "a"}, {3, "c"}}, {{"a", 1}, {"b", 0}}},
        LoadCase{"MissingKeySkipped", "3", {{1, "a"}, {3, "c"}}, {{"a", 0}, {"c", 2}}},
        LoadCase{"HandSortedKeysKeepTheirNumbers", "3", {{1, "c"}, {2, "a"}, {3, "b"}}, {{"a", 1}, {"b", 2}, {"c", 0}}},
        LoadCase{"EqualTextsInKeyOrder", "3", {{1, "x"}, {2, "X"}, {3, "x"}}, {{"X", 1}, {"x", 0}, {"x", 2}}},
        // A count no list could have held is not walked key by key to its end.
        LoadCase{"CountPastTheLimit", "2000000000", {{1, "b"}, {2, "a"}}, {{"a", 1}, {"b", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A count that is not one a section can hold stands for every record there is: a save neither
// hides nor writes over one, and the overview counts them all.
TEST_F(OrganizerStoreTest, ADamagedCountKeepsEveryRecordThroughASave) {
  // Five counts: negative, one past the widest int, twenty digits, the widest int itself, and a
  // word. Each must be treated as "all records present".
  for (const char* count : {"-5", "2147483648", "99999999999999999999", "2147483647", "many"}) {
    WriteOrganizer("NOTES", count, {{1, NoteEntry("one", "1")}, {2, NoteEntry("two", "2")}});
    EXPECT_EQ(SectionCount(shell, "NOTES"), 2) << count;
    RecordList notes;
    LoadSection(shell, "NOTES", notes);
    // std::nullopt as the replaced index adds the note as a new record.
    EXPECT_EQ(SaveRecord(shell, "NOTES", notes, std::nullopt, NoteEntry("new", "3"), true), SaveOutcome::Written)
        << count;
    EXPECT_EQ(Stored("NOTES", "ID"), "3") << count;
    // The save renumbers in title order: new, one, two.
    EXPECT_EQ((QStringList{Stored("NOTES", "1"), Stored("NOTES", "2"), Stored("NOTES", "3")}),
              (QStringList{NoteEntry("new", "3"), NoteEntry("one", "1"), NoteEntry("two", "2")}))
        << count;
  }
  // A valid count is believed: key 2 lies above ID=1, so only one record is counted.
  WriteOrganizer("NOTES", "1", {{1, NoteEntry("one", "1")}, {2, NoteEntry("left over", "2")}});
  EXPECT_EQ(SectionCount(shell, "NOTES"), 1);
}

// The same, as the file's own lines: key names are matched the way single reads match them, whole
// sections are read at once. "<x>" stands for the text x as stored.
struct RawLoadCase {
  // File text in which each <x> is replaced by x digit-coded before the file is written.
  const char* name;
  const char* file;
  Entries expected;
};

void PrintTo(const RawLoadCase& c, std::ostream* os) { *os << c.name; }

class OrganizerRawLoadTest : public OrganizerStoreTest, public ::testing::WithParamInterface<RawLoadCase> {};

TEST_P(OrganizerRawLoadTest, FindsWhatSingleReadsFind) {
  QString text = QString::fromUtf8(GetParam().file);
  static const QRegularExpression stored(QStringLiteral("<([^>]*)>"));
  // Each pass replaces the first placeholder left and then searches again from the start, until no
  // <...> remains.
  for (QRegularExpressionMatch m; (m = stored.match(text)).hasMatch();) {
    text.replace(m.capturedStart(), m.capturedLength(), EncodeDigits(m.captured(1)));
  }
  WriteFile("padd.ini", text.toStdString());
  EXPECT_EQ(Load("NOTES"), GetParam().expected);
}

// The cases show the following. File order of keys does not matter. Section and key names match
// whatever their case and surrounding spaces. "01" is not key 1. The first of two equal keys wins.
// The value NotFound counts as no key. Only the first [NOTES] section is read, and other sections'
// keys never leak into NOTES.
INSTANTIATE_TEST_SUITE_P(
    Files, OrganizerRawLoadTest,
    ::testing::Values(RawLoadCase{"KeysOutOfFileOrder", "[NOTES]\n2=<b>\nID=2\n1=<a>\n", {{"a", 0}, {"b", 1}}},
                      RawLoadCase{
                          "SpacedAndLowerCaseNames", "[notes]\n id = 2\n 2 =<b>\n1=<a>\n", {{"a", 0}, {"b", 1}}},
                      RawLoadCase{"LeadingZeroIsAnotherKey", "[NOTES]\nID=2\n01=<a>\n2=<b>\n", {{"b", 1}}},
                      RawLoadCase{"FirstOfTwoKeysWins", "[NOTES]\nID=1\n1=<a>\n1=<b>\n", {{"a", 0}}},
                      RawLoadCase{"NotFoundReadsAsMissing", "[NOTES]\nID=2\n1=NotFound\n2=<b>\n", {{"b", 1}}},
                      RawLoadCase{"OnlyTheFirstSectionOfTheName", "[NOTES]\nID=1\n[NOTES]\n1=<a>\n", {}},
                      RawLoadCase{"OtherSectionsLeftAlone", "[LOG]\nID=1\n1=<x>\n[NOTES]\nID=1\n1=<a>\n", {{"a", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrganizerStoreTest, CalendarNoteOfTheLeapDay) {
  ASSERT_TRUE(WriteCalendarDay(shell, 2, 29, "Leap day"));
  // Calendar keys are a two-digit month followed by a two-digit day, and the value is digit-coded.
  EXPECT_EQ(ReadIni(shell, "CALENDER", "0229", shell.OrganizerFile()), EncodeDigits("Leap day"));
  EXPECT_EQ(ReadCalendarDay(shell, 2, 29), "Leap day");
  // A day never written reads as empty, not as missing.
  EXPECT_EQ(ReadCalendarDay(shell, 2, 28), "");
}

TEST_F(OrganizerStoreTest, CalendarDayWithoutFileReadsEmpty) { EXPECT_EQ(ReadCalendarDay(shell, 3, 14), ""); }

TEST_F(OrganizerStoreTest, EmptyCalendarNoteIsAnEmptyValue) {
  ASSERT_TRUE(WriteCalendarDay(shell, 1, 5, "x"));
  ASSERT_TRUE(WriteCalendarDay(shell, 1, 5, ""));
  // The second write keeps the key with an empty value rather than removing it, and no trace of
  // "x" remains.
  EXPECT_EQ(dir.Read("padd.ini"), "[CALENDER]\n0105=\n");
}

// Texts as users type them: line breaks and the characters of the ANSI code page.
struct RoundTripCase {
  const char* name;
  QString text;
  // What a load gives back. It differs from text only where the code page lacks a character.
  QString readBack;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class OrganizerRoundTripTest : public OrganizerStoreTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(OrganizerRoundTripTest, SectionAndCalendarGiveTheTextBack) {
  const RoundTripCase& c = GetParam();
  // The same text goes through both storage paths, a numbered section key and a calendar day key.
  ASSERT_TRUE(WriteSection(shell, "LOG", ListOf({c.text})));
  ASSERT_TRUE(WriteCalendarDay(shell, 12, 31, c.text));
  EXPECT_EQ(Load("LOG"), (Entries{{c.readBack, 0}}));
  EXPECT_EQ(ReadCalendarDay(shell, 12, 31), c.readBack);
}

// Line breaks and INI syntax survive because values are digit-coded. Windows-1252 characters come
// back as typed. Omega, which that code page lacks, comes back as '?'.
INSTANTIATE_TEST_SUITE_P(Texts, OrganizerRoundTripTest,
                         ::testing::Values(RoundTripCase{"CarriageReturn", "one\rtwo", "one\rtwo"},
                                           RoundTripCase{"LineFeed", "one\ntwo", "one\ntwo"},
                                           RoundTripCase{"WindowsLineBreaks", "one\r\ntwo\r\n", "one\r\ntwo\r\n"},
                                           RoundTripCase{"Windows1252", "café €5 „quoted“ ÿ", "café €5 „quoted“ ÿ"},
                                           RoundTripCase{"IniSyntax", "[x]\n;y=\"z\"", "[x]\n;y=\"z\""},
                                           RoundTripCase{"OutsideTheCodePage", "Ωmega", "?mega"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The list order: the first text sorts before the second whichever is added first.
struct OrderCase {
  const char* name;
  QString earlier;
  QString later;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class RecordOrderTest : public ::testing::TestWithParam<OrderCase> {};

// Both directions are checked, so equal texts cannot pass.
TEST_P(RecordOrderTest, SortsTheSameWhicheverComesFirst) {
  const OrderCase& c = GetParam();
  EXPECT_TRUE(SortsBefore(c.earlier, c.later));
  EXPECT_FALSE(SortsBefore(c.later, c.earlier));
  // Once in each insertion order; the list must end the same either way.
  for (const RecordList& list : {ListOf({c.earlier, c.later}), ListOf({c.later, c.earlier})}) {
    EXPECT_EQ(list.At(0), c.earlier);
    EXPECT_EQ(list.At(1), c.later);
  }
}

// Comparison runs character by character from the start, so "10" sorts before "9". A space sorts
// before letters, so "Ann " comes before "Anna". Texts equal when case is ignored fall back to
// exact text, and capitals come first.
INSTANTIATE_TEST_SUITE_P(
    Collation, RecordOrderTest,
    ::testing::Values(OrderCase{"IgnoresCase", "apple", "Banana"}, OrderCase{"DigitsBeforeLetters", "9 lives", "a"},
                      OrderCase{"DigitsBeforeCapitals", "99", "Aa"}, OrderCase{"FromTheFirstCharacter", "10", "9"},
                      OrderCase{"ShorterPrefixFirst", "ab", "abc"},
                      OrderCase{"WeeklyAgendaBeforeDated", "000000000800", "202401010900"},
                      OrderCase{"PaddedNameBeforeLongerName", "Ann ", "Anna"},
                      OrderCase{"CaseOnlyDifferenceByExactText", "Apple", "apple"},
                      OrderCase{"IgnoresCaseAfterACommonStart", "202401010900 apple", "202401010900 Banana"},
                      OrderCase{"CaseOnlyAfterACommonStart", "20240101 Apple", "20240101 apple"},
                      // U+10428 folds to itself and U+10401 to U+10429: the two
                      // differ only in the second half of their surrogate pairs.
                      OrderCase{"LettersBeyondTheBasicPlaneIgnoreCase", QString::fromUcs4(U"x\U00010428"),
                                QString::fromUcs4(U"x\U00010401")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordListTest, EqualTextsKeepTheOrderTheyWereAddedIn) {
  RecordList list;
  EXPECT_EQ(list.Add("x", 10), 0);
  EXPECT_EQ(list.Add("a", 11), 0);
  // Add returns the insertion index. A text equal to ones already present goes after them: the
  // second x lands at 2 and the third at 3.
  EXPECT_EQ(list.Add("x", 12), 2);
  EXPECT_EQ(list.Add("x", 13), 3);
  // Index 2 holds the x with data 12, so data 10 and 13 remain in the order they were added.
  list.RemoveAt(2);
  EXPECT_EQ(EntriesOf(list), (Entries{{"a", 11}, {"x", 10}, {"x", 13}}));
}

TEST(RecordListTest, IndexPastTheEndReadsEmpty) {
  RecordList list = ListOf({"a", "b"});
  // Reads past the end give "" and -1 rather than failing, and RemoveAt past the end removes
  // nothing.
  EXPECT_EQ(list.At(2), "");
  EXPECT_EQ(list.DataAt(-1), -1);
  list.RemoveAt(2);
  EXPECT_EQ(list.Count(), 2);
}

TEST(OrganizerTextTest, SeparatorsAreStrippedFromUserText) {
  // Only separators are removed; CR, LF and tab stay.
  EXPECT_EQ(StripSeparators("a" + SOH + "b\r\n\tc" + SOH), "ab\r\n\tc");
}

TEST(OrganizerTextTest, LogRecordLeadsWithItsStamp) {
  const QDateTime stamp(QDate(2024, 2, 29), QTime(7, 5, 9));
  // The stamp is yyyyMMddhhmmss, then one CR, then the text as given.
  EXPECT_EQ(LogRecord(stamp, "line 1\r\nline 2"), "20240229070509\rline 1\r\nline 2");
}

}  // namespace
}  // namespace orvax
