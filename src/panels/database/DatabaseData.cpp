/*
 * Loads the database's text entries from their category folders into caches, each entry with a
 * case-folded search form. It builds sorted listings of one category, or of a word search over all
 * of them. Listings hold EntryRef pairs of category and index, with rows whose data points back
 * into those pairs. EntryAt resolves the pairs, so a ref only has meaning for the caches it was
 * made from. Opening an entry rereads its file and finds its companion picture and sound by base
 * name; ShownEntryText and FitInside prepare it for display.
 */
#include "panels/database/DatabaseData.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <algorithm>

#include "ini/ListOrder.h"
#include "ini/TextDecoding.h"
#include "platform/PathResolver.h"
#include "platform/RegularFile.h"

namespace orvax {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Every line followed by CR LF, whichever ending it had.
QString WithCrLfLines(QStringView text) {
  QString out;
  // The reserve allows one extra character per sixteen for the added CRs.
  out.reserve(text.size() + text.size() / 16 + 2);
  qsizetype lineStart = 0;
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    out.append(text.mid(lineStart, i - lineStart)).append(u"\r\n");
    // A CR LF pair counts as one ending. "a\nb\r\nc" becomes "a\r\nb\r\nc\r\n", and "a\n" becomes
    // "a\r\n" with no extra empty line. Empty text stays empty.
    if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
    lineStart = i + 1;
  }
  if (lineStart < size) out.append(text.mid(lineStart)).append(u"\r\n");
  return out;
}

// The bytes without a character that the read limit cut in two, so a UTF-8 entry stays UTF-8.
std::string_view WholeCharacters(std::string_view bytes) {
  size_t continuation = 0;
  // This counts at most three trailing continuation bytes (10xxxxxx), the most a UTF-8 character
  // has.
  while (continuation < 3 && continuation < bytes.size() &&
         (uchar(bytes[bytes.size() - 1 - continuation]) & 0xC0) == 0x80)
    ++continuation;
  // When every byte is a continuation, there is no lead byte to judge by.
  if (continuation == bytes.size()) return bytes;
  const uchar lead = uchar(bytes[bytes.size() - 1 - continuation]);
  // The lead byte gives the character's length. Ending in E2 82 gives continuation 1 and length 3,
  // so both bytes are cut. Ending in E2 82 AC gives length 3 = continuation + 1, so the bytes
  // stay.
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return length > continuation + 1 ? bytes.substr(0, bytes.size() - 1 - continuation) : bytes;
}

QString Companion(const QString& folder, const QString& base, const char* extension) {
  return ResolvePath(folder + u'/' + base + QLatin1String(extension));
}

bool IsNonEmptyFile(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.size() > 0;
}

bool Decodes(const QString& path, const char* format) {
  const FileContents contents = ReadRegularFile(path, read_limits::kPicture);
  // A null format lets QImage guess the format from the data. A file that cannot be read fails the
  // test.
  return contents.Read() && !QImage::fromData(contents.bytes, format).isNull();
}

// A line longer than a text box lays out in reasonable time is shown in pieces, broken after the
// last space of each piece where there is one.
void AppendInPieces(QString& shown, QStringView line) {
  while (line.size() > kShownLineLength) {
    // With a length of 10, "aaaa bbbbbbbb" breaks after its space into "aaaa " and "bbbbbbbb". A
    // piece with no space is cut at exactly the length.
    qsizetype end = line.first(kShownLineLength).lastIndexOf(u' ') + 1;
    if (end <= 0) end = kShownLineLength;
    shown.append(line.first(end)).append(u'\n');
    line = line.sliced(end);
  }
  shown.append(line);
}

qint64 EntryCount(const DatabaseCaches& caches) {
  qint64 total = 0;
  for (const CategoryCache& cache : caches) total += static_cast<qint64>(cache.size());
  return total;
}

// Rows of the entries in list order; each row's data is its entry's place in `entries`.
std::vector<ListRow> SortedRows(const DatabaseCaches& caches, const std::vector<EntryRef>& entries) {
  std::vector<ListRow> rows;
  rows.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    const QString& text = EntryAt(caches, entries[i]).text;
    rows.push_back({FlattenText(QStringView(text).left(kRowLength)), static_cast<int>(i)});
  }
  // stable_sort keeps entries with equal row texts in their order in `entries`. Rows compare only
  // by their first kRowLength characters, flattened to one line.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const ListRow& a, const ListRow& b) { return SortsBefore(a.text, b.text); });
  return rows;
}

}  // namespace

