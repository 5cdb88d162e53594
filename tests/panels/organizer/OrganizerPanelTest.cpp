// The organizer panel: its overview, the way into the sub-views, and the agenda view with alarms.

#include <gtest/gtest.h>

#include <QClipboard>
#include <functional>

#include "app/Panels.h"
#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "dialogs/RequesterDialog.h"
#include "ini/DigitCode.h"
#include "panels/organizer/OrganizerPanel.h"
#include "shell/IniAccess.h"
#include "support/DialogDriver.h"
#include "support/PanelFixture.h"
#include "widgets/MultiLineList.h"

namespace orvax {
namespace {

// Theme text with sections PADD, PADDAGENDA and REQUESTER. Each button line ends in the command
// word its click runs, so PADD's button1 opens the agenda. The PADDAGENDA labels, priorities,
// modes, day and inputs give the sub-view the controls these tests reach through subview.
const std::string kOrganizerTheme =
    "[PADD]\nbackground=paddback\nlabel1=10,5,200,20,DejaVu Sans,10,255255255,000000000,ORGANIZER\n"
    "bigview=10,30,250,400,DejaVu Sans,9,255255255,000000000\ninlay=270,30,320,420\n"
    "button1=10,440,60,20,a,al,,,1,PADDSHOWAGENDA\n"
    "[PADDAGENDA]\nbackground=agendaback\ntitle=5,5,100,20,DejaVu Sans,10,255255255,000000000,AGENDA\n"
    "button1=5,380,50,20,n,nl,,,1,PADDAGENDANEW\nbutton2=60,380,50,20,s,sl,,,1,PADDAGENDASAVE\n"
    "button3=115,380,50,20,d,dl,,,1,PADDAGENDADEL\n"
    "label1=5,30,20,16,DejaVu Sans,9,255255255,000000000\nlabel2=30,30,20,16,DejaVu Sans,9,255255255,000000000\n"
    "label3=60,30,20,16,DejaVu Sans,9,255255255,000000000\nlabel4=85,30,20,16,DejaVu Sans,9,255255255,000000000\n"
    "label5=120,30,20,16,DejaVu Sans,9,255255255,000000000\nlabel6=145,30,90,16,DejaVu Sans,9,255255255,000000000\n"
    "label7=240,30,40,16,DejaVu Sans,9,255255255,000000000\n"
    "priority1=5,60,30,16,DejaVu Sans,9,255255255,000000000,1\npriority3=75,60,30,16,DejaVu "
    "Sans,9,255255255,000000000,3\n"
    "mode0=5,80,80,16,DejaVu Sans,9,255255255,000000000,DATED\nmode1=90,80,80,16,DejaVu "
    "Sans,9,255255255,000000000,WEEKLY\n"
    "day0=5,100,40,16,DejaVu Sans,9,255255255,000000000,MO\n"
    "overview=5,200,300,170,DejaVu Sans,9,255255255,000000000\n"
    "input1=5,120,100,20,DejaVu Sans,9,255255255,000000000\ninput2=5,145,300,50,DejaVu Sans,9,255255255,000000000\n"
    "[REQUESTER]\nbackground=dlg\nbutton3=10,10,50,20,ok,okl,,,1,ACTIONOK\n";

class OrganizerPanelTest : public testing::PanelFixture<OrganizerPanel> {
 protected:
  // Reaches the organizer through the form's panel for Owner::Organizer rather than a member, so
  // the tests act on the instance the dispatcher drives.
  OrganizerPanel& Organizer() { return static_cast<OrganizerPanel&>(*form->PanelOf(Owner::Organizer)); }
  void SetUp() override {
    // Fixed clock the defaults depend on: a new appointment starts at 10:30 and ends at 11:30,
    // which shows up as labels "10" and "11" and as records 202612091030 to 202612091130.
    clock.now = QDateTime(QDate(2026, 12, 9), QTime(10, 30, 15));  // a Wednesday
    // Prepends a button that runs PADDSHOW, so the organizer can be opened by a command as from
    // the main bar.
    Start("button1=0,100,80,20,b,bl,,,1,PADDSHOW\n" + kOrganizerTheme);
    Organizer().Start();
  }
  // Collects every line of the shared highlight list, which is where the organizer writes its
  // overview of all sections.
  QStringList Overview() {
    QStringList lines;
    for (int i = 0; i < form->Area().highlightList->Count(); ++i) lines << form->Area().highlightList->ItemText(i);
    return lines;
  }
  void WriteOrganizer(const std::string& text) { WriteFile("padd.ini", text); }
  static std::string Encoded(const QString& text) { return EncodeDigits(text).toStdString(); }
  // An agenda record as stored: begin, end, text, kind, priority, seven weekday flags.
  static QString Record(const QString& begin, const QString& end, const QString& text, int priority,
                        const QString& kind = "0", const QString& days = "0000000") {
    // Fields are joined and ended by QChar(1). Record("202612091200", "202612091300", "Lunch", 3)
    // gives 12 fields: the two stamps, "Lunch", kind "0", priority "3" and seven "0" day flags,
    // each followed by the separator.
    QStringList fields = {begin, end, text, kind, QString::number(priority)};
    // One flag per weekday character, starting with Monday as the theme's day0 label MO suggests.
    // So "0010000" ticks Wednesday.
    for (QChar day : days) fields << QString(day);
    return fields.join(QChar(1)) + QChar(1);
  }

