#pragma once
// The database's data, free of widgets: the entry files read into one cache per category, the
// listing of a category, the all-words search, the search meter's arithmetic and the companions
// of an opened entry. The panel shows what these return.

#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "panels/database/DatabaseKeys.h"
#include "widgets/ListBox.h"

namespace orvax {

// A result row shows at most this many characters of its entry; search and the entry view use
// the whole text.
inline constexpr int kRowLength = 1000;
// Words of a search term beyond these are dropped.
inline constexpr int kMaxSearchWords = 10;

// A line of an entry longer than this is shown in pieces: a text box lays out one long line in time
// that grows with the square of its length.
inline constexpr qsizetype kShownLineLength = 2000;

struct EntryText {
  QString text;
  bool cut = false;  // the file went on past the database entry's read limit
};

// The file's text, each of its lines followed by CR LF: CR LF, LF and CR each end a line, and a
// last line without an ending is a line too. A UTF-8 byte-order mark is skipped; the bytes are
// UTF-8 when valid, else Windows-1252. Only a regular file is read, and only up to the database
// entry's read limit. Nothing when the file cannot be read.
std::optional<EntryText> ReadTextFile(const QString& path);

// Each CR and each LF becomes one space.
QString FlattenText(QStringView text);

// What a search compares: the flattened text, case-folded and in composed normal form, so that
// "É" finds "é" however it was written.
QString SearchForm(QStringView text);

struct DatabaseEntry {
  QString name;  // category + "/" + file name
  QString text;
  QString searchForm;
  bool cut = false;  // only the start of the file was read
};
using CategoryCache = std::vector<DatabaseEntry>;
using DatabaseCaches = std::array<CategoryCache, database_keys::kCategoryCount>;

// The category's folder under the program directory, found without regard to case.
QString CategoryFolder(const QString& programDir, const QString& category);

// The regular files of the folder whose names end in ".txt" in any case, dot files left out, in
// list order, each read once. A missing folder is an empty category; a file that cannot be read
// (a dangling link, an I/O error) is left out.
CategoryCache LoadCategory(const QString& folder, const QString& category);
DatabaseCaches LoadCategories(const QString& programDir);

// An entry of the caches.
struct EntryRef {
  int category = 0;
  int index = 0;
};

// The entry `ref` names, which must be one of the caches'.
const DatabaseEntry& EntryAt(const DatabaseCaches& caches, EntryRef ref);

// What a listing or a search shows: the entries in category order, and the rows of the visible
// list sorted in list order (equal rows in the order of the entries), each row's item data the
// index of its entry.
struct Listing {
  std::vector<EntryRef> entries;
  std::vector<ListRow> rows;
};

// Every entry of category 0 .. 7; another number lists nothing.
Listing ListCategory(const DatabaseCaches& caches, int category);

// The term split at single spaces, at most the first kMaxSearchWords words, each in search form.
// Consecutive spaces give empty words, which every text holds.
QStringList SearchWords(const QString& term);

// Whether the entry holds every word literally (no character has a special meaning).
bool Matches(const DatabaseEntry& entry, const QStringList& words);

// The entries that hold every word of the term, category by category. `onProgress` runs after
// every entry with the number of entries done and the number in all caches.
Listing SearchCaches(const DatabaseCaches& caches, const QString& term,
                     const std::function<void(qint64 done, qint64 total)>& onProgress);

// The meter's width for `done` of `total` entries, in 64 bits so that no product overflows; full
// when there is nothing to do.
int MeterWidth(int fullWidth, qint64 done, qint64 total);

// The file name up to its first ".".
QString BaseName(const QString& fileName);

enum class PictureKind { Animation, Still, Start };

struct EntryPicture {
  PictureKind kind = PictureKind::Start;
  QString file;  // empty for the start picture
};

// A non-empty base + ".gif" that decodes; else the base's picture (".bmp", else ".png", as
// ResolvePicture finds it) when it loads; else the start picture.
// Companions are found without regard to case.
EntryPicture ChooseEntryPicture(const QString& folder, const QString& base);

// The non-empty base + ".wav", or "" when there is none.
QString EntrySound(const QString& folder, const QString& base);

// What opening an entry shows and plays.
struct OpenedEntry {
  QString text;  // read again; the text from the load when the file can no longer be read
  bool cut = false;
  EntryPicture picture = {};
  QString sound = {};
};
OpenedEntry OpenEntry(const QString& programDir, const DatabaseEntry& entry);

// What the text box shows of an opened entry: one line break for each CR LF, lines longer than
// kShownLineLength in pieces, and a note under an entry that was read only in part.
QString ShownEntryText(const OpenedEntry& entry);

// A picture larger than the box is scaled down to fit it, keeping its proportions.
QSize FitInside(const QSize& picture, const QSize& box);

}  // namespace orvax