std::optional<EntryText> ReadTextFile(const QString& path) {
  const FileContents contents = ReadRegularFile(path, read_limits::kDatabaseEntry, OverLimit::KeepStart);
  if (!contents.Read()) return std::nullopt;
  std::string_view view(contents.bytes.constData(), static_cast<size_t>(contents.bytes.size()));
  // The byte order mark is dropped before decoding so that it does not show as a character.
  if (view.starts_with(kByteOrderMark)) view.remove_prefix(kByteOrderMark.size());
  // Only a cut file can end inside a character.
  if (contents.cut) view = WholeCharacters(view);
  return EntryText{WithCrLfLines(DecodeStoredText(view)), contents.cut};
}

QString FlattenText(QStringView text) {
  QString flat = text.toString();
  for (QChar& c : flat) {
    if (c == u'\r' || c == u'\n') c = u' ';
  }
  return flat;
}

QString SearchForm(QStringView text) {
  // Case folding plus NFC gives an entry and a search word the same form. The substring test then
  // ignores case, and composed versus decomposed characters.
  return FlattenText(text).toCaseFolded().normalized(QString::NormalizationForm_C);
}

QString CategoryFolder(const QString& programDir, const QString& category) {
  return ResolvePath(programDir + QLatin1String(database_keys::kFolder) + u'/' + category);
}

CategoryCache LoadCategory(const QString& folder, const QString& category) {
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
  // Only .txt files are kept, in any case. They are sorted by SortsBefore before reading, so a
  // category's cache is in name order.
  names.removeIf([](const QString& name) { return !name.endsWith(u".txt", Qt::CaseInsensitive); });
  std::stable_sort(names.begin(), names.end(), SortsBefore);
  CategoryCache cache;
  cache.reserve(static_cast<size_t>(names.size()));
  for (const QString& name : names) {
    std::optional<EntryText> entry = ReadTextFile(folder + u'/' + name);
    // An unreadable file is skipped, so an index is a place in the cache, not in the folder.
    if (!entry) continue;
    QString form = SearchForm(entry->text);
    // The name is "category/file", which OpenEntry splits again.
    cache.push_back({category + u'/' + name, std::move(entry->text), std::move(form), entry->cut});
  }
  return cache;
}

DatabaseCaches LoadCategories(const QString& programDir) {
  DatabaseCaches caches;
  for (int i = 0; i < database_keys::kCategoryCount; ++i) {
    const QString category = QLatin1String(database_keys::kCategories[static_cast<size_t>(i)]);
    caches[static_cast<size_t>(i)] = LoadCategory(CategoryFolder(programDir, category), category);
  }
  return caches;
}

const DatabaseEntry& EntryAt(const DatabaseCaches& caches, EntryRef ref) {
  // There is no bounds check: ref must come from a listing of these same caches.
  return caches[static_cast<size_t>(ref.category)][static_cast<size_t>(ref.index)];
}

Listing ListCategory(const DatabaseCaches& caches, int category) {
  Listing listing;
  // An unknown category gives an empty listing.
  if (category < 0 || category >= database_keys::kCategoryCount) return listing;
  const CategoryCache& cache = caches[static_cast<size_t>(category)];
  for (size_t i = 0; i < cache.size(); ++i) listing.entries.push_back({category, static_cast<int>(i)});
  listing.rows = SortedRows(caches, listing.entries);
  return listing;
}

QStringList SearchWords(const QString& term) {
  // Empty parts are kept: "a  b" gives "a", "" and "b". An empty word is contained in every form,
  // so an empty term matches every entry. Words past kMaxSearchWords are dropped.
  QStringList words = term.split(u' ', Qt::KeepEmptyParts);
  if (words.size() > kMaxSearchWords) words.resize(kMaxSearchWords);
  for (QString& word : words) word = SearchForm(word);
  return words;
}

bool Matches(const DatabaseEntry& entry, const QStringList& words) {
  // Every word must occur somewhere in the form, in any order.
  return std::ranges::all_of(words, [&](const QString& word) { return entry.searchForm.contains(word); });
}

