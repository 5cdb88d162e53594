#pragma once
// Wave files made byte by byte, for the tests that read their headers or play them.

#include <QtEndian>
#include <string>

namespace orvax::testing {

inline std::string Le32(quint32 value) {
  std::string bytes(4, '\0');
  qToLittleEndian(value, bytes.data());
  return bytes;
}

// A mono 16-bit wave at `rate`, with `before` (whole chunks) ahead of its format chunk and `frames`
// of silence after it.
inline std::string WaveBytes(quint32 rate, const std::string& before = "", quint32 frames = 0) {
  const std::string format = "fmt " + Le32(16) + std::string("\x01\x00\x01\x00", 4) + Le32(rate) + Le32(rate * 2) +
                             std::string("\x02\x00\x10\x00", 4);
  const std::string data = frames ? "data" + Le32(frames * 2) + std::string(frames * 2, '\0') : "";
  return "RIFF" + Le32(4 + before.size() + format.size() + data.size()) + "WAVE" + before + format + data;
}

}  // namespace orvax::testing
