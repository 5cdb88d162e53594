/*
 * Keeps an INI file as its raw lines in a linked list stored in a vector (head_, tail_ and each
 * line's next), plus an index of sections and keys built from those lines. Set can then rewrite or
 * insert single lines while Serialize gives back every other byte unchanged. Parse strips and
 * remembers a UTF-8 byte order mark, picks UTF-8 or Windows-1252 for the whole file depending on
 * whether the bytes are valid UTF-8, and adopts the first line ending for new lines. Names match
 * after blank trimming and case folding; values are trimmed and lose one pair of matching quotes.
 */
#include "core/IniDocument.h"

#include <QStringDecoder>

#include "core/Windows1252.h"

namespace orvax {
namespace {

// Only space and tab count as blanks; any other whitespace is kept in names and values.
bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString TrimBlanks(QStringView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && IsBlank(text.at(begin))) ++begin;
  while (end > begin && IsBlank(text.at(end - 1))) --end;
  return text.mid(begin, end - begin).toString();
}

// Example: 'abc' becomes abc, "abc' stays unchanged, and a single " stays unchanged because it is
// shorter than two characters.
QString Unquote(const QString& value) {
  if (value.size() >= 2) {
    const QChar first = value.front();
    if ((first == u'"' || first == u'\'') && value.back() == first) return value.mid(1, value.size() - 2);
  }
  return value;
}

// The stateless decoder makes the result depend on these bytes alone; no bytes at all count as
// valid, so an empty file is treated as UTF-8.
bool IsValidUtf8(std::string_view bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString ignored = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return !decoder.hasError();
}

// A carriage return, a line feed or a NUL would split or cut the written line.
bool HasLineBreak(const QString& text) {
  return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(u'\0'));
}

}  // namespace

IniDocument::IniDocument() = default;

// Trimming before folding makes " Main " and "main" the same name.
QString IniDocument::Fold(const QString& name) { return TrimBlanks(name).toCaseFolded(); }

QString IniDocument::Decode(std::string_view bytes) const {
  if (utf8_) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return DecodeWindows1252(bytes);
}

std::string IniDocument::Encode(const QString& text) const {
  if (utf8_) return text.toStdString();
  return EncodeWindows1252(text);
}

// What a later parse of the written line reads back.
QString IniDocument::AsStored(const QString& value) const {
  // In Windows-1252 mode the value goes through the code page and back, so characters it cannot
  // carry come back as a reread of the file would give them.
  return Unquote(TrimBlanks(utf8_ ? value : Decode(Encode(value))));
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
    // The ending is set after Append because Append fills in an empty ending on the previous tail;
    // setting it here keeps the file's own ending, and an empty one on a last line that had none.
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
  // Blank lines and ';' comments stay in the line list but are not indexed.
  if (first == std::string::npos || raw[first] == ';') return;

  // The section name is the text up to the first ']', or the rest of the line when there is none.
  // Example: "[ Main ] ;x" gives "main".
  if (raw[first] == '[') {
    QString header = Decode(std::string_view(raw).substr(first + 1));
    qsizetype close = header.indexOf(u']');
    QString name = Fold(close < 0 ? header : header.left(close));
    // Only the first section of a name is ever searched; later ones of the same name are dead.
    auto [it, added] = sections_.try_emplace(name, Section{index, {}});
    current = added ? &it->second : nullptr;
    return;
  }

  size_t equals = raw.find('=');
  // Lines without '=', and key lines before any section or inside a dead duplicate section, are
  // kept but not indexed.
  if (equals == std::string::npos || current == nullptr) return;
  QString spelling = TrimBlanks(Decode(std::string_view(raw).substr(0, equals)));
  QString value = Unquote(TrimBlanks(Decode(std::string_view(raw).substr(equals + 1))));
  // lastLine follows every key line, repeated keys included, so a new key is inserted after the
  // section's last key and not after blank lines or comments that follow it.
  current->lastLine = index;
  QString folded = spelling.toCaseFolded();
  // The first spelling of a key wins; later duplicates keep their lines but are never read or
  // rewritten.
  if (!current->keys.contains(folded)) current->keys.insert(folded, Key{value, spelling, index});
}

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const {
  auto s = sections_.find(Fold(section));
  if (s == sections_.end()) return std::nullopt;
  auto k = s->second.keys.constFind(Fold(key));
  if (k == s->second.keys.constEnd()) return std::nullopt;
  // The cap applies only when reading; the stored value keeps its full length.
  return k->value.left(kMaxValueLength);
}

