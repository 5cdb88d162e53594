// Clicks become command words; RunCommand carries them out and switches panels.

#include <gtest/gtest.h>

#include <QSet>

#include "commands/CommandTable.h"
#include "commands/Dispatcher.h"
#include "commands/Panel.h"
#include "commands/ProgramArea.h"
#include "dialogs/DialogCommands.h"
#include "platform/SessionService.h"
#include "support/StartedShell.h"

namespace orvax {
namespace {

// A panel that records its words and shows and hides itself as every panel does; it takes every
// word its owner has in the command table.
class RecordingPanel : public Panel {
 public:
  RecordingPanel(Shell& shell, ProgramArea& area, Dispatcher& commands, const char* name, Owner owner,
                 std::vector<std::string>& log)
      : Panel(shell, area, commands), name_(name), owner_(owner), log_(log) {
    std::vector<Word> words;
    for (const Command& command : CommandTable()) {
      if (command.owner == owner) words.push_back({command.word, [this](const Command& c) { Record(c); }});
    }
    SetWords(std::move(words));
  }
  QString Name() const override { return name_; }
  Owner Id() const override { return owner_; }

 private:
  bool LayOut() override { return true; }
  void Record(const Command& command) {
    const Panel* shown = commands_.ShownPanel();
    log_.push_back(std::string(command.word) + (shown ? " over " + shown->Name().toStdString() : ""));
    if (command.op == Op::ShowPanel) Show();
    if (command.op == Op::HidePanel) Hide();
  }
  QString name_;
  Owner owner_;
  std::vector<std::string>& log_;
};

class RecordingSession : public SessionService {
 public:
  explicit RecordingSession(const testing::FakeMediaDevice& media) : media_(media) {}
  bool PowerOff() override { return Record("poweroff"); }
  bool Reboot() override { return Record("reboot"); }
  bool LogOff() override { return Record("logoff"); }
  void StartScreenSaver() override { Record("screensaver"); }
  std::vector<std::string> calls;

 private:
  // Notes whether the background sound was already closed when the request came.
  bool Record(const std::string& what) {
    calls.push_back(what + (media_.open ? " (sound open)" : ""));
    return true;
  }
  const testing::FakeMediaDevice& media_;
};

class DispatchTest : public testing::StartedShell {
 protected:
  void SetUp() override {
    Start(
        "button1=0,100,80,20,b,bl,hov,clk,1,explorershow\nbutton2=0,130,80,20,b,bl,hov,clk,1,DATABASESHOW\n"
        "button3=0,160,80,20,b,bl,hov,clk,1,ACTIONEXIT\n");
    WriteWave("Themes/Default/clk.wav");
    const std::pair<const char*, Owner> panels[] = {{"EXPLORER", Owner::Explorer}, {"DATABASE", Owner::Database}};
    for (const auto& [name, owner] : panels) {
      this->panels.push_back(std::make_unique<RecordingPanel>(shell, form->Area(), form->Commands(), name, owner, log));
      form->Commands().AddPanel(*this->panels.back());
    }
  }
  void Run(const QString& word) { RunCommand(form->Commands(), word); }

