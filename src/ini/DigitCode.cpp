#include "ini/DigitCode.h"

#include <QList>
#include <array>
#include <type_traits>

#include "ini/Windows1252.h"

namespace orvax {

QString EncodeDigits(const QString& text) {
  const QList<uint> chars = text.toUcs4();
  QString out(chars.size() * 3, Qt::Uninitialized);
  QChar* digit = out.data();
  for (char32_t ch : chars) {
    int code = UnicodeToWindows1252(ch);
    if (code < 0) code = '?';
    *digit++ = QChar(u'0' + code / 100);
    *digit++ = QChar(u'0' + code / 10 % 10);
    *digit++ = QChar(u'0' + code % 10);
  }
  return out;
}

namespace {

// Every code three digits can write, to the character it reads back as: codes past the page
// cannot be stored, so they read as '?'.
using CodeTable = std::array<char16_t, 1000>;
const CodeTable& CodeCharacters() {
  static const CodeTable table = [] {
    CodeTable characters;
    for (int code = 0; code < 1000; ++code) {
      characters[code] = code > 255 ? u'?' : static_cast<char16_t>(Windows1252ToUnicode(code));
    }
    return characters;
  }();
  return table;
}

// A group is read by its leading run of digits; none reads as 0.
template <typename Char>
int GroupCode(const Char* group, qsizetype size) {
  int code = 0;
  for (qsizetype i = 0; i < size; ++i) {
    const auto c = static_cast<std::make_unsigned_t<Char>>(group[i]);
    if (c < '0' || c > '9') break;
    code = code * 10 + (c - '0');
  }
  return code;
}

template <typename Char>
QString DecodeDigitsOf(const Char* digits, qsizetype size) {
  const CodeTable& characters = CodeCharacters();
  QString out((size + 2) / 3, Qt::Uninitialized);
  char16_t* decoded = reinterpret_cast<char16_t*>(out.data());
  qsizetype start = 0;
  // Stored texts are whole groups of three digits: those are read without a loop.
  for (; start + 3 <= size; start += 3) {
    const unsigned hundreds = static_cast<std::make_unsigned_t<Char>>(digits[start]) - '0';
    const unsigned tens = static_cast<std::make_unsigned_t<Char>>(digits[start + 1]) - '0';
    const unsigned ones = static_cast<std::make_unsigned_t<Char>>(digits[start + 2]) - '0';
    const bool whole = hundreds < 10 && tens < 10 && ones < 10;
    *decoded++ = characters[whole ? hundreds * 100 + tens * 10 + ones : GroupCode(digits + start, 3)];
  }
  if (start < size) *decoded = characters[GroupCode(digits + start, size - start)];
  return out;
}

}  // namespace

QString DecodeDigits(const QString& digits) { return DecodeDigitsOf(digits.utf16(), digits.size()); }

QString DecodeDigits(std::string_view asciiDigits) {
  return DecodeDigitsOf(asciiDigits.data(), static_cast<qsizetype>(asciiDigits.size()));
}

QString UnencodableCharacters(const QString& text, int atMost) {
  QString found;
  for (const char32_t ch : text.toUcs4()) {
    if (atMost == 0) break;
    if (UnicodeToWindows1252(ch) >= 0) continue;
    // Not QString::fromUcs4: it drops a byte-order mark, which would then go unnamed.
    const QString character = QStringView(QChar::fromUcs4(ch)).toString();
    if (found.contains(character)) continue;
    found += character;
    --atMost;
  }
  return found;
}

}  // namespace orvax
