// The database panel in the main window: its layout, the category and search words through the
// theme's input and list, and opening entries with their pictures and sounds.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>

#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "panels/database/DatabaseFiles.h"
#include "panels/database/DatabasePanel.h"
#include "support/PanelFixture.h"

namespace orvax {
namespace {

// The panel's theme section: the category button runs DATABASECATEGORY1, while both the search
// button and Enter in input1 run DATABASESEARCH. A click on listbox1 runs DATABASELOADITEM. image1
// names start.bmp and shares its 120x90 place at 300,220 with movie1. meter1 is 200 wide, and the
// two sound keys name found.wav and none.wav, which SetUp writes.
const std::string kDatabaseTheme =
    "[DATABASE]\nbackground=dbback\n"
    "button1=10,10,60,20,c,cl,,,1,DATABASECATEGORY1\nbutton2=10,40,60,20,s,sl,,,1,DATABASESEARCH\n"
    "text1=300,10,280,200,DejaVu Sans,9,255255255,000000000\n"
    "image1=300,220,120,90,start\nmovie1=300,220,120,90\nmovie2=450,220,40,40,spin\n"
    "listbox1=10,80,280,200,DejaVu Sans,9,255255255,000000000,DATABASELOADITEM\n"
    "input1=10,300,200,20,DejaVu Sans,9,255255255,000000000,,,DATABASESEARCH\n"
    "meter1=10,330,200,6,000255000\nsoundsearchfound=found\nsoundsearchnone=none\n";

// SetUp writes every file the panel reads and then starts the window. Each test drives the panel
// only through its words, the search input's Enter and the result list's click, as the window
// would.
class DatabasePanelTest : public testing::PanelFixture<DatabasePanel> {
 protected:
  // Everything is on disk before Start and before any DATABASESHOW, which loads every category at
  // show.
  void SetUp() override {
    WriteWave("Themes/Default/found.wav");
    WriteWave("Themes/Default/none.wav");
    QImage start(120, 90, QImage::Format_RGB32);
    start.fill(Qt::darkCyan);
    QDir().mkpath(dir.Path("Themes/Default"));
    start.save(dir.Path("Themes/Default/start.bmp"), "BMP");
    // Kestrel has a same-named .gif and .wav, which opening it shows as a movie and plays; zeta
    // has neither. The trailing newline is kept in the text box.
    files.Write("federation/zeta.txt", "Zulu warp core\n");
    files.Write("federation/kestrel.txt", "Kestrel class scout\n");
    files.Write("federation/kestrel.gif", testing::kTinyGif);
    files.Write("federation/kestrel.wav", "RIFF....WAVE");
    // The only entry in another folder. The tests list it with DATABASECATEGORY5 and find it in
    // Caches()[4], while federation is Caches()[0].
    files.Write("ships/alpha.txt", "Alpha warp drive\n");
    // The extra button line comes ahead of the [DATABASE] header, so it gives the window a button
    // that runs DATABASESHOW.
    Start("button1=0,100,80,20,b,bl,,,1,DATABASESHOW\n" + kDatabaseTheme);
  }

