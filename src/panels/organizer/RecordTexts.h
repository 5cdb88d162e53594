#pragma once
// What the address, calendar, to-do, log-book and notes views make of their records, without
// their widgets. Entries are the texts of a view's record list (see OrganizerStore.h); an empty
// entry stands for "nothing selected" and gives empty editors.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "panels/organizer/OrganizerStore.h"

namespace orvax {

inline const QString kBookSection = QStringLiteral("BOOK");
inline const QString kTodoSection = QStringLiteral("TODO");
inline const QString kLogSection = QStringLiteral("LOG");
inline const QString kNotesSection = QStringLiteral("NOTES");

// The text up to its first CR, as lists and the overview show a multi-line text.
QString FirstLine(const QString& text);

// ---- Calendar

// Days of `month` in every year: February always has 29, a month out of range 30.
int MonthLength(int month);

// ---- Address book

// Inputs 1 to 16 (one line each) and 17 (the notes) at indices 0 to 16.
inline constexpr int kAddressInputs = 17;
using AddressInputs = std::array<QString, kAddressInputs>;

// The stored 18-field record of the inputs, every field followed by the separator.
QString AddressRecord(const AddressInputs& inputs);
// The inputs of an entry (sort key, separator, record); all empty for an empty entry.
AddressInputs AddressInputsOf(const QString& entry);
// Up to three lines joined by CR: the name; then inputs 4, 7, 9 and then 13, 14, each non-empty
// group indented four spaces and joined by " - ".
QString AddressListItem(const QString& entry);

// ---- To-do list

QString TodoEntry(bool done, const QString& text);
bool IsOpenTodo(const QString& entry);
// The item's whole text; lists show its first line.
QString TodoText(const QString& entry);

// ---- Log book

// "YYYYMM.DD HH:NN:SS" from an entry's stamp; "" for an empty entry.
QString LogStampLabel(const QString& entry);
// The 14-digit stamp back from the label's form.
QString StampOfLabel(const QString& label);
// The entry's text after its stamp and CR.
QString LogText(const QString& entry);

// The list lines of an entry: its stamp label, then each line of its text indented three spaces.
// A line wider than `width` (as `measure` gives the width of a text) is broken at its last space
// before the collected text passes `width` - `kLogWrapMargin`, the space dropped; a word that
// passes it with no space before goes on to the next space.
inline constexpr int kLogWrapMargin = 24;
using TextWidth = std::function<int(QStringView)>;
QStringList LogListLines(const QString& entry, int width, const TextWidth& measure);

// ---- Notes

// Title, separator, text; an empty title is "New Note".
QString NoteEntry(const QString& title, const QString& text);
QString NoteTitle(const QString& entry);
QString NoteText(const QString& entry);

}  // namespace orvax
