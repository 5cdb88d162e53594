// The agenda's week list, its present and past views, the editor's record and time steps,
// saving and deleting (weekly records above all) and the alarms of a minute. The clock stands
// on Wednesday 9 December 2026, 10:30:15, unless a test moves it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "ini/DigitCode.h"
#include "panels/organizer/Agenda.h"
#include "shell/IniAccess.h"
#include "support/NoticePrinter.h"
#include "support/ShellFixture.h"

namespace orvax {

// Tests the organizer's agenda, whose records are kept under numbered keys of an AGENDA section,
// encoded with EncodeDigits, with ID holding the count. Store writes such a section and Stored
// reads it back decoded, so each test starts from a known file and ends by comparing records.
// RebuildWeek turns the section into an AgendaWeek: the raw records, per-day copies of weekly
// records, the dated week list and its lines with headings. FillAgendaList turns the week into the
// present or past lines and a RecordList whose indices those lines carry. Editor tests convert
// records to and from AgendaEditor; save tests compare the file before and after SaveAgendaEntry
// and DeleteAgendaEntry.
void PrintTo(const AgendaLine& line, std::ostream* os) {
  *os << "{\"" << line.text.toStdString() << "\", " << line.number << (line.heading ? ", heading}" : "}");
}

namespace {

// Every field of a record, the last included, is followed by this separator.
const QString SOH(kFieldSeparator);

// `days`: the seven weekday flags, Monday first.
QString Record(const QString& begin, const QString& end, const QString& text, const QString& kind, int priority,
               const QString& days) {
  // The field order is begin, end, text, kind and priority, then one field per weekday flag.
  QStringList fields{begin, end, text, kind, QString::number(priority)};
  for (const QChar day : days) fields << QString(day);
  return fields.join(SOH) + SOH;
}

// A dated record has kind "0" and no weekdays. Begin and end are full yyyyMMddHHmm times.
QString Dated(const QString& begin, const QString& end, const QString& text, int priority = 0) {
  return Record(begin, end, text, "0", priority, "0000000");
}

QString Weekly(const QString& begin, const QString& end, const QString& text, const QString& days, int priority = 0) {
  // A weekly record has kind "1". Its date part is eight zeros, so only the HHmm times count.
  return Record("00000000" + begin, "00000000" + end, text, "1", priority, days);
}

// A heading points at no record, hence the number -1.
AgendaLine Heading(const QDate& day) { return {AgendaDayHeading(day), -1, true}; }

QStringList Texts(const RecordList& list) {
  QStringList texts;
  for (const RecordEntry& entry : list) texts << entry.text;
  return texts;
}

class AgendaTest : public testing::ShellFixture {
 protected:
  const QDate today{2026, 12, 9};

  // The section as stored by hand or by an earlier version, keys in the order given.
  void Store(const QStringList& records) {
    // ID carries the count, and the keys run from 1. Store({}) leaves an empty section with ID=0.
    std::string text = "[AGENDA]\nID=" + std::to_string(records.size()) + "\n";
    for (int key = 0; key < records.size(); ++key) {
      text += std::to_string(key + 1) + "=" + EncodeDigits(records[key]).toStdString() + "\n";
    }
    WriteFile("padd.ini", text);
  }

  // The records of the section in key order.
  QStringList Stored() {
    QStringList records;
    // A missing ID reads as 0. A missing key is skipped instead of ending the loop.
    const int count = ReadIni(shell, kAgendaSection, "ID", shell.OrganizerFile()).value_or("0").toInt();
    for (int key = 1; key <= count; ++key) {
      if (const std::optional<QString> record =
              ReadIni(shell, kAgendaSection, QString::number(key), shell.OrganizerFile()))
        records << DecodeDigits(*record);
    }
    return records;
  }

  AgendaWeek Rebuilt() {
    AgendaWeek week;
    // A fresh AgendaWeek on each call, so nothing from an earlier rebuild carries over.
    RebuildWeek(shell, week);
    return week;
  }

