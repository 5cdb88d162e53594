// Clicks become command words; RunCommand carries them out and switches panels.

#include <gtest/gtest.h>

#include <QSet>
#include <map>

#include "app/Panels.h"
#include "commands/Dispatcher.h"
#include "commands/Panel.h"
#include "commands/ProgramArea.h"
#include "commands/ScreenLock.h"
#include "dialogs/DialogCommands.h"
#include "platform/SessionService.h"
#include "support/FakeSession.h"
#include "support/StartedShell.h"

namespace orvax {
namespace {

// A panel that records the words of its owner run on it and shows and hides itself as every panel
// does.
class RecordingPanel : public Panel {
 public:
  // The log is held by reference, so it must outlive the panel; in DispatchTest the member log is
  // declared before panels, and members are destroyed in reverse order, so the panels go first.
  RecordingPanel(Shell& shell, ProgramArea& area, Dispatcher& commands, const char* name, Owner owner,
                 std::vector<std::string>& log)
      : Panel(shell, area, commands), name_(name), owner_(owner), log_(log) {}
  QString Name() const override { return name_; }
  Owner Id() const override { return owner_; }
  // Each entry is the word plus the name of the panel shown at the moment the word arrives, so a
  // test can tell whether another panel was hidden before this one ran.
  void Run(const Command& command) override {
    const Panel* shown = commands_.ShownPanel();
    log_.push_back(command.word.toStdString() + (shown ? " over " + shown->Name().toStdString() : ""));
    if (command.role == WordRole::ShowsPanel) Show();
    if (command.role == WordRole::HidesPanel) Hide();
  }

 private:
  // Reports layout as done without placing anything, so these panels need no widgets of their own.
  bool LayOut() override { return true; }
  QString name_;
  Owner owner_;
  std::vector<std::string>& log_;
};

// Returns true for every request and keeps a call list that the session tests compare word for
// word.
class RecordingSession : public SessionService {
 public:
  explicit RecordingSession(const testing::FakeMediaDevice& media) : media_(media) {}
  bool PowerOff() override { return Record("poweroff"); }
  bool Reboot() override { return Record("reboot"); }
  bool LogOff() override { return Record("logoff"); }
  bool StartScreenSaver() override { return Record("screensaver"); }
  std::vector<std::string> calls;

 private:
  // Notes whether the background sound was already closed when the request came.
  bool Record(const std::string& what) {
    // The suffix appears only while the fake media device is still open, so an expected plain name
    // proves the sound was closed before the request.
    calls.push_back(what + (media_.open ? " (sound open)" : ""));
    return true;
  }
  const testing::FakeMediaDevice& media_;
};

class DispatchTest : public testing::StartedShell {
 protected:
  void SetUp() override {
    // Three desktop buttons whose last field is the word, written in lower case, upper case and
    // upper case; the clk field is the click sound that WriteWave below places in the default
    // theme.
    Start(
        "button1=0,100,80,20,b,bl,hov,clk,1,explorershow\nbutton2=0,130,80,20,b,bl,hov,clk,1,DATABASESHOW\n"
        "button3=0,160,80,20,b,bl,hov,clk,1,ACTIONEXIT\n");
    WriteWave("Themes/Default/clk.wav");
    const std::pair<const char*, Owner> panels[] = {{"EXPLORER", Owner::Explorer}, {"DATABASE", Owner::Database}};
    for (const auto& [name, owner] : panels) {
      // this-> is needed because the local array named panels hides the member of the same name
      // inside this loop.
      this->panels.push_back(std::make_unique<RecordingPanel>(shell, form->Area(), form->Commands(), name, owner, log));
      form->Commands().AddPanel(*this->panels.back());
    }
  }
  // Runs a word directly, with no button behind it, so no click sound plays and no security flag
  // is checked.
  void Run(const QString& word) { RunCommand(form->Commands(), word); }

