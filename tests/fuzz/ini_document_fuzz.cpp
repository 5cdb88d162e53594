// The INI document: any bytes parse and serialise back to the same bytes; a stored key reads back
// as written, from the edited document and from its bytes parsed again.
//
// Input: the file, then NUL-separated triples of section, key and value to set.

#include "FuzzInput.h"
#include "ini/IniDocument.h"
#include "ini/Windows1252.h"

using orvax::IniDocument;
using orvax::fuzz::FuzzInput;
using orvax::fuzz::Require;

namespace {

// Whether the file can hold the text as it is: a Windows-1252 file holds only its own characters.
bool Fits(const IniDocument& document, const QString& text) {
  return document.IsUtf8() || orvax::DecodeWindows1252(orvax::EncodeWindows1252(text)) == text;
}

// Whether a read by these names gives back exactly `value`: reads trim blanks, take off one pair of
// outer quotes and cut long values.
bool ReadsBackVerbatim(const IniDocument& document, const QString& section, const QString& key, const QString& value) {
  if (value.size() > IniDocument::kMaxValueLength) return false;
  if (!value.isEmpty()) {
    const QChar first = value.front(), last = value.back();
    if (first == u' ' || first == u'\t' || last == u' ' || last == u'\t') return false;
    if (first == u'"' || first == u'\'') return false;
  }
  return Fits(document, section) && Fits(document, key) && Fits(document, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzInput input(data, size);
  IniDocument document = IniDocument::Parse(input.file);
  Require(document.Serialize() == input.file, "an unedited document serialises to the bytes it was parsed from");

  for (size_t i = 0; i + 2 < input.texts.size(); i += 3) {
    const QString &section = input.texts[i], &key = input.texts[i + 1], &value = input.texts[i + 2];
    if (!IniDocument::IsStorable(section, key, value)) continue;
    document.Set(section, key, value);
    if (ReadsBackVerbatim(document, section, key, value))
      Require(document.Value(section, key) == value, "a set value reads back as written");
  }

  const std::string bytes = document.Serialize();
  const IniDocument reparsed = IniDocument::Parse(bytes);
  Require(reparsed.Serialize() == bytes, "an edited document's bytes parse and serialise unchanged");
  for (size_t i = 0; i + 2 < input.texts.size(); i += 3)
    Require(reparsed.Value(input.texts[i], input.texts[i + 1]) == document.Value(input.texts[i], input.texts[i + 1]),
            "the edited document and its bytes parsed again read the same");
  return 0;
}
