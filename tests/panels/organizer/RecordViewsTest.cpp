// The organizer's address, calendar, to-do, log-book and notes views in the panel: what their
// words, keys and list clicks store, show and refuse.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "ini/DigitCode.h"
#include "panels/organizer/OrganizerPanel.h"
#include "panels/organizer/OrganizerText.h"
#include "panels/organizer/RecordTexts.h"
#include "shell/IniAccess.h"
#include "support/CommitWatch.h"
#include "support/DialogDriver.h"
#include "support/PanelFixture.h"
#include "support/Permissions.h"
#include "widgets/MultiLineList.h"

namespace orvax {
namespace {

const QString SOH(kFieldSeparator);

std::string Text(int number, int top) {
  return QStringLiteral("input%1=5,%2,200,18,DejaVu Sans,9,255255255,000000000\n").arg(number).arg(top).toStdString();
}

std::string Button(int number, const char* word) {
  return QStringLiteral("button%1=%2,400,40,20,b,bl,,,1,%3\n").arg(number).arg(number * 45).arg(word).toStdString();
}

// A sub-view section: background, title, list, its buttons and `inputs`.
std::string View(const char* section, std::initializer_list<const char*> words, const std::string& inputs) {
  std::string text = std::string("[") + section + "]\nbackground=viewback\n" +
                     "title=5,5,100,20,DejaVu Sans,10,255255255,000000000,TITLE\n" +
                     "overview=220,30,300,300,DejaVu Sans,9,255255255,000000000\n";
  int number = 0;
  for (const char* word : words) text += Button(++number, word);
  return text + inputs;
}

std::string Theme() {
  std::string address;
  for (int i = 1; i <= 17; ++i) address += Text(i, 20 * i);
  std::string calendar;
  for (int i = 1; i <= 31; ++i) calendar += Text(i, 10 * i);
  return "button1=0,100,80,20,b,bl,,,1,PADDSHOW\n"
         "[PADD]\nbackground=paddback\nbigview=10,30,250,400,DejaVu Sans,9,255255255,000000000\n"
         "inlay=270,30,600,440\n" +
         View("PADDADDRESS", {"PADDADDRESSNEW", "PADDADDRESSSAVE", "PADDADDRESSDEL", "PADDADDRESSCANCEL"}, address) +
         View("PADDCAL", {"PADDCALJAN", "PADDCALFEB"}, calendar) +
         View("PADDTODO", {"PADDTODODONE", "PADDTODOSAVE", "PADDTODODEL", "PADDTODONEW", "PADDTODOCANCEL"},
              Text(1, 40)) +
         View("PADDLOG", {"PADDLOGNEW", "PADDLOGSAVE", "PADDLOGDEL", "PADDLOGCANCEL"},
              Text(1, 40) + "label1=5,20,200,16,DejaVu Sans,9,255255255,000000000\n") +
         View("PADDNOT", {"PADDNOTNEW", "PADDNOTSAVE", "PADDNOTDEL", "PADDNOTCANCEL"}, Text(1, 20) + Text(2, 40)) +
         "[REQUESTER]\nbackground=dlg\nbutton1=10,10,50,20,y,yl,,,1,ACTIONOK\n"
         "button2=70,10,50,20,n,nl,,,1,ACTIONCLOSE\nbutton3=10,10,50,20,ok,okl,,,1,ACTIONOK\n";
}

class RecordViewsTest : public testing::PanelFixture<OrganizerPanel> {
 protected:
  OrganizerPanel& Organizer() { return static_cast<OrganizerPanel&>(*form->PanelOf(Owner::Organizer)); }
  void SetUp() override {
    clock.now = QDateTime(QDate(2001, 5, 3), QTime(14, 5, 9));
    Start(Theme());
    Organizer().Start();
    QApplication::setActiveWindow(form.get());  // so that focus can be seen
    Run("PADDSHOW");
  }
  void Run(const char* word) { RunCommand(form->Commands(), word); }
  void Type(const QString& text) { Organizer().subview.textInput()->setPlainText(text); }
  void ClickLine(int line) {
    Organizer().subview.recordList->SetSelectedIndex(line);
    emit Organizer().subview.recordList->itemClicked(line);
  }
  QStringList Lines() {
    QStringList lines;
    for (int i = 0; i < Organizer().subview.recordList->Count(); ++i)
      lines << Organizer().subview.recordList->ItemText(i);
    return lines;
  }
  QStringList Overview() {
    QStringList lines;
    for (int i = 0; i < form->Area().highlightList->Count(); ++i) lines << form->Area().highlightList->ItemText(i);
    return lines;
  }
  QStringList Stored(const QString& section) {
    QStringList records;
    const QString file = shell.ProgramDir + "padd.ini";
    const int count = ReadIni(shell, section, "ID", file).value_or("0").toInt();
    for (int key = 1; key <= count; ++key) {
      if (const std::optional<QString> record = ReadIni(shell, section, QString::number(key), file))
        records << DecodeDigits(*record);
    }
    return records;
  }
  std::optional<QString> StoredDay(const QString& key) {
    return ReadIni(shell, "CALENDER", key, shell.ProgramDir + "padd.ini");
  }
  void WriteOrganizer(const QString& section, const QStringList& records) {
    std::string text = "[" + section.toStdString() + "]\nID=" + std::to_string(records.size()) + "\n";
    for (int i = 0; i < records.size(); ++i)
      text += std::to_string(i + 1) + "=" + EncodeDigits(records[i]).toStdString() + "\n";
    WriteFile("padd.ini", text);
  }
  bool DoneShown() { return (*Organizer().subview.buttons)[0]->isVisible(); }

