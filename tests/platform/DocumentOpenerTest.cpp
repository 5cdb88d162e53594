#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "platform/DocumentOpener.h"
#include "support/Permissions.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

using testing::ScopedEnv;
using testing::TempDir;

void WriteWithMode(const TempDir& dir, const QString& name, const std::string& bytes, mode_t mode) {
  dir.Write(name, bytes);
  ::chmod(dir.Local(name).c_str(), mode);
}

TEST(PlanOpening, TellsProgramsLaunchersAndDocumentsByTheirContent) {
  TempDir dir;
  WriteWithMode(dir, "elf",
                std::string("\x7f"
                            "ELF\x02\x01",
                            6),
                0755);
  WriteWithMode(dir, "script", "#!/bin/sh\n", 0755);
  WriteWithMode(dir, "script-no-x", "#!/bin/sh\n", 0644);
  WriteWithMode(dir, "notes.txt", "plain text\n", 0755);
  WriteWithMode(dir, "app.desktop", "[Desktop Entry]\n", 0644);
  WriteWithMode(dir, "empty", "", 0755);
  QFile::link(dir.Path("nowhere"), dir.Path("broken"));
  QDir().mkdir(dir.Path("folder"));
  const struct {
    const char* name;
    int code;
    DocumentKind kind;
  } cases[] = {
      {"elf", OpenCode::Done, DocumentKind::Program},
      {"script", OpenCode::Done, DocumentKind::Program},
      {"script-no-x", OpenCode::Done, DocumentKind::Document},
      {"notes.txt", OpenCode::Done, DocumentKind::Document},  // an execute bit makes no program of text
      {"app.desktop", OpenCode::Done, DocumentKind::Launcher},
      {"empty", OpenCode::Done, DocumentKind::Document},
      {"folder", OpenCode::Done, DocumentKind::Document},
      {"missing.txt", OpenCode::FileMissing, DocumentKind::Document},
      {"broken", OpenCode::FileMissing, DocumentKind::Document},
      {"no-such-folder/a.txt", OpenCode::FolderMissing, DocumentKind::Document},
  };
  for (const auto& c : cases) {
    const OpenPlan plan = PlanOpening(dir.Path(c.name));
    EXPECT_EQ(plan.code, c.code) << c.name;
    if (c.code == OpenCode::Done) {
      EXPECT_EQ(plan.kind, c.kind) << c.name;
    }
  }
}

TEST(PlanOpening, PermissionUnreadableFileAnswersNoPermission) {
  ORVAX_SKIP_UNLESS_PERMISSIONS_HOLD();
  TempDir dir;
  WriteWithMode(dir, "locked.txt", "secret", 0);
  EXPECT_EQ(PlanOpening(dir.Path("locked.txt")).code, OpenCode::NoPermission);
}

// Waits up to five seconds for a file that a detached process writes.
std::string AwaitFile(const TempDir& dir, const QString& name) {
  QElapsedTimer clock;
  clock.start();
  while (!dir.Exists(name) && clock.elapsed() < 5000) QThread::msleep(20);
  QThread::msleep(50);
  return dir.Read(name);
}

TEST(DesktopOpener, ProgramsStartInRootWithoutArgumentsAndDocumentsGoToTheOpener) {
  TempDir dir;
  QDir().mkdir(dir.Path("bin"));
  WriteWithMode(dir, "bin/xdg-open", "#!/bin/sh\necho \"$@\" > '" + dir.Local("opener.log") + "'\n", 0755);
  WriteWithMode(dir, "prog", "#!/bin/sh\necho \"$# $(pwd)\" > '" + dir.Local("prog.log") + "'\n", 0755);
  dir.Write("my notes.txt", "text");
  ScopedEnv path("PATH", dir.Local("bin") + ":/usr/bin:/bin");
  DesktopOpener opener;

  EXPECT_EQ(opener.Open(dir.Path("prog")), OpenCode::Done);
  EXPECT_EQ(AwaitFile(dir, "prog.log"), "0 /\n");
  EXPECT_EQ(opener.Open(dir.Path("my notes.txt")), OpenCode::Done);
  EXPECT_EQ(AwaitFile(dir, "opener.log"), dir.Local("my notes.txt") + "\n");
}

TEST(DesktopOpener, AVanishedFileOrAMissingOpenerStartsNothing) {
  TempDir dir;
  dir.Write("doc.txt", "text");
  {
    ScopedEnv path("PATH", dir.Local("empty-path"));
    EXPECT_EQ(DesktopOpener().Open(dir.Path("doc.txt")), OpenCode::NoOpener);
  }
  EXPECT_EQ(DesktopOpener().Open(dir.Path("gone.txt")), OpenCode::FileMissing);
}

}  // namespace
}  // namespace orvax
