// The browser panel in the main window, over a fake web control: its words, the status line and
// address field, the history and links boxes, and the favorite dialog.

#include <gtest/gtest.h>

#include <QDir>

#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "panels/browser/BrowserPanel.h"
#include "panels/browser/FavoriteDialog.h"
#include "support/DialogDriver.h"
#include "support/FakeExplorerServices.h"
#include "support/FakeWebBrowser.h"
#include "support/PanelFixture.h"
#include "support/Permissions.h"

namespace orvax {
namespace {

// In the root section button1 of Start's theme carries BROWSERSHOW. Here input1 carries
// BROWSERNAVIGATE, webbrowsersmall is the control's size while a history or links box is open, and
// the box geometry is given in window coordinates but is placed relative to its back picture:
// 410,90 minus 400,60 gives the 10,30 checked later.
const std::string kBrowserTheme =
    "[BROWSER]\nbackground=bback\nnavigate=nav\nmovie1=500,5,40,40,busy\n"
    "button1=10,5,50,20,b,bl,,,1,BROWSERPREV\nbutton2=70,5,50,20,h,hl,,,1,BROWSEREXIT\n"
    "webbrowser=10,60,580,380\nwebbrowsersmall=10,60,380,380\n"
    "input1=10,30,400,20,DejaVu Sans,9,255255255,000000000,clk,1,BROWSERNAVIGATE\n"
    "label1=10,450,580,16,DejaVu Sans,9,255255255,000000000\n"
    "historyback=400,60,190,380,hback\nhistorybox=410,90,170,340,DejaVu Sans,9,255000000,000255000,000000255,"
    "010010010\n"
    "linksback=400,60,190,380,lback\nlinksbox=410,90,170,340,DejaVu Sans,9,255000000,000255000,000000255,010010010\n"
    "[FAVORITE]\nbackground=fback\nbutton1=10,200,50,20,s,sl,,,1,FAVORITEOK\n"
    "button2=70,200,50,20,n,nl,,,1,FAVORITENEW\nbutton3=130,200,50,20,c,cl,,,1,ACTIONCLOSE\n"
    "directory=10,40,200,100,DejaVu Sans,9,255255255,000000000\n"
    "label1=10,10,200,16,DejaVu Sans,9,255255255,000000000\n"
    "input1=10,150,200,20,DejaVu Sans,9,255255255,000000000\n";

class BrowserPanelTest : public testing::PanelFixture<BrowserPanel> {
 protected:
  // The fake web maker and fake shell folders are wired into the services, and the favorites
  // folder is made, before Start, so the panel sees them from the moment the program starts.
  void SetUp() override {
    shell.services.web = &web;
    shell.services.folders = &folders;
    QDir().mkpath(dir.Path("fav"));
    folders.favorites = dir.Path("fav");
    Start("button1=0,100,80,20,b,bl,,,1,BROWSERSHOW\n" + kBrowserTheme);
  }

