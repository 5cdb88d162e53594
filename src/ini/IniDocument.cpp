#include "ini/IniDocument.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>

#include "ini/TextDecoding.h"
#include "ini/Windows1252.h"

namespace orvax {
namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView TrimmedView(QStringView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && IsBlank(text.at(begin))) ++begin;
  while (end > begin && IsBlank(text.at(end - 1))) --end;
  return text.mid(begin, end - begin);
}

// Shares the text when there is nothing to trim, which is nearly always.
QString TrimBlanks(const QString& text) {
  QStringView trimmed = TrimmedView(text);
  return trimmed.size() == text.size() ? text : trimmed.toString();
}

// Encodes straight into the line, without the detour through QByteArray.
void AppendUtf8(std::string& out, QStringView text) {
  static thread_local QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
  const size_t start = out.size();
  out.resize(start + static_cast<size_t>(encoder.requiredSpace(text.size())));
  char* end = encoder.appendToBuffer(out.data() + start, text);
  out.resize(static_cast<size_t>(end - out.data()));
}

QString Unquote(const QString& value) {
  if (value.size() >= 2) {
    const QChar first = value.front();
    if ((first == u'"' || first == u'\'') && value.back() == first) return value.mid(1, value.size() - 2);
  }
  return value;
}

// Names are short: a plain loop beats the library's search set-up.
bool Holds(QStringView text, char16_t wanted) {
  for (QChar c : text) {
    if (c.unicode() == wanted) return true;
  }
  return false;
}

// Whether any character is a control character (below 0x20), four at a time: a character is
// one exactly when its bits above the lowest five are all clear, and the classic zero-lane test
// finds such a lane in a 64-bit word. Every written value passes through here.
bool HasControlCharacter(QStringView text) {
  constexpr quint64 kHighBits = 0xFFE0FFE0FFE0FFE0ULL;
  constexpr quint64 kLaneOnes = 0x0001000100010001ULL;
  constexpr quint64 kLaneTops = 0x8000800080008000ULL;
  const char16_t* chars = text.utf16();
  const qsizetype size = text.size();
  qsizetype i = 0;
  for (; i + 4 <= size; i += 4) {
    quint64 word;
    std::memcpy(&word, chars + i, sizeof word);
    const quint64 high = word & kHighBits;
    if (((high - kLaneOnes) & ~high & kLaneTops) != 0) return true;
  }
  for (; i < size; ++i) {
    if (chars[i] < 0x20) return true;
  }
  return false;
}

// Values are long and almost never hold a control character: the quick test goes first.
bool HasLineBreak(QStringView text) {
  return HasControlCharacter(text) && (text.contains(u'\n') || text.contains(u'\r') || text.contains(QChar(u'\0')));
}

// The profile functions hand their callers a C string: a value ends at its first NUL.
QString EndAtNul(QString value) {
  if (!HasControlCharacter(value)) return value;
  const qsizetype nul = value.indexOf(QChar(u'\0'));
  if (nul >= 0) value.truncate(nul);
  return value;
}

// Eight bytes at a time: record values are long.
bool IsAscii(std::string_view bytes) {
  constexpr quint64 kHighBits = 0x8080808080808080ULL;
  quint64 any = 0;
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    quint64 word;
    std::memcpy(&word, bytes.data() + i, sizeof word);
    any |= word;
  }
  for (; i < bytes.size(); ++i) any |= static_cast<unsigned char>(bytes[i]);
  return (any & kHighBits) == 0;
}

}  // namespace

IniDocument::IniDocument() = default;

std::string IniDocument::Fold(QStringView name) {
  const QStringView trimmed = TrimmedView(name);
  std::string folded;
  folded.resize(static_cast<size_t>(trimmed.size()));
  const char16_t* chars = trimmed.utf16();
  for (qsizetype i = 0; i < trimmed.size(); ++i) {
    const char16_t c = chars[i];
    if (c >= 0x80) return trimmed.toString().toCaseFolded().toStdString();
    folded[static_cast<size_t>(i)] = static_cast<char>(c >= u'A' && c <= u'Z' ? c + 32 : c);
  }
  return folded;
}

