/*
 * Turns stored bytes into text by trying a strict UTF-8 decode first and falling back to
 * Windows-1252 only when that decode reports an error; IsValidUtf8 applies the same test.
 */
#include "ini/TextDecoding.h"

#include <QStringDecoder>
#include <optional>

#include "ini/Windows1252.h"

namespace orvax {
namespace {

// One pass: the decoded text when the bytes are valid UTF-8.
std::optional<QString> DecodeUtf8(std::string_view bytes) {
  // Stateless: nothing carries over to a later call, so the whole input is judged in this one
  // pass.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // Any invalid sequence sets the error flag, and the partly decoded text is then dropped.
  if (decoder.hasError()) return std::nullopt;
  return text;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) { return DecodeUtf8(bytes).has_value(); }

QString DecodeStoredText(std::string_view bytes) {
  if (std::optional<QString> text = DecodeUtf8(bytes)) return *std::move(text);
  return DecodeWindows1252(bytes);
}

}  // namespace orvax
