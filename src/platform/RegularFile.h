#pragma once
// Reading files that someone else made: themes, database entries, shortcuts, INI files. Only a
// regular file is read (a link to one is followed); a pipe, device, socket or folder is refused
// before it is opened, so a pipe never blocks the reader and a device never fills the memory. No
// read takes more than its kind's limit, whatever size the file claims.

#include <sys/stat.h>

#include <QByteArray>
#include <QString>

namespace orvax {

// The most a reader takes of each kind of file.
namespace read_limits {
inline constexpr qint64 kMiB = 1024 * 1024;
// An INI file is refused beyond this: a write would lose what was not read.
inline constexpr qint64 kIniFile = 64 * kMiB;
// Only the first part of a longer database entry is read, searched and shown.
inline constexpr qint64 kDatabaseEntry = 16 * kMiB;
// Only the first part of a longer shortcut is read: the address is in its first lines.
inline constexpr qint64 kShortcut = 1 * kMiB;
// Larger movies, pictures and sounds are refused: they are played from memory as a whole.
inline constexpr qint64 kMovie = 64 * kMiB;
inline constexpr qint64 kPicture = 64 * kMiB;
inline constexpr qint64 kSound = 256 * kMiB;
}  // namespace read_limits

enum class ReadFault {
  None,
  Missing,     // no such file (or a folder on the way is missing)
  NotRegular,  // a folder, pipe, device or socket
  Unreadable,  // the system refused: no permission, a looping link, an I/O error; `error` says which
  TooLarge,    // longer than the limit, when the reader refuses longer files
};

// What to do with a file longer than the limit.
enum class OverLimit { Refuse, KeepStart };

struct FileContents {
  ReadFault fault = ReadFault::None;
  int error = 0;  // errno, for Unreadable
  QByteArray bytes;
  qint64 limit = 0;
  bool cut = false;  // KeepStart: the file went on past the limit
  // Of the file read, once it was opened.
  struct stat status = {};

  bool Read() const { return fault == ReadFault::None; }
};

// The bytes of the file at `path` (as the file system spells it), at most `limit` of them.
FileContents ReadRegularFile(const QByteArray& path, qint64 limit, OverLimit over = OverLimit::Refuse);
FileContents ReadRegularFile(const QString& path, qint64 limit, OverLimit over = OverLimit::Refuse);

// Why a file was not read, in a few words for a message: "no such file", "not a regular file",
// "larger than 64 MB", or the system's own words ("Permission denied"). Empty when it was read.
QString ReadFaultText(const FileContents& contents);

}  // namespace orvax