  void OpenAgenda() {
    RunCommand(form->Commands(), "PADDSHOW");
    RunCommand(form->Commands(), "PADDSHOWAGENDA");
  }
  // A click on a line of the sub-view's list, as the user makes it.
  void ClickLine(int line) {
    // Selects before emitting, so whatever handles the click finds the line already selected.
    Organizer().subview.recordList->SetSelectedIndex(line);
    emit Organizer().subview.recordList->itemClicked(line);
  }
  QStringList StoredAgenda() {
    QStringList records;
    const QString file = shell.ProgramDir + "padd.ini";
    // The record count comes from the ID key, and a missing ID counts as 0. Keys 1..count are then
    // read in order, and absent keys are skipped rather than returned empty.
    const int count = ReadIni(shell, "AGENDA", "ID", file).value_or("0").toInt();
    for (int key = 1; key <= count; ++key) {
      if (const std::optional<QString> record = ReadIni(shell, "AGENDA", QString::number(key), file))
        records << DecodeDigits(*record);
    }
    return records;
  }

  testing::DialogDriver driver;
};

TEST_F(OrganizerPanelTest, EmptyOrganizerShowsSixHeadings) {
  RunCommand(form->Commands(), "PADDSHOW");
  EXPECT_EQ(ShownPanelName(), "PADD");
  // Two spaces separate each heading from its count, and an empty file still lists all six
  // sections.
  EXPECT_EQ(Overview(), QStringList({"AGENDA  (0)", "CALENDER  (0)", "TODO  (0)", "ADDRESSES  (0)", "LOG-BOOK  (0)",
                                     "NOTES  (0)"}));
  EXPECT_TRUE(form->Area().panelBackground->isVisible());
}

TEST_F(OrganizerPanelTest, OverviewSummarisesEveryKind) {
  WriteOrganizer("[CALENDER]\n1218=" + Encoded("nine days ahead") + "\n1219=" + Encoded("ten days ahead") +
                 "\n1209=\n[TODO]\nID=3\n1=" + Encoded(QString("0") + QChar(1) + "first line\rsecond line") +
                 "\n2=" + Encoded(QString("1") + QChar(1) + "done already") +
                 "\n3=" + Encoded(QString("0") + QChar(1) + "buy") + "\n[BOOK]\nID=4\n2=" + Encoded("x") +
                 "\n[NOTES]\nID=2\n[AGENDA]\nID=1\n1=" + Encoded(Record("202612091200", "202612091300", "Lunch", 3)) +
                 "\n");
  // The agenda's week is built from the file here, before PADDSHOW draws the overview that
  // summarises it.
  Organizer().RebuildWeek();
  RunCommand(form->Commands(), "PADDSHOW");
  const QStringList lines = Overview();
  ASSERT_EQ(lines.size(), 11);
  EXPECT_EQ(lines[0], "AGENDA  (1)");
  // Only the prefix of the day line is fixed; the rest of it is left unchecked.
  EXPECT_TRUE(lines[1].startsWith("  202612.09 "));
  // Entry layout: begin and end as HH:MM, the priority, three spaces, then the text.
  EXPECT_EQ(lines[2], "    12:00-13:00 3   Lunch");
  EXPECT_EQ(lines[3], "CALENDER  (1)");
  EXPECT_EQ(lines[4], "  202612.18 nine days ahead");
  EXPECT_EQ(lines[5], "TODO  (2)");
  EXPECT_EQ(lines[6], "  first line");
  EXPECT_EQ(lines[7], "  buy");
  EXPECT_EQ(lines[8], "ADDRESSES  (4)");  // the stored count, missing keys and all
  EXPECT_EQ(lines[10], "NOTES  (2)");
}

TEST_F(OrganizerPanelTest, ClickingALineOpensItsSection) {
  // Stands in for the organizer as command owner so the test sees which commands a click sends
  // instead of running them.
  struct Recorder : CommandOwner {
    void Run(const Command& command) override { words.push_back(command.word.toStdString()); }
    std::vector<std::string> words;
  } recorder;
  WriteOrganizer("[NOTES]\nID=2\n[AGENDA]\nID=1\n1=" + Encoded(Record("202612091200", "202612091300", "Lunch", 3)) +
                 "\n");
  Organizer().RebuildWeek();
  RunCommand(form->Commands(), "PADDSHOW");
  form->Commands().SetOwner(Owner::Organizer, &recorder);
  // Lines here are 0 AGENDA, 1 day, 2 entry, 3 to 6 the empty middle sections, and 7 NOTES (2).
  for (int line : {2, 1, 0, 7}) {  // an entry, its day, the heading, and NOTES  (2)
    form->Area().highlightList->SetSelectedIndex(line);
    Organizer().ListClick();
    EXPECT_EQ(form->Area().highlightList->SelectedIndex(), -1);
  }
  EXPECT_EQ(recorder.words,
            (std::vector<std::string>{"PADDSHOWAGENDA", "PADDSHOWAGENDA", "PADDSHOWAGENDA", "PADDSHOWNOTES"}));
  // Puts the organizer back as owner before the local recorder goes out of scope.
  form->Commands().SetOwner(Owner::Organizer, &Organizer());
}

TEST_F(OrganizerPanelTest, AgendaViewSavesAnAppointment) {
  RunCommand(form->Commands(), "PADDSHOW");
  RunCommand(form->Commands(), "PADDSHOWAGENDA");
  EXPECT_TRUE(Organizer().ViewShown<AgendaView>());
  EXPECT_TRUE(Organizer().subview.area->isVisible());
  // labels[1] and labels[2] hold the begin hour and minute, and labels[3] the end hour.
  EXPECT_EQ(Organizer().subview.labels[1]->text(), "10");
  EXPECT_EQ(Organizer().subview.labels[3]->text(), "11");
  RunCommand(form->Commands(), "PADDAGENDABEGINMINUP");
  RunCommand(form->Commands(), "PADDAGENDAENDMINDOWN");
  EXPECT_EQ(Organizer().subview.labels[2]->text(), "31");
  Organizer().subview.textInput()->setPlainText("Call home");
  Organizer().subview.priorities[3]->setChecked(true);
  RunCommand(form->Commands(), "PADDAGENDASAVE");
  EXPECT_EQ(DecodeDigits(ReadIni(shell, "AGENDA", "1", shell.ProgramDir + "padd.ini").value_or("")),
            Record("202612091031", "202612091130", "Call home", 3));
  ASSERT_EQ(Organizer().subview.recordList->Count(), 2);  // the day and the entry
  EXPECT_EQ(Organizer().subview.recordList->ItemText(1), "    10:31-11:30 3   Call home");
  EXPECT_EQ(Overview()[0], "AGENDA  (1)");

  RunCommand(form->Commands(), "PADDSHOWAGENDA");    // shown already: nothing happens
  RunCommand(form->Commands(), "EXPLORERHIDE");      // the organizer's close button: the generic hide
  EXPECT_TRUE(Organizer().ViewShown<AgendaView>());  // hiding the organizer keeps its view
  RunCommand(form->Commands(), "PADDSHOW");
  EXPECT_EQ(Organizer().ShownView(), nullptr);
  EXPECT_FALSE(
      Organizer().subview.area->isVisibleTo(form->Area().panelBackground));  // no agenda picture without its controls
}

TEST_F(OrganizerPanelTest, AHugeStoredCountIsHeldToWhatASectionCanHold) {
  WriteOrganizer("[TODO]\nID=2000000000\n1=" + Encoded(QString("0") + QChar(1) + "water the plants") + "\n");
  RunCommand(form->Commands(), "PADDSHOW");  // without the cap this walks two billion keys
  EXPECT_EQ(Overview()[2], "TODO  (1)");
  EXPECT_EQ(Overview()[3], "  water the plants");
}

// Builds the panel over a bare ProgramArea and Dispatcher. AddPanel must come before any command
// so the dispatcher can route PADDSHOW to it.
TEST_F(OrganizerPanelTest, PanelWorksInAProgramAreaWithoutTheMainWindow) {
  QWidget window;
  window.resize(800, 600);
  ProgramArea area(shell, window);
  Dispatcher commands(shell, area, ShellCommandTable());
  OrganizerPanel panel(shell, area, commands);
  commands.AddPanel(panel);
  // Qt reports isVisible only when every ancestor is shown, so the window must be shown for the
  // recordList check.
  window.show();
  RunCommand(commands, "PADDSHOW");
  RunCommand(commands, "PADDSHOWAGENDA");
  EXPECT_EQ(commands.ShownPanel(), &panel);
  EXPECT_TRUE(panel.ViewShown<AgendaView>());
  EXPECT_TRUE(panel.subview.recordList->isVisible());
  EXPECT_EQ(area.highlightList->ItemText(0), "AGENDA  (0)");
}

// After a save that changed nothing the editor is empty again, and so is the selection: the next
// appointment typed is a new one and leaves the old one alone.
TEST_F(OrganizerPanelTest, UnchangedSaveLeavesNoLineSelected) {
  const QString lunch = Record("202612091200", "202612091300", "Lunch", 3);
  WriteOrganizer("[AGENDA]\nID=1\n1=" + Encoded(lunch) + "\n");
  Organizer().RebuildWeek();
  OpenAgenda();
  ASSERT_EQ(Organizer().subview.recordList->ItemText(1), "    12:00-13:00 3   Lunch");
  // Loads the stored Lunch record into the editor, so the save below writes it back unchanged.
  ClickLine(1);
  ASSERT_EQ(Organizer().subview.textInput()->toPlainText(), "Lunch");

  RunCommand(form->Commands(), "PADDAGENDASAVE");
  EXPECT_EQ(Organizer().subview.recordList->SelectedIndex(), -1);
  EXPECT_EQ(Organizer().subview.textInput()->toPlainText(), "");

  Organizer().subview.textInput()->setPlainText("Call home");
  RunCommand(form->Commands(), "PADDAGENDASAVE");
  // The new entry takes the default 10:30 to 11:30 and priority 0. It is expected before Lunch,
  // whose 12:00 start is later, and Lunch is stored once and unchanged.
  EXPECT_EQ(StoredAgenda(), (QStringList{Record("202612091030", "202612091130", "Call home", 0), lunch}));
}

// A stored value holds 31,999 digits, three per character: a text past what the record can hold
// is kept in the editor and refused at the save, and the longest that fits reads back whole.
TEST_F(OrganizerPanelTest, APastePastWhatARecordHoldsIsKeptAndRefused) {
  OpenAgenda();
  // 20,000 characters is far past the 10,666 a record can hold, so this text can only be refused.
  QGuiApplication::clipboard()->setText(QString(20000, 'x'));
  Organizer().subview.textInput()->paste();
  EXPECT_EQ(Organizer().subview.textInput()->toPlainText(), QString(20000, 'x'));
  // Queues a handler that presses button 0 of the next dialog, which closes the refusal notice.
  driver.Then([](DialogFrame& d) { d.HandleButton(0); });
  RunCommand(form->Commands(), "PADDAGENDASAVE");
  EXPECT_EQ(driver.LastNoticeText(), "Entry NOT Saved");
  EXPECT_EQ(Organizer().subview.textInput()->toPlainText(), QString(20000, 'x'));
  // A refused save writes nothing, so no organizer file is created.
  EXPECT_FALSE(dir.Exists("padd.ini"));

  // 10,666 characters of record, less the 45 of its other fields and separators
  Organizer().subview.textInput()->setPlainText(QString(10621, 'x'));
  Organizer().subview.priorities[3]->setChecked(true);
  RunCommand(form->Commands(), "PADDAGENDASAVE");
  EXPECT_EQ(StoredAgenda(), QStringList{Record("202612091030", "202612091130", QString(10621, 'x'), 3)});
}

// What could not be read back as it was typed is not written: the requester says so and the
// editor keeps what the user typed.
TEST_F(OrganizerPanelTest, SavesThatCouldNotBeReadBackAreRefused) {
  const struct {
    const char* name;
    std::function<void(OrganizerPanel&)> edit;
    const char* message;
  } cases[] = {
      {"WeeklyWithoutAWeekday",  // it would never be listed again, so never edited or deleted
       [](OrganizerPanel& organizer) {
         // kinds[1] is the WEEKLY mode button, and no day box is ticked.
         organizer.subview.kinds[1]->setChecked(true);
         organizer.subview.textInput()->setPlainText("Standup");
       },
       "Tick at least one weekday"},
      {"ACharacterTheCodeLacks",
       [](OrganizerPanel& organizer) {
         // The expected message names only the second character, so the encoding is expected to
         // accept the euro sign and the space.
         organizer.subview.textInput()->setPlainText(QString::fromUtf8("\u20AC5 \u0151"));
       },
       "Entry NOT Saved:\r\nit cannot hold \u0151"},
  };
  OpenAgenda();
  for (const auto& c : cases) {
    // Starts a fresh entry each time, since a refused save leaves the previous case's text in the
    // editor.
    RunCommand(form->Commands(), "PADDAGENDANEW");
    c.edit(Organizer());
    const QString typed = Organizer().subview.textInput()->toPlainText();
    // Clears earlier notices so each case compares only the requesters its own save raised.
    driver.notices.clear();
    driver.Then([](DialogFrame& d) { d.HandleButton(0); });
    RunCommand(form->Commands(), "PADDAGENDASAVE");
    EXPECT_EQ(driver.notices,
              (std::vector<Notice>{{.text = QString::fromUtf8(c.message), .severity = Severity::Warning}}))
        << c.name;
    EXPECT_EQ(Organizer().subview.textInput()->toPlainText(), typed) << c.name;
    EXPECT_FALSE(dir.Exists("padd.ini")) << c.name;
  }
}

TEST_F(OrganizerPanelTest, AlarmsComeAtTheirMinuteOnceEach) {
  // Green (priority 3) and Red (priority 7) start at 10:31. Quiet has priority 0. Gone began at
  // 10:00, before either tick.
  WriteOrganizer("[AGENDA]\nID=4\n1=" + Encoded(Record("202612091031", "202612091100", "Green", 3)) +
                 "\n2=" + Encoded(Record("202612091031", "202612091100", "Red", 7)) +
                 "\n3=" + Encoded(Record("202612091031", "202612091100", "Quiet", 0)) +
                 "\n4=" + Encoded(Record("202612091000", "202612091100", "Gone", 3)) + "\n");
  Organizer().RebuildWeek();
  // Queues one rejecting handler for each of the two alarms expected.
  for (int i = 0; i < 2; ++i) driver.Then([](DialogFrame& d) { d.reject(); });
  Organizer().AgendaTick();  // 10:30: nothing due
  EXPECT_TRUE(driver.notices.empty());
  EXPECT_TRUE(Organizer().alarmTimer.isActive());

  clock.now = QDateTime(QDate(2026, 12, 9), QTime(10, 31, 20));
  Organizer().AgendaTick();
  ASSERT_EQ(driver.notices.size(), 2u);
  // Priority 3 comes as a Note and priority 7 as a Warning. Quiet and Gone raise nothing.
  EXPECT_EQ(driver.notices[0], (Notice{.text = "Message from Korvalith:\r\nGreen", .severity = Severity::Note}));
  EXPECT_EQ(driver.notices[1], (Notice{.text = "Message from Korvalith:\r\nRed", .severity = Severity::Warning}));
  EXPECT_FALSE(Organizer().alarmTimer.isActive());  // the scan waits for the next minute
  EXPECT_TRUE(Organizer().waitTimer.isActive());
  // The tick is at 10:31:20, so the 60 - 20 = 40 seconds remaining until 10:32:00 give 40000 ms.
  EXPECT_EQ(Organizer().waitTimer.interval(), 40000);
}

TEST_F(OrganizerPanelTest, TheWeekMovesOnAtMidnight) {
  // A weekly Wednesday entry: on Wednesday it is today's; from Thursday on, next week's.
  WriteOrganizer("[AGENDA]\nID=1\n1=" + Encoded(Record("000000000800", "000000000900", "Standup", 0, "1", "0010000")) +
                 "\n");
  // Ten seconds before Wednesday ends, well after the entry's 08:00.
  clock.now = QDateTime(QDate(2026, 12, 9), QTime(23, 59, 50));
  Organizer().RebuildWeek();
  ASSERT_FALSE(Organizer().Week().sorted.Count() == 0);
  // The weekly entry's zero date is filled with today's date even though 08:00 has passed.
  EXPECT_TRUE(Organizer().Week().sorted.At(0).startsWith("202612090800"));
  clock.now = QDateTime(QDate(2026, 12, 10), QTime(0, 0, 10));
  // The tick on Thursday is what rebuilds the week; no RebuildWeek call is made.
  Organizer().AgendaTick();
  // From Thursday the Wednesday entry falls on the next Wednesday, 2026-12-16.
  EXPECT_TRUE(Organizer().Week().sorted.At(0).startsWith("202612160800"));
}

}  // namespace
}  // namespace orvax
