#pragma once
// The ANSI code page of the stored files: Windows-1252, with its five unassigned bytes mapped to
// the C1 control characters of the same number so that every byte value survives a round trip.

#include <QString>
#include <string_view>

namespace orvax {

// The character for one byte.
char32_t Windows1252ToUnicode(unsigned char byte);

// The byte for one character, or -1 when the code page has none.
int UnicodeToWindows1252(char32_t ch);

QString DecodeWindows1252(std::string_view bytes);

// Characters outside the code page become '?'.
std::string EncodeWindows1252(const QString& text);

}  // namespace orvax
