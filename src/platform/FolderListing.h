#pragma once
// The entries of a folder as the file panels show them, and the path arithmetic they navigate by.
// Shared by the explorer's lists and the browser's links.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace orvax {

struct FolderEntry {
  QByteArray localName;  // the name's bytes on disk
  QString name;          // decoded; U+FFFD where the bytes are no text
  bool folder = false;
  // Whether `name` gives back `localName`: an entry whose name cannot be written back cannot be
  // opened or passed on by name.
  bool decodable = true;
};

// The folders and regular files of `path`, symbolic links taken by their target; no dot entries,
// FIFOs, sockets, devices or broken links. Entries that vanish while they are listed are left out.
// In SortsBefore order, folders first. Nothing when the folder cannot be read.
std::optional<std::vector<FolderEntry>> ListFolder(const QString& path);

// Case-insensitive name order; names that differ only in case keep a fixed order by their bytes.
bool SortsBefore(const FolderEntry& a, const FolderEntry& b);

// The name as a one-line list shows it: each line break as "⏎".
QString ShownName(const QString& name);

// The path cleaned of "." and ".." and doubled or trailing slashes, without resolving links.
QString CleanFolderPath(const QString& path);
// The folder that holds `path` (clean): "/" for "/x" and for "/".
QString ParentFolder(const QString& path);
// `folder` + "/" + `name`, with one slash after "/".
QString ChildPath(const QString& folder, const QString& name);

// One line of a listed folder.
struct ListedItem {
  enum Kind { Back, Folder, File } kind;
  FolderEntry entry;  // empty for Back
};

struct ExplorerListing {
  QString folder;  // the folder listed, clean
  std::vector<ListedItem> items;
};

// Lists the first of `candidates` that can be read (each cleaned first; "/" when none can):
// the back entry while the folder is not `root`, then its folders, then its files.
ExplorerListing ListExplorerFolder(const QStringList& candidates, const QString& root);

}  // namespace orvax
