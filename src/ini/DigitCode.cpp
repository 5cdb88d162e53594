#include "ini/DigitCode.h"

#include <QList>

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

QString DecodeDigits(const QString& digits) {
  const qsizetype size = digits.size();
  QString out((size + 2) / 3, Qt::Uninitialized);
  QChar* decoded = out.data();
  for (qsizetype start = 0; start < size; start += 3) {
    // A group is read by its leading run of digits; none reads as 0.
    int code = 0;
    for (qsizetype i = start; i < start + 3 && i < size; ++i) {
      const char16_t c = digits[i].unicode();
      if (c < u'0' || c > u'9') break;
      code = code * 10 + (c - u'0');
    }
    // Three digits reach 999; codes past the page cannot be stored, so they read back as '?'.
    *decoded++ = code > 255 ? QChar(u'?') : QChar(static_cast<char16_t>(Windows1252ToUnicode(code)));
  }
  return out;
}

QString UnencodableCharacters(const QString& text) {
  QString found;
  for (const char32_t ch : text.toUcs4()) {
    if (UnicodeToWindows1252(ch) >= 0) continue;
    const QString character = QString::fromUcs4(&ch, 1);
    if (!found.contains(character)) found += character;
  }
  return found;
}

}  // namespace orvax