QString IniDocument::Decode(std::string_view bytes) const {
  if (!utf8_) return DecodeWindows1252(bytes);
  // QString::fromUtf8 drops a leading byte-order mark, which would take a U+FEFF off the front of
  // a name or value; the file's own mark is gone before any line is decoded.
  static thread_local QStringDecoder decoder(QStringDecoder::Utf8,
                                             QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string IniDocument::Encode(const QString& text) const {
  if (!utf8_) return EncodeWindows1252(text);
  std::string out;
  AppendUtf8(out, text);
  return out;
}

// Rewrites `line` in place, so a replaced value reuses the old line's memory.
void IniDocument::WriteKeyLine(std::string& line, QStringView name, QStringView value) const {
  if (!utf8_) {
    line = EncodeWindows1252(name.toString() + u'=' + value.toString());
    return;
  }
  line.clear();
  AppendUtf8(line, name);
  line.push_back('=');
  AppendUtf8(line, value);
}

// The value of a key line, as a read sees it.
QString IniDocument::ValueOfLine(const std::string& line) const {
  const size_t equals = line.find('=');
  return EndAtNul(Unquote(TrimBlanks(Decode(std::string_view(line).substr(equals + 1)))));
}

IniDocument IniDocument::Parse(std::string_view bytes) {
  IniDocument doc;
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    doc.bom_ = true;
    bytes.remove_prefix(3);
  }
  doc.utf8_ = IsValidUtf8(bytes);

  bool eolSeen = false;
  Section* current = nullptr;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", pos);
    std::string eol;
    size_t next;
    if (end == std::string_view::npos) {
      end = bytes.size();
      next = end;
    } else if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') {
      eol = "\r\n";
      next = end + 2;
    } else {
      eol = std::string(1, bytes[end]);
      next = end + 1;
    }
    if (!eolSeen && !eol.empty()) {
      doc.eol_ = eol;  // new lines follow the file's own line ends
      eolSeen = true;
    }
    size_t index = doc.Append(std::string(bytes.substr(pos, end - pos)));
    doc.lines_[index].eol = std::move(eol);
    doc.IndexLine(index, current);
    pos = next;
  }
  return doc;
}

void IniDocument::IndexLine(size_t index, Section*& current) {
  const std::string& raw = lines_[index].text;
  size_t first = raw.find_first_not_of(" \t");
  if (first == std::string::npos || raw[first] == ';') return;

  if (raw[first] == '[') {
    QString header = Decode(std::string_view(raw).substr(first + 1));
    qsizetype close = header.indexOf(u']');
    std::string name = Fold(close < 0 ? QStringView(header) : QStringView(header).left(close));
    // Only the first section of a name is ever searched; later ones of the same name are dead.
    auto [it, added] = sections_.try_emplace(name, Section{index, index, {}});
    current = added ? &it->second : nullptr;
    return;
  }

  size_t equals = raw.find('=');
  if (equals == std::string::npos || current == nullptr) return;
  QString spelling = TrimBlanks(Decode(std::string_view(raw).substr(0, equals)));
  current->lastLine = index;
  auto [entry, added] = current->keys.try_emplace(Fold(spelling), Key{QString(), spelling, index});
  if (added) lines_[index].entry = &*entry;
}

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const {
  const Section* inSection = FindSection(section);
  if (inSection == nullptr) return std::nullopt;
  auto k = inSection->keys.find(Fold(key));
  if (k == inSection->keys.end()) return std::nullopt;
  return CurrentValue(k->second).left(kMaxValueLength);
}

bool IniDocument::VisitKeys(const QString& section, const KeyVisitor& visit) const {
  const Section* inSection = FindSection(section);
  if (inSection == nullptr) return false;
  // In file order, which is the order the values were read into memory: a long section is walked
  // through, not jumped about in. Every key of the section lies between its header and its last key.
  for (size_t line = inSection->header;; line = lines_[line].next) {
    if (const KeyEntry* entry = lines_[line].entry) {
      visit(entry->first, SectionValue(*this, entry->second));
    }
    if (line == inSection->lastLine) break;
  }
  return true;
}

QString IniDocument::SectionValue::Text() const { return document_.CurrentValue(key_).left(kMaxValueLength); }

// The bytes a read decodes, taken through the same steps: blanks trimmed, one pair of quotes
// taken off, the end at a NUL, the length cut. For ASCII a byte is a character, so each step
// gives what it gives on the decoded text.
std::optional<std::string_view> IniDocument::SectionValue::Ascii() const {
  const std::string& line = document_.lines_[key_.line].text;
  std::string_view value = std::string_view(line).substr(line.find('=') + 1);
  if (!IsAscii(value)) return std::nullopt;
  const size_t first = value.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::string_view();
  value = value.substr(first, value.find_last_not_of(" \t") - first + 1);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  value = value.substr(0, value.find('\0'));
  return value.substr(0, kMaxValueLength);
}

const QString& IniDocument::CurrentValue(const Key& key) const {
  if (key.stale) {
    key.value = ValueOfLine(lines_[key.line].text);
    key.stale = false;
  }
  return key.value;
}

size_t IniDocument::Append(std::string text) {
  lines_.push_back(Line{std::move(text), {}, kNone});
  size_t index = lines_.size() - 1;
  if (tail_ == kNone) {
    head_ = index;
  } else {
    if (lines_[tail_].eol.empty()) lines_[tail_].eol = eol_;
    lines_[tail_].next = index;
  }
  tail_ = index;
  return index;
}

size_t IniDocument::InsertAfter(size_t at, std::string text) {
  if (at == tail_) {
    size_t index = Append(std::move(text));
    lines_[index].eol = eol_;
    return index;
  }
  lines_.push_back(Line{std::move(text), eol_, lines_[at].next});
  size_t index = lines_.size() - 1;
  lines_[at].next = index;
  return index;
}