  std::vector<std::string> log;
  std::vector<std::unique_ptr<RecordingPanel>> panels;
};

TEST_F(DispatchTest, TableHoldsEveryWordOnceWithItsCode) {
  const std::vector<Command>& table = CommandTable();
  QSet<QString> words;
  for (const Command& c : table) words.insert(c.word);
  EXPECT_EQ(table.size(), 163u);
  EXPECT_EQ(words.size(), 163);
  const struct {
    const char* word;
    Owner owner;
    int code;
  } codes[] = {{"CPLODBC", Owner::Engineering, 0},        {"CPLNEWHARDWARE", Owner::Engineering, 1},
               {"CPLTELEPHONE", Owner::Engineering, 19},  {"EXPLORERDRIVE03", Owner::Explorer, 'C'},
               {"PADDCALSEP", Owner::Organizer, 9},       {"BROWSERSCREEN", Owner::Browser, 11},
               {"DATABASECATEGORY8", Owner::Database, 7}, {"SECURITYCHANGEC", Owner::Security, 2}};
  for (const auto& c : codes) {
    const Command* found = FindCommand(c.word);
    ASSERT_NE(found, nullptr) << c.word;
    EXPECT_EQ(found->owner, c.owner) << c.word;
    EXPECT_EQ(found->code, c.code) << c.word;
  }
  EXPECT_EQ(FindCommand(""), nullptr);
  EXPECT_EQ(FindCommand("NOSUCHWORD"), nullptr);
}

TEST_F(DispatchTest, ShowsPanelsOnceAndHidesTheOneShownFirst) {
  ClickButton(form->Commands(), shell.DesktopButtons, 0);  // "explorershow" in lower case
  EXPECT_EQ(ShownPanelName(), "EXPLORER");
  EXPECT_TRUE(form->Area().panelBackground->isVisible());
  EXPECT_EQ(form->Area().panelBackground->pos(), QPoint(100, 50));

  Run("EXPLORERSHOW");  // shown already: no reload, no slide
  EXPECT_EQ(log, (std::vector<std::string>{"EXPLORERSHOW"}));

  (*form->Area().panelButtons)[0]->show();
  Run("DatabaseShow");
  EXPECT_EQ(log, (std::vector<std::string>{"EXPLORERSHOW", "DATABASESHOW"}));  // the explorer was hidden before
  EXPECT_FALSE((*form->Area().panelButtons)[0]->isVisibleTo(form->Area().panelBackground));
  EXPECT_EQ(ShownPanelName(), "DATABASE");
  EXPECT_EQ(form->Area().panelBackground->pos(), QPoint(100, 50));

  Run("DATABASEHIDE");
  EXPECT_EQ(ShownPanelName(), "");
  EXPECT_FALSE(form->Area().panelBackground->isVisible());
  EXPECT_GE(form->Area().panelBackground->x(), form->width());
}

TEST_F(DispatchTest, WordsOfPanelsThatCannotShowChangeNothing) {
  Run("EXPLORERSHOW");
  (*form->Area().panelButtons)[0]->show();
  form->Commands().SetOwner(Owner::Browser, nullptr);  // as in a program built without the browser
  for (const char* word : {"BROWSERSHOW", "BROWSERHOME"}) Run(word);
  EXPECT_EQ(ShownPanelName(), "EXPLORER");
  EXPECT_TRUE((*form->Area().panelButtons)[0]->isVisibleTo(form->Area().panelBackground));
  EXPECT_TRUE(form->Area().panelBackground->isVisible());
  EXPECT_EQ(log, (std::vector<std::string>{"EXPLORERSHOW"}));
}

TEST_F(DispatchTest, EveryWordOfARegisteredPanelIsInItsTable) {
  for (Owner owner :
       {Owner::Organizer, Owner::Security, Owner::Database, Owner::Explorer, Owner::Engineering, Owner::Browser}) {
    Panel* panel = form->PanelOf(owner);
    ASSERT_NE(panel, nullptr);
    QSet<QString> taken;
    for (const Panel::Word& word : panel->Words()) taken.insert(word.word);
    for (const Command& command : CommandTable()) {
      if (command.owner != owner) continue;
      EXPECT_TRUE(taken.contains(command.word)) << command.word;
    }
    for (const QString& word : taken) {
      const Command* command = FindCommand(word);
      ASSERT_NE(command, nullptr) << word.toStdString();
      EXPECT_EQ(command->owner, owner) << word.toStdString();
    }
  }
}

TEST_F(DispatchTest, ClickPlaysItsSoundThenRunsItsWord) {
  Run("EXPLORERSHOW");
  ClickButton(form->Commands(), shell.DesktopButtons, 1);
  EXPECT_EQ(sound.calls,
            (std::vector<std::string>{"play::1", "play:" + dir.Path("Themes/Default/clk.wav").toStdString() + ":1"}));
  EXPECT_EQ(ShownPanelName(), "DATABASE");
}

TEST_F(DispatchTest, SecuredButtonIsRefusedWithoutSoundOrWord) {
  shell.DesktopButtons.SecFlag[1] = "1";
  ClickButton(form->Commands(), shell.DesktopButtons, 1);
  EXPECT_TRUE(sound.calls.empty());
  EXPECT_TRUE(log.empty());
}

TEST_F(DispatchTest, InputsAndListsRunTheirFields) {
  ButtonTable inputs(25);
  inputs.count = 2;
  inputs.Descriptor[0] = "0,0,10,10,Sans,10,000000000,255255255,clk,0,DATABASESHOW";
  inputs.Descriptor[1] = "0,0,10,10,Sans,10,000000000,255255255,,0";  // no word at all
  EnterInInput(form->Commands(), inputs, 1);
  EXPECT_TRUE(log.empty());
  EnterInInput(form->Commands(), inputs, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"DATABASESHOW"}));
  EXPECT_EQ(sound.calls.back(), "play:" + dir.Path("Themes/Default/clk.wav").toStdString() + ":0");

  ButtonTable lists(25);
  lists.count = 1;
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
  for (const auto& c : cases) {
    media.open = true;
    media.calls.clear();
    session.calls.clear();
    Run(c.word);
    EXPECT_EQ(media.calls, (std::vector<std::string>{"close"})) << c.word;
    EXPECT_EQ(session.calls, (std::vector<std::string>{c.request})) << c.word;
    EXPECT_TRUE(form->isVisible());  // the shell goes on until the session ends it
  }
  media.calls.clear();
  session.calls.clear();
  Run("LOCKTERMINAL");
  EXPECT_EQ(session.calls, (std::vector<std::string>{"screensaver"}));
  EXPECT_TRUE(media.calls.empty());
}

TEST_F(DispatchTest, ExitClosesTheBackgroundSound) {
  media.open = true;
  Run("ACTIONEXIT");
  EXPECT_EQ(media.calls, (std::vector<std::string>{"close"}));
  EXPECT_EQ(program.ends, std::vector<int>{0});
}

TEST_F(DispatchTest, UnknownAndEmptyWordsDoNothing) {
  for (const char* word : {"", "NOSUCHWORD", "EXPLORERSHOWX", " EXPLORERSHOW"}) Run(word);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(media.calls.empty());
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace orvax
