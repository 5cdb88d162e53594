// `orvax-theme check` as theme authors and scripts run it: its exit code says whether the theme has
// an error, its lines say where.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "support/TempDir.h"

namespace orvax {
namespace {

struct CheckRun {
  int exitCode;
  QString out;
};

CheckRun OrvaxThemeCheck(const QStringList& operands) {
  QProcess p;
  p.start(ORVAX_THEME_TOOL, QStringList{QStringLiteral("check")} + operands);
  EXPECT_TRUE(p.waitForFinished(60000));
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
}

TEST(OrvaxThemeCheckTool, ExitCodeTellsErrorsFromWarningsAndBadCommandLines) {
  // A theme of one layout file beside the generated one's folder: its own findings decide.
  testing::TempDir dir;
  const QString themes = dir.Path(QStringLiteral("Themes"));
  QDir().mkpath(themes);
  QFile::link(QStringLiteral(ORVAX_THEME_DIR "/Themes/Default"), themes + QStringLiteral("/Default"));
  const QString generated = QStringLiteral(ORVAX_THEME_DIR "/Themes/Default%1.ini");
  for (const char* width : {"800", "1024", "1152"})
    QFile::copy(generated.arg(QLatin1String(width)),
                themes + QStringLiteral("/Default%1.ini").arg(QLatin1String(width)));
  const auto damage = [&themes](const QByteArray& from, const QByteArray& to) {
    QFile file(themes + QStringLiteral("/Default800.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray text = file.readAll().replace(from, to);
    file.resize(0);
    file.write(text);
  };

  const CheckRun clean = OrvaxThemeCheck({themes});
  EXPECT_EQ(clean.exitCode, 0);
  EXPECT_EQ(clean.out, "");

  damage("\ntitle=ORVAX", "\nthe title=ORVAX");
  const CheckRun warned = OrvaxThemeCheck({themes, QStringLiteral("default")});
  EXPECT_EQ(warned.exitCode, 0);
  EXPECT_TRUE(warned.out.startsWith(themes + QStringLiteral("/Default800.ini:4: warning: ")))
      << warned.out.toStdString();

  damage(",ACTIONEXIT\n", ",ACTIONEXIST\n");
  const CheckRun failed = OrvaxThemeCheck({themes});
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_TRUE(failed.out.contains(QStringLiteral(": error: button9: unknown command word ACTIONEXIST\n")))
      << failed.out.toStdString();

  for (const QStringList& wrong : {QStringList{}, QStringList{themes, QStringLiteral("Default"), QStringLiteral("x")},
                                   QStringList{QStringLiteral("--bogus"), themes}})
    EXPECT_EQ(OrvaxThemeCheck(wrong).exitCode, 2) << wrong.join(u' ').toStdString();
}

// The installed tool checks, previews and copies; drawing the Default theme is the build's own
// tool's work. A folder alone, as the drawing was asked for, is a wrong command line that writes
// nothing.
TEST(OrvaxThemeCheckTool, DrawsNothing) {
  testing::TempDir dir;
  const QString folder = dir.Path(QStringLiteral("program"));
  QDir().mkpath(folder);
  for (const QStringList& drawing :
       {QStringList{folder}, QStringList{QStringLiteral("--icon"), folder + QStringLiteral("/icon.png")}}) {
    QProcess p;
    p.start(ORVAX_THEME_TOOL, drawing);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2) << drawing.join(u' ').toStdString();
  }
  EXPECT_TRUE(QDir(folder).isEmpty());
}

}  // namespace
}  // namespace orvax
