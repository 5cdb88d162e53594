#pragma once
// Whole-file replacement that a crash, a kill or a full disk cannot leave half done.

#include <string>

namespace orvax {

enum class ReplaceResult {
  Replaced,
  Denied,  // the existing file's own permissions forbid us to write it
  Failed,  // the folder or the disk refused
};

// Writes `bytes` to a new file beside `path`, flushes it to disk and renames it over `path`.
// A file we may not write is left alone, although the folder would let the rename replace it.
// An existing file keeps its mode, its group where we belong to that group, and its owner where
// we may give it away (as root). A symbolic link is followed, so the link stays and its target is
// replaced. Unless Replaced, nothing changes.
ReplaceResult ReplaceFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace orvax
