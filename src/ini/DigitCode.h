#pragma once
// Texts that may hold any character (the password, every organizer value) are stored as three
// decimal digits per Windows-1252 code, so that no INI syntax can ever appear in them.

#include <QString>
#include <string_view>

namespace orvax {

QString EncodeDigits(const QString& text);
QString DecodeDigits(const QString& digits);
// The same from ASCII bytes, as a section walk hands stored values over.
QString DecodeDigits(std::string_view asciiDigits);

// The characters of `text` that the code page lacks, which EncodeDigits stores as "?": each once,
// in the order they first appear, the first `atMost` of them (all when negative). Empty when the
// text decodes back as it was.
QString UnencodableCharacters(const QString& text, int atMost = -1);

}  // namespace orvax
