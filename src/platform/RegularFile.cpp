#include "platform/RegularFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace orvax {
namespace {

constexpr qint64 kChunk = 64 * 1024;

FileContents Refused(FileContents contents, ReadFault fault, int error = 0) {
  contents.fault = fault;
  contents.error = error;
  contents.bytes.clear();
  return contents;
}

ReadFault FaultOf(int error) {
  return error == ENOENT || error == ENOTDIR ? ReadFault::Missing : ReadFault::Unreadable;
}

// Reads until the end or one byte past the limit; the size the file claims is only a hint, since
// files of /proc claim none and a file may grow while it is read.
bool ReadUpTo(int fd, qint64 limit, qint64 sizeHint, QByteArray& bytes) {
  bytes.reserve(std::clamp<qint64>(sizeHint, 0, limit) + 1);
  while (bytes.size() <= limit) {
    const qint64 at = bytes.size();
    const qint64 wanted = std::min(kChunk, limit + 1 - at);
    bytes.resize(at + wanted);
    const ssize_t n = read(fd, bytes.data() + at, size_t(wanted));
    bytes.resize(at + std::max<ssize_t>(n, 0));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
  }
  return true;
}

}  // namespace

FileContents ReadRegularFile(const QByteArray& path, qint64 limit, OverLimit over) {
  FileContents contents;
  contents.limit = limit;
  // The type is known before the file is opened: opening a pipe waits for a writer.
  if (stat(path.constData(), &contents.status) != 0) return Refused(contents, FaultOf(errno), errno);
  if (!S_ISREG(contents.status.st_mode)) return Refused(contents, ReadFault::NotRegular);
  if (over == OverLimit::Refuse && contents.status.st_size > limit) return Refused(contents, ReadFault::TooLarge);
  // Not blocking and no controlling terminal, in case the path was replaced since.
  const int fd = open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Refused(contents, FaultOf(errno), errno);
  const bool regular = fstat(fd, &contents.status) == 0 && S_ISREG(contents.status.st_mode);
  const bool complete = regular && ReadUpTo(fd, limit, contents.status.st_size, contents.bytes);
  const int error = errno;
  close(fd);
  if (!regular) return Refused(contents, ReadFault::NotRegular);
  if (!complete) return Refused(contents, ReadFault::Unreadable, error);
  if (contents.bytes.size() > limit) {
    if (over == OverLimit::Refuse) return Refused(contents, ReadFault::TooLarge);
    contents.bytes.truncate(limit);
    contents.cut = true;
  }
  return contents;
}

FileContents ReadRegularFile(const QString& path, qint64 limit, OverLimit over) {
  return ReadRegularFile(QFile::encodeName(path), limit, over);
}

QString ReadFaultText(const FileContents& contents) {
  switch (contents.fault) {
    case ReadFault::None:
      return {};
    case ReadFault::Missing:
      return QStringLiteral("no such file");
    case ReadFault::NotRegular:
      return QStringLiteral("not a regular file");
    case ReadFault::TooLarge:
      return QStringLiteral("larger than %1 MB").arg(contents.limit / read_limits::kMiB);
    case ReadFault::Unreadable:
      break;
  }
  return QString::fromLocal8Bit(std::strerror(contents.error));
}

}  // namespace orvax
