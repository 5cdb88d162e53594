// The orvax-ini command as scripts and theme authors use it.

#include <gtest/gtest.h>

#include <QProcess>

#include "shell/Shell.h"
#include "shell/mod_Ini.h"
#include "support/FakeDialogs.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

struct ToolRun {
  int exitCode;
  QString out;
  QString err;
};

ToolRun OrvaxIni(const QStringList& args) {
  QProcess p;
  p.start(ORVAX_INI_TOOL, args);
  EXPECT_TRUE(p.waitForFinished(20000));
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

TEST(OrvaxIniTool, SetThenGet) {
  testing::TempDir dir;
  const QString file = dir.Path("user.ini");
  EXPECT_EQ(OrvaxIni({"set", file, "GENERAL", "playSounds", "false"}).exitCode, 0);
  ToolRun got = OrvaxIni({"get", file, "general", "PLAYSOUNDS"});
  EXPECT_EQ(got.exitCode, 0);
  EXPECT_EQ(got.out, "false\n");
  EXPECT_EQ(OrvaxIni({"get", file, "GENERAL", "absent"}).exitCode, 1);
}

TEST(OrvaxIniTool, EncodeAndDecode) {
  EXPECT_EQ(OrvaxIni({"encode", "AB"}).out, "065066\n");
  EXPECT_EQ(OrvaxIni({"decode", "097098099"}).out, "abc\n");
}

TEST(OrvaxIniTool, ErrorsGoToStderrWithExitCode2) {
  testing::TempDir dir;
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
  ToolRun help = OrvaxIni({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.contains("orvax-ini get FILE SECTION KEY"));
}

TEST(OrvaxIniTool, AReadSeesAChangeMadeByAnotherProcess) {
  testing::TempDir dir;
  dir.Write("padd.ini", "[BOOK]\nID=1\n");
  testing::FakeDialogs dialogs;
  Shell shell{{dialogs}};
  ASSERT_TRUE(ReadIni(shell, "BOOK", "ID", dir.Path("padd.ini")));
  EXPECT_EQ(shell.IniValue, "1");
  ASSERT_EQ(OrvaxIni({"set", dir.Path("padd.ini"), "BOOK", "ID", "2"}).exitCode, 0);
  ASSERT_TRUE(ReadIni(shell, "BOOK", "ID", dir.Path("padd.ini")));
  EXPECT_EQ(shell.IniValue, "2");
}

}  // namespace
}  // namespace orvax
