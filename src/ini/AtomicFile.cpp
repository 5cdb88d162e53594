#include "ini/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>
#include <string_view>

namespace orvax {
namespace {

std::string ParentDir(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A symbolic link is replaced through its target, not overwritten by a plain file.
std::string FollowLink(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Temporary files are named ".NAME.PID.NUMBER.tmp": the dot keeps them out of listings, the
// writer's process id tells whether anyone may still finish them.
std::string TemporaryPrefix(const std::string& target) { return "." + BaseName(target) + "."; }

// The writer's process id of one of `target`'s temporary files; 0 for any other name.
pid_t WriterOf(const std::string& name, const std::string& prefix) {
  constexpr std::string_view kSuffix = ".tmp";
  if (name.size() <= prefix.size() + kSuffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) {
    return 0;
  }
  const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
  const size_t dot = middle.find('.');
  const std::string pid = middle.substr(0, dot);
  if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos) return 0;
  return static_cast<pid_t>(std::stol(pid));
}

// A writer killed between creating its temporary file and renaming it leaves the file behind:
// the next write of the same target removes those whose writer has gone.
void RemoveStaleTemporaries(const std::string& target) {
  DIR* dir = opendir(ParentDir(target).c_str());
  if (dir == nullptr) return;
  const std::string prefix = TemporaryPrefix(target);
  while (const dirent* entry = readdir(dir)) {
    const pid_t writer = WriterOf(entry->d_name, prefix);
    if (writer > 0 && kill(writer, 0) != 0 && errno == ESRCH) unlinkat(dirfd(dir), entry->d_name, 0);
  }
  closedir(dir);
}

// Opens a fresh file beside the target, with the mode a new file of `access` has.
int CreateTemporary(const std::string& target, NewFileAccess access, std::string& tempPath) {
  const mode_t mode = access == NewFileAccess::Private ? 0600 : 0666;
  static std::mt19937_64 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = ParentDir(target) + "/" + TemporaryPrefix(target) + std::to_string(getpid()) + "." +
               std::to_string(random() % 1000000000) + ".tmp";
    int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The permissions of the file itself, which a rename would pass over.
bool DeniedByTheFile(const std::string& target) {
  if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0) return false;
  return errno == EACCES || errno == EPERM;
}

// Group and owner are set one at a time: a writer may give the file the old group without being
// allowed to give it the old owner. The mode comes last, since a change of owner clears its
// set-ID bits.
bool KeepAccess(int fd, const struct stat& old) {
  if (old.st_gid != getegid()) (void)!fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  if (old.st_uid != geteuid()) (void)!fchown(fd, old.st_uid, static_cast<gid_t>(-1));
  return fchmod(fd, old.st_mode & 07777) == 0;
}

void SyncDirectory(const std::string& dir) {
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

ReplaceResult ReplaceFileAtomically(const std::string& path, const std::string& bytes, NewFileAccess access) {
  const std::string target = FollowLink(path);
  if (DeniedByTheFile(target)) return ReplaceResult::Denied;
  RemoveStaleTemporaries(target);
  std::string temp;
  int fd = CreateTemporary(target, access, temp);
  if (fd < 0) return ReplaceResult::Failed;

  // The old file's access first, so that no one reads the new bytes whom the old mode kept out.
  struct stat old {};
  bool ok = stat(target.c_str(), &old) != 0 || KeepAccess(fd, old);
  ok = ok && WriteAll(fd, bytes);
  ok = ok && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok;
  ok = ok && rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return ReplaceResult::Failed;
  }
  SyncDirectory(ParentDir(target));
  return ReplaceResult::Replaced;
}

}  // namespace orvax
