#include "ini/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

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

// Opens a fresh file in `dir`; the name starts with a dot so that listings do not show it.
int CreateTemporary(const std::string& target, std::string& tempPath) {
  static std::mt19937_64 random{std::random_device{}()};
  size_t slash = target.find_last_of('/');
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = ParentDir(target) + "/." + base + "." + std::to_string(random() % 1000000000) + ".tmp";
    int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

ReplaceResult ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
  const std::string target = FollowLink(path);
  if (DeniedByTheFile(target)) return ReplaceResult::Denied;
  std::string temp;
  int fd = CreateTemporary(target, temp);
  if (fd < 0) return ReplaceResult::Failed;

  struct stat old {};
  bool ok = WriteAll(fd, bytes);
  if (ok && stat(target.c_str(), &old) == 0) ok = KeepAccess(fd, old);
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
