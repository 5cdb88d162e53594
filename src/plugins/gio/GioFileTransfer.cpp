#include "plugins/gio/GioFileTransfer.h"

// GIO names a struct member `signals`, which Qt defines as a keyword.
#undef signals
#include <gio/gio.h>
#define signals Q_SIGNALS

#include <stdlib.h>

#include <QFile>
#include <algorithm>
#include <string>
#include <vector>

namespace orvax {

namespace {

GFile* FileFor(const QString& path) { return g_file_new_for_path(QFile::encodeName(path).constData()); }

QString PathOf(GFile* file) {
  g_autofree char* path = g_file_get_path(file);
  return QFile::decodeName(path);
}

GFileType TypeOf(GFile* file, GCancellable* cancellable) {
  return g_file_query_file_type(file, G_FILE_QUERY_INFO_NOFOLLOW_SYMLINKS, cancellable);
}

int CodeOf(const GError* error, GFile* file) {
  if (error->domain != G_IO_ERROR) return FileCode::Failed;
  switch (error->code) {
    case G_IO_ERROR_NOT_FOUND: {
      g_autoptr(GFile) parent = g_file_get_parent(file);
      return parent && TypeOf(parent, nullptr) != G_FILE_TYPE_DIRECTORY ? FileCode::FolderMissing
                                                                        : FileCode::FileMissing;
    }
    case G_IO_ERROR_PERMISSION_DENIED:
      return FileCode::NoPermission;
    case G_IO_ERROR_NO_SPACE:
      return FileCode::DiskFull;
    case G_IO_ERROR_CANCELLED:
      return FileCode::Cancelled;
    case G_IO_ERROR_EXISTS:
      return FileCode::NameTaken;
    default:
      return FileCode::Failed;
  }
}

bool IsInside(GFile* file, GFile* folder) { return g_file_equal(file, folder) || g_file_has_prefix(file, folder); }

// `file` with the links of its folder resolved; the file itself stays unresolved, since a link is
// copied as a link. Unchanged when the folder cannot be resolved.
GFile* WithRealFolder(GFile* file) {
  g_autoptr(GFile) parent = g_file_get_parent(file);
  g_autofree char* parentPath = parent ? g_file_get_path(parent) : nullptr;
  g_autofree char* real = parentPath ? realpath(parentPath, nullptr) : nullptr;
  if (!real) return G_FILE(g_object_ref(file));
  g_autofree char* name = g_file_get_basename(file);
  g_autoptr(GFile) realParent = g_file_new_for_path(real);
  return g_file_get_child(realParent, name);
}

// Whether `to` lies on `from` or inside it, by the names given or, through links, on disk: a
// folder copied into itself through a link would copy its copy until the paths grew too long.
bool GoesIntoItself(GFile* to, GFile* from) {
  if (IsInside(to, from)) return true;
  g_autoptr(GFile) realTo = WithRealFolder(to);
  g_autoptr(GFile) realFrom = WithRealFolder(from);
  return IsInside(realTo, realFrom);
}

}  // namespace

// One copy or move: what it made, so that a failure can take it back, and which sources have
// arrived whole, so that a move removes only those.
struct GioFileTransfer::Run {
  explicit Run(GioFileTransfer& transfer) : owner(transfer) {}
  ~Run() {
    for (GFile* f : made) g_object_unref(f);
    for (GFile* f : arrived) g_object_unref(f);
  }

  // Copies `source` to `target`; false when the operation must stop (code says why). A skipped
  // name is no failure.
  bool Copy(GFile* source, GFile* target);
  bool CopyFolder(GFile* source, GFile* target, bool exists);
  bool CopyLeaf(GFile* source, GFile* target, bool replace);
  // Whether to go on after a name was found taken; sets `replace` when the user said so.
  bool ResolveTaken(GFile* target, bool& replace);
  // Fails with the code of `error` on `file`; the failure concerns `named` when given.
  bool Fail(GError* error, GFile* file, GFile* named = nullptr) {
    Stop(CodeOf(error, file), named ? named : file);
    g_error_free(error);
    return false;
  }
  bool Stop(int why, GFile* file) {
    code = why;
    owner.failedPath_ = PathOf(file);
    return false;
  }
  bool Cancelled(GFile* file) {
    if (!g_cancellable_is_cancelled(owner.cancellable_)) return false;
    Stop(FileCode::Cancelled, file);
    return true;
  }
  void TakeBack() {
    for (auto it = made.rbegin(); it != made.rend(); ++it) g_file_delete(*it, nullptr, nullptr);
  }
  int RemoveArrivedSources() {
    for (GFile* source : arrived) {
      GError* error = nullptr;
      if (g_file_delete(source, nullptr, &error)) continue;
      if (code == FileCode::Done)
        Fail(error, source);
      else
        g_error_free(error);
    }
    return code;
  }

