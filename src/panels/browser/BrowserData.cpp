/*
 * Widget-free helpers for the browser panel and the favorite dialog. They turn the stored history
 * plus a new visit into INI edits, make the links box's line texts, read and write Internet
 * shortcut files, and check names and look up entries in a folder. The callers do the reading,
 * writing and showing.
 */
#include "panels/browser/BrowserData.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "ini/TextDecoding.h"
#include "panels/browser/BrowserKeys.h"
#include "platform/RegularFile.h"

namespace orvax {
namespace {

// This limit is compared with the name's length in bytes as QFile::encodeName gives them, not with
// its length in characters.
constexpr int kLongestEntryName = 255;  // bytes

QString HistoryKey(int number) { return QLatin1String(browser_keys::kHistory) + QString::number(number); }

}  // namespace

std::vector<IniEdit> HistoryWrites(const StoredHistory& stored, const QString& address) {
  // stored[0] is "history"1, and a missing key counts as empty.
  const QString newest = stored[0].value_or(QString());
  if (address.trimmed().isEmpty() || address.contains(u"about:", Qt::CaseInsensitive) || address == newest ||
      address.size() > kLongestStoredValue)
    return {};
  const QString section = QLatin1String(browser_keys::kSection);
  std::vector<IniEdit> edits{{section, HistoryKey(1), address}};
  // Each slot takes the value of the one above it. With history1="a", history2="b" and the rest
  // missing, visiting "c" gives history1=c, history2=a and history3=b. Slot 3 is skipped because
  // its new value is empty and history4 does not exist. The hundredth old value has no slot left
  // and drops off.
  for (int slot = 1; slot < kHistorySize; ++slot) {
    const QString value = stored[static_cast<size_t>(slot - 1)].value_or(QString());
    if (!value.isEmpty() || stored[static_cast<size_t>(slot)]) edits.push_back({section, HistoryKey(slot + 1), value});
  }
  return edits;
}

QString LinkLine(const ListedItem& item) {
  const QString name = ShownName(item.entry.name).toUpper();
  switch (item.kind) {
    case ListedItem::Back:
      return QStringLiteral("[..]");
    case ListedItem::Folder:
      return '[' + name + ']';
    case ListedItem::File:
      break;
  }
  // A shown name "NEWS.URL" becomes "NEWS". The max keeps a name shorter than four characters from
  // giving a negative length.
  return name.left(std::max<qsizetype>(0, name.size() - 4));
}

bool IsShortcutFile(const FolderEntry& entry) {
  return !entry.folder && entry.name.endsWith(u".url", Qt::CaseInsensitive);
}

QString ReadShortcutUrl(const QString& path) {
  const FileContents contents = ReadRegularFile(path, read_limits::kShortcut, OverLimit::KeepStart);
  const QByteArray& bytes = contents.bytes;
  const QString text = DecodeStoredText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  static const QRegularExpression kLineEnd(QStringLiteral("\r\n|\n|\r"));
  for (const QString& line : text.split(kLineEnd)) {
    // The first matching line wins, and the rest of it is returned untrimmed.
    if (line.left(4).toUpper() == u"URL=") return line.mid(4);
  }
  return {};
}

// toStdString gives UTF-8. Lines end in LF only, which ReadShortcutUrl accepts.
std::string ShortcutText(const QString& address) { return "[InternetShortcut]\nURL=" + address.toStdString() + "\n"; }

bool UsableEntryName(const QString& name, const QString& extension) {
  // The leading-dot test also rules out "." and "..".
  if (name.trimmed().isEmpty() || name.startsWith('.')) return false;
  for (const QChar c : name) {
    if (c == '/' || c == '\\' || c.category() == QChar::Other_Control) return false;
  }
  return QFile::encodeName(name + extension).size() <= kLongestEntryName;
}

QString FavoriteCaption(const QString& root, const QString& folder) {
  QString caption = QStringLiteral("FAVORITES");
  const QString below = CleanFolderPath(folder).mid(CleanFolderPath(root).size());
  if (below.startsWith('/')) caption += below.toUpper();
  return caption;
}

std::optional<FolderEntry> FindEntry(const QString& folder, const QString& name) {
  std::optional<FolderEntry> found;
  // A folder that cannot be listed counts as empty. An exact match returns at once; otherwise the
  // first case-insensitive match is kept.
  for (FolderEntry& entry : ListFolder(folder).value_or(std::vector<FolderEntry>{})) {
    if (entry.name == name) return std::move(entry);
    if (!found && entry.name.compare(name, Qt::CaseInsensitive) == 0) found = std::move(entry);
  }
  return found;
}

}  // namespace orvax