  void Run(const QString& word) { RunCommand(form->Commands(), word); }
  // The panel is owned by the form and looked up by its owner tag, so this always returns the live
  // panel.
  BrowserPanel& Browser() { return static_cast<BrowserPanel&>(*form->PanelOf(Owner::Browser)); }
  // This is valid only after the first BROWSERSHOW, because the maker builds the control at that
  // point.
  testing::FakeWebBrowser& Control() { return *web.made; }
  ProgramArea& Area() { return form->Area(); }
  QLineEdit& Address() { return *Browser().AddressField(); }
  void Type(const QString& text) {
    Address().setText(text);
    // Runs the input's own word, just as pressing Enter in the field would.
    Run("BROWSERNAVIGATE");
  }
  QStringList BoxLines() {
    QStringList lines;
    // The history and links boxes share the one highlight list of the program area, so this reads
    // whichever box is open.
    for (int i = 0; i < Area().highlightList->Count(); ++i) lines << Area().highlightList->ItemText(i);
    return lines;
  }
  void ClickLine(const QString& line) {
    const int row = static_cast<int>(BoxLines().indexOf(line));
    // Fails the test here when the line is absent, since selecting row -1 would make every later
    // check meaningless.
    ASSERT_GE(row, 0) << line.toStdString();
    Area().highlightList->SetSelectedIndex(row);
    // Selects the row first and then emits the click, in the order a real click produces, because
    // the handler reads the selected row.
    emit Area().highlightList->itemClicked(row);
  }
  QString History(int n) { return UserKey(QString("history%1").arg(n)); }
  // A key of user.ini [BROWSER]; "-" when it is missing.
  QString UserKey(const QString& key) {
    // A fresh IniStore reads the file on disk every time, so this sees what the panel actually
    // wrote and not some cached value.
    IniStore store;
    QString value;
    return store.Read(shell.UserFile(), "BROWSER", key, value) == IniStore::Status::Ok ? value : QString("-");
  }
  // Simulates a load that finished successfully at the given address.
  void Visit(const QString& address) { Control().Complete(QUrl(address)); }