  // The view as the user sees it after opening the agenda: the record list and the present lines.
  std::vector<AgendaLine> Opened(RecordList& records, bool present = true) {
    return FillAgendaList(shell, Rebuilt(), present, records);
  }
};

// --- The week list -------------------------------------------------------------------------

struct OccurrenceCase {
  const char* name;
  QDate today;
  const char* ticked;  // Monday first
  QStringList days;    // the occurrences' dates, in week-list order
};

void PrintTo(const OccurrenceCase& c, std::ostream* os) { *os << c.name; }

class WeeklyOccurrenceTest : public AgendaTest, public ::testing::WithParamInterface<OccurrenceCase> {};

// Each ticked weekday gives one occurrence on the next date with that weekday, today included. For
// example, on Wednesday 9 December with Monday and Wednesday ticked, the dates are the 9th itself
// and Monday the 14th.
TEST_P(WeeklyOccurrenceTest, FallsOnTheNextDayOfItsWeekdayTodayIncluded) {
  const OccurrenceCase& c = GetParam();
  clock.now = QDateTime(c.today, QTime(23, 59));  // today's own weekday counts even when its hour has passed
  Store({Weekly("0900", "0930", "gym", c.ticked)});

  QStringList days;
  // left(8) takes the yyyyMMdd of each occurrence's begin.
  for (const RecordEntry& entry : Rebuilt().sorted) days << entry.text.left(8);
  EXPECT_EQ(days, c.days);
}

// The cases go across the Sunday-to-Monday turn in both directions and across the year end; with
// no day ticked, no occurrence is made.
INSTANTIATE_TEST_SUITE_P(
    Weekdays, WeeklyOccurrenceTest,
    ::testing::Values(
        OccurrenceCase{"MondayAndWednesdayOnAWednesday", QDate(2026, 12, 9), "1010000", {"20261209", "20261214"}},
        OccurrenceCase{"TuesdayOnAWednesdayIsSixDaysOn", QDate(2026, 12, 9), "0100000", {"20261215"}},
        OccurrenceCase{"SundayOnASunday", QDate(2026, 12, 13), "0000001", {"20261213"}},
        OccurrenceCase{"SaturdayOnASunday", QDate(2026, 12, 13), "0000010", {"20261219"}},
        OccurrenceCase{"SundayOnASaturday", QDate(2026, 12, 12), "0000001", {"20261213"}},
        OccurrenceCase{"EveryDayAcrossTheYearEnd",
                       QDate(2026, 12, 29),
                       "1111111",
                       {"20261229", "20261230", "20261231", "20270101", "20270102", "20270103", "20270104"}},
        OccurrenceCase{"NoDayTicked", QDate(2026, 12, 9), "0000000", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AgendaTest, WeeklyRecordGivesOneDatedOccurrencePerTickedDay) {
  const QString gym = Weekly("0900", "0930", "gym\r\nbring shoes", "1010000", 2);
  Store({Dated("202612100800", "202612100900", "dentist"), gym});

  const AgendaWeek week = Rebuilt();

  // Each ticked day gives one copy of the whole record, prefixed by a number and the separator.
  // The copies for the ticked Monday and Wednesday carry 2 and 4.
  EXPECT_EQ(Texts(week.weekly), (QStringList{"2" + SOH + gym, "4" + SOH + gym}));
  // An occurrence keeps text, kind "1", priority 2 and the weekday flags. Only its begin and end
  // get a real date.
  const QString rest = "gym\r\nbring shoes" + SOH + "1" + SOH + "2" + SOH + "1" + SOH + "0" + SOH + "1" + SOH + "0" +
                       SOH + "0" + SOH + "0" + SOH + "0" + SOH;
  // The sorted list orders by begin: the 9th's gym at 09:00, the dentist on the 10th, then the
  // 14th's gym.
  EXPECT_EQ(Texts(week.sorted), (QStringList{"202612090900" + SOH + "202612090930" + SOH + rest,
                                             Dated("202612100800", "202612100900", "dentist"),
                                             "202612140900" + SOH + "202612140930" + SOH + rest}));
  // DataAt is 1 for occurrences of weekly records and 0 for dated records.
  EXPECT_EQ(week.sorted.DataAt(0), 1);
  EXPECT_EQ(week.sorted.DataAt(1), 0);
  EXPECT_EQ(week.sorted.DataAt(2), 1);
}

TEST_F(AgendaTest, WeekRunsFromTodayToSevenDaysAhead) {
  Store({Dated("202612082359", "202612090100", "yesterday"), Dated("202612090000", "202612090100", "today"),
         Dated("202612162359", "202612162359", "in seven days"), Dated("202612170000", "202612170100", "in eight days"),
         Weekly("0800", "0900", "never", "0000000")});

  const AgendaWeek week = Rebuilt();

  // The edges of the week: 23:59 on the 8th is out, 00:00 on the 9th is in, 23:59 on the 16th is
  // in, and 00:00 on the 17th is out.
  EXPECT_EQ(Texts(week.sorted), (QStringList{Dated("202612090000", "202612090100", "today"),
                                             Dated("202612162359", "202612162359", "in seven days")}));
  EXPECT_EQ(week.weekly.Count(), 0);
  // unsorted keeps every raw record, including the ones outside the week and the weekly one with
  // no day.
  EXPECT_EQ(week.unsorted.size(), 5u);
}

TEST_F(AgendaTest, WeekListHeadsEachDay) {
  const QString late = Dated("202612091400", "202612091500", "late");
  const QString early = Dated("202612090900", "202612091000", "early");
  const QString thursday = Weekly("0800", "0815", "call", "0001000");
  Store({late, thursday, early});

  const AgendaWeek week = Rebuilt();

  // Each line's number is the record's position in the stored order (late 0, thursday 1, early 2),
  // not its place in the sorted list. The Thursday occurrence therefore carries 1.
  EXPECT_EQ(week.withHeadings, (std::vector<AgendaLine>{Heading(today),
                                                        {early, 2, false},
                                                        {late, 0, false},
                                                        Heading(today.addDays(1)),
                                                        {week.sorted.At(2), 1, false}}));
  EXPECT_TRUE(week.withHeadings[0].text.startsWith("202612.09 "));
}

// --- The view's lists ----------------------------------------------------------------------

class AgendaListTest : public AgendaTest {
 protected:
  void SetUp() override {
    Store({Dated("202612080900", "202612081000", "yesterday", 1), Dated("202612071800", "202612071900", "two days ago"),
           Dated("202612090800", "202612090900", "passed today", 2),
           Dated("202701151200", "202701151300", "next month"), Dated("202612100700", "202612100730", "tomorrow", 3),
           Weekly("0600", "0700", "standup", "0010000")});
  }
};

// The record list: 0 two days ago, 1 yesterday, 2 standup, 3 and 4 passed today (stored and in
// the week list), 5 and 6 tomorrow, 7 next month.
TEST_F(AgendaListTest, PresentListsTodayAndLaterOldestFirst) {
  RecordList records;
  const std::vector<AgendaLine> lines = Opened(records, true);

  EXPECT_EQ(records.Count(), 8);
  EXPECT_EQ(lines, (std::vector<AgendaLine>{Heading(today),
                                            {"    06:00-07:00 0   standup", 2, false},
                                            {"    08:00-09:00 2   passed today", 3, false},
                                            Heading(today.addDays(1)),
                                            {"    07:00-07:30 3   tomorrow", 5, false},
                                            Heading(QDate(2027, 1, 15)),
                                            {"    12:00-13:00 0   next month", 7, false}}));
  // The standup occurrence from 06:00 today is listed although its hour has passed.
  EXPECT_TRUE(records.At(2).startsWith("202612090600"));
}

TEST_F(AgendaListTest, PastListsEarlierDaysNewestFirst) {
  RecordList records;
  const std::vector<AgendaLine> lines = Opened(records, false);

  // The past view lists the days before today, newest first. Today's passed entry is not among
  // them.
  EXPECT_EQ(lines, (std::vector<AgendaLine>{Heading(today.addDays(-1)),
                                            {"    09:00-10:00 1   yesterday", 1, false},
                                            Heading(today.addDays(-2)),
                                            {"    18:00-19:00 0   two days ago", 0, false}}));
}

// --- Alarms --------------------------------------------------------------------------------

// The alarms of the stored entries below, by their priorities 3, 7 and 1.
const Notice kPassed{.text = "Message from Korvalith:\r\npassed", .severity = Severity::Note};
const Notice kFireDrill{.text = "Message from Korvalith:\r\nfire drill", .severity = Severity::Warning};
// Priority 1 gives a silent note.
const Notice kMeeting{.text = "Message from Korvalith:\r\nmeeting", .severity = Severity::Note, .alarm = Alarm::Silent};

struct AlarmCase {
  const char* name;
  QTime now;
  std::vector<Notice> alarms;
};

void PrintTo(const AlarmCase& c, std::ostream* os) { *os << c.name; }

class DueAlarmTest : public AgendaTest, public ::testing::WithParamInterface<AlarmCase> {};

TEST_P(DueAlarmTest, RaisesTheEntriesOfTheMinute) {
  const AlarmCase& c = GetParam();
  // The entry with priority 0 never alarms, and tomorrow's entry is not due today.
  Store({Dated("202612090800", "202612090900", "passed", 3), Dated("202612091100", "202612091200", "meeting", 1),
         Dated("202612091100", "202612091130", "fire drill", 7), Dated("202612091100", "202612091200", "silent", 0),
         Dated("202612101100", "202612101200", "tomorrow", 1)});
  clock.now = QDateTime(today, c.now);

  // Each entry whose begin falls in the current minute gives a notice.
  EXPECT_EQ(DueAlarms(Rebuilt(), clock.now), c.alarms);
}

// At 11:00 the fire drill comes before the meeting, though it was stored after it. The whole
// minute counts up to :59, and nothing comes a minute later.
INSTANTIATE_TEST_SUITE_P(Minutes, DueAlarmTest,
                         ::testing::Values(AlarmCase{"PassedEntryStaysQuiet", QTime(10, 30, 15), {}},
                                           AlarmCase{"AtItsMinute", QTime(8, 0, 0), {kPassed}},
                                           AlarmCase{
                                               "TwoInOneMinuteInListOrder", QTime(11, 0, 0), {kFireDrill, kMeeting}},
                                           AlarmCase{"LateInTheMinute", QTime(11, 0, 59), {kFireDrill, kMeeting}},
                                           AlarmCase{"TheMinuteAfter", QTime(11, 1, 0), {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AgendaTest, PassedEntryOfTodayIsListedButQuiet) {
  Store({Dated("202612090800", "202612090900", "passed", 3)});
  const AgendaWeek week = Rebuilt();
  RecordList records;

  // The passed entry is in the week list, and the present view shows it with its heading, two
  // lines in all.
  EXPECT_EQ(week.sorted.Count(), 1);
  EXPECT_EQ(FillAgendaList(shell, week, true, records).size(), 2u);
  EXPECT_TRUE(DueAlarms(week, clock.now).empty());
}

// The stored priority, 1 to 7, is the only place an alarm's light and sound come from.
TEST(AgendaAlarmTest, StoredPrioritiesChooseTheLightAndTheSound) {
  using Look = std::pair<Severity, Alarm>;
  // Priorities outside 1 to 7 give no notice. 1–3 are notes, 4–5 cautions and 6–7 warnings; 3, 5
  // and 7 sound, while 1, 2, 4 and 6 are silent.
  const std::vector<std::pair<int, std::optional<Look>>> cases{{-1, std::nullopt},
                                                               {0, std::nullopt},
                                                               {1, Look{Severity::Note, Alarm::Silent}},
                                                               {2, Look{Severity::Note, Alarm::Silent}},
                                                               {3, Look{Severity::Note, Alarm::Sounds}},
                                                               {4, Look{Severity::Caution, Alarm::Silent}},
                                                               {5, Look{Severity::Caution, Alarm::Sounds}},
                                                               {6, Look{Severity::Warning, Alarm::Silent}},
                                                               {7, Look{Severity::Warning, Alarm::Sounds}},
                                                               {8, std::nullopt}};
  for (const auto& [priority, look] : cases) {
    const std::optional<Notice> notice = AlarmNotice("due", priority);
    EXPECT_EQ(notice ? std::optional(Look{notice->severity, notice->alarm}) : std::nullopt, look)
        << "priority " << priority;
    if (notice) {
      // Every alarm only asks to be acknowledged.
      EXPECT_EQ(notice->buttons, Buttons::Acknowledge) << "priority " << priority;
    }
  }
}

TEST(AgendaAlarmTest, MessageIsCentredAndSigned) {
  const std::optional<Notice> notice = AlarmNotice("line 1\r\nline 2", 7);
  ASSERT_TRUE(notice);
  // The sender line and a CR LF go before the entry's own text.
  EXPECT_EQ(notice->text, "Message from Korvalith:\r\nline 1\r\nline 2");
  EXPECT_EQ(notice->alignment, TextAlignment::Centre);
}

TEST(AgendaAlarmTest, ScanResumesAtTheNextMinute) {
  const QDate day(2026, 12, 9);
  // The result is the milliseconds left in the current minute. 10:30:15 leaves 45000.
  EXPECT_EQ(MsToNextMinute(QDateTime(day, QTime(10, 30, 15))), 45000);
  // Exactly on the minute gives a whole minute, not zero.
  EXPECT_EQ(MsToNextMinute(QDateTime(day, QTime(10, 30, 0))), 60000);
  EXPECT_EQ(MsToNextMinute(QDateTime(day, QTime(10, 30, 59, 999))), 1000);
}

// --- The editor ----------------------------------------------------------------------------

struct TimeStepCase {
  const char* word;
  QDateTime begin, end;
  QDateTime expectedBegin, expectedEnd;
};

void PrintTo(const TimeStepCase& c, std::ostream* os) { *os << c.word; }

// Builds times through WallClock, the same as the editor's fields.
QDateTime At(int y, int mo, int d, int h, int mi) { return WallClock(QDate(y, mo, d), QTime(h, mi)); }

class TimeStepTest : public ::testing::TestWithParam<TimeStepCase> {};

TEST_P(TimeStepTest, MovesTheEditorsTimes) {
  const TimeStepCase& c = GetParam();
  QDateTime begin = c.begin;
  QDateTime end = c.end;
  // true means the word was recognised as a time step.
  EXPECT_TRUE(ApplyAgendaTimeCommand(c.word, begin, end));
  EXPECT_EQ(begin, c.expectedBegin);
  EXPECT_EQ(end, c.expectedEnd);
}

// Begin steps carry end along and keep the gap, so 23:30→00:15 becomes 00:30→01:15 across the year
// end. End steps move only the end, and they stop at the begin: END MINDOWN with end equal to
// begin stays put, and END HOURDOWN from 10:30 stops at 10:00. Day, month and year steps clamp to
// the month's last day, so 31 January plus a month gives 28 February. The names take the case
// index because ENDHOURDOWN is listed twice.
INSTANTIATE_TEST_SUITE_P(
    Words, TimeStepTest,
    ::testing::Values(TimeStepCase{"PADDAGENDABEGINHOURUP", At(2026, 12, 31, 23, 30), At(2027, 1, 1, 0, 15),
                                   At(2027, 1, 1, 0, 30), At(2027, 1, 1, 1, 15)},
                      TimeStepCase{"PADDAGENDABEGINMINDOWN", At(2027, 1, 1, 0, 0), At(2027, 1, 1, 1, 0),
                                   At(2026, 12, 31, 23, 59), At(2027, 1, 1, 0, 59)},
                      TimeStepCase{"PADDAGENDAENDHOURUP", At(2026, 12, 9, 23, 0), At(2026, 12, 9, 23, 30),
                                   At(2026, 12, 9, 23, 0), At(2026, 12, 10, 0, 30)},
                      TimeStepCase{"PADDAGENDAENDMINDOWN", At(2026, 12, 9, 10, 0), At(2026, 12, 9, 10, 0),
                                   At(2026, 12, 9, 10, 0), At(2026, 12, 9, 10, 0)},
                      TimeStepCase{"PADDAGENDAENDHOURDOWN", At(2026, 12, 9, 10, 0), At(2026, 12, 9, 10, 30),
                                   At(2026, 12, 9, 10, 0), At(2026, 12, 9, 10, 0)},
                      TimeStepCase{"PADDAGENDAENDHOURDOWN", At(2026, 12, 9, 10, 0), At(2026, 12, 9, 12, 0),
                                   At(2026, 12, 9, 10, 0), At(2026, 12, 9, 11, 0)},
                      TimeStepCase{"PADDAGENDADAYDOWN", At(2028, 3, 1, 9, 0), At(2028, 3, 1, 10, 0),
                                   At(2028, 2, 29, 9, 0), At(2028, 2, 29, 10, 0)},
                      TimeStepCase{"PADDAGENDAMONTHUP", At(2027, 1, 31, 9, 0), At(2027, 1, 31, 10, 0),
                                   At(2027, 2, 28, 9, 0), At(2027, 2, 28, 10, 0)},
                      TimeStepCase{"PADDAGENDAMONTHDOWN", At(2027, 3, 31, 9, 0), At(2027, 3, 31, 10, 0),
                                   At(2027, 2, 28, 9, 0), At(2027, 2, 28, 10, 0)},
                      TimeStepCase{"PADDAGENDAYEARUP", At(2028, 2, 29, 9, 0), At(2028, 2, 29, 10, 0),
                                   At(2029, 2, 28, 9, 0), At(2029, 2, 28, 10, 0)}),
    [](const auto& info) { return std::to_string(info.index) + "_" + info.param.word; });

TEST(AgendaEditorTest, OtherWordsLeaveTheTimesAlone) {
  QDateTime begin = At(2026, 12, 9, 10, 0);
  QDateTime end = At(2026, 12, 9, 11, 0);
  // A word that is not a time step returns false and leaves both times as they were.
  EXPECT_FALSE(ApplyAgendaTimeCommand("PADDAGENDASAVE", begin, end));
  EXPECT_EQ(begin, At(2026, 12, 9, 10, 0));
  EXPECT_EQ(end, At(2026, 12, 9, 11, 0));
}

TEST(AgendaEditorTest, DatedRecordToTheMinuteWithoutWeekdays) {
  const QDate day(2026, 12, 9);
  AgendaEditor editor{WallClock(day, QTime(10, 30, 15)),
                      WallClock(day, QTime(11, 30, 59)),
                      "a" + SOH + "b\r\nc",
                      false,
                      3,
                      {true, false, false, false, false, false, true}};
  // Seconds are dropped, not rounded (11:30:59 gives 1130). The separator inside the text is
  // removed, the CR LF is kept, and a dated record keeps no weekdays.
  EXPECT_EQ(BuildAgendaRecord(editor), Dated("202612091030", "202612091130", "ab\r\nc", 3));
}

TEST(AgendaEditorTest, WeeklyRecordKeepsOnlyTheTimes) {
  AgendaEditor editor{
      At(2026, 12, 14, 9, 0), At(2026, 12, 14, 9, 30), "gym", true, 0, {true, false, true, false, false, false, true}};
  // Only HHmm is kept, behind eight zeros, and the flags are written Monday first.
  EXPECT_EQ(BuildAgendaRecord(editor), Weekly("0900", "0930", "gym", "1010001"));
}

TEST(AgendaEditorTest, EmptyEntryIsAFreshHourFromNow) {
  const QDateTime now(QDate(2026, 12, 9), QTime(10, 30, 15));
  const AgendaEditor editor = EditorFor("", now);
  EXPECT_EQ(editor.begin, WallClock(now));
  // A new entry runs from now for one hour, with empty text, priority 0 and no weekday.
  EXPECT_EQ(editor.end, WallClock(now).addSecs(3600));
  EXPECT_EQ(editor.text, "");
  EXPECT_FALSE(editor.weekly);
  EXPECT_EQ(editor.priority, 0);
  EXPECT_EQ(editor.weekdays, AgendaWeekdays{});
}

TEST(AgendaEditorTest, LoadedEntryBuildsBackToItsRecord) {
  const QDateTime now(QDate(2026, 12, 9), QTime(10, 30, 15));
  for (const QString& record :
       {Dated("202702281745", "202703010115", "late\r\nnight", 7), Weekly("0600", "0700", "standup", "1111100", 1)}) {
    // The dated record runs past midnight into March, so the round trip is tested across both day
    // and month.
    EXPECT_EQ(BuildAgendaRecord(EditorFor(record, now)), record);
  }
}

TEST(AgendaEditorTest, OccurrenceLoadsOnItsDate) {
  const QString occurrence = "202612140900" + SOH + "202612140930" + SOH + "gym" + SOH + "1" + SOH + "2" + SOH + "1" +
                             SOH + "0" + SOH + "1" + SOH + "0" + SOH + "0" + SOH + "0" + SOH + "0" + SOH;
  const AgendaEditor editor = EditorFor(occurrence, QDateTime(QDate(2026, 12, 9), QTime(10, 30)));
  // The editor takes the occurrence's own date, the 14th, not today.
  EXPECT_EQ(editor.begin, At(2026, 12, 14, 9, 0));
  EXPECT_EQ(editor.end, At(2026, 12, 14, 9, 30));
  EXPECT_TRUE(editor.weekly);
  EXPECT_EQ(editor.weekdays, (AgendaWeekdays{true, false, true, false, false, false, false}));
  // StoredForm turns the occurrence back into its weekly record, with zeroed dates and the
  // priority after the kind.
  EXPECT_EQ(StoredForm(occurrence), Weekly("0900", "0930", "gym", "1010000", 2));
}

// --- Saving and deleting -------------------------------------------------------------------

struct FileState {
  // bytes, inode and modification time together show whether the file was touched at all. An inode
  // change shows a replaced file even if its bytes match.
  std::string bytes;
  ino_t inode = 0;
  long long mtimeNs = 0;
  bool operator==(const FileState&) const = default;
};

class AgendaSaveTest : public AgendaTest {
 protected:
  FileState Organizer() {
    struct stat st {};
    EXPECT_EQ(stat(dir.Local("padd.ini").c_str(), &st), 0);
    // The modification time in nanoseconds, so two writes within one second still differ.
    return {dir.Read("padd.ini"), st.st_ino, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
  }

  // The record-list entry of the first visible line showing `text`.
  static QString Selected(const std::vector<AgendaLine>& lines, const RecordList& records, const QString& text) {
    for (const AgendaLine& line : lines) {
      // endsWith matches the text at the end of a line, after its times and priority.
      if (!line.heading && line.text.endsWith(text)) return records.At(line.number);
    }
    ADD_FAILURE() << "no line shows " << text.toStdString();
    return QString();
  }

  // Loads the selected entry into the editor, changes its text and saves it.
  SaveOutcome SaveWithText(const QString& shown, const QString& newText) {
    RecordList records;
    const QString old = Selected(Opened(records), records, shown);
    AgendaEditor editor = EditorFor(old, clock.now);
    editor.text = newText;
    // The old record lets the save find the one it replaces.
    return SaveAgendaEntry(shell, records, old, BuildAgendaRecord(editor));
  }
};

TEST_F(AgendaSaveTest, UnchangedEntryWritesNothing) {
  Store({Dated("202612091100", "202612091200", "meeting", 1), Weekly("0600", "0700", "standup", "1010000")});
  const FileState before = Organizer();

  for (const QString shown : {"meeting", "standup"}) {
    // Saving with the text unchanged leaves both the dated and the weekly record unwritten.
    EXPECT_EQ(SaveWithText(shown, shown), SaveOutcome::Unchanged) << shown.toStdString();
  }
  // The equality covers bytes, inode and modification time.
  EXPECT_EQ(Organizer(), before);
}

TEST_F(AgendaSaveTest, NewEntryStartsTheSection) {
  const QString record = Dated("202612091100", "202612091200", "first");
  RecordList records;
  // std::nullopt as the old record means a new entry.
  EXPECT_EQ(SaveAgendaEntry(shell, records, std::nullopt, record), SaveOutcome::Written);
  EXPECT_EQ(Stored(), QStringList{record});
}

TEST_F(AgendaSaveTest, IdenticalRecordsCollapseAtTheNextWrite) {
  const QString twice = Dated("202701051100", "202701051200", "twice");
  const QString other = Dated("202612101100", "202612101200", "other");
  Store({twice, other, twice});
  RecordList records;
  Opened(records);

  const QString added = Dated("202612091500", "202612091600", "added");
  SaveAgendaEntry(shell, records, std::nullopt, added);

  // twice was stored at keys 1 and 3, and the write keeps one copy. In the rewritten section the
  // records run in begin order, so added (9th) comes before other (10th) and twice (5 January).
  EXPECT_EQ(Stored(), (QStringList{added, other, twice}));
}

TEST_F(AgendaSaveTest, ChangedEntryOfTheWeekReplacesItsRecord) {
  Store({Dated("202612091100", "202612091200", "meeting", 1), Dated("202612101100", "202612101200", "other")});

  EXPECT_EQ(SaveWithText("meeting", "meeting moved"), SaveOutcome::Written);

  // The changed record takes its old place, and its priority is kept.
  EXPECT_EQ(Stored(), (QStringList{Dated("202612091100", "202612091200", "meeting moved", 1),
                                   Dated("202612101100", "202612101200", "other")}));
}

TEST_F(AgendaSaveTest, WeeklyRecordIsWrittenOnceForAllItsDays) {
  const QString standup = Weekly("0600", "0700", "standup", "1010100");
  RecordList none;
  SaveAgendaEntry(shell, none, std::nullopt, standup);
  RecordList records;
  const std::vector<AgendaLine> lines = Opened(records);
  // The standup shows three times this week, for its three ticked days.
  ASSERT_EQ(std::count_if(lines.begin(), lines.end(), [](const AgendaLine& l) { return !l.heading; }), 3);

  SaveAgendaEntry(shell, records, std::nullopt, Dated("202612091500", "202612091600", "added"));

  // Adding another entry writes the standup once, ahead of the dated record.
  EXPECT_EQ(Stored(), (QStringList{standup, Dated("202612091500", "202612091600", "added")}));
}

TEST_F(AgendaSaveTest, ChangedOccurrenceReplacesTheWholeWeeklyRecord) {
  Store({Weekly("0600", "0700", "standup", "1010100", 2), Dated("202612101100", "202612101200", "other")});

  SaveWithText("standup", "standup online");

  // Editing one occurrence rewrites the weekly record, keeping its days and priority.
  EXPECT_EQ(Stored(), (QStringList{Weekly("0600", "0700", "standup online", "1010100", 2),
                                   Dated("202612101100", "202612101200", "other")}));
}

TEST_F(AgendaSaveTest, DeletingAnOccurrenceDeletesTheWeeklyRecord) {
  Store({Weekly("0600", "0700", "standup", "1010100"), Dated("202612101100", "202612101200", "other")});
  RecordList records;
  const std::vector<AgendaLine> lines = Opened(records);

  // Deleting the occurrence removes the whole weekly record.
  DeleteAgendaEntry(shell, records, Selected(lines, records, "standup"));

  EXPECT_EQ(Stored(), QStringList{Dated("202612101100", "202612101200", "other")});
}

// What the record list does not show must still be there after the section is rewritten.
TEST_F(AgendaSaveTest, RecordsOutsideTheWeekSurviveARewrite) {
  // The weekly record with no ticked day and the dated records from 2020 and 2030 do not appear in
  // the record list.
  const QStringList kept{Weekly("0600", "0700", "paused", "0000000"), Weekly("0800", "0900", "other days", "0000011"),
                         Dated("202001011000", "202001011100", "long ago"),
                         Dated("203012241800", "203012242200", "far ahead")};
  const QString meeting = Dated("202612091100", "202612091200", "meeting");
  Store(kept + QStringList{meeting});
  RecordList records;
  const std::vector<AgendaLine> lines = Opened(records);

  DeleteAgendaEntry(shell, records, Selected(lines, records, "meeting"));
  EXPECT_EQ(Stored(), kept);

  const QString added = Dated("202612101500", "202612101600", "added");
  Opened(records);
  SaveAgendaEntry(shell, records, std::nullopt, added);
  // The new record takes its place among the kept ones by begin. Weekly records, whose begin
  // starts with zeros, come first.
  EXPECT_EQ(Stored(), (QStringList{kept[0], kept[1], kept[2], added, kept[3]}));
}

// A record is written only when it reads back as it was: listed again and whole.
TEST_F(AgendaSaveTest, RecordsThatWouldNotReadBackAreRefused) {
  // kMaxAgendaText characters is the longest text accepted.
  const QString longest(kMaxAgendaText, 'x');
  const struct {
    const char* name;
    QString record;
    SaveOutcome outcome;
  } cases[] = {
      {"WeeklyOnNoDay", Weekly("0600", "0700", "paused", "0000000"), SaveOutcome::NoWeekday},
      {"TextPastTheLongest", Dated("202612091100", "202612091200", longest + "x", 7), SaveOutcome::TooLong},
      {"LongestText", Dated("202612091100", "202612091200", longest, 7), SaveOutcome::Written},
      {"ACharacterTheCodeLacks", Dated("202612091100", "202612091200", QString::fromUtf8("\u20AC5 \u0151"), 7),
       SaveOutcome::Unstorable},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty section.
    Store({});
    RecordList none;
    EXPECT_EQ(SaveAgendaEntry(shell, none, std::nullopt, c.record), c.outcome) << c.name;
    EXPECT_EQ(Stored(), c.outcome == SaveOutcome::Written ? QStringList{c.record} : QStringList{}) << c.name;
    // A refused outcome comes with a message, and Written comes with none.
    EXPECT_EQ(SaveRefusal(c.outcome, c.record).has_value(), c.outcome != SaveOutcome::Written) << c.name;
  }
}

TEST_F(AgendaSaveTest, AFailedWriteIsReported) {
  QDir().mkpath(dir.Path("padd.ini"));  // a folder where the file should be
  RecordList none;
  // The folder in the file's place makes the write fail.
  EXPECT_EQ(SaveAgendaEntry(shell, none, std::nullopt, Dated("202612091100", "202612091200", "x", 1)),
            SaveOutcome::WriteFailed);
}

// --- The nights the clocks change -------------------------------------------------------------

// The process's local time in another zone, for as long as the object lives.
class LocalZone {
 public:
  // Keeps TZ's old value and whether it was set at all. tzset makes the C library read the new
  // zone.
  explicit LocalZone(const char* zone) : saved_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", zone);
    tzset();
  }
  // Puts the old TZ back, or unsets it if there was none, then rereads the zone.
  ~LocalZone() {
    if (had_) {
      qputenv("TZ", saved_);
    } else {
      qunsetenv("TZ");
    }
    tzset();
  }

 private:
  QByteArray saved_;
  bool had_;
};

struct ClockChangeCase {
  const char* name;
  const char* zone;
  QDate night;        // a Sunday
  const char* begin;  // "HHNN" inside the hour the clocks skip or repeat
  const char* end;
};

void PrintTo(const ClockChangeCase& c, std::ostream* os) { *os << c.name; }

class ClockChangeTest : public AgendaSaveTest, public ::testing::WithParamInterface<ClockChangeCase> {
 protected:
  // The clock is put at noon on the Saturday before, so the Sunday night is tomorrow and falls
  // within the week.
  void SetUp() override { clock.now = QDateTime(GetParam().night.addDays(-1), QTime(12, 0)); }
  // The member is built before SetUp and destroyed after the test, so the zone covers the whole
  // test.
  LocalZone zone_{GetParam().zone};
};

// Stored times are what the user set on the wall clock: listed, saved and stepped as written,
// whatever the clocks do that night.
TEST_P(ClockChangeTest, StoredTimesStayAsWritten) {
  const ClockChangeCase& c = GetParam();
  const QString day = c.night.toString("yyyyMMdd");
  const QString begin = c.begin, end = c.end;
  // Both a dated and a Sunday-only weekly entry fall in the hour the clocks skip or repeat.
  Store({Dated(day + begin, day + end, "night shift"), Weekly(begin, end, "night watch", "0000001")});
  const FileState before = Organizer();

  RecordList records;
  // The line prefix as listed: indent, begin and end as written, and priority 0.
  const QString times = QString("    %1:%2-%3:%4 0   ").arg(begin.left(2), begin.mid(2), end.left(2), end.mid(2));
  std::vector<AgendaLine> entries;
  for (const AgendaLine& line : Opened(records)) {
    if (!line.heading) entries.push_back(line);
  }
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].text, times + "night shift");
  EXPECT_EQ(entries[1].text, times + "night watch");  // its occurrence falls on that Sunday

  EXPECT_EQ(SaveWithText("night shift", "night shift"), SaveOutcome::Unchanged);
  EXPECT_EQ(SaveWithText("night watch", "night watch"), SaveOutcome::Unchanged);
  EXPECT_EQ(Organizer(), before);

  SaveWithText("night shift", "night shift moved");
  SaveWithText("night watch", "night watch moved");
  // The weekly record is written first, as in the other rewrites.
  EXPECT_EQ(Stored(), (QStringList{Weekly(begin, end, "night watch moved", "0000001"),
                                   Dated(day + begin, day + end, "night shift moved")}));

  // An hour down, then up twice: through the time on the wall clock, not around it.
  AgendaEditor editor = EditorFor(Dated(day + begin, day + end, "night shift"), clock.now);
  QStringList steps;
  for (const char* word : {"PADDAGENDABEGINHOURDOWN", "PADDAGENDABEGINHOURUP", "PADDAGENDABEGINHOURUP"}) {
    ApplyAgendaTimeCommand(word, editor.begin, editor.end);
    steps << editor.begin.toString("yyyyMMddHHmm");
  }
  const QTime at = QTime::fromString(begin, "HHmm");
  // With begin 0230, the steps read 0130, 0230 and 0330 on the wall clock, whatever the zone does
  // that night.
  EXPECT_EQ(steps, (QStringList{day + at.addSecs(-3600).toString("HHmm"), day + begin,
                                day + at.addSecs(3600).toString("HHmm")}));
}

// 2027: Europe moves on 28 March and 31 October, the United States on 14 March and 7 November.
INSTANTIATE_TEST_SUITE_P(
    Zones, ClockChangeTest,
    ::testing::Values(ClockChangeCase{"BerlinSpring", "Europe/Berlin", QDate(2027, 3, 28), "0230", "0330"},
                      ClockChangeCase{"BerlinAutumn", "Europe/Berlin", QDate(2027, 10, 31), "0230", "0330"},
                      ClockChangeCase{"NewYorkSpring", "America/New_York", QDate(2027, 3, 14), "0230", "0330"},
                      ClockChangeCase{"NewYorkAutumn", "America/New_York", QDate(2027, 11, 7), "0130", "0230"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AgendaSaveTest, DeletingWithoutAnEntryWritesNothing) {
  Store({Dated("202612091100", "202612091200", "meeting")});
  const FileState before = Organizer();
  RecordList records;
  Opened(records);
  // An empty selection deletes nothing, and the file keeps its bytes, inode and time.
  DeleteAgendaEntry(shell, records, "");
  EXPECT_EQ(Organizer(), before);
}

}  // namespace
}  // namespace orvax
