#pragma once
// Writes entries of the component registry file (see ComponentRegistryFile). Keeps every other
// line of the file as it was; the file is replaced atomically, so a failed write changes nothing.

#include <string>

namespace bexo {

// Replaces the section named id (names compare without regard to case) by one holding path=path,
// or adds it at the end. Creates the file and its folder when missing. False when it cannot write.
bool RegisterComponent(const std::string& file, const std::string& id, const std::string& path);
// Removes the section named id; true when it is gone afterwards (also when it never was there).
bool UnregisterComponent(const std::string& file, const std::string& id);

}  // namespace bexo
