// The shell's command line: each option, sizes good and bad, unknown options, the program folder.

#include <gtest/gtest.h>

#include "app/ShellCommandLine.h"

namespace orvax {
namespace {

TEST(ShellCommandLineTest, ReadsOptionsAndProgramFolder) {
  const struct {
    QStringList arguments;
    bool help;
    bool version;
    bool fit;
    bool registerComponents;
    std::optional<QSize> window;
    QString programDir;
    QString error;  // a part of the message; "" for a good line
  } cases[] = {
      {{}, false, false, false, false, {}, "", ""},
      {{"/opt/orvax"}, false, false, false, false, {}, "/opt/orvax", ""},
      // A folder name with blanks may come unquoted, the options around it.
      {{"--fit", "/opt/my", "dir"}, false, false, true, false, {}, "/opt/my dir", ""},
      {{"/opt/my", "--fit", "dir"}, false, false, true, false, {}, "/opt/my dir", ""},
      {{"--help"}, true, false, false, false, {}, "", ""},
      {{"-h", "run"}, true, false, false, false, {}, "run", ""},
      {{"--version"}, false, true, false, false, {}, "", ""},
      {{"--register-components"}, false, false, false, true, {}, "", ""},
      {{"--window", "1024x768", "run"}, false, false, false, false, QSize(1024, 768), "run", ""},
      {{"--window=800X600"}, false, false, false, false, QSize(800, 600), "", ""},
      {{"--window", "1152x864", "--window", "800x600"}, false, false, false, false, QSize(800, 600), "", ""},
      // After "--" every word is the folder's, even one that looks like an option.
      {{"--", "--fit"}, false, false, false, false, {}, "--fit", ""},
      {{"-"}, false, false, false, false, {}, "-", ""},
      {{"--window", "1024"}, false, false, false, false, {}, "", "--window wants WIDTHxHEIGHT"},
      {{"--window=0x768"}, false, false, false, false, {}, "", "not \"0x768\""},
      {{"--window", "-1x768"}, false, false, false, false, {}, "", "--window wants WIDTHxHEIGHT"},
      {{"--window"}, false, false, false, false, {}, "", "option --window needs a value"},
      {{"--fit", "--window", "800x600"}, false, false, true, false, QSize(800, 600), "", "exclude each other"},
      {{"--fullscreen", "run"}, false, false, false, false, {}, "run", "unknown option --fullscreen"},
      {{"-f"}, false, false, false, false, {}, "", "unknown option -f"},
      // A flag does not take a value.
      {{"--fit=yes"}, false, false, false, false, {}, "", "unknown option --fit=yes"},
      // The first fault is the one told.
      {{"--bad", "--window", "x"}, false, false, false, false, {}, "", "unknown option --bad"},
  };
  for (const auto& c : cases) {
    const ShellCommandLine parsed = ParseShellCommandLine(c.arguments);
    const QString label = c.arguments.join(u' ');
    EXPECT_EQ(parsed.line.help, c.help) << label.toStdString();
    EXPECT_EQ(parsed.line.version, c.version) << label.toStdString();
    EXPECT_EQ(parsed.fit, c.fit) << label.toStdString();
    EXPECT_EQ(parsed.registerComponents, c.registerComponents) << label.toStdString();
    if (c.error.isEmpty()) {
      EXPECT_EQ(parsed.window, c.window) << label.toStdString();
      EXPECT_EQ(parsed.programDir, c.programDir) << label.toStdString();
      EXPECT_EQ(parsed.line.error, "") << label.toStdString();
    } else {
      EXPECT_TRUE(parsed.line.error.contains(c.error))
          << label.toStdString() << ": " << parsed.line.error.toStdString();
      EXPECT_FALSE(parsed.line.error.contains(u'\n')) << label.toStdString();
    }
  }
}

// The tools whose operands are free text read options only before the first one.
TEST(ShellCommandLineTest, OptionsFirstLeavesDashedOperandsAlone) {
  const CommandLine line =
      ParseCommandLine({"set", "f.ini", "S", "K", "-5", "--help"}, {.flags = {}, .valued = {}, .optionsFirst = true});
  EXPECT_EQ(line.operands, QStringList({"set", "f.ini", "S", "K", "-5", "--help"}));
  EXPECT_FALSE(line.help);
  EXPECT_EQ(line.error, "");
  EXPECT_TRUE(
      ParseCommandLine({"--nope", "get"}, {.flags = {}, .valued = {}, .optionsFirst = true}).error.contains("--nope"));
}

}  // namespace
}  // namespace orvax