  testing::FakeWebBrowserMaker web;
  testing::FakeShellFolders folders;
  testing::DialogDriver driver;
};

TEST_F(BrowserPanelTest, TheControlIsMadeAtTheFirstShowOnlyAndSentHomeEachTime) {
  EXPECT_EQ(web.count, 0);  // the shell starts without it
  Run("BROWSERSHOW");
  ASSERT_EQ(web.count, 1);
  EXPECT_EQ(ShownPanelName(), "BROWSER");
  EXPECT_EQ(Control().calls, QStringList{"navigate about:blank"});
  EXPECT_EQ(Control().view->geometry(), QRect(10, 60, 580, 380));
  EXPECT_TRUE(Control().view->isVisibleTo(Area().panelBackground));
  EXPECT_TRUE(Address().isVisibleTo(Area().panelBackground));

  Run("BROWSEREXIT");
  EXPECT_EQ(ShownPanelName(), "");
  EXPECT_FALSE(Control().view->isVisibleTo(Area().panelBackground));

  WriteFile("user.ini", "[BROWSER]\nhomepage=127.0.0.1:8000/home.html\n");
  Run("BROWSERSHOW");
  EXPECT_EQ(web.count, 1);
  EXPECT_EQ(Control().calls.last(), "navigate http://127.0.0.1:8000/home.html");
}

// Control() is never used here, because the maker built no control; the words must simply do
// nothing and not crash.
TEST_F(BrowserPanelTest, WithoutTheWebLibraryThePanelShowsAndItsWordsDoNothing) {
  web.missingLibrary = true;
  Run("BROWSERSHOW");
  EXPECT_EQ(ShownPanelName(), "BROWSER");
  Type("127.0.0.1:8000/a.html");
  for (const char* word : {"BROWSERPREV", "BROWSERRELOAD", "BROWSERPRINT", "BROWSERADD", "BROWSERHOME"}) Run(word);
  Run("BROWSEREXIT");
  EXPECT_EQ(ShownPanelName(), "");
}

// A different panel's hide word also hides the browser's control and the back picture of its open
// history box.
TEST_F(BrowserPanelTest, AnotherPanelsHideTakesTheControlAway) {
  Run("BROWSERSHOW");
  Run("BROWSERHISTORY");
  Run("EXPLORERHIDE");
  EXPECT_FALSE(Control().view->isVisibleTo(Area().panelBackground));
  EXPECT_FALSE(Area().highlightPicture->isVisibleTo(Area().panelBackground));
}

// BROWSERHOME goes to about:blank because no homepage is set.
TEST_F(BrowserPanelTest, WordsReachTheControlOrTheConfiguredPages) {
  WriteFile("user.ini", "[BROWSER]\nsearchpage=http://search.test/\nsupportpage=javascript:alert(1)\n");
  Run("BROWSERSHOW");
  Control().calls.clear();
  for (const char* word : {"BROWSERPREV", "BROWSERNEXT", "BROWSERRELOAD", "BROWSERSTOP", "BROWSERPRINT",
                           "BROWSERSEARCH", "BROWSERSUPPORT", "BROWSERHOME"})
    Run(word);
  // The support page is a script: refused.
  EXPECT_EQ(Control().calls, (QStringList{"back", "forward", "refresh", "stop", "print", "navigate http://search.test/",
                                          "navigate about:blank"}));
  Run("BROWSERSCREEN");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Under construction");
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Information);
}

TEST_F(BrowserPanelTest, TypedAddressesPassTheAddressRule) {
  Run("BROWSERSHOW");
  Control().calls.clear();
  for (const char* typed : {"  127.0.0.1:8000/a.html ", "javascript:alert(1)", "data:text/html,x", "", "/tmp/a.html"})
    Type(typed);
  EXPECT_EQ(Control().calls, (QStringList{"navigate http://127.0.0.1:8000/a.html", "navigate file:///tmp/a.html"}));
}

// The status label shows the text with a trailing space. The field shows the address
// percent-encoded (the space becomes %20), both on BeforeNavigate and on completion.
TEST_F(BrowserPanelTest, EventsDriveTheStatusTheMovieTheFieldAndTheHistory) {
  Run("BROWSERSHOW");
  WriteWave("Themes/Default/nav.wav");
  testing::FakeWebBrowser& control = Control();
  emit control.StatusTextChange("Loading 40%");
  EXPECT_EQ(Area().labels[0]->text(), "Loading 40% ");
  emit control.BeforeNavigate(QUrl("http://example.test/a b"));
  EXPECT_EQ(Address().text(), "http://example.test/a%20b");
  sound.calls.clear();
  control.Complete(QUrl("http://example.test/a b"));
  EXPECT_EQ(Address().text(), "http://example.test/a%20b");
  EXPECT_EQ(History(1), "http://example.test/a%20b");
  // Two sound calls are made: first one with an empty file name, then the theme's navigate wave
  // named by navigate=nav.
  EXPECT_EQ(sound.calls,
            (std::vector<std::string>{"play::1", "play:" + dir.Path("Themes/Default/nav.wav").toStdString() + ":1"}));

  // A failed load shows where it failed and records nothing.
  control.Complete(QUrl("http://refused.test/"), false);
  EXPECT_EQ(Address().text(), "http://refused.test/");
  EXPECT_EQ(History(1), "http://example.test/a%20b");
  EXPECT_EQ(UserKey("history2"), "-");
}

// A load while the panel is hidden leaves the field, label and sound, which other panels may be
// using, untouched.
TEST_F(BrowserPanelTest, APageThatLoadsWhileThePanelIsAwayLeavesTheSharedControlsAlone) {
  WriteWave("Themes/Default/nav.wav");
  Run("BROWSERSHOW");
  Run("BROWSEREXIT");
  Address().setText("a search");  // what the field holds while the panel is away
  sound.calls.clear();
  testing::FakeWebBrowser& control = Control();
  emit control.StatusTextChange("Loading 10%");
  emit control.BeforeNavigate(QUrl("http://late.test/"));
  control.Complete(QUrl("http://late.test/"));
  EXPECT_EQ(Address().text(), "a search");
  EXPECT_EQ(Area().labels[0]->text(), "");
  EXPECT_TRUE(sound.calls.empty());
  EXPECT_EQ(History(1), "http://late.test/");  // the visit still counts
}

// Trace: a is recorded; the second a repeats the newest and is skipped; about:blank is never
// recorded; then b, then a again, which gives a, b, a and no history4.
TEST_F(BrowserPanelTest, HistoryKeepsVisitsNewestFirstAndOpensThem) {
  Run("BROWSERSHOW");
  for (const char* address : {"http://a.test/", "http://a.test/", "about:blank", "http://b.test/", "http://a.test/"})
    Visit(address);
  EXPECT_EQ((QStringList{History(1), History(2), History(3), UserKey("history4")}),
            (QStringList{"http://a.test/", "http://b.test/", "http://a.test/", "-"}));

  Run("BROWSERHISTORY");
  EXPECT_TRUE(Browser().HistoryBoxShown());
  // With a box open, the control shrinks to webbrowsersmall, and the list sits at 10,30 inside the
  // back picture.
  EXPECT_EQ(Control().view->geometry(), QRect(10, 60, 380, 380));
  EXPECT_EQ(Area().highlightPicture->geometry(), QRect(400, 60, 190, 380));
  EXPECT_EQ(Area().highlightList->geometry(), QRect(10, 30, 170, 340));
  EXPECT_EQ(BoxLines(), (QStringList{"http://a.test/", "http://b.test/", "http://a.test/"}));
  // The history lines take the third colour triple of historybox.
  EXPECT_EQ(Area().highlightList->LineColour(0, 0), QColor(0, 0, 255));

  Visit("http://c.test/");  // an open box follows
  EXPECT_EQ(BoxLines().first(), "http://c.test/");

  Control().calls.clear();
  ClickLine("http://b.test/");
  EXPECT_EQ(Control().calls, QStringList{"navigate http://b.test/"});

  // The same word toggles the box off and gives the control back its full size.
  Run("BROWSERHISTORY");
  EXPECT_FALSE(Browser().HistoryBoxShown());
  EXPECT_FALSE(Area().highlightPicture->isVisibleTo(Area().panelBackground));
  EXPECT_EQ(Control().view->geometry(), QRect(10, 60, 580, 380));
}

// Stored values are listed as they are, but an address the address rule refuses, or an empty one,
// is not opened when clicked.
TEST_F(BrowserPanelTest, AStoredScriptAddressIsNotOpened) {
  WriteFile("user.ini", "[BROWSER]\nhistory1=javascript:alert(1)\nhistory2=\n");
  Run("BROWSERSHOW");
  Run("BROWSERHISTORY");
  EXPECT_EQ(BoxLines(), (QStringList{"javascript:alert(1)", ""}));
  Control().calls.clear();
  ClickLine("javascript:alert(1)");
  ClickLine("");
  EXPECT_TRUE(Control().calls.isEmpty());
}

// The fixture holds a folder literally named "[..]", a shortcut whose name has brackets, a script
// shortcut, a plain text file, a hidden shortcut and a nested folder; SetUp opens the links box
// and clears the calls, so each test sees only its own navigations.
class BrowserLinksTest : public BrowserPanelTest {
 protected:
  void SetUp() override {
    BrowserPanelTest::SetUp();
    for (const char* folder : {"fav/News", "fav/News/Daily", "fav/[..]"}) QDir().mkpath(dir.Path(folder));
    dir.Write("fav/Orvax Page.url", "[InternetShortcut]\r\nURL=http://orvax.test/\r\n");
    dir.Write("fav/lf.url", "[InternetShortcut]\nurl=http://lf.test/\n");
    dir.Write("fav/[x].url", "[InternetShortcut]\nURL=http://bracket.test/\n");
    dir.Write("fav/script.url", "[InternetShortcut]\nURL=javascript:alert(1)\n");
    dir.Write("fav/readme.txt", "URL=http://not-a-shortcut.test/\n");
    dir.Write("fav/.hidden.url", "[InternetShortcut]\nURL=http://hidden.test/\n");
    dir.Write("fav/News/inner.url", "[InternetShortcut]\nURL=http://inner.test/\n");
    Run("BROWSERSHOW");
    Run("BROWSERLINKS");
    Control().calls.clear();
  }
};

TEST_F(BrowserLinksTest, ListsFoldersThenShortcutsAndActsOnWhatEachLineIs) {
  EXPECT_TRUE(Browser().LinksBoxShown());
  EXPECT_EQ(Browser().LinksFolder(), dir.Path("fav"));
  // Folders come first, then files, each sorted by its line. The hidden shortcut is absent, and
  // the favorites root has no back line.
  EXPECT_EQ(BoxLines(), (QStringList{"[[..]]", "[NEWS]", "[X]", "LF", "ORVAX PAGE", "README", "SCRIPT"}));
  // README is listed but is not a shortcut, and SCRIPT's address is refused, so only three
  // navigations result.
  for (const char* line : {"ORVAX PAGE", "LF", "[X]", "SCRIPT", "README"}) ClickLine(line);
  EXPECT_EQ(Control().calls,
            (QStringList{"navigate http://orvax.test/", "navigate http://lf.test/", "navigate http://bracket.test/"}));

  ClickLine("[[..]]");  // a folder named "[..]" is entered, not left
  EXPECT_EQ(Browser().LinksFolder(), dir.Path("fav/[..]"));
  EXPECT_EQ(BoxLines(), QStringList{"[..]"});
  // The back line returns to the parent folder, and the folder's name alone decides which way a
  // line goes.
  ClickLine("[..]");
  EXPECT_EQ(Browser().LinksFolder(), dir.Path("fav"));

  ClickLine("[NEWS]");
  EXPECT_EQ(BoxLines(), (QStringList{"[..]", "[DAILY]", "INNER"}));
  ClickLine("INNER");
  EXPECT_EQ(Control().calls.last(), "navigate http://inner.test/");
  ClickLine("[..]");
  EXPECT_EQ(BoxLines().first(), "[[..]]");
}

// Entering a folder that has disappeared falls back to the favorites root and lists it again.
TEST_F(BrowserLinksTest, AFolderGoneWhenEnteredListsFavorites) {
  ClickLine("[NEWS]");
  QDir(dir.Path("fav/News")).removeRecursively();
  ClickLine("[DAILY]");
  EXPECT_EQ(Browser().LinksFolder(), dir.Path("fav"));
  EXPECT_EQ(BoxLines().first(), "[[..]]");
  // The seven root lines less [NEWS].
  EXPECT_EQ(BoxLines().size(), 6);  // News has gone
}

// Opening one box closes the other, and leaving and showing the panel again opens with no box and
// the full-size control.
TEST_F(BrowserLinksTest, TheBoxesTakeTurns) {
  Run("BROWSERHISTORY");
  EXPECT_TRUE(Browser().HistoryBoxShown());
  EXPECT_FALSE(Browser().LinksBoxShown());
  Run("BROWSERLINKS");
  EXPECT_TRUE(Browser().LinksBoxShown());
  EXPECT_FALSE(Browser().HistoryBoxShown());
  EXPECT_EQ(BoxLines().first(), "[[..]]");
  Run("BROWSEREXIT");
  Run("BROWSERSHOW");
  EXPECT_FALSE(Browser().LinksBoxShown());
  EXPECT_FALSE(Area().highlightPicture->isVisibleTo(Area().panelBackground));
  EXPECT_EQ(Control().view->geometry(), QRect(10, 60, 580, 380));
}

// A user.ini the user may not write: the history of every page would fail again; one message
// tells it, and the reads of every page load do not bring it back.
TEST_F(BrowserPanelTest, PermissionAReadOnlyUserIniIsToldOnce) {
  // The test depends on the file system refusing a write to a read-only file.
  ORVAX_SKIP_UNLESS_PERMISSIONS_HOLD();
  Run("BROWSERSHOW");
  // Made read-only after the show, so every later write of history to user.ini fails.
  ASSERT_TRUE(QFile::setPermissions(shell.UserFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  // Three loads mean three failed history writes, yet only one message is shown.
  for (const char* page : {"http://a.test/", "http://b.test/", "http://c.test/"}) Visit(page);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Error Writing Key\n" + shell.UserFile());
  EXPECT_EQ(History(1), "-");
}

// The fake control's location and title are what the dialog saves as the address and offers as the
// default name.
class FavoriteDialogTest : public BrowserPanelTest {
 protected:
  void SetUp() override {
    BrowserPanelTest::SetUp();
    QDir().mkpath(dir.Path("fav/News/Daily"));
    Run("BROWSERSHOW");
    Control().location = QUrl("http://page.test/a");
    Control().title = "Orvax Test Page";
  }
  // Opens the dialog and runs `steps` on it while it is open.
  void WithDialog(const std::function<void(FavoriteDialog&)>& steps) {
    // Queued before BROWSERADD, because the dialog runs modally. The steps run while it is open,
    // and then it is rejected if still showing, so Run can return.
    driver.Then([steps](DialogFrame& d) {
      steps(static_cast<FavoriteDialog&>(d));
      if (d.isVisible()) d.reject();
    });
    Run("BROWSERADD");
  }
  static QStringList Lines(const FavoriteDialog& f) {
    QStringList lines;
    for (int i = 0; i < f.folderList->Count(); ++i) lines << f.folderList->ItemText(i);
    return lines;
  }
  static void Open(FavoriteDialog& f, const QString& line) {
    const int row = static_cast<int>(Lines(f).indexOf(line));
    ASSERT_GE(row, 0) << line.toStdString();
    f.folderList->SetSelectedIndex(row);
    emit f.folderList->itemClicked(row);
  }
  void Save(const QString& name) {
    WithDialog([&](FavoriteDialog& f) {
      f.input->setText(name);
      // Button 0 is the dialog's first button, FAVORITEOK, which saves.
      f.HandleButton(0);
    });
  }
};

TEST_F(FavoriteDialogTest, MovesThroughTheFoldersAndMakesOneWhereItIs) {
  WithDialog([&](FavoriteDialog& f) {
    EXPECT_EQ(Lines(f), QStringList{"NEWS"});  // no ".." at the root
    EXPECT_EQ(f.caption->text(), "FAVORITES");
    EXPECT_EQ(f.input->text(), "Orvax Test Page");
    Open(f, "NEWS");
    Open(f, "DAILY");
    EXPECT_EQ(f.caption->text(), "FAVORITES/NEWS/DAILY");
    EXPECT_EQ(Lines(f), QStringList{".."});
    // The next input prompt receives this answer.
    dialogs.answers.push_back(QString("Later"));
    f.HandleButton(1);  // NEW FOLDER, through the browser's word
    // The new folder appears at once in the list, in upper case.
    EXPECT_EQ(Lines(f), (QStringList{"..", "LATER"}));
    Open(f, "..");
    EXPECT_EQ(f.caption->text(), "FAVORITES/NEWS");
  });
  // The folder was made inside Daily, where the dialog stood when NEW FOLDER was pressed.
  EXPECT_TRUE(QFileInfo(dir.Path("fav/News/Daily/Later")).isDir());
  ASSERT_EQ(dialogs.inputs.size(), 1u);
  EXPECT_EQ(dialogs.inputs[0].text, "Create New Directory in: FAVORITES/NEWS/DAILY");
  EXPECT_EQ(dialogs.inputInitials, QStringList{"new"});
  // Once closed, the panel no longer holds the dialog.
  EXPECT_EQ(Browser().OpenFavoriteDialog(), nullptr);
}

// "news" is refused because it names the existing News in another case; the nullopt answer stands
// for a cancelled prompt.
TEST_F(FavoriteDialogTest, NewFolderNamesThatMakeNothing) {
  WithDialog([&](FavoriteDialog& f) {
    for (const char* name : {"", "..", "../escape", "a/b", ".hidden", "news"}) {
      dialogs.answers.push_back(QString(name));
      f.HandleButton(1);
    }
    dialogs.answers.push_back(std::nullopt);  // cancelled
    f.HandleButton(1);
  });
  EXPECT_EQ(QDir(dir.Path("fav")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"News"});
  // Nothing escaped above the favorites folder by way of "..".
  EXPECT_FALSE(QFileInfo::exists(dir.Path("escape")));
}

TEST_F(FavoriteDialogTest, SavesAShortcutAndAsksBeforeReplacingOne) {
  Save("Orvax Test Page");
  // The shortcut is written with LF line ends and only the URL key.
  EXPECT_EQ(dir.Read("fav/Orvax Test Page.url"), "[InternetShortcut]\nURL=http://page.test/a\n");
  EXPECT_TRUE(dialogs.questions.empty());

  Control().location = QUrl("http://page.test/b");
  dialogs.yesNoAnswers = {false};
  // The name is matched against existing files regardless of case, so a question is asked; No
  // leaves the old address.
  Save("ORVAX TEST PAGE");  // the same file, in another case
  EXPECT_EQ(dir.Read("fav/Orvax Test Page.url"), "[InternetShortcut]\nURL=http://page.test/a\n");
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, "Favorite already exists, overwrite?");

  dialogs.yesNoAnswers = {true};
  Save("orvax test page");
  EXPECT_EQ(dir.Read("fav/Orvax Test Page.url"), "[InternetShortcut]\nURL=http://page.test/b\n");
  // Yes overwrites the file under its existing name, and no second file is made.
  EXPECT_EQ(QDir(dir.Path("fav")).entryList(QDir::Files), QStringList{"Orvax Test Page.url"});
}

TEST_F(FavoriteDialogTest, UnusableNamesWriteNothingAndCloseTheDialog) {
  for (const char* name : {"", " ", ".", "..", "../up", "a/b", ".x", "a\\b"}) Save(name);
  // 252 characters plus ".url" is 256 bytes, one over the limit.
  Save(QString(252, 'x'));
  EXPECT_EQ(QDir(dir.Path("fav")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"News"});
  EXPECT_FALSE(QFileInfo::exists(dir.Path("up.url")));
  // Characters such as ?, : and * are accepted in a name.
  Save("What? A: page*");
  EXPECT_TRUE(QFileInfo::exists(dir.Path("fav/What? A: page*.url")));
}

TEST_F(FavoriteDialogTest, SavesInTheFolderShown) {
  WithDialog([&](FavoriteDialog& f) {
    Open(f, "NEWS");
    f.input->setText("Inner");
    f.HandleButton(0);
  });
  EXPECT_EQ(dir.Read("fav/News/Inner.url"), "[InternetShortcut]\nURL=http://page.test/a\n");
}

// A folder that takes no new file: the user is told, once a file, and the dialog stays open with
// the name and folder chosen, so a second try after mending it saves.
TEST_F(FavoriteDialogTest, PermissionAReadOnlyFolderKeepsTheDialogAndSaysSo) {
  ORVAX_SKIP_UNLESS_PERMISSIONS_HOLD();
  const QString folder = dir.Path("fav/News");
  const QFile::Permissions open = QFile::permissions(folder);
  WithDialog([&](FavoriteDialog& f) {
    Open(f, "NEWS");
    // The folder is made read-only after it is opened, so the listing works but saving fails.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    f.input->setText("Kept");
    f.HandleButton(0);
    // The second save into the same file shows no second message.
    f.HandleButton(0);
    dialogs.answers.push_back(QString("Sub"));
    f.HandleButton(1);  // NEW FOLDER
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.input->text(), "Kept");
    EXPECT_EQ(f.CurrentFolder(), folder);
    // Permissions are restored inside the dialog, so the retry with the kept name and folder
    // succeeds and closes it.
    ASSERT_TRUE(QFile::setPermissions(folder, open));
    f.HandleButton(0);
    EXPECT_FALSE(f.isVisible());
  });
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].text, "Favorite NOT Saved\n" + dir.Path("fav/News/Kept.url"));
  EXPECT_EQ(dialogs.messages[1].text, "Directory NOT Created\n" + dir.Path("fav/News/Sub"));
  EXPECT_EQ(dir.Read("fav/News/Kept.url"), "[InternetShortcut]\nURL=http://page.test/a\n");
}

}  // namespace
}  // namespace orvax
