// A theme copied to edit, from a themes folder whose theme is reached through links as an
// installed one is: the copy is of files of its own, names its own folder and checks as clean as
// its source.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ThemeCheck.h"
#include "new/NewTheme.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

const QString kThemes = QStringLiteral(ORVAX_THEME_DIR "/Themes");

// The generated theme as a user's program folder holds an installed one: a link for each entry.
class LinkedThemes {
 public:
  LinkedThemes() {
    QDir().mkpath(Themes());
    for (const QFileInfo& entry : QDir(kThemes).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
      QFile::link(entry.absoluteFilePath(), Themes() + u'/' + entry.fileName());
  }
  QString Themes() const { return dir_.Path(QStringLiteral("Themes")); }

 private:
  testing::TempDir dir_;
};

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(NewTheme, CopiesEveryFileAsItsOwnAndChecksClean) {
  LinkedThemes themes;
  ASSERT_EQ(theme::CopyTheme(themes.Themes(), QStringLiteral("Default"), themes.Themes(), QStringLiteral("Dusk")),
            std::nullopt);

  const QDir folder(themes.Themes() + QStringLiteral("/Dusk"));
  EXPECT_FALSE(QFileInfo(folder.path()).isSymLink());
  const QStringList files = folder.entryList(QDir::Files);
  EXPECT_EQ(files, QDir(kThemes + QStringLiteral("/Default")).entryList(QDir::Files));
  for (const QString& name : files) EXPECT_FALSE(QFileInfo(folder.filePath(name)).isSymLink()) << name.toStdString();
  EXPECT_EQ(Read(themes.Themes() + QStringLiteral("/Dusk.ini")), "[GENERAL]\ndir=Dusk\n");
  const QByteArray layout = Read(themes.Themes() + QStringLiteral("/Dusk1024.ini"));
  EXPECT_TRUE(layout.startsWith("; Dusk, a theme for 1024x768 screens, first copied from Default.\n"));
  EXPECT_FALSE(layout.contains("change tools/theme")) << "the copy is the author's to change";

  // An edit reaches the copy only.
  QFile sound(folder.filePath(QStringLiteral("hover.wav")));
  ASSERT_TRUE(sound.open(QIODevice::WriteOnly | QIODevice::Truncate));
  sound.write("edited");
  sound.close();
  EXPECT_NE(Read(kThemes + QStringLiteral("/Default/hover.wav")), "edited");

  const std::vector<theme_check::Finding> findings = theme_check::CheckTheme(themes.Themes(), QStringLiteral("Dusk"));
  // The edited sound no longer decodes: that one fault and no other.
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_TRUE(findings[0].text.contains(QStringLiteral("hover.wav does not decode")))
      << theme_check::FormatFinding(findings[0]).toStdString();
}

TEST(NewTheme, RefusesANameTakenOrNoFileName) {
  LinkedThemes themes;
  const QString from = themes.Themes();
  const struct {
    const char* name;
    const char* fault;
  } cases[] = {
      {"Default", "is there already"},
      {"default", "is there already"},  // the shell finds its files without regard to case
      {"../Night", "cannot name a theme"},
      {"", "cannot name a theme"},
  };
  for (const auto& c : cases) {
    const std::optional<QString> fault =
        theme::CopyTheme(from, QStringLiteral("Default"), from, QString::fromLatin1(c.name));
    ASSERT_TRUE(fault) << c.name;
    EXPECT_TRUE(fault->contains(QLatin1String(c.fault))) << fault->toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(from + QStringLiteral("/../Night")));
}

}  // namespace
}  // namespace orvax
