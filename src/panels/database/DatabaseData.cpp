#include "panels/database/DatabaseData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

#include "ini/ListOrder.h"
#include "ini/TextDecoding.h"
#include "platform/PathResolver.h"

namespace orvax {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Every line followed by CR LF, whichever ending it had.
QString WithCrLfLines(QStringView text) {
  QString out;
  out.reserve(text.size() + text.size() / 16 + 2);
  qsizetype lineStart = 0;
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    out.append(text.mid(lineStart, i - lineStart)).append(u"\r\n");
    if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
    lineStart = i + 1;
  }
  if (lineStart < size) out.append(text.mid(lineStart)).append(u"\r\n");
  return out;
}

QString Companion(const QString& folder, const QString& base, const char* extension) {
  return ResolvePath(folder + u'/' + base + QLatin1String(extension));
}

bool IsNonEmptyFile(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.size() > 0;
}

bool Decodes(const QString& path, const char* format) {
  QImageReader reader(path, format);
  return !reader.read().isNull();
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
  std::stable_sort(rows.begin(), rows.end(),
                   [](const ListRow& a, const ListRow& b) { return SortsBefore(a.text, b.text); });
  return rows;
}

}  // namespace

std::optional<QString> ReadTextFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  std::string_view view(bytes.constData(), static_cast<size_t>(bytes.size()));
  if (view.starts_with(kByteOrderMark)) view.remove_prefix(kByteOrderMark.size());
  return WithCrLfLines(DecodeStoredText(view));
}

QString FlattenText(QStringView text) {
  QString flat = text.toString();
  for (QChar& c : flat) {
    if (c == u'\r' || c == u'\n') c = u' ';
  }
  return flat;
}

QString SearchForm(QStringView text) {
  return FlattenText(text).toCaseFolded().normalized(QString::NormalizationForm_C);
}

QString CategoryFolder(const QString& programDir, const QString& category) {
  return ResolvePath(programDir + QLatin1String(database_keys::kFolder) + u'/' + category);
}

CategoryCache LoadCategory(const QString& folder, const QString& category) {
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
  names.removeIf([](const QString& name) { return !name.endsWith(u".txt", Qt::CaseInsensitive); });
  std::stable_sort(names.begin(), names.end(), SortsBefore);
  CategoryCache cache;
  cache.reserve(static_cast<size_t>(names.size()));
  for (const QString& name : names) {
    std::optional<QString> text = ReadTextFile(folder + u'/' + name);
    if (!text) continue;
    QString form = SearchForm(*text);
    cache.push_back({category + u'/' + name, *std::move(text), std::move(form)});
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
  return caches[static_cast<size_t>(ref.category)][static_cast<size_t>(ref.index)];
}

Listing ListCategory(const DatabaseCaches& caches, int category) {
  Listing listing;
  if (category < 0 || category >= database_keys::kCategoryCount) return listing;
  const CategoryCache& cache = caches[static_cast<size_t>(category)];
  for (size_t i = 0; i < cache.size(); ++i) listing.entries.push_back({category, static_cast<int>(i)});
  listing.rows = SortedRows(caches, listing.entries);
  return listing;
}

QStringList SearchWords(const QString& term) {
  QStringList words = term.split(u' ', Qt::KeepEmptyParts);
  if (words.size() > kMaxSearchWords) words.resize(kMaxSearchWords);
  for (QString& word : words) word = SearchForm(word);
  return words;
}

bool Matches(const DatabaseEntry& entry, const QStringList& words) {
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
      onProgress(++done, total);
    }
  }
  listing.rows = SortedRows(caches, listing.entries);
  return listing;
}

int MeterWidth(int fullWidth, qint64 done, qint64 total) {
  if (total <= 0) return fullWidth;
  return static_cast<int>(static_cast<qint64>(fullWidth) * std::clamp(done, qint64{0}, total) / total);
}

QString BaseName(const QString& fileName) { return fileName.section(u'.', 0, 0); }

EntryPicture ChooseEntryPicture(const QString& folder, const QString& base) {
  const QString gif = Companion(folder, base, ".gif");
  if (IsNonEmptyFile(gif) && Decodes(gif, "gif")) return {PictureKind::Animation, gif};
  const QString bmp = Companion(folder, base, ".bmp");
  if (IsNonEmptyFile(bmp) && Decodes(bmp, nullptr)) return {PictureKind::Still, bmp};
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
  return {ReadTextFile(folder + u'/' + file).value_or(entry.text), ChooseEntryPicture(folder, base),
          EntrySound(folder, base)};
}

QSize FitInside(const QSize& picture, const QSize& box) {
  if (picture.width() <= box.width() && picture.height() <= box.height()) return picture;
  return picture.scaled(box, Qt::KeepAspectRatio);
}

}  // namespace orvax
