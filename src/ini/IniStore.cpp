#include "ini/IniStore.h"

#include <sys/stat.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QThread>
#include <cerrno>
#include <cstring>

#include "ini/AtomicFile.h"
#include "platform/PathResolver.h"
#include "platform/RegularFile.h"

namespace orvax {
namespace {

// A handful of files are in use at any time; past this the cache starts over rather than grow.
constexpr size_t kMaxCachedFiles = 64;

bool IsMissing(int error) { return error == ENOENT || error == ENOTDIR; }

template <typename Identity>
Identity IdentityOf(const struct stat& st) {
  Identity id;
  id.device = st.st_dev;
  id.inode = st.st_ino;
  id.size = st.st_size;
  id.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  id.ctimeNs = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
  return id;
}

// Counts the turns of the application's event loop: a file may change only while the loop waits
// or between two of its events, never inside one handler. None off the application's thread or
// before it has a loop.
quint64 turn = 0;

std::optional<quint64> EventLoopTurn() {
  static QPointer<QAbstractEventDispatcher> counted;
  const QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || QThread::currentThread() != application->thread()) return std::nullopt;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (dispatcher == nullptr) return std::nullopt;
  if (counted != dispatcher) {
    counted = dispatcher;
    ++turn;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [] { ++turn; });
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] { ++turn; });
  }
  return turn;
}

}  // namespace

void IniStore::LookAgain() { ++turn; }

bool IniStore::CheckedThisTurn(const Cached& cached) {
  return cached.checkedInTurn.has_value() && cached.checkedInTurn == EventLoopTurn();
}

const std::string& IniStore::ExactPath(const QString& file) {
  if (file != lastFile_ || lastPath_.empty()) {
    lastFile_ = file;
    lastPath_ = QFile::encodeName(file).toStdString();
  }
  return lastPath_;
}

void IniStore::Remember(const std::string& path, Identity identity, std::unique_ptr<IniDocument> document) {
  if (cache_.size() >= kMaxCachedFiles && !cache_.contains(path)) cache_.clear();
  cache_[path] = Cached{identity, EventLoopTurn(), std::move(document)};
}

// The document of `file`, found without regard to case when the exact name does not exist;
// `path` is where the file is, or would be created. Reads are the hot path: no copies here.
IniDocument* IniStore::Load(const QString& file, const std::string*& path, Status& status) {
  path = &ExactPath(file);
  IniDocument* document = LoadPath(*path, status);
  if (status != Status::NotFound) return document;
  resolvedPath_ = QFile::encodeName(ResolvePath(file)).toStdString();
  if (resolvedPath_ == *path) return document;
  path = &resolvedPath_;
  return LoadPath(*path, status);
}

IniDocument* IniStore::LoadPath(const std::string& path, Status& status) {
  auto hit = cache_.find(path);
  if (hit != cache_.end() && CheckedThisTurn(hit->second)) {
    status = Status::Ok;
    return hit->second.document.get();
  }
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    status = IsMissing(errno) ? Status::NotFound : Status::Failed;
    fault_ = QString::fromLocal8Bit(std::strerror(errno));
    cache_.erase(path);
    return nullptr;
  }
  if (hit != cache_.end() && hit->second.identity == IdentityOf<Identity>(st)) {
    hit->second.checkedInTurn = EventLoopTurn();
    status = Status::Ok;
    return hit->second.document.get();
  }

  // The identity comes from the open file, so it always describes the bytes that were parsed.
  const FileContents file = ReadRegularFile(QByteArray(path.data(), qsizetype(path.size())), read_limits::kIniFile);
  if (!file.Read()) {
    status = file.fault == ReadFault::Missing ? Status::NotFound : Status::Failed;
    if (status == Status::Failed) fault_ = ReadFaultText(file);
    cache_.erase(path);
    return nullptr;
  }
  auto document = std::make_unique<IniDocument>(
      IniDocument::Parse(std::string_view(file.bytes.constData(), size_t(file.bytes.size()))));
  IniDocument* parsed = document.get();
  Remember(path, IdentityOf<Identity>(file.status), std::move(document));
  status = Status::Ok;
  return parsed;
}

IniStore::Status IniStore::Read(const QString& file, const QString& section, const QString& key, QString& value) {
  const std::string* path = nullptr;
  Status status;
  IniDocument* document = Load(file, path, status);
  if (document == nullptr) return status;
  std::optional<QString> found = document->Value(section, key);
  if (!found) return Status::NotFound;
  value = std::move(*found);
  return Status::Ok;
}

IniStore::Status IniStore::ReadSection(const QString& file, const QString& section,
                                       const IniDocument::KeyVisitor& visit) {
  const std::string* path = nullptr;
  Status status;
  IniDocument* document = Load(file, path, status);
  if (document == nullptr) return status;
  return document->VisitKeys(section, visit) ? Status::Ok : Status::NotFound;
}

IniStore::Status IniStore::Write(const QString& file, const std::vector<IniEdit>& edits, NewFileAccess access) {
  for (const IniEdit& edit : edits) {
    if (!IniDocument::IsStorable(edit.section, edit.key, edit.value)) return Status::Invalid;
  }
  const std::string* where = nullptr;
  Status status;
  IniDocument* document = Load(file, where, status);
  if (status == Status::Failed) return status;
  const std::string path = *where;
  std::unique_ptr<IniDocument> created;
  if (document == nullptr) {
    created = std::make_unique<IniDocument>();
    document = created.get();
  }

  for (const IniEdit& edit : edits) document->Set(edit.section, edit.key, edit.value);
  const ReplaceResult replaced = ReplaceFileAtomically(path, document->Serialize(), access);
  struct stat st {};
  if (replaced != ReplaceResult::Replaced || stat(path.c_str(), &st) != 0) {
    fault_ =
        replaced == ReplaceResult::Denied ? QStringLiteral("read-only") : QString::fromLocal8Bit(std::strerror(errno));
    cache_.erase(path);  // an edited copy no longer matches the file
    return replaced == ReplaceResult::Denied ? Status::Denied : Status::Failed;
  }
  if (created) {
    Remember(path, IdentityOf<Identity>(st), std::move(created));
  } else {
    Cached& cached = cache_[path];
    cached.identity = IdentityOf<Identity>(st);
    cached.checkedInTurn = EventLoopTurn();
  }
  return Status::Ok;
}

}  // namespace orvax
