#pragma once
// How the bytes of a stored text file become text: UTF-8 when they are valid UTF-8, otherwise the
// ANSI code page (Windows-1252), which decodes every byte.

#include <QString>
#include <string_view>

namespace orvax {

bool IsValidUtf8(std::string_view bytes);

// UTF-8 when valid, else Windows-1252. A byte-order mark is the caller's business.
QString DecodeStoredText(std::string_view bytes);

}  // namespace orvax
