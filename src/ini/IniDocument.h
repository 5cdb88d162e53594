#pragma once
// One INI file held in memory as its original bytes, line by line, with an index of its sections
// and keys. Reads follow the rules of the Windows profile functions that the themes and data files
// were written for; edits rewrite or insert single lines and leave every other byte untouched.

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvax {

class IniDocument {
  struct Key;

 public:
  // Longest value a read returns, in characters.
  static constexpr qsizetype kMaxValueLength = 31999;

  IniDocument();  // an empty file
  IniDocument(IniDocument&&) = default;
  IniDocument& operator=(IniDocument&&) = default;
  IniDocument(const IniDocument&) = delete;  // holds a pointer into its own index
  IniDocument& operator=(const IniDocument&) = delete;
  static IniDocument Parse(std::string_view bytes);

  // The value of the first key of that name in the first section of that name.
  std::optional<QString> Value(const QString& section, const QString& key) const;

  // A key's value as a section walk hands it over. A plain ASCII value (a digit-coded record, a
  // number) reads the same in either encoding, so it can be taken as the file's own bytes: a
  // section of thousands of long values is walked without decoding or copying one of them. Valid
  // only while the walk is at its key.
  class SectionValue {
   public:
    // The value as Value returns it.
    QString Text() const;
    // The same value as bytes, when every byte of it is ASCII.
    std::optional<std::string_view> Ascii() const;

   private:
    friend class IniDocument;
    SectionValue(const IniDocument& document, const Key& key) : document_(document), key_(key) {}
    const IniDocument& document_;
    const Key& key_;
  };

  // Calls `visit` for every key of that section as Value finds it, with its name as the index knows
  // it (trimmed, case-folded, UTF-8) and its value, in the order of the file. False when the
  // section is missing.
  using KeyVisitor = std::function<void(std::string_view name, const SectionValue& value)>;
  bool VisitKeys(const QString& section, const KeyVisitor& visit) const;

  // Where the section's header and the key that Value reads stand in the file, counted from 1 as
  // editors count lines; nothing for an absent section or key.
  std::optional<int> SectionLine(const QString& section) const;
  std::optional<int> KeyLine(const QString& section, const QString& key) const;

  // Whether the names and the value can be written as one line of INI syntax that reads back as
  // the same key: no line breaks, no "]" in a section name, no "=" in a key name, no key name
  // that would read as a section or a comment, and no value longer than a read gives back.
  static bool IsStorable(const QString& section, const QString& key, const QString& value);
  // What keeps them from it, in a few words ("a line break"); nothing when they are storable.
  static std::optional<QString> StorableFault(const QString& section, const QString& key, const QString& value);

  // Sets a key, adding the key or the section where missing. The text must be storable.
  void Set(const QString& section, const QString& key, const QString& value);

  std::string Serialize() const;

  // Whether names and values are stored as UTF-8 (else Windows-1252).
  bool IsUtf8() const { return utf8_; }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  struct Key {
    mutable QString value;
    QString spelling;  // the key name as the file writes it
    size_t line;
    // Not decoded since the line was read or written: values are decoded at their first single
    // read, so a file of long records costs its bytes in memory and not a decoded copy too.
    mutable bool stale = true;
  };
  using KeyEntry = std::pair<const std::string, Key>;
  struct Line {
    std::string text;  // without its line end
    std::string eol;   // "\r\n", "\n", "\r" or "" for a last line without one
    size_t next = kNone;
    KeyEntry* entry = nullptr;  // the key this line holds, when it is the one that reads find
  };
  struct Section {
    size_t header;
    size_t lastLine;                            // the header, or the last key line: where a new key goes
    std::unordered_map<std::string, Key> keys;  // by folded name
  };

  // The name as the index knows it: trimmed, case-folded, UTF-8.
  static std::string Fold(QStringView name);
  QString Decode(std::string_view bytes) const;
  // A name as the file holds it once written, which is how a read of the file will know it: a
  // Windows-1252 file has "?" for a character the code page lacks. Points into `buffer` when the
  // name changes.
  QStringView AsStored(QStringView name, QString& buffer) const;
  std::string Encode(const QString& text) const;
  QString ValueOfLine(const std::string& line) const;
  // The key's value, decoded again when written since; longer than a read returns it is cut.
  const QString& CurrentValue(const Key& key) const;
  void WriteKeyLine(std::string& line, QStringView name, QStringView value) const;
  KeyEntry* FindKey(Section& section, const std::string& folded);
  int LineNumber(size_t index) const;
  size_t Append(std::string text);
  size_t InsertAfter(size_t at, std::string text);
  void IndexLine(size_t index, Section*& current);
  Section* FindSection(QStringView name) const;
  Section& SectionToWrite(QStringView name);

  bool utf8_ = true;
  bool bom_ = false;
  std::string eol_ = "\n";
  std::vector<Line> lines_;  // a singly linked list in file order, so inserts are O(1)
  size_t head_ = kNone;
  size_t tail_ = kNone;
  std::unordered_map<std::string, Section> sections_;  // node-based: pointers into it stay valid
  // Look-up memory only, never content: reads may update it.
  mutable QString lastSectionName_;
  mutable Section* lastSection_ = nullptr;
  mutable size_t lastKeyLine_ = kNone;
};

}  // namespace orvax
