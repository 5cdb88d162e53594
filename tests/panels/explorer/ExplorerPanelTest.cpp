// The explorer panel in the main window: drive buttons, listing and navigation, quick folders and
// drives, opening files, the cargo bay and drops on the file list.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QScrollBar>
#include <fstream>

#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "panels/explorer/ExplorerPanel.h"
#include "support/DialogDriver.h"
#include "support/FakeExplorerServices.h"
#include "support/PanelFixture.h"
#include "support/ScopedEnv.h"

namespace orvax {
namespace {

// Runs the explorer panel inside a started main window against fake drive, shell-folder,
// document-opener and file-operation services, over a temporary tree of folders and files. The
// theme's EXPLORER section places two drive pictures, a quick-folder button, a path label and two
// list views, EXPLORERDRAG lays out the copy, move and shortcut dialog, and REQUESTER lays out the
// notice dialog. Each test writes user.ini and runs EXPLORERSHOW, then acts through commands or
// the panel's methods. It checks the file list's rows, the root, the fakes' records and which
// dialogs opened. DroppedPaths is tested on its own as a pure function.
const std::string kExplorerTheme =
    "[EXPLORER]\nbackground=eback\ndriveX=10\ndriveY=5\nrunprog=run\n"
    "drive03=0,0,30,20,c,cl,,,1,EXPLORERDRIVE03\ndrive04=0,0,40,20,d,dl,,,1,EXPLORERDRIVE04\n"
    "button1=400,5,60,20,q,ql,,,1,EXPLORERQUICK\n"
    "label1=10,30,300,16,DejaVu Sans,9,255255255,000000000\n"
    "listview1=10,50,300,300,000000000,255255255\nlistview2=320,50,200,300,000000000,255255255\n"
    "[EXPLORERDRAG]\nbackground=dragback\nbutton1=10,60,50,20,c,cl,,,1,EXPLORERDRAGCOPY\n"
    "button2=70,60,50,20,m,ml,,,1,EXPLORERDRAGMOVE\nbutton3=130,60,50,20,l,ll,,,1,EXPLORERDRAGSHORTCUT\n"
    "button5=190,60,50,20,x,xl,,,1,ACTIONCLOSE\n"
    "label1=10,10,200,16,DejaVu Sans,9,255255255,000000000\nlabel2=10,30,200,16,DejaVu Sans,9,255255255,000000000\n"
    "[REQUESTER]\nbackground=dlg\nbutton1=10,10,50,20,y,yl,,,1,ACTIONOK\nbutton2=70,10,50,20,n,nl,,,1,ACTIONCLOSE\n";

class ExplorerPanelTest : public testing::PanelFixture<ExplorerPanel> {
 protected:
  // The fakes are wired into the shell's services and the tree is written before Start, so the
  // panel is built against them. The extra button1 line puts an EXPLORERSHOW button ahead of the
  // theme.
  void SetUp() override {
    shell.services.drives = &drives;
    shell.services.folders = &folders;
    shell.services.opener = &opener;
    shell.services.files = &files;
    for (const char* folder : {"root/alpha", "root/Beta", "other", "fav"}) QDir().mkpath(dir.Path(folder));
    // root holds both Report.txt and report.txt, so listing, opening and the cargo bay are checked
    // with names that differ only in case.
    for (const char* file :
         {"root/notes.txt", "root/Report.txt", "root/report.txt", "root/alpha/inner.txt", "other/moved.txt"})
      dir.Write(file, "x");
    folders.favorites = dir.Path("fav");
    Start("button1=0,100,80,20,b,bl,,,1,EXPLORERSHOW\n" + kExplorerTheme);
  }

  // Each call rewrites user.ini whole, with the root to show and a secondary flag for drive04.
  void Show(const std::string& lastDir) {
    WriteFile("user.ini", "[EXPLORER]\nlastdir=" + lastDir + "\nsecdrive04=1\n");
    RunCommand(form->Commands(), "EXPLORERSHOW");
  }
  // Assumes the panel registered for Owner::Explorer is an ExplorerPanel.
  ExplorerPanel& Explorer() { return static_cast<ExplorerPanel&>(*form->PanelOf(Owner::Explorer)); }
  // Reads column 0's display text, which is what the user sees. For launchers and undecodable
  // names this differs from the file name.
  QStringList Shown() {
    QStringList rows;
    const QAbstractItemModel* model = Explorer().FileList()->model();
    for (int i = 0; i < model->rowCount(); ++i) rows << model->index(i, 0).data().toString();
    return rows;
  }
  // QStringList::indexOf gives -1 when no row shows the text.
  int RowOf(const QString& text) { return static_cast<int>(Shown().indexOf(text)); }

