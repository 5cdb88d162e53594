/*
 * Reads a layout file's raw lines as an INI reader takes them and reports what would be skipped or
 * lost. Run splits the bytes at newlines, Classify sorts each line into blank, header, key or
 * other, and one LineCheck carries the current section, its seen keys and the dead flag from line
 * to line. Repeated sections, repeated keys and unknown sections or keys are reported against the
 * schema, with a suggestion from NearestName. Whether a mistyped key is an error is settled
 * against the parsed IniDocument, which sees the whole section.
 */
#include "LayoutLines.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace orvax::theme_check {
namespace {

using theme_schema::KeyRule;
using theme_schema::SectionRule;

// Letters left out, added, changed or two neighbours swapped, one step each.
int Distance(const QString& a, const QString& b) {
  // d[i][j] is the cost of turning the first i letters of a into the first j of b; "lable" to
  // "label" costs 1 through the swap step.
  const qsizetype n = a.size();
  const qsizetype m = b.size();
  std::vector<std::vector<int>> d(size_t(n + 1), std::vector<int>(size_t(m + 1)));
  // Turning a prefix into nothing costs one step per letter.
  for (qsizetype i = 0; i <= n; ++i) d[size_t(i)][0] = int(i);
  for (qsizetype j = 0; j <= m; ++j) d[0][size_t(j)] = int(j);
  for (qsizetype i = 1; i <= n; ++i) {
    for (qsizetype j = 1; j <= m; ++j) {
      const int change = a[i - 1] == b[j - 1] ? 0 : 1;
      int& cell = d[size_t(i)][size_t(j)];
      cell = std::min(
          {d[size_t(i - 1)][size_t(j)] + 1, d[size_t(i)][size_t(j - 1)] + 1, d[size_t(i - 1)][size_t(j - 1)] + change});
      // Two neighbours swapped count as one step, from the cell two letters back on both sides.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        cell = std::min(cell, d[size_t(i - 2)][size_t(j - 2)] + 1);
    }
  }
  return d[size_t(n)][size_t(m)];
}

QString Fold(const QString& name) { return name.trimmed().toLower(); }

// A line of the file as the shell's INI reader takes it.
struct Line {
  enum Kind { Blank, Header, Key, Other } kind = Blank;
  QString name;        // the section's or the key's, trimmed
  bool closed = true;  // a header's "]"
};

Line Classify(const QString& text) {
  const QString line = text.trimmed();
  // Lines starting with ';' are treated like blank ones and produce no finding.
  if (line.isEmpty() || line.startsWith(u';')) return {};
  if (line.startsWith(u'[')) {
    const qsizetype close = line.indexOf(u']');
    // "[Main]" has its ']' at 5, so mid(1, 4) gives "Main"; without ']' the rest of the line
    // becomes the name, and text after ']' is dropped.
    return {Line::Header, (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed(), close >= 0};
  }
  const qsizetype equals = line.indexOf(u'=');
  // Any non-blank line that is not a header and has no '=' is Other; its name is the whole trimmed
  // text, used in the warning.
  if (equals < 0) return {Line::Other, line};
  // The key name is everything before the first '=', so a value may itself contain '='.
  return {Line::Key, line.left(equals).trimmed()};
}

// Where a name stood first, letter case aside; nothing when it is new at `line`, which is kept.
std::optional<int> FirstLine(QHash<QString, int>& lines, const QString& name, int line) {
  // Names are compared folded, so "Colour" and "colour " count as the same name.
  const QString folded = Fold(name);
  if (const auto at = lines.constFind(folded); at != lines.cend()) return at.value();
  lines.insert(folded, line);
  return std::nullopt;
}

class LineCheck {
 public:
  LineCheck(QString file, const IniDocument& ini, const std::vector<SectionRule>& schema)
      : file_(std::move(file)), ini_(ini), schema_(schema) {}

  std::vector<Finding> Run(const QByteArray& bytes) {
    // A CRLF file leaves '\r' on each piece, which Classify's trimming removes; numbering starts
    // at 1.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) Take(int(i) + 1, Classify(QString::fromUtf8(lines[i])));
    // The findings are moved out, so a LineCheck serves one Run.
    return std::move(findings_);
  }

 private:
  void Report(int line, Level level, const QString& text) { findings_.push_back({file_, line, level, text}); }

  void Take(int number, const Line& line) {
    switch (line.kind) {
      case Line::Header:
        TakeHeader(number, line);
        break;
      case Line::Key:
        TakeKey(number, line.name);
        break;
      case Line::Other:
        Report(number, Level::Warning,
               QStringLiteral("\"%1\" is neither a key (name=value) nor a section header: the shell skips it")
                   .arg(line.name));
        break;
      case Line::Blank:
        break;
    }
  }

  void TakeHeader(int number, const Line& line) {
    // An unclosed header is still taken as a section under the name Classify gave it.
    if (!line.closed) {
      Report(number, Level::Warning,
             QStringLiteral("the section header has no closing ]: the shell reads it as [%1]").arg(line.name));
    }
    const std::optional<int> first = FirstLine(sectionLines_, line.name, number);
    // Key tracking and the current section are reset at every header, before its repetition is
    // judged.
    keyLines_.clear();
    section_ = nullptr;
    if (first) {
      Report(number, Level::Warning,
             QStringLiteral("[%1] again (first at line %2): the shell reads only the first, not the keys below")
                 .arg(line.name)
                 .arg(*first));
      // Keys under a repeated header are skipped entirely, not even checked for duplicates, until
      // the next header.
      dead_ = true;
      return;
    }
    dead_ = false;
    const auto known = std::ranges::find_if(
        schema_, [&](const SectionRule& s) { return Fold(QLatin1String(s.section)) == Fold(line.name); });
    if (known != schema_.end()) {
      section_ = &*known;
      return;
    }
    QStringList sections;
    for (const SectionRule& s : schema_) sections << QLatin1String(s.section);
    Report(number, Level::Warning,
           QStringLiteral("the shell reads no section [%1]").arg(line.name) + Hint(line.name, sections));
  }

  void TakeKey(int number, const QString& key) {
    if (dead_) return;
    // Duplicates are tracked even in an unknown section; only the key-name check below needs a
    // known section.
    if (const std::optional<int> first = FirstLine(keyLines_, key, number)) {
      Report(number, Level::Warning,
             QStringLiteral("%1 again (first at line %2): the shell reads only the first").arg(key).arg(*first));
      return;
    }
    if (section_ == nullptr) return;  // an unknown section is told once, at its header
    const QStringList known = KnownKeys();
    if (known.contains(key, Qt::CaseInsensitive)) return;
    const std::optional<QString> meant = NearestName(key, known);
    // A slip that leaves the key it was meant to be out of the section loses that element.
    const bool lost = meant && !HasKey(*meant);
    Report(number, lost ? Level::Error : Level::Warning,
           QStringLiteral("the shell reads no key %1 in [%2]").arg(key, QLatin1String(section_->section)) +
               Hint(key, known));
  }

  QStringList KnownKeys() const {
    QStringList keys;
    // Every name that each rule lists is accepted.
    for (const KeyRule& rule : section_->keys) keys << rule.Names();
    return keys;
  }

  // Whether the shell finds the key in the section, before this line or after it.
  bool HasKey(const QString& key) const { return ini_.Value(QLatin1String(section_->section), key).has_value(); }

  static QString Hint(const QString& name, const QStringList& known) {
    const std::optional<QString> nearest = NearestName(name, known);
    return nearest ? QStringLiteral(": did you mean %1?").arg(*nearest) : QString();
  }

  const QString file_;
  const IniDocument& ini_;
  const std::vector<SectionRule>& schema_;
  std::vector<Finding> findings_;
  QHash<QString, int> sectionLines_;  // by folded name: where each section first stands
  QHash<QString, int> keyLines_;      // of the section being read
  const SectionRule* section_ = nullptr;
  bool dead_ = false;  // under a repeated header, which the shell never reads
};

}  // namespace

std::vector<Finding> CheckLayoutLines(const QString& file, const QByteArray& bytes, const IniDocument& ini,
                                      const std::vector<SectionRule>& schema) {
  // A fresh LineCheck per file, so no section or key state carries over.
  return LineCheck(file, ini, schema).Run(bytes);
}

std::optional<QString> NearestName(const QString& name, const QStringList& candidates) {
  const QString folded = Fold(name);
  // Names of up to four letters allow one step, longer ones two, counted after folding.
  const int allowed = folded.size() <= 4 ? 1 : 2;
  std::optional<QString> nearest;
  int best = allowed + 1;
  for (const QString& candidate : candidates) {
    const int distance = Distance(folded, Fold(candidate));
    // Distance 0 is an exact match and is never suggested; strict < keeps the earliest of equally
    // near candidates.
    if (distance > 0 && distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

}  // namespace orvax::theme_check
