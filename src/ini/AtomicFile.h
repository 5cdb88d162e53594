#pragma once
// Whole-file replacement that a crash, a kill or a full disk cannot leave half done.

#include <string>

namespace orvax {

// Writes `bytes` to a new file beside `path`, flushes it to disk and renames it over `path`.
// An existing file keeps its permissions (and owner, where we may set it); a symbolic link is
// followed, so the link stays and its target is replaced. On failure nothing changes.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace orvax
