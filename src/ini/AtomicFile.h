#pragma once
// Whole-file replacement that a crash, a kill or a full disk cannot leave half done.

#include <string>

namespace orvax {

enum class ReplaceResult {
  Replaced,
  Denied,  // the existing file's own permissions forbid us to write it
  Failed,  // the folder or the disk refused
};

// Who may read a file that the replacement creates. An existing file keeps its own mode either way.
enum class NewFileAccess {
  Shared,   // 0666 less the umask, as any program creates files
  Private,  // 0600: the owner alone; for a password and personal records
};

// Writes `bytes` to a new file beside `path`, flushes it to disk and renames it over `path`.
// A file we may not write is left alone, although the folder would let the rename replace it.
// An existing file keeps its mode, its group where we belong to that group, and its owner where
// we may give it away (as root). A symbolic link is followed, so the link stays and its target is
// replaced. Unless Replaced, nothing changes. The bytes are never readable by more than the old
// file's mode, or `access`, allows: the new file has its mode before they are written.
ReplaceResult ReplaceFileAtomically(const std::string& path, const std::string& bytes,
                                    NewFileAccess access = NewFileAccess::Shared);

}  // namespace orvax
