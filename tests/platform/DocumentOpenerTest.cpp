// GIO names a struct member `signals`, which Qt defines as a keyword.
#undef signals
#include <glib.h>
// Put back right after glib.h, so the Qt headers included below still see `signals` as the keyword
// they expect.
#define signals Q_SIGNALS
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "platform/DesktopLauncher.h"
#include "platform/DocumentOpener.h"
#include "plugins/gio/GioDesktop.h"
#include "support/Permissions.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

using testing::ScopedEnv;
using testing::TempDir;

// The mode is set only after the bytes are written, so even mode 0, which forbids reading and
// writing, still leaves a file with content.
void WriteWithMode(const TempDir& dir, const QString& name, const std::string& bytes, mode_t mode) {
  dir.Write(name, bytes);
  ::chmod(dir.Local(name).c_str(), mode);
}

// Each case names a file in a temp tree and the code and kind PlanOpening must give for it; the
// kind is judged by content and mode, never by the name alone.
TEST(PlanOpening, TellsProgramsLaunchersAndDocumentsByTheirContent) {
  TempDir dir;
  // The sub folder sits under XDG_DATA_HOME's applications folder, so a launcher there counts as
  // installed.
  QDir().mkpath(dir.Path("data/applications/sub"));
  ScopedEnv data("XDG_DATA_HOME", dir.Local("data"));
  // Points the system data folders at a folder never created here, so only this tree's
  // applications count as installed.
  ScopedEnv system("XDG_DATA_DIRS", dir.Local("system"));
  // The first bytes are the ELF magic, so the content alone marks this as a program.
  WriteWithMode(dir, "elf",
                std::string("\x7f"
                            "ELF\x02\x01",
                            6),
                0755);
  WriteWithMode(dir, "script", "#!/bin/sh\n", 0755);
  WriteWithMode(dir, "script-no-x", "#!/bin/sh\n", 0644);
  WriteWithMode(dir, "notes.txt", "plain text\n", 0755);
  const std::string entry = "[Desktop Entry]\nType=Application\nName=App\nExec=app\n";
  WriteWithMode(dir, "app.desktop", entry, 0644);
  WriteWithMode(dir, "trusted.desktop", entry, 0755);
  WriteWithMode(dir, "data/applications/sub/installed.desktop", entry, 0644);
  // Reaches the installed launcher through a link outside the applications folder; the case below
  // still expects a Launcher.
  QFile::link(dir.Path("data/applications/sub"), dir.Path("apps"));
  // Executable but empty, so no content makes it a program; it is expected to be a Document.
  WriteWithMode(dir, "empty", "", 0755);
  // A link whose target does not exist answers FileMissing, like a file that was never there.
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
      // A launcher runs only when it is executable or installed among the applications.
      {"app.desktop", OpenCode::Done, DocumentKind::Document},
      {"trusted.desktop", OpenCode::Done, DocumentKind::Launcher},
      {"data/applications/sub/installed.desktop", OpenCode::Done, DocumentKind::Launcher},
      {"apps/installed.desktop", OpenCode::Done, DocumentKind::Launcher},
      {"empty", OpenCode::Done, DocumentKind::Document},
      {"folder", OpenCode::Done, DocumentKind::Document},
      {"missing.txt", OpenCode::FileMissing, DocumentKind::Document},
      {"broken", OpenCode::FileMissing, DocumentKind::Document},
      {"no-such-folder/a.txt", OpenCode::FolderMissing, DocumentKind::Document},
  };
  // The kind is compared only when the plan is Done, since the cases give no meaningful kind for
  // the failing codes.
  for (const auto& c : cases) {
    const OpenPlan plan = PlanOpening(dir.Path(c.name));
    EXPECT_EQ(plan.code, c.code) << c.name;
    if (c.code == OpenCode::Done) {
      EXPECT_EQ(plan.kind, c.kind) << c.name;
    }
  }
}

TEST(ReadLauncherLook, TakesTheNameInTheUsersLanguageAndTheIcon) {
  TempDir dir;
  // The Name in the action section comes before the entry and must not be taken; only the [Desktop
  // Entry] group counts.
  dir.Write("hello.desktop",
            "[Desktop Action x]\nName=Not this\n[Desktop Entry]\nType=Application\nName=Hello\n"
            "Name[de]=Hallo\nName[de_AT]=Servus\nName[fr]=Bonjour\nIcon=utilities-terminal\nExec=hello\n");
  dir.Write("nameless.desktop", "[Desktop Entry]\nType=Application\nExec=x\n");
  // The 100 KiB of padding after the Name makes ReadLauncherLook give nothing, as the check below
  // expects.
  dir.Write("huge.desktop", "[Desktop Entry]\nName=Huge\n" + std::string(100 * 1024, '#') + "\n");
  const struct {
    const char* language;
    const char* name;
  } languages[] = {{"de_AT", "Servus"}, {"de_CH", "Hallo"}, {"fr_FR.UTF-8", "Bonjour"}, {"C", "Hello"}};
  for (const auto& l : languages) {
    ScopedEnv language("LANGUAGE", l.language);
    const std::optional<LauncherLook> look = ReadLauncherLook(dir.Path("hello.desktop"));
    ASSERT_TRUE(look) << l.language;
    EXPECT_EQ(look->name, l.name) << l.language;
    EXPECT_EQ(look->icon, "utilities-terminal");
  }
  // A launcher without a Name, an oversized one and a missing file all give no look.
  EXPECT_FALSE(ReadLauncherLook(dir.Path("nameless.desktop")));
  EXPECT_FALSE(ReadLauncherLook(dir.Path("huge.desktop")));
  EXPECT_FALSE(ReadLauncherLook(dir.Path("gone.desktop")));
}