  GioFileTransfer& owner;
  bool replaceAll = false;
  int code = FileCode::Done;
  std::vector<GFile*> made;     // in the order made, so folders before their contents
  std::vector<GFile*> arrived;  // contents before their folders
};

bool GioFileTransfer::Run::ResolveTaken(GFile* target, bool& replace) {
  // A cancel given while no question was open answers the next one.
  if (Cancelled(target)) return false;
  const ReplaceAnswer answer = replaceAll ? ReplaceAnswer::Replace : owner.ask_(PathOf(target));
  switch (answer) {
    case ReplaceAnswer::ReplaceAll:
      replaceAll = true;
      [[fallthrough]];
    case ReplaceAnswer::Replace:
      replace = true;
      return true;
    case ReplaceAnswer::Skip:
      return true;
    case ReplaceAnswer::Cancel:
      return Stop(FileCode::Cancelled, target);
  }
  return false;
}

bool GioFileTransfer::Run::Copy(GFile* source, GFile* target) {
  if (Cancelled(source)) return false;
  const GFileType sourceType = TypeOf(source, nullptr);
  const GFileType targetType = TypeOf(target, nullptr);
  if (sourceType == G_FILE_TYPE_UNKNOWN) return Stop(FileCode::FileMissing, source);
  const bool folder = sourceType == G_FILE_TYPE_DIRECTORY;
  if (folder && (targetType == G_FILE_TYPE_UNKNOWN || targetType == G_FILE_TYPE_DIRECTORY))
    return CopyFolder(source, target, targetType == G_FILE_TYPE_DIRECTORY);
  // A folder and a file never replace each other.
  if (targetType == G_FILE_TYPE_DIRECTORY || (folder && targetType != G_FILE_TYPE_UNKNOWN))
    return Stop(FileCode::NameTaken, target);
  bool replace = false;
  if (targetType != G_FILE_TYPE_UNKNOWN) {
    if (!ResolveTaken(target, replace)) return false;
    if (!replace) return true;
  }
  return CopyLeaf(source, target, replace);
}

bool GioFileTransfer::Run::CopyFolder(GFile* source, GFile* target, bool exists) {
  GError* error = nullptr;
  if (!exists) {
    if (!g_file_make_directory(target, owner.cancellable_, &error)) return Fail(error, target);
    made.push_back(G_FILE(g_object_ref(target)));
  }
  g_autoptr(GFileEnumerator) children = g_file_enumerate_children(
      source, G_FILE_ATTRIBUTE_STANDARD_NAME, G_FILE_QUERY_INFO_NOFOLLOW_SYMLINKS, owner.cancellable_, &error);
  if (!children) return Fail(error, source);
  // In name order, so that the user is asked about names in the order a listing shows them.
  std::vector<std::string> names;
  for (;;) {
    GFileInfo* info = nullptr;
    if (!g_file_enumerator_iterate(children, &info, nullptr, owner.cancellable_, &error)) return Fail(error, source);
    if (!info) break;
    names.emplace_back(g_file_info_get_name(info));
  }
  std::sort(names.begin(), names.end());
  bool allArrived = true;
  for (const std::string& name : names) {
    g_autoptr(GFile) from = g_file_get_child(source, name.c_str());
    g_autoptr(GFile) to = g_file_get_child(target, name.c_str());
    const size_t arrivedBefore = arrived.size();
    if (!Copy(from, to)) return false;
    // An entry that arrived is the last one noted; a skipped one noted nothing.
    allArrived = allArrived && arrived.size() > arrivedBefore && g_file_equal(arrived.back(), from);
  }
  if (allArrived) arrived.push_back(G_FILE(g_object_ref(source)));
  ++owner.finished_;
  return true;
}

bool GioFileTransfer::Run::CopyLeaf(GFile* source, GFile* target, bool replace) {
  const auto flags =
      GFileCopyFlags(G_FILE_COPY_NOFOLLOW_SYMLINKS | (replace ? G_FILE_COPY_OVERWRITE : G_FILE_COPY_NONE));
  GError* error = nullptr;
  if (!g_file_copy(source, target, flags, owner.cancellable_, nullptr, nullptr, &error)) {
    // A copy cut off half-way may leave a part of the new file behind.
    if (!replace) g_file_delete(target, nullptr, nullptr);
    // Told by the source, which is still there to say what kind of file would not copy.
    return Fail(error, error->code == G_IO_ERROR_NOT_FOUND ? source : target, source);
  }
  if (!replace) made.push_back(G_FILE(g_object_ref(target)));
  arrived.push_back(G_FILE(g_object_ref(source)));
  ++owner.finished_;
  return true;
}

GioFileTransfer::GioFileTransfer(ReplaceQuestion ask) : cancellable_(g_cancellable_new()), ask_(std::move(ask)) {}

GioFileTransfer::~GioFileTransfer() { g_object_unref(cancellable_); }

void GioFileTransfer::Cancel() { g_cancellable_cancel(cancellable_); }

int GioFileTransfer::TransferFile(Transfer transfer, const QString& source, const QString& destinationFolder) {
  g_autoptr(GFile) from = FileFor(source);
  g_autoptr(GFile) folder = FileFor(destinationFolder);
  g_autofree char* name = g_file_get_basename(from);
  g_autoptr(GFile) to = g_file_get_child(folder, name);
  Run run(*this);
  const auto refuse = [&run](int why, GFile* file) {
    run.Stop(why, file);
    return run.code;
  };
  // The destination may be a link to a folder: the user entered it like any folder.
  if (g_file_query_file_type(folder, G_FILE_QUERY_INFO_NONE, nullptr) != G_FILE_TYPE_DIRECTORY)
    return refuse(FileCode::FolderMissing, to);
  if (GoesIntoItself(to, from)) return refuse(FileCode::IntoItself, from);

  if (transfer == Transfer::Move && TypeOf(to, nullptr) == G_FILE_TYPE_UNKNOWN) {
    // Within one file system a move is a rename; elsewhere it is a copy, then the removal.
    GError* error = nullptr;
    const auto flags = GFileCopyFlags(G_FILE_COPY_NOFOLLOW_SYMLINKS | G_FILE_COPY_NO_FALLBACK_FOR_MOVE);
    if (g_file_move(from, to, flags, cancellable_, nullptr, nullptr, &error)) {
      ++finished_;
      return FileCode::Done;
    }
    const bool otherDevice = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED) ||
                             g_error_matches(error, G_IO_ERROR, G_IO_ERROR_WOULD_RECURSE);
    if (!otherDevice) {
      run.Fail(error, from);
      return run.code;
    }
    g_error_free(error);
  }
  if (!run.Copy(from, to)) {
    run.TakeBack();
    return run.code;
  }
  return transfer == Transfer::Move ? run.RemoveArrivedSources() : FileCode::Done;
}