size_t IniDocument::Append(std::string text) {
  lines_.push_back(Line{std::move(text), {}, kNone});
  size_t index = lines_.size() - 1;
  if (tail_ == kNone) {
    head_ = index;
  } else {
    // The old last line gets the file's ending, so the new line does not run into it when
    // serialized.
    if (lines_[tail_].eol.empty()) lines_[tail_].eol = eol_;
    lines_[tail_].next = index;
  }
  tail_ = index;
  return index;
}

size_t IniDocument::InsertAfter(size_t at, std::string text) {
  // Inserting after the tail goes through Append so that tail_ moves; the new last line also gets
  // an ending.
  if (at == tail_) {
    size_t index = Append(std::move(text));
    lines_[index].eol = eol_;
    return index;
  }
  // In the middle, the new line takes over at's successor and tail_ stays the same. Vector order
  // then no longer matches file order, so Serialize follows the next links.
  lines_.push_back(Line{std::move(text), eol_, lines_[at].next});
  size_t index = lines_.size() - 1;
  lines_[at].next = index;
  return index;
}

bool IniDocument::IsStorable(const QString& section, const QString& key, const QString& value) {
  const QString keyName = TrimBlanks(key);
  // Each check rules out a line that would parse differently: a ']' ends the header early, an '='
  // splits the key in the wrong place, and a key starting with '[' or ';' reads as a header or a
  // comment.
  return !HasLineBreak(section) && !section.contains(u']') && !HasLineBreak(keyName) && !keyName.contains(u'=') &&
         !keyName.startsWith(u'[') && !keyName.startsWith(u';') && !HasLineBreak(value);
}

// Set does not call IsStorable; it writes whatever it is given.
void IniDocument::Set(const QString& section, const QString& key, const QString& value) {
  const QString sectionName = TrimBlanks(section);
  const QString keyName = TrimBlanks(key);

  const QString sectionKey = sectionName.toCaseFolded();
  const QString keyKey = keyName.toCaseFolded();
  auto s = sections_.find(sectionKey);
  if (s == sections_.end()) {
    // A new section is added at the end of the file; its lastLine is the header, so its first key
    // goes directly after it.
    size_t header = Append(Encode(u'[' + sectionName + u']'));
    lines_[header].eol = eol_;
    s = sections_.try_emplace(sectionKey, Section{header, {}}).first;
  }
  Section& target = s->second;

  auto k = target.keys.find(keyKey);
  if (k != target.keys.end()) {
    // The whole line is rewritten with the key's first spelling; the old spacing around '=' and
    // any quotes are lost.
    lines_[k->line].text = Encode(k->spelling + u'=' + value);
    k->value = AsStored(value);
    return;
  }
  size_t line = InsertAfter(target.lastLine, Encode(keyName + u'=' + value));
  target.lastLine = line;
  target.keys.insert(keyKey, Key{AsStored(value), keyName, line});
}

std::string IniDocument::Serialize() const {
  std::string out;
  if (bom_) out = "\xEF\xBB\xBF";
  // Walks the next links from head_, which is file order, not vector order.
  for (size_t i = head_; i != kNone; i = lines_[i].next) {
    out += lines_[i].text;
    out += lines_[i].eol;
  }
  return out;
}

}  // namespace orvax
