// The preview's command line: the words each panel name runs, sizes the shell has no layout for,
// and every missing part told as one line.

#include <gtest/gtest.h>

#include "PreviewRequest.h"
#include "app/Panels.h"

namespace orvax::theme {
namespace {

TEST(PreviewRequestTest, ReadsFolderScreenPanelAndOutput) {
  const struct {
    QStringList arguments;
    QSize screen;
    QStringList words;
    QString theme;
    QString error;  // a part of the message; "" for a good line
  } cases[] = {
      {{"Themes", "--screen", "1024x768", "-o", "out.png"}, {1024, 768}, {}, "Default", ""},
      {{"-o", "out.png", "--screen=800x600", "Themes", "--theme", "Night"}, {800, 600}, {}, "Night", ""},
      {{"Themes", "--screen", "1152x864", "--panel", "organizer", "-o", "o.png"}, {1152, 864}, {"PADDSHOW"}, "", ""},
      // An organizer view needs the organizer on show first.
      {{"Themes", "--screen", "1024x768", "--panel", "Agenda", "-o", "o.png"},
       {1024, 768},
       {"PADDSHOW", "PADDSHOWAGENDA"},
       "",
       ""},
      {{"Themes", "--screen", "1024x768", "--panel", "SHUTDOWN", "-o", "o.png"}, {1024, 768}, {"SHUTDOWNSHOW"}, "", ""},
      {{"Themes", "--screen", "1024x768", "--panel", "PADDSHOW", "-o", "o.png"}, {}, {}, "", "unknown panel PADDSHOW"},
      {{"Themes", "--screen", "1280x1024", "-o", "o.png"}, {}, {}, "", "bad screen size 1280x1024"},
      {{"Themes", "--screen", "1024", "-o", "o.png"}, {}, {}, "", "bad screen size 1024"},
      {{"Themes", "-o", "o.png"}, {}, {}, "", "--screen WIDTHxHEIGHT is needed"},
      {{"Themes", "--screen", "1024x768"}, {}, {}, "", "-o OUT.png is needed"},
      {{"--screen", "1024x768", "-o", "o.png"}, {}, {}, "", "one THEMES_FOLDER is needed"},
      {{"A", "B", "--screen", "1024x768", "-o", "o.png"}, {}, {}, "", "one THEMES_FOLDER is needed"},
      {{"Themes", "--screen", "1024x768", "--theme=", "-o", "o.png"}, {}, {}, "", "--theme needs a NAME"},
      {{"Themes", "--screen", "1024x768", "--size", "2", "-o", "o.png"}, {}, {}, "", "unknown option --size"},
  };
  for (const auto& c : cases) {
    CommandLine line = ParseCommandLine(c.arguments, PreviewOptions());
    const PreviewRequest request = ReadPreviewRequest(line);
    const std::string label = c.arguments.join(u' ').toStdString();
    if (!c.error.isEmpty()) {
      EXPECT_TRUE(line.error.contains(c.error)) << label << ": " << line.error.toStdString();
      EXPECT_FALSE(line.error.contains(u'\n')) << label;
      continue;
    }
    EXPECT_EQ(line.error, "") << label;
    EXPECT_EQ(request.screen, c.screen) << label;
    EXPECT_EQ(request.showWords, c.words) << label;
    if (!c.theme.isEmpty()) {
      EXPECT_EQ(request.theme, c.theme) << label;
    }
  }
}

// Each name's words are the shell's own: a word the command table lacks would show nothing.
TEST(PreviewRequestTest, EveryPanelNameRunsKnownWords) {
  for (const QString& name : PreviewPanelNames()) {
    CommandLine line = ParseCommandLine({"T", "--screen", "800x600", "--panel", name, "-o", "o.png"}, PreviewOptions());
    const PreviewRequest request = ReadPreviewRequest(line);
    ASSERT_FALSE(request.showWords.isEmpty()) << name.toStdString();
    for (const QString& word : request.showWords)
      EXPECT_NE(ShellCommandTable().Find(word), nullptr) << word.toStdString();
  }
}

}  // namespace
}  // namespace orvax::theme
