/*
 * Implements `orvax-theme new`. NewCommand reads NAME, an optional themes folder and --from, finds
 * the installed Themes folder when none is named, and hands over to CopyTheme. CopyTheme checks
 * the name and that no target exists, reads every source layout into memory, then copies the
 * picture and sound folder, writes the layouts and writes the index last. Files are opened
 * NewOnly, so nothing already there is overwritten.
 */
#include "NewTheme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <vector>

#include "ini/IniStore.h"
#include "platform/CommandLine.h"
#include "platform/PathResolver.h"
#include "platform/UserProgramDir.h"
#include "shell/StartupKeys.h"
#include "skin/Theme.h"

namespace orvax::theme {
namespace {

constexpr char kUsage[] =
    "usage: orvax-theme new NAME [THEMES_FOLDER] [--from THEME]\n"
    "Copies the theme THEME (Default when not given) of THEMES_FOLDER as the theme NAME, into the\n"
    "same folder: NAME.ini, NAME800.ini, NAME1024.ini, NAME1152.ini and the picture and sound\n"
    "folder NAME/, all of them files of their own to edit. THEMES_FOLDER is by default the Themes\n"
    "folder of the installed shell's per-user program folder. Choose the theme with theme=NAME in\n"
    "the GENERAL section of startup.ini beside THEMES_FOLDER.\n";

QString LayoutName(const QString& theme, QSize screen) {
  // Only the width names the file: theme "Blue" on an 800x600 screen gives "Blue800.ini".
  return theme + QString::number(screen.width()) + QStringLiteral(".ini");
}

// The folder the index names, as the shell finds it: the theme's own name without one.
QString FolderOf(const QString& themes, const QString& theme) {
  QString dir;
  IniStore ini;
  const QString index = ResolvePath(QDir(themes).filePath(theme + QStringLiteral(".ini")));
  // A missing index file or dir key falls back to the theme's own name.
  if (ini.Read(index, QLatin1String(startup_keys::kSection), QLatin1String(startup_keys::kThemeFolder), dir) ==
      IniStore::Status::Ok)
    return dir;
  return theme;
}

// The layout file with its opening comment, which told that it was drawn at build time, saying
// instead whose copy it is.
QByteArray CopiedLayout(const QByteArray& bytes, const QString& source, const QString& name, QSize screen) {
  QList<QByteArray> lines = bytes.split('\n');
  while (!lines.isEmpty() && lines.front().trimmed().startsWith(';')) lines.removeFirst();
  const QString head = QStringLiteral(
                           "; %1, a theme for %2x%3 screens, first copied from %4.\n"
                           "; Yours to edit: `orvax-theme check` tells what the shell would stumble on.")
                           .arg(name)
                           .arg(screen.width())
                           .arg(screen.height())
                           .arg(source);
  // The lines' own ends survive split and join: "; a\n[X]\nk=1\n" becomes the head, "\n", then
  // "[X]\nk=1\n".
  return head.toUtf8() + '\n' + lines.join('\n');
}

std::optional<QString> Fault(const QString& text, const QString& path) {
  // text must hold one %1, filled with the path in native separators.
  return text.arg(QDir::toNativeSeparators(path));
}

std::optional<QString> WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // NewOnly fails when the file exists, so a file that appeared after CopyTheme's checks is not
  // overwritten; a short write fails too.
  if (!file.open(QIODevice::NewOnly) || file.write(bytes) != bytes.size())
    return Fault(QStringLiteral("cannot write %1"), path);
  return std::nullopt;
}

std::optional<QString> CopyFolder(const QString& from, const QString& to) {
  if (!QDir().mkpath(to)) return Fault(QStringLiteral("cannot make the folder %1"), to);
  // Only plain files at the folder's top level are copied, in name order; subfolders are not.
  for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files, QDir::Name)) {
    // QFile::copy reads a link's target: the copy is a file of its own.
    if (!QFile::copy(file.filePath(), QDir(to).filePath(file.fileName())))
      return Fault(QStringLiteral("cannot copy %1"), file.filePath());
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> CopyTheme(const QString& from, const QString& source, const QString& to, const QString& name) {
  if (name.isEmpty() || !IsPlainFileName(name)) return QStringLiteral("\"%1\" cannot name a theme").arg(name);
  // Every name the new theme will take: its index file, its folder and one layout per screen.
  QStringList made = {name + QStringLiteral(".ini"), name};
  for (const QSize& screen : kLayoutScreens) made << LayoutName(name, screen);
  for (const QString& file : made) {
    const QString path = QDir(to).filePath(file);
    // Any one of them already there stops the copy before anything is made, so an existing theme
    // of that name is left alone.
    if (QFileInfo::exists(ResolvePath(path))) return Fault(QStringLiteral("%1 is there already"), path);
  }
  const QString folder = ResolvePath(QDir(from).filePath(FolderOf(from, source)));
  if (!QFileInfo(folder).isDir()) return Fault(QStringLiteral("no theme folder %1"), folder);
  std::vector<std::pair<QString, QByteArray>> layouts;
  // All layouts are read and rewritten in memory first, so a missing source layout fails before
  // anything is created in `to`.
  for (const QSize& screen : kLayoutScreens) {
    QFile layout(ResolvePath(QDir(from).filePath(LayoutName(source, screen))));
    if (!layout.open(QIODevice::ReadOnly)) return Fault(QStringLiteral("cannot read %1"), layout.fileName());
    layouts.emplace_back(LayoutName(name, screen), CopiedLayout(layout.readAll(), source, name, screen));
  }
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(to)) return Fault(QStringLiteral("cannot make the folder %1"), to);
  if (auto fault = CopyFolder(folder, QDir(to).filePath(name))) return fault;
  for (const auto& [file, bytes] : layouts)
    if (auto fault = WriteFile(QDir(to).filePath(file), bytes)) return fault;
  // dir=NAME points the index at the copied folder; FolderOf reads it back when this theme is
  // itself copied.
  return WriteFile(QDir(to).filePath(name + QStringLiteral(".ini")),
                   QStringLiteral("[GENERAL]\ndir=%1\n").arg(name).toUtf8());
}