int GioFileTransfer::LinkFile(const QString& source, const QString& destinationFolder) {
  g_autoptr(GFile) from = FileFor(source);
  g_autoptr(GFile) folder = FileFor(destinationFolder);
  g_autofree char* name = g_file_get_basename(from);
  g_autoptr(GFile) link = g_file_get_child(folder, name);
  g_autofree char* target = g_file_get_path(from);
  GError* error = nullptr;
  if (!g_file_make_symbolic_link(link, target, cancellable_, &error)) {
    Run run(*this);
    run.Fail(error, link);
    return run.code;
  }
  ++finished_;
  return FileCode::Done;
}

QStringList OutermostPaths(const QStringList& paths) {
  QStringList outermost;
  for (const QString& path : paths) {
    g_autoptr(GFile) file = FileFor(path);
    bool inside = false;
    for (const QString& other : paths) {
      g_autoptr(GFile) folder = FileFor(other);
      inside = inside || g_file_has_prefix(file, folder);
    }
    if (!inside && !outermost.contains(path)) outermost << path;
  }
  return outermost;
}

int GioFileTransfer::Trash(const QStringList& paths) {
  Run run(*this);
  for (const QString& path : OutermostPaths(paths)) {
    g_autoptr(GFile) file = FileFor(path);
    if (g_cancellable_is_cancelled(cancellable_)) {
      if (run.code == FileCode::Done) run.Stop(FileCode::Cancelled, file);
      return run.code;
    }
    GError* error = nullptr;
    if (!g_file_trash(file, cancellable_, &error)) {
      if (run.code == FileCode::Done)
        run.Fail(error, file);
      else
        g_error_free(error);
    }
    ++finished_;
  }
  return run.code;
}

}  // namespace orvax
