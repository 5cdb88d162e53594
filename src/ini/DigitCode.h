#pragma once
// Texts that may hold any character (the password, every organizer value) are stored as three
// decimal digits per Windows-1252 code, so that no INI syntax can ever appear in them.

#include <QString>

namespace orvax {

QString EncodeDigits(const QString& text);
QString DecodeDigits(const QString& digits);

}  // namespace orvax