  testing::DialogDriver driver;
};

// ---- Calendar

TEST_F(RecordViewsTest, CalendarShowsTheMonthsDays) {
  WriteFile("padd.ini", "[CALENDER]\n0229=" + EncodeDigits("leap").toStdString() + "\n");
  Run("PADDSHOWCALENDER");
  EXPECT_TRUE(Organizer().ViewShown<CalendarView>());
  EXPECT_TRUE(Organizer().subview.lineInput(30)->isVisible());  // May
  EXPECT_TRUE(Organizer().subview.labels[0]->text().startsWith("TITLE "));
  Run("PADDCALFEB");
  EXPECT_TRUE(Organizer().subview.lineInput(28)->isVisible());
  EXPECT_FALSE(Organizer().subview.lineInput(29)->isVisible());
  EXPECT_EQ(Organizer().subview.lineInput(28)->text(), "leap");
  EXPECT_EQ(Organizer().subview.labels[0]->text(), "TITLE " + QLocale::system().monthName(2));
  Organizer().subview.lineInput(27)->setText("x");
  QTest::keyClick(Organizer().subview.lineInput(28), Qt::Key_End);
  EXPECT_EQ(StoredDay("0229"), EncodeDigits("leap"));
}

// A theme that names a day cell gets one under each day box, its number in it, shown with the box.
TEST_F(RecordViewsTest, DayCellsComeAndGoWithTheirBoxes) {
  QFile file(dir.Path("Themes/Default1024.ini"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray layout = file.readAll().replace(
      "[PADDCAL]\n", "[PADDCAL]\ndaycell=-30,-2,235,22,DejaVu Sans,9,255160040,005007011,100080020\n");
  file.close();
  WriteFile("Themes/Default1024.ini", layout.toStdString());
  const auto cell = [this](int day) -> QLabel* {
    for (QLabel* label : Organizer().subview.area->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      if (label->text() == QString::number(day)) return label;
    return nullptr;
  };
  Run("PADDSHOWCALENDER");
  Run("PADDCALFEB");
  ASSERT_NE(cell(29), nullptr);
  EXPECT_TRUE(cell(29)->isVisible());
  EXPECT_EQ(cell(29)->geometry(), QRect(-25, 288, 235, 22)) << "30 pixels left of and 2 above its box";
  for (int day : {30, 31}) {
    ASSERT_NE(cell(day), nullptr);
    EXPECT_FALSE(cell(day)->isVisible()) << day;
  }
  Run("PADDCALJAN");
  EXPECT_TRUE(cell(31)->isVisible());
  Run("PADDSHOWTODO");
  EXPECT_FALSE(cell(1)->isVisible()) << "the cells go with the calendar";
}

TEST_F(RecordViewsTest, EveryChangeToADayIsStoredAtOnce) {
  Run("PADDSHOWCALENDER");
  QLineEdit* third = Organizer().subview.lineInput(2);
  QStringList stored;
  for (char key : {'a', 'b', 'c'}) {
    QTest::keyClick(third, key);
    stored << StoredDay("0503").value_or("missing");
  }
  EXPECT_EQ(stored, QStringList({"097", "097098", "097098099"}));
  EXPECT_TRUE(Overview().contains("  200105.03 abc"));

  // Keys that change nothing leave the file alone: each write would rewrite all of it.
  testing::CommitWatch padd(dir.Local(""), "padd.ini");
  for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Shift, Qt::Key_Home, Qt::Key_End, Qt::Key_Return, Qt::Key_Escape}) {
    QTest::keyClick(third, key);
  }
  EXPECT_EQ(padd.Commits(), 0);

  third->clear();
  QTest::keyClick(third, Qt::Key_Left);  // a change made without a key is stored at the next one
  EXPECT_EQ(StoredDay("0503"), "");
  EXPECT_TRUE(Overview().contains("CALENDER  (0)"));

  QGuiApplication::clipboard()->setText("z");
  third->paste();  // as a paste with the mouse: no key
  EXPECT_EQ(StoredDay("0503"), "122");
}

// A note the file could not give back as typed is not stored: the requester says why once, and
// the keys that follow (the one closing it among them) bring no other until a note is stored.
TEST_F(RecordViewsTest, ADayThatCannotBeStoredIsToldOnce) {
  const struct {
    const char* name;
    QString text;
    QString message;
  } cases[] = {
      {"ACharacterTheCodeLacks", QString::fromUtf8("caf\u00E9 \u0141\u00F3d\u017A"),
       QString::fromUtf8("Entry NOT Saved:\r\nit cannot hold \u0141")},
      {"LongerThanAValueHolds", QString(kMaxRecordLength + 1, 'x'), "Entry NOT Saved"},
  };
  Run("PADDSHOWCALENDER");
  QLineEdit* day = Organizer().subview.lineInput(2);
  for (const auto& c : cases) {
    day->clear();
    QTest::keyClick(day, 'a');
    driver.notices.clear();
    driver.opened.clear();
    driver.Then([](DialogFrame& d) { d.HandleButton(0); });
    QGuiApplication::clipboard()->setText(c.text);
    day->selectAll();
    day->paste();
    QTest::keyClick(day, Qt::Key_Return);
    QTest::keyClick(day, Qt::Key_Escape);
    QTest::keyClick(day, 'x');
    QTest::keyClick(day, Qt::Key_Return);
    EXPECT_EQ(driver.opened.size(), 1u) << c.name;
    EXPECT_EQ(driver.LastNoticeText(), c.message) << c.name;
    EXPECT_EQ(day->text(), c.text + "x") << c.name;
    EXPECT_EQ(StoredDay("0503"), "097") << c.name;
  }
}

// A padd.ini the user may not write, or a folder that refuses a new file as a full disk does: the
// first key gives one message naming the file, and no key after it (Return or Escape, as a
// keyboard user closes the box) brings another until a key is stored again.
TEST_F(RecordViewsTest, PermissionAnUnwritableDayIsToldOnceUntilItIsStored) {
  ORVAX_SKIP_UNLESS_PERMISSIONS_HOLD();
  const QString folder = dir.Path("");
  const QString file = dir.Path("padd.ini");
  const struct {
    const char* name;
    QString locked;
    QFile::Permissions mode;
  } cases[] = {
      {"ReadOnlyFile", file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther},
      {"ReadOnlyFolder", folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup},
  };
  WriteFile("padd.ini", "[CALENDER]\n");
  Run("PADDSHOWCALENDER");
  QLineEdit* day = Organizer().subview.lineInput(2);
  for (const auto& c : cases) {
    const QFile::Permissions open = QFile::permissions(c.locked);
    dialogs.messages.clear();
    day->clear();
    QTest::keyClick(day, 'a');
    ASSERT_TRUE(QFile::setPermissions(c.locked, c.mode)) << c.name;
    for (int round = 0; round < 2; ++round) {
      for (int i = 0; i < 10; ++i) QTest::keyClick(day, i % 2 ? Qt::Key_Return : Qt::Key_Escape);
      QTest::keyClick(day, 'b');
    }
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.name;
    EXPECT_EQ(dialogs.messages[0].text, "Error Writing Key\n" + file) << c.name;
    EXPECT_EQ(day->text(), "abb") << c.name;
    EXPECT_EQ(StoredDay("0503"), "097") << c.name;

    ASSERT_TRUE(QFile::setPermissions(c.locked, open)) << c.name;
    QTest::keyClick(day, 'c');
    EXPECT_EQ(StoredDay("0503"), "097098098099") << c.name;
    ASSERT_TRUE(QFile::setPermissions(c.locked, c.mode)) << c.name;
    QTest::keyClick(day, 'd');
    EXPECT_EQ(dialogs.messages.size(), 2u) << c.name;  // news again after a stored key
    ASSERT_TRUE(QFile::setPermissions(c.locked, open)) << c.name;
  }
}

// ---- Address book

TEST_F(RecordViewsTest, AddressCardsAreSavedListedAndReplaced) {
  Run("PADDSHOWADDRESS");
  EXPECT_TRUE(Organizer().ViewShown<AddressView>());
  Organizer().subview.lineInput(0)->setText("Kim");
  Organizer().subview.lineInput(3)->setText("a");
  Organizer().subview.lineInput(8)->setText("c");
  Type("first\nsecond");
  Run("PADDADDRESSSAVE");
  EXPECT_EQ(Lines(), QStringList{"Kim\r    a - c"});
  ASSERT_EQ(Stored("BOOK").size(), 1);
  EXPECT_EQ(Stored("BOOK")[0].split(SOH)[16], "first\r\nsecond");
  EXPECT_EQ(Organizer().subview.lineInput(0)->text(), "");
  EXPECT_TRUE(Overview().contains("ADDRESSES  (1)"));

  // One name twice: both kept.
  Organizer().subview.lineInput(0)->setText("Kim");
  Run("PADDADDRESSSAVE");
  EXPECT_EQ(Stored("BOOK").size(), 2);

  // A selected card saved unchanged is rewritten as it was.
  const std::string before = dir.Read("padd.ini");
  ClickLine(1);
  EXPECT_EQ(Organizer().subview.lineInput(0)->text(), "Kim");
  EXPECT_EQ(Organizer().subview.lineInput(0), QApplication::focusWidget());
  Run("PADDADDRESSSAVE");
  EXPECT_EQ(dir.Read("padd.ini"), before);
}

TEST_F(RecordViewsTest, OpeningTheAddressBookEmptiesTheNotes) {
  Run("PADDSHOWTODO");
  Type("left over");
  Run("PADDSHOWADDRESS");
  EXPECT_EQ(RecordText(*Organizer().subview.textInput()), "");
}

// ---- To-do list

TEST_F(RecordViewsTest, DoneItemsGoBehindTheOpenOnes) {
  WriteOrganizer("TODO", {TodoEntry(false, "buy\r\nmilk"), TodoEntry(false, "call"), TodoEntry(true, "paid")});
  Run("PADDSHOWTODO");
  EXPECT_EQ(Lines(), QStringList({"buy", "call", "paid"}));
  EXPECT_FALSE(DoneShown());
  ClickLine(2);
  EXPECT_FALSE(DoneShown());  // a done item has no done key
  ClickLine(0);
  EXPECT_TRUE(DoneShown());
  EXPECT_EQ(RecordText(*Organizer().subview.textInput()), "buy\r\nmilk");  // the whole text
  Run("PADDTODODONE");
  EXPECT_EQ(Lines(), QStringList({"call", "buy", "paid"}));
  EXPECT_EQ(Stored("TODO")[1], TodoEntry(true, "buy\r\nmilk"));  // both lines survive
  EXPECT_TRUE(Overview().contains("TODO  (1)"));
  EXPECT_FALSE(DoneShown());

  // A changed done item stays done.
  ClickLine(2);
  Type("paid twice");
  Run("PADDTODOSAVE");
  EXPECT_EQ(Stored("TODO"),
            QStringList({TodoEntry(false, "call"), TodoEntry(true, "buy\r\nmilk"), TodoEntry(true, "paid twice")}));
  // Done with no selected line does nothing.
  Type("new");
  Run("PADDTODODONE");
  EXPECT_EQ(Stored("TODO").size(), 3);
}

// ---- Log book

TEST_F(RecordViewsTest, LogEntriesKeepTheirFirstStamp) {
  Run("PADDSHOWLOGBOOK");
  Type("text");
  Run("PADDLOGSAVE");
  EXPECT_EQ(Stored("LOG"), QStringList{"20010503140509\rtext"});
  ASSERT_EQ(Lines().size(), 1);
  EXPECT_TRUE(Lines()[0].startsWith("200105.03 14:05:09\r   text"));

  clock.now = clock.now.addDays(1);
  ClickLine(0);
  EXPECT_EQ(Organizer().subview.labels[1]->text(), "200105.03 14:05:09");
  const std::string before = dir.Read("padd.ini");
  Run("PADDLOGSAVE");  // unchanged: nothing written
  EXPECT_EQ(dir.Read("padd.ini"), before);
  ClickLine(0);
  Type("text, more");
  Run("PADDLOGSAVE");
  EXPECT_EQ(Stored("LOG"), QStringList{"20010503140509\rtext, more"});

  // Two in one second: ordered by text, newest listed first.
  Type("b");
  Run("PADDLOGSAVE");
  Type("a");
  Run("PADDLOGSAVE");
  EXPECT_EQ(Stored("LOG"), QStringList({"20010503140509\rtext, more", "20010504140509\ra", "20010504140509\rb"}));
  EXPECT_TRUE(Lines()[0].endsWith("   b"));
}

TEST_F(RecordViewsTest, ALongLogBookListsItsNewestEntriesAtOnceAndTheRestAfter) {
  QStringList records;
  for (int i = 0; i < 1000; ++i)
    records << LogRecord(QDateTime(QDate(2000, 1, 1), QTime(0, 0)).addSecs(i * 60), QStringLiteral("entry %1").arg(i));
  WriteOrganizer("LOG", records);
  Run("PADDSHOWLOGBOOK");
  ASSERT_FALSE(Lines().isEmpty());
  EXPECT_LT(Lines().size(), 1000);
  EXPECT_TRUE(Lines()[0].endsWith("   entry 999"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return Lines().size() == 1000; }));
  EXPECT_TRUE(Lines().last().endsWith("   entry 0"));

  // A view opened before the listing ends keeps its list to itself.
  Run("PADDSHOWLOGBOOK");
  Run("PADDSHOWNOTES");
  QTest::qWait(100);
  EXPECT_TRUE(Lines().isEmpty());
}

// ---- Notes

TEST_F(RecordViewsTest, NotesAreListedByTitle) {
  Run("PADDSHOWNOTES");
  Type("text");
  Run("PADDNOTSAVE");
  EXPECT_EQ(Lines(), QStringList{"New Note"});
  for (const char* title : {"beta", "Alpha"}) {
    Organizer().subview.lineInput(0)->setText(title);
    Type("t");
    Run("PADDNOTSAVE");
  }
  EXPECT_EQ(Lines(), QStringList({"Alpha", "beta", "New Note"}));
  ClickLine(1);
  EXPECT_EQ(Organizer().subview.lineInput(0), QApplication::focusWidget());
  Organizer().subview.lineInput(0)->setText("gamma");
  Run("PADDNOTSAVE");
  EXPECT_EQ(Lines(), QStringList({"Alpha", "gamma", "New Note"}));
  EXPECT_TRUE(Overview().contains("NOTES  (3)"));
}

// ---- Every view

TEST_F(RecordViewsTest, DeleteAsksFirst) {
  WriteOrganizer("NOTES", {NoteEntry("a", "1"), NoteEntry("b", "2")});
  Run("PADDSHOWNOTES");
  ClickLine(0);
  driver.Then([](DialogFrame& d) { d.reject(); });
  Run("PADDNOTDEL");
  EXPECT_EQ(driver.LastNoticeText(), "Delete current item?");
  EXPECT_EQ(Stored("NOTES").size(), 2);
  ClickLine(0);
  driver.Then([](DialogFrame& d) { d.HandleButton(0); });
  Run("PADDNOTDEL");
  EXPECT_EQ(Stored("NOTES"), QStringList{NoteEntry("b", "2")});
  EXPECT_TRUE(ReadIni(shell, "NOTES", "2", shell.ProgramDir + "padd.ini"));  // the old top key stays
  EXPECT_EQ(Lines(), QStringList{"b"});
}

TEST_F(RecordViewsTest, TextIsStoredAsTyped) {
  Run("PADDSHOWNOTES");
  Organizer().subview.lineInput(0)->setText("ti" + SOH + "tle");
  // Typed as keys, since the key clicks of the test library know ASCII only.
  const auto type = [this](const QString& text) {
    for (QChar c : text) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(Organizer().subview.textInput(), &key);
    }
  };
  type(QString("a") + QChar(0xA0) + "b");
  QTest::keyClick(Organizer().subview.textInput(), Qt::Key_Return);
  type("c" + SOH);
  Run("PADDNOTSAVE");
  EXPECT_EQ(Stored("NOTES"), QStringList{"title" + SOH + "a" + QChar(0xA0) + "b\r\nc"});
}

// What could not be stored is refused with a message at the save, and the editor keeps all of
// it: a paste past what a record holds, a character the stored-text code lacks, a failed write.
TEST_F(RecordViewsTest, RefusedSavesKeepTheEditor) {
  const QString pasted(11000, 'x');
  const QString foreign = QString::fromUtf8("\u0141d\u017A \u0418\u0432\u0430\u043D \u20AC5 \u0151");
  const struct {
    const char* view;
    const char* save;
    QString text;
    const char* message;
  } cases[] = {
      {"PADDSHOWNOTES", "PADDNOTSAVE", pasted, "Entry NOT Saved"},
      {"PADDSHOWTODO", "PADDTODOSAVE", pasted, "Entry NOT Saved"},
      {"PADDSHOWLOGBOOK", "PADDLOGSAVE", pasted, "Entry NOT Saved"},
      {"PADDSHOWADDRESS", "PADDADDRESSSAVE", pasted, "Entry NOT Saved"},
      {"PADDSHOWNOTES", "PADDNOTSAVE", foreign, "Entry NOT Saved:\r\nit cannot hold \u0141"},
      {"PADDSHOWTODO", "PADDTODOSAVE", "short", "Entry NOT Saved"},  // padd.ini is a folder here
  };
  WriteFile("padd.ini", "[NOTES]\nID=0\n");
  for (const auto& c : cases) {
    if (c.text == "short") {
      ASSERT_TRUE(QFile::remove(dir.Path("padd.ini")) && QDir().mkpath(dir.Path("padd.ini")));
    }
    const std::string before = QFileInfo(dir.Path("padd.ini")).isFile() ? dir.Read("padd.ini") : "";
    Run(c.view);
    Organizer().subview.lineInput(0)->setText("name");
    Organizer().subview.textInput()->clear();
    QGuiApplication::clipboard()->setText(c.text);
    Organizer().subview.textInput()->paste();
    EXPECT_EQ(RecordText(*Organizer().subview.textInput()), c.text) << c.view;
    driver.notices.clear();
    driver.Then([](DialogFrame& d) { d.HandleButton(0); });
    Run(c.save);
    EXPECT_EQ(driver.notices,
              (std::vector<Notice>{{.text = QString::fromUtf8(c.message), .severity = Severity::Warning}}))
        << c.view;
    EXPECT_EQ(RecordText(*Organizer().subview.textInput()), c.text) << c.view;
    if (QFileInfo(dir.Path("padd.ini")).isFile()) {
      EXPECT_EQ(dir.Read("padd.ini"), before) << c.view;
    }
    for (const auto& message : dialogs.messages) {  // the requester alone tells it
      EXPECT_FALSE(message.text.startsWith("Error Writing Key")) << c.view;
    }
  }
}

// A theme button of one view, pressed while another is open, must not write into its section.
TEST_F(RecordViewsTest, AViewsWordsActOnlyWhileItIsOpen) {
  Run("PADDSHOWNOTES");
  Type("a note");
  for (const char* word :
       {"PADDTODOSAVE", "PADDTODODONE", "PADDLOGSAVE", "PADDADDRESSSAVE", "PADDAGENDASAVE", "PADDCALFEB"}) {
    Run(word);
    EXPECT_FALSE(dir.Exists("padd.ini")) << word;
    EXPECT_TRUE(Organizer().ViewShown<NotesView>()) << word;
  }
  EXPECT_EQ(RecordText(*Organizer().subview.textInput()), "a note");
}

// A view whose section has no background ends the program: the view shown before has left the
// screen, so its words must not act on what it left in its editor.
TEST_F(RecordViewsTest, AViewThatCannotOpenLeavesNoneShown) {
  Run("PADDSHOWNOTES");
  Type("a note");
  Run("PADDSHOWAGENDA");  // this theme has no agenda section
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.startsWith("Background not available"));
  EXPECT_EQ(Organizer().ShownView(), nullptr);
  EXPECT_FALSE(Organizer().subview.area->isVisible());
  EXPECT_TRUE(Organizer().HoverFamilies().empty());
  Run("PADDNOTSAVE");
  EXPECT_FALSE(dir.Exists("padd.ini"));
}

}  // namespace
}  // namespace orvax
