// A writer killed at any moment leaves the old file or the new one, never a broken one.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <csignal>
#include <thread>

#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "support/FakeDialogs.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

TEST(IniCrash, KilledWriterNeverLeavesABrokenFile) {
  testing::TempDir dir;
  std::string fixture = "; untouched\n[OTHER]\n";
  for (int i = 0; i < 200; ++i) fixture += "key" + std::to_string(i) + "=value" + std::to_string(i) + "\n";
  fixture += "[TARGET]\ncounter=v0:" + std::string(4000, 'x') + "\n[TAIL]\nlast=1\n";
  dir.Write("data.ini", fixture);

  testing::FakeDialogs dialogs;
  const QRegularExpression expected("^v(\\d+):x{4000}$");
  long lastSeen = 0;
  for (int round = 0; round < 40; ++round) {
    QProcess writer;
    writer.start(ORVAX_INI_WRITER, {dir.Path("data.ini"), "TARGET", "counter"});
    ASSERT_TRUE(writer.waitForReadyRead(10000));
    // Let it write for a varying while, then kill it mid-flight.
    std::this_thread::sleep_for(std::chrono::milliseconds(2 + (round * 7) % 25));
    ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
    writer.waitForFinished();

    Shell reader{{.dialogs = dialogs}};  // a fresh store: nothing cached from the last round
    const std::optional<QString> counter = ReadIni(reader, "TARGET", "counter", dir.Path("data.ini"));
    ASSERT_TRUE(counter) << "round " << round;
    const auto match = expected.match(*counter);
    ASSERT_TRUE(match.hasMatch()) << "round " << round << ": " << counter->left(40).toStdString();
    EXPECT_EQ(ReadIni(reader, "OTHER", "key199", dir.Path("data.ini")), "value199");
    ASSERT_TRUE(ReadIni(reader, "TAIL", "last", dir.Path("data.ini")));
    lastSeen = match.captured(1).toLong();
  }
  EXPECT_GT(lastSeen, 0);
  EXPECT_TRUE(dialogs.messages.empty());
  // Killed writers may leave their unfinished temporary files behind, but never a second data file.
  EXPECT_EQ(QDir(dir.Path("")).entryList({"*.ini"}, QDir::Files), QStringList({"data.ini"}));
}

}  // namespace
}  // namespace orvax