Listing SearchCaches(const DatabaseCaches& caches, const QString& term,
                     const std::function<void(qint64 done, qint64 total)>& onProgress) {
  const QStringList words = SearchWords(term);
  const qint64 total = EntryCount(caches);
  qint64 done = 0;
  Listing listing;
  for (int category = 0; category < database_keys::kCategoryCount; ++category) {
    const CategoryCache& cache = caches[static_cast<size_t>(category)];
    for (size_t i = 0; i < cache.size(); ++i) {
      if (Matches(cache[i], words)) listing.entries.push_back({category, static_cast<int>(i)});
      // This is called once per entry, matched or not, with done running from 1 to total.
      onProgress(++done, total);
    }
  }
  listing.rows = SortedRows(caches, listing.entries);
  return listing;
}

int MeterWidth(int fullWidth, qint64 done, qint64 total) {
  if (total <= 0) return fullWidth;
  // fullWidth 200, done 3 and total 8 give 600 / 8 = 75. done is clamped into 0..total and the
  // product is taken in qint64. An empty total shows a full meter.
  return static_cast<int>(static_cast<qint64>(fullWidth) * std::clamp(done, qint64{0}, total) / total);
}

// This keeps everything before the first dot: "cat.photo.txt" gives "cat".
QString BaseName(const QString& fileName) { return fileName.section(u'.', 0, 0); }

EntryPicture ChooseEntryPicture(const QString& folder, const QString& base) {
  const QString gif = Companion(folder, base, ".gif");
  // A GIF that decodes is preferred and shown as an animation. Otherwise a still picture found by
  // ResolvePicture is used, and failing that an empty EntryPicture.
  if (IsNonEmptyFile(gif) && Decodes(gif, "gif")) return {PictureKind::Animation, gif};
  const QString still = ResolvePicture(folder + u'/' + base);
  if (IsNonEmptyFile(still) && Decodes(still, nullptr)) return {PictureKind::Still, still};
  return {};
}

QString EntrySound(const QString& folder, const QString& base) {
  const QString wav = Companion(folder, base, ".wav");
  return IsNonEmptyFile(wav) ? wav : QString();
}

OpenedEntry OpenEntry(const QString& programDir, const DatabaseEntry& entry) {
  const QString category = entry.name.section(u'/', 0, 0);
  const QString file = entry.name.section(u'/', 1);
  const QString folder = CategoryFolder(programDir, category);
  const QString base = BaseName(file);
  // The file is read again for its current text. When it cannot be read, the cached text and cut
  // flag are used.
  const EntryText text = ReadTextFile(folder + u'/' + file).value_or(EntryText{entry.text, entry.cut});
  return {text.text, text.cut, ChooseEntryPicture(folder, base), EntrySound(folder, base)};
}

QString ShownEntryText(const OpenedEntry& entry) {
  QString shown;
  const QStringView text = entry.text;
  shown.reserve(text.size() + text.size() / kShownLineLength + 64);
  for (qsizetype lineStart = 0;;) {
    // The text's lines end in CR LF, as ReadTextFile makes them. Each becomes a '\n'-ended line,
    // so a final CR LF leaves one empty slice at the end.
    const qsizetype lineEnd = text.indexOf(u"\r\n", lineStart);
    AppendInPieces(shown, text.sliced(lineStart, (lineEnd < 0 ? text.size() : lineEnd) - lineStart));
    if (lineEnd < 0) break;
    shown.append(u'\n');
    lineStart = lineEnd + 2;
  }
  // The note gives the limit in whole megabytes: read_limits::kDatabaseEntry divided by kMiB.
  if (entry.cut)
    shown.append(QStringLiteral("\n[Only the first %1 MB of this entry are shown.]")
                     .arg(read_limits::kDatabaseEntry / read_limits::kMiB));
  return shown;
}

QSize FitInside(const QSize& picture, const QSize& box) {
  // This only shrinks: a picture that fits keeps its size, and a larger one is scaled down with
  // its aspect ratio kept.
  if (picture.width() <= box.width() && picture.height() <= box.height()) return picture;
  return picture.scaled(box, Qt::KeepAspectRatio);
}

}  // namespace orvax