  std::vector<std::string> log;
  std::vector<std::unique_ptr<RecordingPanel>> panels;
};

TEST(CommandTable, EveryWordHasExactlyOneOwnerDeclaringIt) {
  std::map<QByteArray, std::vector<Owner>> owners;
  for (const Command& command : ShellCommandTable().Commands()) owners[command.word].push_back(command.owner);
  // The table holds 163 distinct words, so adding or removing a word means changing this count.
  EXPECT_EQ(owners.size(), 163u);
  for (const auto& [word, declaredBy] : owners) {
    EXPECT_EQ(declaredBy.size(), 1u) << word.toStdString();
    // Stored words must be upper case, because lookups fold the word to upper case before
    // comparing.
    EXPECT_EQ(word, word.toUpper()) << "compared upper-cased";
  }
  const std::pair<const char*, Owner> samples[] = {
      {"ACTIONEXIT", Owner::Shell},           {"WAVEBOXOK", Owner::Dialogs},        {"CPLODBC", Owner::Engineering},
      {"EXPLORERDRIVE26", Owner::Explorer},   {"PADDCALSEP", Owner::Organizer},     {"BROWSERSCREEN", Owner::Browser},
      {"DATABASECATEGORY8", Owner::Database}, {"SECURITYCHANGEC", Owner::Security}, {"FAVORITENEW", Owner::Browser}};
  for (const auto& [word, owner] : samples) {
    const Command* found = ShellCommandTable().Find(word);
    ASSERT_NE(found, nullptr) << word;
    EXPECT_EQ(found->owner, owner) << word;
  }
  EXPECT_EQ(ShellCommandTable().Find(""), nullptr);
  EXPECT_EQ(ShellCommandTable().Find("NOSUCHWORD"), nullptr);
  // Lookup ignores case, so a mixed-case word finds the same entry as its upper-case form.
  EXPECT_EQ(ShellCommandTable().Find("explorerDrive01"), ShellCommandTable().Find("EXPLORERDRIVE01"));
}

// NOSUCHWORDUP ends in UP but is still refused, so the suffix alone does not make a word a step.
TEST(CommandTable, OnlyTimeAndDateStepsRepeat) {
  for (const char* word : {"PADDAGENDABEGINHOURUP", "paddagendayeardown", "PADDAGENDADAYUP"})
    EXPECT_TRUE(ShellCommandTable().StepsAValue(word)) << word;
  for (const char* word : {"PADDAGENDASAVE", "EXPLORERSHOW", "NOSUCHWORDUP", ""})
    EXPECT_FALSE(ShellCommandTable().StepsAValue(word)) << word;
}

TEST_F(DispatchTest, ShowsPanelsOnceAndHidesTheOneShownFirst) {
  ClickButton(form->Commands(), shell.DesktopButtons, 0);  // "explorershow" in lower case
  EXPECT_EQ(ShownPanelName(), "EXPLORER");
  EXPECT_TRUE(form->Area().panelBackground->isVisible());
  EXPECT_EQ(form->Area().panelBackground->pos(), QPoint(100, 50));

  // The log still holds one entry after this, so a show word for the panel already shown does not
  // reach that panel again.
  Run("EXPLORERSHOW");  // shown already: no reload, no slide
  EXPECT_EQ(log, (std::vector<std::string>{"EXPLORERSHOW"}));

  (*form->Area().panelButtons)[0]->show();
  Run("DatabaseShow");
  // DATABASESHOW has no "over EXPLORER" suffix, so the explorer was no longer shown when the
  // database panel got the word.
  EXPECT_EQ(log, (std::vector<std::string>{"EXPLORERSHOW", "DATABASESHOW"}));  // the explorer was hidden before
  // The panel button made visible above is hidden again when one panel gives way to another.
  EXPECT_FALSE((*form->Area().panelButtons)[0]->isVisibleTo(form->Area().panelBackground));
  EXPECT_EQ(ShownPanelName(), "DATABASE");
  EXPECT_EQ(form->Area().panelBackground->pos(), QPoint(100, 50));

  Run("DATABASEHIDE");
  EXPECT_EQ(ShownPanelName(), "");
  EXPECT_FALSE(form->Area().panelBackground->isVisible());
  // Hiding the last panel leaves none shown and moves the background past the window's right edge.
  EXPECT_GE(form->Area().panelBackground->x(), form->width());
}

TEST_F(DispatchTest, WordsOfPanelsThatCannotShowChangeNothing) {
  Run("EXPLORERSHOW");
  (*form->Area().panelButtons)[0]->show();
  // With no owner registered, browser words must leave the shown panel, its buttons and the log
  // exactly as they were.
  form->Commands().SetOwner(Owner::Browser, nullptr);  // as in a program built without the browser
  for (const char* word : {"BROWSERSHOW", "BROWSERHOME"}) Run(word);
  EXPECT_EQ(ShownPanelName(), "EXPLORER");
  EXPECT_TRUE((*form->Area().panelButtons)[0]->isVisibleTo(form->Area().panelBackground));
  EXPECT_TRUE(form->Area().panelBackground->isVisible());
  EXPECT_EQ(log, (std::vector<std::string>{"EXPLORERSHOW"}));
}

// Every owner named in the table must have a registered handler, and each of the six panel owners
// must have a panel and at least one word that shows it.
TEST_F(DispatchTest, EveryOwnerOfTheTableIsRegisteredAndEveryPanelCanBeShown) {
  for (const Command& command : ShellCommandTable().Commands())
    EXPECT_NE(form->Commands().OwnerOf(command.owner), nullptr) << command.word.toStdString();
  for (Owner owner :
       {Owner::Organizer, Owner::Security, Owner::Database, Owner::Explorer, Owner::Engineering, Owner::Browser}) {
    Panel* panel = form->PanelOf(owner);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(std::ranges::any_of(ShellCommandTable().Commands(), [owner](const Command& command) {
      return command.owner == owner && command.role == WordRole::ShowsPanel;
    })) << panel->Name().toStdString();
  }
}

TEST_F(DispatchTest, ClickPlaysItsSoundThenRunsItsWord) {
  Run("EXPLORERSHOW");
  ClickButton(form->Commands(), shell.DesktopButtons, 1);
  // The empty play call silences whatever was playing before the click sound starts; the word runs
  // only after both calls.
  EXPECT_EQ(sound.calls,
            (std::vector<std::string>{"play::1", "play:" + dir.Path("Themes/Default/clk.wav").toStdString() + ":1"}));
  EXPECT_EQ(ShownPanelName(), "DATABASE");
}

TEST_F(DispatchTest, SecuredButtonIsRefusedWithoutSoundOrWord) {
  // With the security flag set, the click is refused before any sound plays or any word runs.
  shell.DesktopButtons.SecFlag[1] = "1";
  ClickButton(form->Commands(), shell.DesktopButtons, 1);
  EXPECT_TRUE(sound.calls.empty());
  EXPECT_TRUE(log.empty());
}

TEST_F(DispatchTest, InputsAndListsRunTheirFields) {
  ButtonTable inputs(25);
  inputs.count = 2;
  inputs.Descriptor[0] = "0,0,10,10,Sans,10,000000000,255255255,clk,0,DATABASESHOW";
  // The sound field is empty and the descriptor ends before any word field, so entering here runs
  // nothing.
  inputs.Descriptor[1] = "0,0,10,10,Sans,10,000000000,255255255,,0";  // no word at all
  EnterInInput(form->Commands(), inputs, 1);
  EXPECT_TRUE(log.empty());
  EnterInInput(form->Commands(), inputs, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"DATABASESHOW"}));
  EXPECT_EQ(sound.calls.back(), "play:" + dir.Path("Themes/Default/clk.wav").toStdString() + ":0");