int NewCommand(const QStringList& arguments, int argc, char** argv) {
  const QString fromOption = QStringLiteral("--from");
  // --from is the only valued option.
  CommandLine line = ParseCommandLine(arguments, {{}, {fromOption}});
  if (line.error.isEmpty() && !line.help && !line.version && (line.operands.isEmpty() || line.operands.size() > 2))
    line.error = QStringLiteral("new takes NAME and an optional THEMES_FOLDER");
  if (const std::optional<int> exitCode = AnswerCommonOptions(line, "orvax-theme new", kUsage)) return *exitCode;
  const QCoreApplication app(argc, argv);  // where the program is, which finds the installed themes
  QString themes;
  if (line.operands.size() > 1) {
    themes = line.operands[1];
  } else if (const std::optional<QString> user = InstalledUserProgramDir(QCoreApplication::applicationDirPath())) {
    // The program folder is joined to "Themes" without a separator of its own.
    themes = *user + QStringLiteral("Themes");
  } else {
    std::fprintf(stderr, "orvax-theme new: not an installed shell: name the THEMES_FOLDER\n");
    return 1;
  }
  const QString source = line.values.value(fromOption, QStringLiteral("Default"));
  // The themes folder is both source and destination here.
  if (const std::optional<QString> fault = CopyTheme(themes, source, themes, line.operands[0])) {
    std::fprintf(stderr, "orvax-theme new: %s\n", qPrintable(*fault));
    return 1;
  }
  // On success the new theme's folder is printed, in native separators.
  std::printf("%s\n", qPrintable(QDir::toNativeSeparators(QDir(themes).filePath(line.operands[0]))));
  return 0;
}

}  // namespace orvax::theme
