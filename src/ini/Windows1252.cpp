/*
 * Maps single bytes of the code page to Unicode and back: bytes 0x80..0x9F go through the 32-entry
 * table and every other byte equals its code point, while the reverse takes the direct ranges
 * first and otherwise searches that table. DecodeWindows1252 and EncodeWindows1252 apply these per
 * byte and per character.
 */
#include "ini/Windows1252.h"

#include <QList>

namespace orvax {
namespace {

// 0x80..0x9F; the rest of the page is identical to Latin-1.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char32_t Windows1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

int UnicodeToWindows1252(char32_t ch) {
  // The 0x80..0x9F range is not taken directly, since the table alone decides which characters
  // those bytes carry.
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<int>(ch);
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == ch) return 0x80 + i;
  }
  return -1;
}

QString DecodeWindows1252(std::string_view bytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (unsigned char b : bytes) {
    char32_t ch = Windows1252ToUnicode(b);
    out.append(QChar(static_cast<char16_t>(ch)));  // the whole page lies in the BMP
  }
  return out;
}

std::string EncodeWindows1252(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  // toUcs4 joins surrogate pairs, so a character outside the BMP becomes one '?' rather than two.
  for (char32_t ch : text.toUcs4()) {
    int code = UnicodeToWindows1252(ch);
    // Any character the page lacks is written as '?', so encoding never fails.
    out.push_back(static_cast<char>(code < 0 ? '?' : code));
  }
  return out;
}

}  // namespace orvax
