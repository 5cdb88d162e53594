/*
 * Builds and takes apart the stored text of each organizer record kind, and what its list shows of
 * it. One table maps address inputs to stored fields both ways, so writing and reading match.
 * To-do, log and notes entries are read back by fixed positions or by the field separator, and log
 * text is wrapped by measured width.
 */
#include "panels/organizer/RecordTexts.h"

namespace orvax {
namespace {

constexpr QChar kCr = u'\r';
constexpr int kBookFields = 18;

// The input (counted from one) each stored field holds; field 18 is always "-1".
constexpr int kFieldInput[kAddressInputs] = {2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 13, 14, 17};

// The non-empty ones of `inputs` (counted from one) joined as one indented list line.
QString DetailLine(const AddressInputs& inputs, std::initializer_list<int> numbers) {
  QStringList parts;
  for (int number : numbers) {
    if (!inputs[number - 1].isEmpty()) parts << inputs[number - 1];
  }
  // With inputs 4 and 9 filled and 7 empty, this gives four spaces, input 4, " - ", input 9; all
  // empty gives "" and the caller drops the line.
  return parts.isEmpty() ? QString() : QStringLiteral("    ") + parts.join(QStringLiteral(" - "));
}

// One line of log text as list lines, wrapped as LogListLines promises.
void AddWrapped(QStringList& lines, QStringView piece, int width, const TextWidth& measure) {
  const QString indent = QStringLiteral("   ");
  if (measure(piece) <= width) {
    lines << indent + piece.toString();
    return;
  }
  // Only a piece wider than width is broken, and then against width minus the margin: with width
  // 100, a break comes once the collected width passes 76.
  const int limit = width - kLogWrapMargin;
  qsizetype start = 0;
  qsizetype lastSpace = -1;
  int collected = 0;
  int atSpace = 0;
  for (qsizetype i = 0; i < piece.size(); ++i) {
    collected += measure(piece.sliced(i, 1));
    if (piece[i] == u' ') {
      lastSpace = i;
      atSpace = collected;
    }
    // collected includes the current character; the line ends at the last space, which is dropped,
    // and the width after it carries on. lastSpace goes to -1, so a long word waits for the next
    // space.
    if (collected > limit && lastSpace >= start) {
      lines << indent + piece.sliced(start, lastSpace - start).toString();
      start = lastSpace + 1;
      collected -= atSpace;
      lastSpace = -1;
    }
  }
  lines << indent + piece.sliced(start).toString();
}

}  // namespace

QString FirstLine(const QString& text) { return text.section(kCr, 0, 0); }

int MonthLength(int month) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 2:
      // 29, so the leap day has a note in every year.
      return 29;
    default:
      return 30;
  }
}

QString AddressRecord(const AddressInputs& inputs) {
  QString record;
  for (int input : kFieldInput) record += inputs[input - 1] + kFieldSeparator;
  return record + QStringLiteral("-1") + kFieldSeparator;
}

AddressInputs AddressInputsOf(const QString& entry) {
  AddressInputs inputs;
  if (entry.isEmpty()) return inputs;
  // The record ends with a separator, so the split gives an empty last part; the loop stops at 17,
  // so the fixed 18th field is never read, and a short record leaves the rest empty.
  const QStringList fields = BookRecord(entry).split(kFieldSeparator);
  for (int field = 0; field < kAddressInputs && field < fields.size() && field < kBookFields; ++field)
    inputs[kFieldInput[field] - 1] = fields[field];
  return inputs;
}

QString AddressListItem(const QString& entry) {
  const AddressInputs inputs = AddressInputsOf(entry);
  QStringList lines{inputs[0]};
  for (const QString& line : {DetailLine(inputs, {4, 7, 9}), DetailLine(inputs, {13, 14})}) {
    if (!line.isEmpty()) lines << line;
  }
  return lines.join(kCr);
}

QString TodoEntry(bool done, const QString& text) {
  return (done ? QStringLiteral("1") : QStringLiteral("0")) + kFieldSeparator + text;
}

bool IsOpenTodo(const QString& entry) { return entry.startsWith(u'0'); }

// Skips the flag character and the separator.
QString TodoText(const QString& entry) { return entry.mid(2); }

QString LogStampLabel(const QString& entry) {
  if (entry.isEmpty()) return QString();
  return entry.left(6) + u'.' + entry.mid(6, 2) + u' ' + entry.mid(8, 2) + u':' + entry.mid(10, 2) + u':' +
         entry.mid(12, 2);
}

QString StampOfLabel(const QString& label) {
  // Reverses LogStampLabel by skipping the separators at label positions 6, 9, 12 and 15.
  return label.left(6) + label.mid(7, 2) + label.mid(10, 2) + label.mid(13, 2) + label.mid(16, 2);
}

QString LogText(const QString& entry) { return entry.mid(15); }

QStringList LogListLines(const QString& entry, int width, const TextWidth& measure) {
  QStringList lines{LogStampLabel(entry)};
  const QString text = LogText(entry);
  for (QStringView piece : QStringView(text).split(kCr)) {
    // Splitting CR LF text on CR leaves each later line starting with LF; that one LF is dropped.
    if (piece.startsWith(u'\n')) piece = piece.sliced(1);
    AddWrapped(lines, piece, width, measure);
  }
  return lines;
}

QString NoteEntry(const QString& title, const QString& text) {
  return (title.isEmpty() ? QStringLiteral("New Note") : title) + kFieldSeparator + text;
}

QString NoteTitle(const QString& entry) { return entry.section(kFieldSeparator, 0, 0); }

QString NoteText(const QString& entry) {
  const qsizetype separator = entry.indexOf(kFieldSeparator);
  // Without a separator the entry has no text, while NoteTitle then gives the whole entry.
  return separator < 0 ? QString() : entry.mid(separator + 1);
}

}  // namespace orvax