std::optional<QString> IniDocument::StorableFault(const QString& section, const QString& key, const QString& value) {
  const QStringView keyName = TrimmedView(key);
  if (HasLineBreak(section) || HasLineBreak(keyName) || HasLineBreak(value)) return QStringLiteral("a line break");
  if (Holds(section, u']')) return QStringLiteral("a \"]\" in the section name");
  if (Holds(keyName, u'=')) return QStringLiteral("a \"=\" in the key name");
  if (!keyName.isEmpty() && (keyName.front() == u'[' || keyName.front() == u';'))
    return QStringLiteral("a key name that reads as a section or a comment");
  if (value.size() > kMaxValueLength) return QStringLiteral("a value longer than %1 characters").arg(kMaxValueLength);
  return std::nullopt;
}

bool IniDocument::IsStorable(const QString& section, const QString& key, const QString& value) {
  return !StorableFault(section, key, value);
}

void IniDocument::Set(const QString& section, const QString& key, const QString& value) {
  // Views, not copies: a batch sets thousands of keys.
  QString storedSection, storedKey;
  const QStringView sectionName = AsStored(TrimmedView(section), storedSection);
  const QStringView keyName = AsStored(TrimmedView(key), storedKey);

  Section& target = SectionToWrite(sectionName);
  std::string keyKey = Fold(keyName);

  if (KeyEntry* entry = FindKey(target, keyKey)) {
    Key& found = entry->second;
    WriteKeyLine(lines_[found.line].text, found.spelling, value);
    found.stale = true;
    lastKeyLine_ = found.line;
    return;
  }
  std::string text;
  WriteKeyLine(text, keyName, value);
  size_t line = InsertAfter(target.lastLine, std::move(text));
  target.lastLine = line;
  auto entry = target.keys.try_emplace(std::move(keyKey), Key{QString(), keyName.toString(), line}).first;
  lines_[line].entry = &*entry;
  lastKeyLine_ = line;
}

QStringView IniDocument::AsStored(QStringView name, QString& buffer) const {
  const bool fits =
      utf8_ || std::all_of(name.begin(), name.end(), [](QChar c) { return UnicodeToWindows1252(c.unicode()) >= 0; });
  if (fits) return name;
  buffer = DecodeWindows1252(EncodeWindows1252(name.toString()));
  return buffer;
}

// Batches mostly rewrite keys in file order: the line after the last key written is tried before
// the index. A key line right after another one always lies in the same section.
IniDocument::KeyEntry* IniDocument::FindKey(Section& section, const std::string& folded) {
  if (lastKeyLine_ != kNone) {
    const size_t next = lines_[lastKeyLine_].next;
    if (next != kNone && lines_[next].entry != nullptr && lines_[next].entry->first == folded &&
        &section == lastSection_) {
      return lines_[next].entry;
    }
  }
  auto k = section.keys.find(folded);
  return k == section.keys.end() ? nullptr : &*k;
}

std::optional<int> IniDocument::SectionLine(const QString& section) const {
  const Section* found = FindSection(section);
  if (found == nullptr) return std::nullopt;
  return LineNumber(found->header);
}

std::optional<int> IniDocument::KeyLine(const QString& section, const QString& key) const {
  const Section* found = FindSection(section);
  if (found == nullptr) return std::nullopt;
  auto k = found->keys.find(Fold(key));
  if (k == found->keys.end()) return std::nullopt;
  return LineNumber(k->second.line);
}

// Lines inserted by writes stand in the list, not in the vector, in file order.
int IniDocument::LineNumber(size_t index) const {
  int number = 1;
  for (size_t at = head_; at != kNone && at != index; at = lines_[at].next) ++number;
  return number;
}

// Loads and saves go through many keys of one section in a row: the last section found is kept at hand.
IniDocument::Section* IniDocument::FindSection(QStringView name) const {
  if (lastSection_ != nullptr && name == lastSectionName_) return lastSection_;
  auto s = sections_.find(Fold(name));
  if (s == sections_.end()) return nullptr;
  lastSectionName_ = name.toString();
  lastSection_ = const_cast<Section*>(&s->second);
  lastKeyLine_ = kNone;
  return lastSection_;
}

IniDocument::Section& IniDocument::SectionToWrite(QStringView name) {
  if (Section* found = FindSection(name)) return *found;
  size_t header = Append(Encode(u'[' + name.toString() + u']'));
  lines_[header].eol = eol_;
  auto s = sections_.try_emplace(Fold(name), Section{header, header, {}}).first;
  lastSectionName_ = name.toString();
  lastSection_ = &s->second;
  lastKeyLine_ = kNone;
  return s->second;
}

std::string IniDocument::Serialize() const {
  std::string out;
  size_t size = 3;
  for (const Line& line : lines_) size += line.text.size() + line.eol.size();
  out.reserve(size);
  if (bom_) out = "\xEF\xBB\xBF";
  for (size_t i = head_; i != kNone; i = lines_[i].next) {
    out += lines_[i].text;
    out += lines_[i].eol;
  }
  return out;
}

}  // namespace orvax