  ButtonTable lists(25);
  lists.count = 1;
  // A list descriptor has no sound field, so the only sound call is the one that silences
  // playback.
  lists.Descriptor[0] = "0,0,10,10,Sans,10,000000000,255255255,EXPLORERSHOW";
  sound.calls.clear();
  ClickList(form->Commands(), lists, 0);
  EXPECT_EQ(sound.calls, (std::vector<std::string>{"play::1"}));  // silences what was playing
  EXPECT_EQ(ShownPanelName(), "EXPLORER");
}

TEST_F(DispatchTest, SessionRequestsComeAfterTheBackgroundSoundIsClosed) {
  RecordingSession session(media);
  shell.services.session = &session;
  const struct {
    const char* word;
    const char* request;
  } cases[] = {{"ACTIONSHUTDOWN", "poweroff"}, {"actionreboot", "reboot"}, {"ACTIONRELOGON", "logoff"}};
  // Lower-case actionreboot is included so that the session words are also checked without regard
  // to case.
  for (const auto& c : cases) {
    media.open = true;
    media.calls.clear();
    session.calls.clear();
    Run(c.word);
    // A single close followed by a request without the "(sound open)" suffix shows the sound was
    // closed first.
    EXPECT_EQ(media.calls, (std::vector<std::string>{"close"})) << c.word;
    EXPECT_EQ(session.calls, (std::vector<std::string>{c.request})) << c.word;
    EXPECT_TRUE(form->isVisible());  // the shell goes on until the session ends it
  }
  media.calls.clear();
  session.calls.clear();
  Run("LOCKTERMINAL");
  EXPECT_EQ(session.calls, (std::vector<std::string>{"screensaver"}));
  // Locking the terminal leaves the background sound alone and only asks the session for its
  // screen saver.
  EXPECT_TRUE(media.calls.empty());
}