  ProgramArea& Area() { return form->Area(); }
  // The panel's controls, once it has been shown.
  const DatabasePanel::Controls& Page() { return *static_cast<DatabasePanel&>(*form->PanelOf(Owner::Database)).Page(); }
  ListBox& List() { return *(*Page().results)[0]; }
  // Every row's text as the list shows it; an entry's first line appears followed by two spaces.
  QStringList Rows() {
    QStringList rows;
    for (int i = 0; i < List().Count(); ++i) rows << List().ItemText(i);
    return rows;
  }
  void Run(const char* word) { RunCommand(form->Commands(), word); }
  // Sets the field, then sends Enter to input 0 of the search table, which runs the input's word
  // DATABASESEARCH.
  void Search(const QString& term) {
    (*Page().search)[0]->setText(term);
    EnterInInput(form->Commands(), Page().search->Table(), 0);
  }
  // Clicks row `row` of the result list as the user would: it is selected, then the list's word runs.
  void Open(int row) {
    // The selection must come first: DATABASELOADITEM does nothing when no row is selected.
    List().SetSelectedIndex(row);
    ClickList(form->Commands(), Page().results->Table(), 0);
  }
  // What the fake sound records for a theme sound: "play:", the full path of
  // Themes/Default/<theme>.wav, then ":1".
  std::string Played(const char* theme) {
    return "play:" + dir.Path(QStringLiteral("Themes/Default/%1.wav").arg(theme)).toStdString() + ":1";
  }
  // Only the most recent play is compared, so sounds from earlier steps don't matter.
  bool PlayedLast(const char* theme) { return !sound.calls.empty() && sound.calls.back() == Played(theme); }

  testing::DatabaseFiles files{dir};
};

// Show sets the text and the list's geometry from listbox1. It shows the start picture from image1
// and keeps the movie hidden until an entry has an animation. It ends with the meter at full
// width. Federation's two entries and ships' one are already cached.
TEST_F(DatabasePanelTest, ShowLaysThePanelOutAndLoadsEveryCategory) {
  Run("DATABASESHOW");
  EXPECT_EQ(ShownPanelName(), "DATABASE");
  EXPECT_EQ(Page().text->toPlainText(), "Database loaded, waiting for command");
  EXPECT_TRUE(Page().text->isVisible());
  EXPECT_EQ(List().geometry(), QRect(10, 80, 280, 200));
  EXPECT_TRUE(List().isVisible());
  EXPECT_TRUE((*Page().search)[0]->isVisible());
  EXPECT_TRUE(Page().picture->isVisible());
  EXPECT_EQ(Page().picture->pixmap().toImage().pixelColor(5, 5), QColor(Qt::darkCyan)) << "the start picture";
  EXPECT_FALSE(Page().movie->isVisible());
  EXPECT_EQ(Page().searchMeter->width(), 200);
  const auto& panel = static_cast<const DatabasePanel&>(*form->PanelOf(Owner::Database));
  EXPECT_EQ(panel.Caches()[0].size(), 2u);
  EXPECT_EQ(panel.Caches()[4].size(), 1u);
}

// Notes the text the box showed each time it was painted.
class PaintedTexts : public QObject {
 public:
  // A QPlainTextEdit paints on its viewport, so that is where the filter must sit to see paints.
  explicit PaintedTexts(QPlainTextEdit& box) : box_(box) { box.viewport()->installEventFilter(this); }
  // Returning false lets the paint go on, so recording changes nothing on screen.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) texts << box_.toPlainText();
    return false;
  }
  QStringList texts;

