#pragma once
// A shell with recording fakes of every service and a scratch program directory.

#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "platform/ProgramControl.h"
#include "shell/Shell.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/FakeScreen.h"
#include "support/FakeSound.h"
#include "support/TempDir.h"

namespace orvax::testing {

// Notes the exit codes the program would have ended with.
class FakeProgram : public ProgramControl {
 public:
  void End(int code) override { ends.push_back(code); }
  std::vector<int> ends;
};

class ShellFixture : public ::testing::Test {
 protected:
  ShellFixture() { shell.ProgramDir = dir.Path("") + (dir.Path("").endsWith('/') ? "" : "/"); }

  // Writes an INI file of the program directory, creating its folders, as another program would:
  // the shell's next read looks at the file again.
  void WriteFile(const QString& name, const std::string& text) {
    QDir().mkpath(QFileInfo(dir.Path(name)).path());
    dir.Write(name, text);
    IniStore::LookAgain();
  }
  void WriteWave(const QString& name) { WriteFile(name, "RIFF....WAVEfmt "); }

  TempDir dir;
  FakeDialogs dialogs;
  FakeScreen screen;
  FakeSoundService sound;
  FakeMediaDevice media;
  FakeClock clock;
  FakeProgram program;
  Shell shell{{.dialogs = dialogs,
               .sound = &sound,
               .media = &media,
               .screen = &screen,
               .cursor = &screen,
               .clock = &clock,
               .program = &program}};
};

}  // namespace orvax::testing
