/*
 * Edits the INI file that maps component ids to library paths by rewriting it whole. LinesWithout
 * copies every line outside the sections whose name matches the id ignoring ASCII case;
 * RegisterComponent appends a fresh section for the id; Replace writes the result to a per-process
 * temporary file and renames it over the original. A missing file reads as empty, and
 * unregistering from a missing file succeeds without creating it.
 */
#include "Registry.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "BexoControl.h"

namespace bexo {

namespace {

std::string Trimmed(const std::string& text) {
  // Carriage returns count as blanks, so lines ending in CRLF compare the same.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// The section a line opens, or nothing for other lines.
std::optional<std::string> SectionOf(const std::string& line) {
  const std::string text = Trimmed(line);
  if (text.empty() || text.front() != '[') return std::nullopt;
  // Takes the text up to the first ']', or to the end when there is none, e.g. "[ prjBexo.Bexo ]"
  // gives "prjBexo.Bexo".
  return Trimmed(text.substr(1, text.find(']') == std::string::npos ? std::string::npos : text.find(']') - 1));
}

std::vector<std::string> LinesWithout(const std::string& file, const std::string& id) {
  std::vector<std::string> kept;
  std::ifstream in(file, std::ios::binary);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    // Each header resets the flag, so removal stops at the next section; lines before the first
    // header are kept, and every repeated section of the id is dropped.
    if (const auto section = SectionOf(line)) inside = SameName(*section, id);
    if (!inside) kept.push_back(line);
  }
  return kept;
}

bool Replace(const std::string& file, const std::vector<std::string>& lines) {
  namespace fs = std::filesystem;
  std::error_code error;
  // A failure here is not checked; a missing folder then shows up as a failed write.
  fs::create_directories(fs::path(file).parent_path(), error);
  // The process id keeps two processes from writing the same temporary file.
  const std::string temporary = file + ".tmp" + std::to_string(getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
    out.flush();
    // Checked after the flush, so a failed open or a failed write both land here.
    if (!out) {
      fs::remove(temporary, error);
      return false;
    }
  }
  fs::rename(temporary, file, error);
  // A failed rename leaves the original untouched and removes the temporary copy.
  if (error) fs::remove(temporary, error);
  return !error;
}

}  // namespace

bool RegisterComponent(const std::string& file, const std::string& id, const std::string& path) {
  std::vector<std::string> lines = LinesWithout(file, id);
  lines.push_back("[" + id + "]");
  lines.push_back(std::string(kRegistryPathKey) + "=" + path);
  return Replace(file, lines);
}

bool UnregisterComponent(const std::string& file, const std::string& id) {
  if (!std::filesystem::exists(file)) return true;
  return Replace(file, LinesWithout(file, id));
}

}  // namespace bexo