 private:
  QPlainTextEdit& box_;
};

// The text box exists only after the first show, so the recorder is attached after a show and
// hide. The first text painted on the second show must be the wait message, and the last one the
// loaded message.
TEST_F(DatabasePanelTest, TheWaitIsOnScreenBeforeTheLoadBegins) {
  Run("DATABASESHOW");  // the panel makes its text box at its first show
  Run("DATABASEHIDE");
  QCoreApplication::processEvents();  // the window is on screen
  PaintedTexts painted(*Page().text);
  Run("DATABASESHOW");
  EXPECT_EQ(painted.texts.value(0), "Loading Database, please wait");
  EXPECT_EQ(painted.texts.value(painted.texts.size() - 1), "Database loaded, waiting for command");
}

// Rows are sorted, Kestrel before Zulu. A category with entries plays the found sound, while the
// empty second category plays the none sound.
TEST_F(DatabasePanelTest, CategoryWordListsItsEntriesSortedWithTheirSound) {
  Run("DATABASESHOW");
  Run("DATABASECATEGORY1");
  EXPECT_EQ(Rows(), QStringList({"Kestrel class scout  ", "Zulu warp core  "}));
  EXPECT_TRUE(PlayedLast("found"));
  Run("DATABASECATEGORY2");
  EXPECT_TRUE(Rows().isEmpty());
  EXPECT_TRUE(PlayedLast("none"));
}

// The search ignores case, since WARP matches warp, and it looks through every category: alpha
// comes from ships and Zulu from federation. An empty term keeps the last result but still plays
// none, and a term with no match empties the list. The meter is at full width after each search.
TEST_F(DatabasePanelTest, EnterInTheSearchFieldSearchesEveryCategory) {
  Run("DATABASESHOW");
  Search("WARP");
  EXPECT_EQ(Rows(), QStringList({"Alpha warp drive  ", "Zulu warp core  "}));
  EXPECT_TRUE(PlayedLast("found"));
  EXPECT_EQ(Page().searchMeter->width(), 200) << "the meter ends at full width";

  Search("");
  EXPECT_EQ(Rows().size(), 2) << "an empty term keeps the list";
  EXPECT_TRUE(PlayedLast("none"));
  Search("nowhere");
  EXPECT_TRUE(Rows().isEmpty());
  EXPECT_TRUE(PlayedLast("none"));
  EXPECT_EQ(Page().searchMeter->width(), 200);
}

// Clearing after the category leaves only the open's sounds. The first is "play::1", an empty path
// from the list click, and then the entry's own wav. Opening Zulu brings back the start picture,
// not Kestrel's animation.
TEST_F(DatabasePanelTest, OpeningAnEntryShowsItsTextPictureAndPlaysItsSound) {
  Run("DATABASESHOW");
  Run("DATABASECATEGORY1");
  sound.calls.clear();
  Open(0);  // Kestrel: a gif and a sound
  EXPECT_EQ(Page().text->toPlainText(), "Kestrel class scout\n");
  EXPECT_TRUE(Page().movie->isVisible());
  EXPECT_FALSE(Page().picture->isVisible());
  EXPECT_EQ(sound.calls,
            (std::vector<std::string>{"play::1", "play:" + files.Path("federation/kestrel.wav").toStdString() + ":1"}));

  sound.calls.clear();
  Open(1);  // Zulu: no picture, no sound
  EXPECT_EQ(Page().text->toPlainText(), "Zulu warp core\n");
  EXPECT_FALSE(Page().movie->isVisible());
  EXPECT_TRUE(Page().picture->isVisible()) << "the start picture, not the last entry's";
  EXPECT_EQ(Page().picture->pixmap().toImage().pixelColor(5, 5), QColor(Qt::darkCyan));
  EXPECT_EQ(sound.calls, (std::vector<std::string>{"play::1"})) << "only the list click's silence";
}

// With PlaySounds off, not even the list click's empty sound is recorded, yet the text still
// loads. With no selection, the load word leaves the box as it was.
TEST_F(DatabasePanelTest, NoSoundWhenSoundsAreOffAndNothingWithoutASelection) {
  Run("DATABASESHOW");
  Run("DATABASECATEGORY1");
  shell.PlaySounds = false;
  sound.calls.clear();
  Open(0);
  EXPECT_TRUE(sound.calls.empty());
  EXPECT_EQ(Page().text->toPlainText(), "Kestrel class scout\n");

  List().SetSelectedIndex(-1);
  Page().text->setPlainText("unchanged");
  Run("DATABASELOADITEM");
  EXPECT_EQ(Page().text->toPlainText(), "unchanged");
}

// Before the first show, no controls exist and no sound plays. After a show and hide, the words
// neither fill nor show the list, nor show the panel.
TEST_F(DatabasePanelTest, WordsWaitForThePanelToBeShown) {
  const char* const words[] = {"DATABASECATEGORY1", "DATABASESEARCH", "DATABASELOADITEM", "DATABASECLEAR"};
  for (const char* word : words) Run(word);
  EXPECT_EQ(static_cast<DatabasePanel&>(*form->PanelOf(Owner::Database)).Page(), nullptr) << "nothing made yet";
  EXPECT_TRUE(sound.calls.empty());

  Run("DATABASESHOW");
  Run("DATABASEHIDE");
  sound.calls.clear();
  for (const char* word : words) Run(word);
  EXPECT_EQ(List().Count(), 0);
  EXPECT_FALSE(List().isVisible());
  EXPECT_TRUE(sound.calls.empty());
  EXPECT_EQ(ShownPanelName(), "");
}

// Clear empties the search field and gives it focus. Hide empties the list and text. isVisibleTo
// checks each control against the panel background whether or not the window itself is on screen.
TEST_F(DatabasePanelTest, ClearEmptiesTheSearchFieldAndHideEmptiesTheArea) {
  Run("DATABASESHOW");
  (*Page().search)[0]->setText("warp");
  Run("DATABASECLEAR");
  EXPECT_EQ((*Page().search)[0]->text(), "");
  EXPECT_EQ(form->focusWidget(), (*Page().search)[0]);

  Search("warp");
  Open(0);
  Run("DATABASEHIDE");
  EXPECT_EQ(ShownPanelName(), "");
  EXPECT_EQ(List().Count(), 0);
  EXPECT_EQ(Page().text->toPlainText(), "");
  for (QWidget* control : std::initializer_list<QWidget*>{&List(), (*Page().search)[0], Page().text, Page().movie,
                                                          Page().decoration, Page().picture, Page().searchMeter})
    EXPECT_FALSE(control->isVisibleTo(Area().panelBackground)) << control->metaObject()->className();
}

// The place of image1 and movie1 is 120x90 at 300,220.
TEST_F(DatabasePanelTest, PictureSitsInTheMiddleOfItsPlaceScaledDownOnlyWhenLarger) {
  // Traced: 480x180 scales by the smaller of 120/480 and 90/180, 0.25, to 120x45, centred at y
  // 220+(90-45)/2 = 242. 60x30 is not scaled and sits at 300+30, 220+30. 120x90 fills the place.
  const struct {
    QSize picture;
    QRect shown;
  } cases[] = {{{480, 180}, {300, 242, 120, 45}}, {{60, 30}, {330, 250, 60, 30}}, {{120, 90}, {300, 220, 120, 90}}};
  for (const auto& c : cases) {
    // The picture is rewritten before each case's show and open, so each case sees its own size.
    files.WriteBmp("ships/alpha.bmp", Qt::yellow, c.picture);
    Run("DATABASESHOW");
    Run("DATABASECATEGORY5");
    Open(0);
    EXPECT_EQ(Page().picture->geometry(), c.shown) << c.picture.width();
    EXPECT_EQ(Page().picture->pixmap().size(), c.shown.size()) << c.picture.width();
  }
  Run("DATABASECATEGORY1");
  Open(0);  // Kestrel's animation is 1x1
  // A 1x1 movie centres with whole-pixel division: 300+119/2 = 359 and 220+89/2 = 264.
  EXPECT_EQ(Page().movie->geometry(), QRect(359, 264, 1, 1));
}

// A theme whose [DATABASE] section has no background key. Show reports it with the theme file's
// path, asks the program to end and does not show the panel.
TEST_F(DatabasePanelTest, WithoutBackgroundTheProgramEnds) {
  WriteFile("Themes/Default1024.ini", "[GENERAL]\nbackground=back\n[DATABASE]\ntext1=0,0,10,10,DejaVu Sans,9,0,0\n");
  Run("DATABASESHOW");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Background not available in ini file\n" + shell.ThemeFile());
  EXPECT_FALSE(program.ends.empty());
  EXPECT_NE(ShownPanelName(), "DATABASE");
}

}  // namespace
}  // namespace orvax