  testing::FakeDriveService drives;
  testing::FakeShellFolders folders;
  testing::FakeDocumentOpener opener;
  testing::FakeFileOperations files;
  testing::DialogDriver driver;
};

TEST_F(ExplorerPanelTest, ShowsTheDrivesWithAPictureAndListsTheLastRoot) {
  drives.drives = {{'C', "/", ""}, {'D', dir.Path("other"), ""}, {'E', "/mnt/e", ""}};
  Show(dir.Local("root"));
  EXPECT_EQ(ShownPanelName(), "EXPLORER");
  ASSERT_EQ(Explorer().DriveKeys().count, 2);  // E: has no picture in the theme
  // The drive pictures are laid from driveX and driveY: C: takes drive03 at 0+10, 0+5, and D:
  // takes drive04 at 10+30, where the first picture ends.
  EXPECT_EQ(Explorer().DriveKeys().Descriptor[0], "10,5,30,20,c,cl,,,1,EXPLORERDRIVE03,");
  EXPECT_EQ(Explorer().DriveKeys().Descriptor[1], "40,5,40,20,d,dl,,,1,EXPLORERDRIVE04,");
  // The "1" comes from the secdrive04=1 line that Show writes.
  EXPECT_EQ(Explorer().DriveKeys().SecFlag[1], "1");
  // Folders come before files, names are compared without regard to case, and Report.txt stays
  // ahead of report.txt. No ".." row is shown at the root.
  EXPECT_EQ(Shown(), (QStringList{"alpha", "Beta", "notes.txt", "Report.txt", "report.txt"}));
  EXPECT_EQ(form->Area().labels[0]->text(), dir.Path("root").toUpper());
  EXPECT_TRUE(Explorer().FileList()->isVisible());

  RunCommand(form->Commands(), "EXPLORERHIDE");
  // isVisibleTo the panel background checks the list was hidden by the panel itself, whatever the
  // top window's state.
  EXPECT_FALSE(Explorer().FileList()->isVisibleTo(form->Area().panelBackground));
}

TEST_F(ExplorerPanelTest, NavigatesDownAndBackToTheRootByRealNames) {
  // The trailing slash in lastdir is dropped from the root.
  Show(dir.Local("root") + "/");
  EXPECT_EQ(Explorer().Root(), dir.Path("root"));
  Explorer().OpenExplorerItem(RowOf("alpha"));
  EXPECT_EQ(Explorer().Listing().folder, dir.Path("root/alpha"));
  // A ".." row is added below the root as row 0, so opening row 0 goes back up.
  EXPECT_EQ(Shown(), (QStringList{"..", "inner.txt"}));
  Explorer().OpenExplorerItem(0);
  EXPECT_EQ(Explorer().Listing().folder, dir.Path("root"));
  EXPECT_FALSE(Shown().contains(".."));
  // The root is stored, not the folder shown.
  EXPECT_NE(dir.Read("user.ini").find("lastdir=" + dir.Local("root") + "\n"), std::string::npos);

  Explorer().OpenExplorerItem(RowOf("Report.txt"));
  Explorer().OpenExplorerItem(RowOf("report.txt"));
  // Names that differ only in case still open their own files, in the order opened.
  EXPECT_EQ(opener.opened, (QStringList{dir.Path("root/Report.txt"), dir.Path("root/report.txt")}));
  // Each successful opening is also handed to the shell folders as a recent document.
  EXPECT_EQ(folders.remembered, opener.opened);
}

// Far down a long folder, a folder entered starts at its top, with the way back in sight; the same
// folder listed again keeps its place.
TEST_F(ExplorerPanelTest, ANewlyListedFolderStartsAtItsTop) {
  // Sixty folders make the list taller than its 300-pixel view, so the bar can scroll. Two-digit
  // names keep them in order.
  for (int i = 0; i < 60; ++i) QDir().mkpath(dir.Path(QStringLiteral("root/zz%1").arg(i, 2, 10, QChar('0'))));
  // zz59 gets sixty files of its own, so the folder entered can scroll as well.
  for (int i = 0; i < 60; ++i) dir.Write(QStringLiteral("root/zz59/f%1.txt").arg(i), "x");
  Show(dir.Local("root"));
  QScrollBar* bar = Explorer().FileList()->verticalScrollBar();
  const auto scrollToBottom = [&] {
    // Processing events first lets the view lay out its new rows, so maximum() covers them before
    // the bar is moved.
    QCoreApplication::processEvents();
    bar->setValue(bar->maximum());
    return bar->value();
  };
  ASSERT_GT(scrollToBottom(), 0);
  // Listing the folder already shown keeps the bar where it was.
  Explorer().ListDirectory(Explorer().Listing().folder);
  EXPECT_EQ(bar->value(), bar->maximum());

  Explorer().OpenExplorerItem(RowOf("zz59"));
  ASSERT_EQ(Explorer().Listing().folder, dir.Path("root/zz59"));
  EXPECT_EQ(bar->value(), 0);
  ASSERT_GT(scrollToBottom(), 0);
  // Going back to the root is a new listing too, so it starts at the top even though the root had
  // been scrolled.
  Explorer().OpenExplorerItem(0);  // back up
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(ExplorerPanelTest, AFolderThatCannotBeListedFallsBackToTheCurrentDirectory) {
  // lastdir names a folder that does not exist.
  Show(dir.Local("gone"));
  EXPECT_EQ(Explorer().Listing().folder, QDir::currentPath());
}

TEST_F(ExplorerPanelTest, AFailedOpeningIsToldNamingTheFileAndListsAgain) {
  Show(dir.Local("root"));
  dir.Write("root/late.txt", "x");
  const struct {
    int code;
    const char* told;
  } cases[] = {
      {OpenCode::NoOpener, "No program is set to open \"notes.txt\" (31)"},
      {OpenCode::FileMissing, "\"notes.txt\" cannot be found (2)"},
  };
  // Each failure code from the opener gives one requester naming the file, with the code in
  // brackets.
  for (const auto& c : cases) {
    opener.code = c.code;
    driver.opened.clear();
    Explorer().OpenExplorerItem(RowOf("notes.txt"));
    EXPECT_EQ(driver.opened, (std::vector<std::string>{"orvax::RequesterDialog"})) << c.code;
    EXPECT_EQ(driver.LastNoticeText(), c.told);
  }
  EXPECT_TRUE(Shown().contains("late.txt"));
  // Failed openings are not recorded as recent documents.
  EXPECT_TRUE(folders.remembered.isEmpty());
}

// A launcher the desktop would run shows by its name and icon, in the list and in the cargo bay;
// one that would not run keeps its file name.
TEST_F(ExplorerPanelTest, TrustedLaunchersShowByTheirOwnName) {
  // The entry has a plain Name and a Name[de]. LANGUAGE=de below makes the list show "Hallo".
  const std::string entry =
      "[Desktop Entry]\nType=Application\nName=Hello\nName[de]=Hallo\nIcon=" + dir.Local("hello.png") +
      "\nExec=hello\n";
  dir.Write("root/hello.desktop", entry);
  ::chmod(dir.Local("root/hello.desktop").c_str(), 0755);
  dir.Write("root/stranger.desktop", entry);
  ::chmod(dir.Local("root/stranger.desktop").c_str(), 0644);
  QImage picture(16, 16, QImage::Format_RGB32);
  picture.fill(Qt::red);
  picture.save(dir.Path("hello.png"));
  // ScopedEnv puts LANGUAGE back when the test ends.
  testing::ScopedEnv language("LANGUAGE", "de");
  Show(dir.Local("root"));
  EXPECT_EQ(Shown(),
            (QStringList{"alpha", "Beta", "Hallo", "notes.txt", "Report.txt", "report.txt", "stranger.desktop"}));
  const QModelIndex hello = Explorer().FileList()->model()->index(RowOf("Hallo"), 0);
  // The tooltip keeps the real file name behind the launcher's shown name.
  EXPECT_EQ(hello.data(Qt::ToolTipRole).toString(), "hello.desktop");
  const QImage icon = hello.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
  // A red pixel proves the icon is the picture named by Icon=, not a stock icon.
  EXPECT_EQ(icon.pixelColor(8, 8), QColor(Qt::red));

  Explorer().AddToCargoBay(dir.Path("root/hello.desktop"));
  EXPECT_EQ(Explorer().CargoBay()->model()->index(0, 0).data().toString(), "Hallo");
}

TEST_F(ExplorerPanelTest, NamesThatAreNoTextAreNeitherOpenedNorDragged) {
  // std::ofstream writes the raw byte into the name, so the file name is not valid UTF-8.
  std::ofstream(dir.Local("root/") + "caf\xe9.txt") << "x";
  Show(dir.Local("root"));
  // The list shows the bad byte as U+FFFD.
  const int row = RowOf("caf\uFFFD.txt");
  ASSERT_GE(row, 0);
  Explorer().OpenExplorerItem(row);
  EXPECT_TRUE(opener.opened.isEmpty());
  // One message saying the name is not valid text replaces the opening.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains("not valid text"));
}

TEST_F(ExplorerPanelTest, RootsFromQuickFoldersAndDrives) {
  drives.drives = {{'C', "/", ""}, {'D', dir.Path("nowhere"), ""}};
  Show(dir.Local("root"));
  // The fake's favorites folder becomes both the root and the folder listed.
  RunCommand(form->Commands(), "EXPLORERFAVORITES");
  EXPECT_EQ(Explorer().Root(), dir.Path("fav"));
  EXPECT_EQ(Explorer().Listing().folder, dir.Path("fav"));

  // A drive that cannot be read is told, and the root stays.
  RunCommand(form->Commands(), "EXPLORERDRIVE04");
  EXPECT_EQ(driver.opened, (std::vector<std::string>{"orvax::RequesterDialog"}));
  // A missing disk is a note, not a warning.
  EXPECT_EQ(driver.notices, (std::vector<Notice>{{.text = "No disk in drive", .severity = Severity::Note}}));
  EXPECT_EQ(Explorer().Root(), dir.Path("fav"));

  RunCommand(form->Commands(), "EXPLORERDRIVE03");
  // C: maps to "/", which is listed as a root with no ".." row.
  EXPECT_EQ(Explorer().Root(), "/");
  EXPECT_EQ(Explorer().Listing().folder, "/");
  EXPECT_FALSE(Shown().contains(".."));

  // EXPLORERQUICK takes the Fastrun folder under the test directory as the new root.
  QDir().mkpath(dir.Path("Fastrun"));
  RunCommand(form->Commands(), "EXPLORERQUICK");
  EXPECT_EQ(Explorer().Root(), dir.Path("Fastrun"));
  // ListDirectory changes only the folder shown; the root stays Fastrun.
  Explorer().ListDirectory(dir.Path("root"));
  RunCommand(form->Commands(), "EXPLORERQUICK");  // the root already: nothing happens
  EXPECT_EQ(Explorer().Listing().folder, dir.Path("root"));
}

TEST_F(ExplorerPanelTest, TheCargoBayHoldsEachExactPathOnce) {
  Show(dir.Local("root"));
  for (const char* name : {"root/Report.txt", "root/report.txt", "root/Report.txt"})
    Explorer().AddToCargoBay(dir.Path(name));
  // Paths are compared exactly, so the two case variants both stay, but the repeated Report.txt is
  // held once.
  EXPECT_EQ(Explorer().Cargo(), (QStringList{dir.Path("root/Report.txt"), dir.Path("root/report.txt")}));
  const QAbstractItemModel* model = Explorer().CargoBay()->model();
  ASSERT_EQ(model->rowCount(), 2);
  EXPECT_EQ(model->index(0, 0).data().toString(), "Report.txt");
  // The row shows the file name, and its tooltip shows the full path.
  EXPECT_EQ(model->index(0, 0).data(Qt::ToolTipRole).toString(), dir.Path("root/Report.txt"));
  RunCommand(form->Commands(), "EXPLORERCLEAR");
  EXPECT_TRUE(Explorer().Cargo().isEmpty());
  // Clearing the bay only forgets the paths; no file operation runs.
  EXPECT_TRUE(files.calls.isEmpty());
}

TEST(DroppedPaths, CountsOnlyAbsolutePathsOfExistingEntries) {
  testing::TempDir dir;
  dir.Write("a b.txt", "x");
  dir.Write("c.txt", "x");
  const QString a = dir.Path("a b.txt");
  const struct {
    const char* name;
    QList<QUrl> urls;
    QString text;
    // urls stand for the drop's URI list, and text for its plain-text form.
    QStringList paths;
  } cases[] = {
      {"uri list in order",
       {QUrl::fromLocalFile(dir.Path("c.txt")), QUrl::fromLocalFile(a)},
       "ignored",
       {dir.Path("c.txt"), a}},
      {"plain path", {}, a, {a}},
      {"file: URL as text", {}, QUrl::fromLocalFile(a).toString(), {a}},
      {"relative text", {}, "a b.txt", {}},
      {"missing path", {}, dir.Path("gone.txt"), {}},
      {"remote URL", {QUrl("https://example.org/x")}, "", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(DroppedPaths(c.urls, c.text), c.paths) << c.name;
}

TEST_F(ExplorerPanelTest, ADropAsksWhatToDoUnlessItComesFromTheFolderShown) {
  Show(dir.Local("root"));
  Explorer().DropOnFileList(dir.Path("root/notes.txt"));
  // A drop of a file from the folder already shown opens no dialog.
  EXPECT_TRUE(driver.opened.empty());

  // The dropped path is put in the bay first, so the test can see a finished drop take it out.
  Explorer().AddToCargoBay(dir.Path("other/moved.txt"));
  // Then queues what the next dialog does. Button 0 is Copy, following the EXPLORERDRAG layout.
  driver.Then([](DialogFrame& d) { d.HandleButton(0); });  // COPY
  Explorer().DropOnFileList(dir.Path("other/moved.txt"));
  EXPECT_EQ(driver.opened, (std::vector<std::string>{"orvax::DragDropDialog"}));
  // The fake records "verb source -> destination", with the destination being the folder listed.
  EXPECT_EQ(files.calls, (QStringList{"copy " + dir.Path("other/moved.txt") + " -> " + dir.Path("root")}));
  EXPECT_TRUE(Explorer().Cargo().isEmpty());

  // A failure is told in words, naming the file; the bay forgets the path all the same.
  files.code = FileCode::IntoItself;
  driver.Then([](DialogFrame& d) { d.HandleButton(1); });  // MOVE
  // The folder "other" is dropped as a move, and the fake answers IntoItself.
  Explorer().DropOnFileList(dir.Path("other"));
  EXPECT_EQ(files.calls.last(), "move " + dir.Path("other") + " -> " + dir.Path("root"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "A folder cannot go onto itself or into a folder inside it: \"other\" (113)");

  // A cancel is told, then that the operation failed.
  files.code = FileCode::Cancelled;
  driver.Then([](DialogFrame& d) { d.HandleButton(0); });  // COPY
  Explorer().DropOnFileList(dir.Path("other/moved.txt"));
  // A cancel gives two messages, the cancellation and then "Operation Failed", for three in all.
  ASSERT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(dialogs.messages[1].text, "The copy was cancelled (1223)");
  EXPECT_EQ(dialogs.messages[2].text, "Operation Failed");
}

TEST_F(ExplorerPanelTest, EmptyingTheBayTrashesOnlyAfterYesAndEmptiesItEitherWay) {
  Show(dir.Local("root"));
  RunCommand(form->Commands(), "EXPLOREREMPTY");
  // Clearing the bay below uses the fake's record to tell Yes from No: both empty the bay, but
  // only Yes trashes.
  EXPECT_TRUE(driver.opened.empty());  // an empty bay asks nothing

  const QStringList cargo{dir.Path("root/notes.txt"), dir.Path("root/alpha")};
  for (const QString& path : cargo) Explorer().AddToCargoBay(path);
  driver.Then([](DialogFrame& d) { d.HandleButton(1); });  // No
  RunCommand(form->Commands(), "EXPLOREREMPTY");
  EXPECT_TRUE(files.calls.isEmpty());
  EXPECT_TRUE(Explorer().Cargo().isEmpty());

  // The bay was emptied by the No, so it is filled again.
  for (const QString& path : cargo) Explorer().AddToCargoBay(path);
  driver.Then([](DialogFrame& d) { d.HandleButton(0); });  // Yes
  RunCommand(form->Commands(), "EXPLOREREMPTY");
  // Each path is trashed on its own, in bay order.
  EXPECT_EQ(files.calls, (QStringList{"trash " + cargo[0], "trash " + cargo[1]}));
  EXPECT_TRUE(Explorer().Cargo().isEmpty());
}

}  // namespace
}  // namespace orvax