TEST_F(DispatchTest, ExitClosesTheBackgroundSound) {
  media.open = true;
  Run("ACTIONEXIT");
  EXPECT_EQ(media.calls, (std::vector<std::string>{"close"}));
  // The program is asked to end once, with exit code 0.
  EXPECT_EQ(program.ends, std::vector<int>{0});
}

// As the login session, EXIT ends every program still open: it asks first, and No goes on.
TEST_F(DispatchTest, ExitAsTheLoginSessionAsksFirst) {
  testing::FakeSessionService session;
  session.endsSession = true;
  shell.services.session = &session;
  // The first question is answered No and the second Yes; the first EXIT must therefore leave the
  // program running.
  dialogs.yesNoAnswers = {false, true};
  Run("ACTIONEXIT");
  EXPECT_TRUE(program.ends.empty());
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, "End the session? Programs still open are closed.");
  Run("ACTIONEXIT");
  EXPECT_EQ(program.ends, std::vector<int>{0});
}

class CountingLock : public ScreenLock {
 public:
  // Counts how often the shell falls back to locking the screen by itself.
  void Lock() override { ++locks; }
  int locks = 0;
};

TEST_F(DispatchTest, LockTerminalLocksByItselfOnlyWhereNoScreenSaverAnswers) {
  testing::FakeSessionService session;
  shell.services.session = &session;
  CountingLock lock;
  form->Commands().SetScreenLock(&lock);
  Run("LOCKTERMINAL");
  // The fake session takes the screen saver request by default, so the shell does not lock by
  // itself.
  EXPECT_EQ(lock.locks, 0);
  session.taken = false;
  Run("LOCKTERMINAL");
  // Once the session refuses the request, the shell locks once on its own, and the request is
  // still made each time.
  EXPECT_EQ(lock.locks, 1);
  EXPECT_EQ(session.calls, (std::vector<std::string>{"screensaver", "screensaver"}));
}

TEST_F(DispatchTest, UnknownAndEmptyWordsDoNothing) {
  // The word with one extra letter and the word with a leading space both fail to match, so lookup
  // neither trims nor matches prefixes.
  for (const char* word : {"", "NOSUCHWORD", "EXPLORERSHOWX", " EXPLORERSHOW"}) Run(word);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(media.calls.empty());
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace orvax
