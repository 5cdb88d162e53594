// The orvax-ini command as scripts and theme authors use it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "support/FakeDialogs.h"
#include "support/Permissions.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

// Outcome of one orvax-ini run: its exit status and its full stdout and stderr text.
struct ToolRun {
  int exitCode;
  QString out;
  QString err;
};

// Runs the binary whose path the build supplies as ORVAX_INI_TOOL and waits at most 20 seconds; a
// hang fails the test, but whatever output was captured is still returned. Both streams are
// decoded as UTF-8.
ToolRun OrvaxIni(const QStringList& args) {
  QProcess p;
  p.start(ORVAX_INI_TOOL, args);
  EXPECT_TRUE(p.waitForFinished(20000));
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Section and key names match regardless of case: the value written under GENERAL/playSounds is
// read back through general/PLAYSOUNDS. A missing key exits with 1, which is kept apart from the
// error status 2.
TEST(OrvaxIniTool, SetThenGet) {
  testing::TempDir dir;
  const QString file = dir.Path("user.ini");
  EXPECT_EQ(OrvaxIni({"set", file, "GENERAL", "playSounds", "false"}).exitCode, 0);
  ToolRun got = OrvaxIni({"get", file, "general", "PLAYSOUNDS"});
  EXPECT_EQ(got.exitCode, 0);
  EXPECT_EQ(got.out, "false\n");
  EXPECT_EQ(OrvaxIni({"get", file, "GENERAL", "absent"}).exitCode, 1);
}

// Each character becomes its three-digit decimal code, so "AB" gives 065 and 066. Decoding reads
// groups of three digits, so 097 098 099 gives "abc".
TEST(OrvaxIniTool, EncodeAndDecode) {
  EXPECT_EQ(OrvaxIni({"encode", "AB"}).out, "065066\n");
  EXPECT_EQ(OrvaxIni({"decode", "097098099"}).out, "abc\n");
}

TEST(OrvaxIniTool, ErrorsGoToStderrWithExitCode2) {
  testing::TempDir dir;
  // The cases are: no arguments, a get on a missing file, the directory itself given as the file,
  // a set without a value, an unknown command, and a set into a folder that does not exist.
  const QStringList bad[] = {{},
                             {"get", dir.Path("missing.ini"), "A", "k"},
                             {"get", dir.Path(""), "A", "k"},
                             {"set", dir.Path("x.ini"), "A"},
                             {"frobnicate"},
                             {"set", dir.Path("no/folder/x.ini"), "A", "k", "v"}};
  for (const QStringList& args : bad) {
    ToolRun r = OrvaxIni(args);
    EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_FALSE(r.err.isEmpty()) << args.join(' ').toStdString();
    EXPECT_TRUE(r.out.isEmpty());
  }
  // Help is not an error, so it exits 0 and prints the usage text on stdout.
  ToolRun help = OrvaxIni({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.contains("orvax-ini get FILE SECTION KEY"));
}

// One line on stderr, naming the file and the real cause; the file is left as it was.
void ExpectOneLineRefusal(const QStringList& args, const QString& cause) {
  const ToolRun r = OrvaxIni(args);
  // The text is cut to 200 characters because some cases pass a 40000-character value.
  const std::string call = args.join(' ').left(200).toStdString();
  EXPECT_EQ(r.exitCode, 2) << call;
  EXPECT_EQ(r.err.count(u'\n'), 1) << call << ": " << r.err.toStdString();
  // Any set failure is reported as "cannot write"; get and every other command are reported as
  // "cannot read".
  const QString verb = args[0] == "set" ? "write" : "read";
  EXPECT_TRUE(r.err.startsWith("orvax-ini: cannot " + verb + ' ' + args[1] + ": ")) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(cause)) << call << ": " << r.err.toStdString();
}

// Each case is a value that could be written but would not read back unchanged, so it must be
// refused.
TEST(OrvaxIniTool, RefusesWhatWouldNotReadBackInOneLineNamingTheCause) {
  testing::TempDir dir;
  dir.Write("f.ini", "[A]\nk=v\n");
  const QString file = dir.Path("f.ini");
  const struct {
    QStringList args;
    const char* cause;
  } cases[] = {
      {{"set", file, "A", "k", QString(40000, 'x')}, "a value longer than 31999 characters"},
      {{"set", file, "A", "key=name", "v"}, "a \"=\" in the key name"},
      {{"set", file, "A]", "k", "v"}, "a \"]\" in the section name"},
      {{"set", file, "A", "k", "\"quoted\""}, "would read back as \"quoted\""},
  };
  for (const auto& c : cases) ExpectOneLineRefusal(c.args, QLatin1String(c.cause));
  // The file must be unchanged after every refusal.
  EXPECT_EQ(dir.Read("f.ini"), "[A]\nk=v\n");
  // 31999 characters is the longest value accepted, and it reads back in full.
  EXPECT_EQ(OrvaxIni({"set", file, "A", "k", QString(31999, 'x')}).exitCode, 0);
  EXPECT_EQ(OrvaxIni({"get", file, "A", "k"}).out, QString(31999, 'x') + '\n');
}

TEST(OrvaxIniTool, RefusesAnythingButARegularFileWithoutWaiting) {
  testing::TempDir dir;
  // Opening a FIFO for reading blocks until a writer appears, and /dev/zero never ends. Both must
  // be refused before any read starts.
  ASSERT_EQ(mkfifo(dir.Local("pipe.ini").c_str(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", dir.Path("zero.ini")));
  for (const char* name : {"pipe.ini", "zero.ini"}) {
    ExpectOneLineRefusal({"set", dir.Path(name), "A", "k", "v"}, "not a regular file");
    ExpectOneLineRefusal({"get", dir.Path(name), "A", "k"}, "not a regular file");
  }
}

TEST(OrvaxIniTool, PermissionOfAReadOnlyFileIsOneLine) {
  ORVAX_SKIP_UNLESS_PERMISSIONS_HOLD();
  testing::TempDir dir;
  dir.Write("f.ini", "[A]\nk=v\n");
  // With only owner read permission left, set must fail and report the file as read-only.
  ASSERT_TRUE(QFile::setPermissions(dir.Path("f.ini"), QFile::ReadOwner));
  ExpectOneLineRefusal({"set", dir.Path("f.ini"), "A", "k", "w"}, "read-only");
}

TEST(OrvaxIniTool, AReadSeesAChangeMadeByAnotherProcess) {
  testing::TempDir dir;
  dir.Write("padd.ini", "[BOOK]\nID=1\n");
  testing::FakeDialogs dialogs;
  Shell shell{{.dialogs = dialogs}};
  // The first read happens inside this process, so the second read shows whether the shell picks
  // up the external write rather than repeating the old value 1.
  EXPECT_EQ(ReadIni(shell, "BOOK", "ID", dir.Path("padd.ini")), "1");
  ASSERT_EQ(OrvaxIni({"set", dir.Path("padd.ini"), "BOOK", "ID", "2"}).exitCode, 0);
  QCoreApplication::processEvents();  // the shell sees another program's change at its next turn
  EXPECT_EQ(ReadIni(shell, "BOOK", "ID", dir.Path("padd.ini")), "2");
}

}  // namespace
}  // namespace orvax
