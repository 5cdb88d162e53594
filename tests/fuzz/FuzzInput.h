#pragma once
// What the fuzz targets share: how an input splits into a file and the texts to edit it with, and
// how a broken property ends the run.

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace orvax::fuzz {

// An input is a file's bytes up to the first NUL byte, then the NUL-separated texts that the
// target's edits use (UTF-8). An input without a NUL byte is all file and has no texts.
struct FuzzInput {
  std::string_view file;
  std::vector<QString> texts;

  FuzzInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t end = bytes.find('\0');
    file = bytes.substr(0, end);
    if (end == std::string_view::npos) return;
    std::string_view rest = bytes.substr(end + 1);
    for (;;) {
      const size_t next = rest.find('\0');
      const std::string_view text = rest.substr(0, next);
      texts.push_back(QString::fromUtf8(text.data(), qsizetype(text.size())));
      if (next == std::string_view::npos) break;
      rest = rest.substr(next + 1);
    }
  }
  // The n-th text, or "" where the input has fewer.
  QString Text(size_t n) const { return n < texts.size() ? texts[n] : QString(); }
};

// A broken property is a crash to the fuzzer, which keeps the input that broke it.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "Broken property: %s\n", property);
  std::abort();
}

}  // namespace orvax::fuzz
