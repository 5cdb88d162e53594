#pragma once
// The browser's logic, free of widgets: the visited-address history, the lines of the links box,
// Internet shortcut files and the names a favorite or its folder may take.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "ini/IniStore.h"
#include "platform/FolderListing.h"

namespace orvax {

inline constexpr int kHistorySize = 100;
// The longest value the INI store keeps whole.
inline constexpr int kLongestStoredValue = 31999;

// "history"1 .. "history"100 as stored; nothing for a missing key.
using StoredHistory = std::array<std::optional<QString>, kHistorySize>;

// The keys that record a visit to `address` in [BROWSER], to be written in one commit: the address
// first, every older one a place down, the hundredth dropped. A key that exists but whose slot is
// now empty is written empty, so no stale copy stays behind. Nothing when the visit is not
// recorded: an empty or blank address, one holding "about:" in any case, the newest one again, or
// one too long for the store.
std::vector<IniEdit> HistoryWrites(const StoredHistory& stored, const QString& address);

// What a line of the links box shows for a listed entry: "[..]", "[NAME]" for a folder, and a
// file's upper-case name without its last four characters.
QString LinkLine(const ListedItem& item);

// Whether a file of the links box is an Internet shortcut (".url" in any case).
bool IsShortcutFile(const FolderEntry& entry);

// The address in the Internet shortcut at `path`: the rest of the first line that starts with
// "URL=" in any case; lines end in CR LF, LF or CR; the bytes decode as the INI store's do. ""
// when there is none or the file cannot be read. Only a regular file is read, and only its first
// megabyte.
QString ReadShortcutUrl(const QString& path);

// The text of a shortcut file that holds `address`.
std::string ShortcutText(const QString& address);

// Whether `name` + `extension` may be created as one entry inside a folder: not empty or blank,
// not "." or "..", no leading ".", no "/", "\", NUL or other control character, and at most 255
// bytes on disk.
bool UsableEntryName(const QString& name, const QString& extension);

// The favorite dialog's caption for `folder` below `root`: "FAVORITES", then "/" and each level
// below the root, all in upper case.
QString FavoriteCaption(const QString& root, const QString& folder);

// The entry of `folder` named `name` without regard to case; an exact match wins.
std::optional<FolderEntry> FindEntry(const QString& folder, const QString& name);

}  // namespace orvax