TEST(PlanOpening, PermissionUnreadableFileAnswersNoPermission) {
  // Skipped where mode bits would not stop this process from reading the file.
  ORVAX_SKIP_UNLESS_PERMISSIONS_HOLD();
  TempDir dir;
  WriteWithMode(dir, "locked.txt", "secret", 0);
  EXPECT_EQ(PlanOpening(dir.Path("locked.txt")).code, OpenCode::NoPermission);
}

// Waits up to five seconds for a file that a detached process writes.
std::string AwaitFile(const TempDir& dir, const QString& name) {
  // Polls every 20 ms; the extra 50 ms after the file appears leaves the writer time to finish its
  // line.
  QElapsedTimer clock;
  clock.start();
  while (!dir.Exists(name) && clock.elapsed() < 5000) QThread::msleep(20);
  QThread::msleep(50);
  return dir.Read(name);
}

// The desktop's associations, made from nothing: one viewer for plain text, no program for
// anything else. GLib reads these folders once per process, so this must be its first look.
class DesktopOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(dir.Path("data/applications"));
    QDir().mkpath(dir.Path("config"));
    // The viewer writes the arguments it was started with into viewer.log, which shows what the
    // opener passed.
    WriteWithMode(dir, "viewer", "#!/bin/sh\necho \"$@\" > '" + dir.Local("viewer.log") + "'\n", 0755);
    dir.Write("data/applications/viewer.desktop", "[Desktop Entry]\nType=Application\nName=Viewer\nExec=\"" +
                                                      dir.Local("viewer") + "\" %f\nMimeType=text/plain;\n");
    // Makes viewer.desktop the default for text/plain, so any other type has no program.
    dir.Write("config/mimeapps.list", "[Default Applications]\ntext/plain=viewer.desktop\n");
    // GLib caches the user data folder; if it already holds another path, the files written above
    // would be ignored.
    if (QString::fromLocal8Bit(g_get_user_data_dir()) != dir.Path("data"))
      GTEST_SKIP() << "GLib read the data folder earlier in this process";
  }
  // The members are built in order: dir first, then the variables that point into it, and
  // GioDesktop last, after they are set.
  TempDir dir;
  ScopedEnv data{"XDG_DATA_HOME", dir.Local("data")};
  ScopedEnv system{"XDG_DATA_DIRS", dir.Local("system")};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.Local("config")};
  ScopedEnv configDirs{"XDG_CONFIG_DIRS", dir.Local("system")};
  GioDesktop gio;
};

TEST_F(DesktopOpenerTest, ProgramsStartInRootWithoutArgumentsAndDocumentsGoToTheirProgram) {
  // The script records its argument count and working folder, so "0 /" means no arguments and the
  // root as current folder.
  WriteWithMode(dir, "prog", "#!/bin/sh\necho \"$# $(pwd)\" > '" + dir.Local("prog.log") + "'\n", 0755);
  // The space in the name checks that the path reaches the viewer as one argument, whole.
  dir.Write("my notes.txt", "text");
  DesktopOpener opener(gio);

  EXPECT_EQ(opener.Open(dir.Path("prog")), OpenCode::Done);
  EXPECT_EQ(AwaitFile(dir, "prog.log"), "0 /\n");
  EXPECT_EQ(opener.Open(dir.Path("my notes.txt")), OpenCode::Done);
  EXPECT_EQ(AwaitFile(dir, "viewer.log"), dir.Local("my notes.txt") + "\n");
}

TEST_F(DesktopOpenerTest, ADocumentNoProgramOpensOrAVanishedFileStartsNothing) {
  // Bytes with no association to any program, since only text/plain has a viewer.
  dir.Write("data.bin", std::string("\0\1\2\3", 4));
  EXPECT_EQ(DesktopOpener(gio).Open(dir.Path("data.bin")), OpenCode::NoOpener);
  EXPECT_EQ(DesktopOpener(gio).Open(dir.Path("gone.txt")), OpenCode::FileMissing);
  // Neither failing open may start the viewer.
  EXPECT_FALSE(dir.Exists("viewer.log"));
}

}  // namespace
}  // namespace orvax
