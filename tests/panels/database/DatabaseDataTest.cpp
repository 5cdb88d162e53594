// The database's data without widgets: reading entries, the caches, listing, the all-words
// search, the meter's arithmetic and the companions of an opened entry.

#include <gtest/gtest.h>

#include <QFile>

#include "panels/database/DatabaseData.h"
#include "panels/database/DatabaseFiles.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

class DatabaseDataTest : public ::testing::Test {
 protected:
  // Adds a trailing slash only if the temp path lacks one, so the program directory always ends in
  // exactly one "/".
  QString ProgramDir() const { return dir.Path("") + (dir.Path("").endsWith('/') ? "" : "/"); }
  DatabaseCaches Load() const { return LoadCategories(ProgramDir()); }
  // The names of the entries a search finds, in category order.
  QStringList Found(const DatabaseCaches& caches, const QString& term) const {
    QStringList names;
    // The progress callback does nothing; the refs are turned into names in the order the search
    // returns them.
    for (const EntryRef& ref : SearchCaches(caches, term, [](qint64, qint64) {}).entries)
      names << EntryAt(caches, ref).name;
    return names;
  }

  testing::TempDir dir;
  testing::DatabaseFiles files{dir};
};

TEST_F(DatabaseDataTest, EveryLineEndingEndsALineAndEveryLineEndsInCrLf) {
  const struct {
    const char* bytes;
    const char* text;
  } cases[] = {
      {"one\r\ntwo\r\n", "one\r\ntwo\r\n"}, {"one\ntwo\n", "one\r\ntwo\r\n"},
      {"one\rtwo\r", "one\r\ntwo\r\n"},     {"one\ntwo", "one\r\ntwo\r\n"},  // the last line has no ending of its own
      {"\xEF\xBB\xBFone\r\n", "one\r\n"},                                    // the byte-order mark is no text
      {"a\n\r\nb", "a\r\n\r\nb\r\n"},       {"", ""},
  };
  for (const auto& c : cases) {
    files.Write("federation/entry.txt", c.bytes);
    const std::optional<EntryText> read = ReadTextFile(files.Path("federation/entry.txt"));
    ASSERT_TRUE(read) << c.bytes;
    EXPECT_EQ(read->text, QString::fromUtf8(c.text)) << c.bytes;
    EXPECT_FALSE(read->cut);
  }
  // An empty file reads as present with empty text, while a missing file gives no result.
  EXPECT_FALSE(ReadTextFile(files.Path("federation/missing.txt")));
}

TEST_F(DatabaseDataTest, TwoLineEntryShowsAsOneRowAndIsFoundByAWordOfEachLine) {
  for (const char* ending : {"\r\n", "\n", "\r"}) {
    files.Write("galaxy/pair.txt", std::string("one") + ending + "two" + ending);
    const DatabaseCaches caches = Load();
    // Category 1 holds galaxy.
    const Listing listing = ListCategory(caches, 1);
    ASSERT_EQ(listing.rows.size(), 1u);
    // Each line end becomes two spaces in the row.
    EXPECT_EQ(listing.rows[0].text, "one  two  ") << "ending " << int(ending[0]);
    // Words match without regard to case or order, and can come from different lines of one entry.
    EXPECT_EQ(Found(caches, "TWO one"), QStringList{"galaxy/pair.txt"});
  }
}

TEST_F(DatabaseDataTest, SearchCollectsInCategoryOrderAndSortsTheRows) {
  files.Write("federation/zeta.txt", "Zulu warp\n");
  files.Write("ships/alpha.txt", "Alpha warp\n");
  files.Write("ships/beta.txt", "no match here\n");
  const DatabaseCaches caches = Load();
  // Entries are collected category by category (federation before ships), while the rows are
  // sorted by their text, so Alpha comes before Zulu.
  const Listing listing = SearchCaches(caches, "warp", [](qint64, qint64) {});
  ASSERT_EQ(listing.entries.size(), 2u);
  EXPECT_EQ(EntryAt(caches, listing.entries[0]).name, "federation/zeta.txt");
  EXPECT_EQ(EntryAt(caches, listing.entries[1]).name, "ships/alpha.txt");
  ASSERT_EQ(listing.rows.size(), 2u);
  EXPECT_EQ(listing.rows[0].text, "Alpha warp  ");
  EXPECT_EQ(listing.rows[1].text, "Zulu warp  ");
  // Each row leads to its own entry and so to its own file.
  for (const ListRow& row : listing.rows) {
    // row.data indexes listing.entries, so the link between a sorted row and its entry survives
    // the sort.
    EXPECT_EQ(FlattenText(OpenEntry(ProgramDir(), EntryAt(caches, listing.entries[size_t(row.data)])).text), row.text);
  }
}

TEST_F(DatabaseDataTest, SearchCharactersAreLiteral) {
  files.Write("technology/cpp.txt", "written in c++\n");
  files.Write("technology/c.txt", "written in c\n");
  files.Write("technology/dot.txt", "a.b\n");
  files.Write("technology/nodot.txt", "axb\n");
  files.Write("technology/star.txt", "a * b\n");
  files.Write("technology/brackets.txt", "[x] marks\n");
  files.Write("technology/x.txt", "x marks\n");
  files.Write("technology/slash.txt", "back\\slash? yes\n");
  const DatabaseCaches caches = Load();
  const struct {
    const char* term;
    QStringList found;
  } cases[] = {
      {"c++", {"technology/cpp.txt"}},      {"a.b", {"technology/dot.txt"}},    {"*", {"technology/star.txt"}},
      {"[x]", {"technology/brackets.txt"}}, {"k\\s", {"technology/slash.txt"}}, {"h?", {"technology/slash.txt"}},
  };
  // Each case pairs a file that holds the term literally with one that a wildcard or regex reading
  // would also match, such as "a.b" against "axb" and "[x]" against "x marks"; only the literal
  // one is found.
  for (const auto& c : cases) EXPECT_EQ(Found(caches, c.term), c.found) << c.term;
}

TEST_F(DatabaseDataTest, AccentsMatchWhateverTheEncodingAndForm) {
  files.Write("personal/ansi.txt", "Caf\xE9 on deck 4\n");               // Windows-1252
  // The decomposed form is matched to the precomposed é as well.
  files.Write("personal/decomposed.txt", "CAFE\xCC\x81 IN THE MESS\n");  // UTF-8, E + combining acute
  files.Write("personal/plain.txt", "cafe au lait\n");
  const DatabaseCaches caches = Load();
  EXPECT_EQ(Found(caches, QStringLiteral("caf\u00e9")), QStringList({"personal/ansi.txt", "personal/decomposed.txt"}));
  EXPECT_EQ(Found(caches, QStringLiteral("CAF\u00c9")), QStringList({"personal/ansi.txt", "personal/decomposed.txt"}));
  // Accented and plain letters are not folded together: "cafe" finds only the plain file.
  EXPECT_EQ(Found(caches, "cafe"), QStringList{"personal/plain.txt"});
  // The cache holds the decoded é with CRLF endings; category 3 holds personal.
  EXPECT_EQ(caches[3][0].text, QStringLiteral("Caf\u00e9 on deck 4\r\n"));
}

TEST_F(DatabaseDataTest, SpacesAndLongTerms) {
  files.Write("missions/one.txt", "alpha beta gamma delta epsilon zeta eta theta iota kappa\n");
  files.Write("missions/two.txt", "something else\n");
  const DatabaseCaches caches = Load();
  // A blank term has no words, and no words match every entry.
  EXPECT_EQ(Found(caches, " "), QStringList({"missions/one.txt", "missions/two.txt"})) << "empty words match all";
  // A run of spaces between words counts as one separator.
  EXPECT_EQ(Found(caches, "alpha  beta"), QStringList{"missions/one.txt"});
  // Twelve one-letter words are cut to kMaxSearchWords.
  EXPECT_EQ(SearchWords("a b c d e f g h i j k l").size(), kMaxSearchWords);
  // The eleventh and twelfth words are dropped: the entry holds only the first ten.
  EXPECT_EQ(Found(caches, "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu"),
            QStringList{"missions/one.txt"});
}

TEST_F(DatabaseDataTest, OnlyRegularTextFilesAreEntries) {
  files.Write("uniforms/README.TXT", "read me\n");
  files.Write("uniforms/.hidden.txt", "hidden\n");
  files.Write("uniforms/notes.doc", "not text\n");
  QDir().mkpath(files.Path("uniforms/x.txt"));
  QFile::link(files.Path("uniforms/nowhere"), files.Path("uniforms/gone.txt"));
  files.Write("galaxy/.keep", "");
  const DatabaseCaches caches = Load();
  ASSERT_EQ(caches[6].size(), 1u);
  EXPECT_EQ(caches[6][0].name, "uniforms/README.TXT");
  EXPECT_TRUE(caches[1].empty()) << "a category without entries";
  EXPECT_TRUE(caches[0].empty()) << "a missing category folder";
  EXPECT_TRUE(ListCategory(caches, 1).rows.empty());
  // Indices 0 to 7 are the categories used here; 8 is beyond them and lists nothing.
  EXPECT_TRUE(ListCategory(caches, 8).rows.empty()) << "no ninth category";
}

// The folder is found under "Ships" with a capital, while the entry names use the lower-case
// category prefix and keep each file's own case. The order 10, A, b is by character code.
TEST_F(DatabaseDataTest, FoldersAndEntriesAreFoundInAnyCaseInListOrder) {
  QDir().mkpath(dir.Path("Database/Ships"));
  for (const char* name : {"b", "A", "10"}) dir.Write(QStringLiteral("Database/Ships/%1.txt").arg(name), "entry\n");
  const DatabaseCaches caches = Load();
  ASSERT_EQ(caches[4].size(), 3u);
  EXPECT_EQ(caches[4][0].name, "ships/10.txt");
  EXPECT_EQ(caches[4][1].name, "ships/A.txt");
  EXPECT_EQ(caches[4][2].name, "ships/b.txt");
}

// The base name is cut at the first dot, so kestrel.wing.txt looks for "kestrel", and companions
// are matched in any case.
TEST_F(DatabaseDataTest, CompanionsShareTheNameUpToItsFirstDot) {
  files.Write("xenology/kestrel.wing.txt", "wing\n");
  files.Write("xenology/KESTREL.GIF", testing::kTinyGif);
  files.Write("xenology/Kestrel.Wav", "RIFF");
  const DatabaseCaches caches = Load();
  const OpenedEntry opened = OpenEntry(ProgramDir(), caches[7][0]);
  EXPECT_EQ(opened.picture.kind, PictureKind::Animation);
  EXPECT_EQ(opened.picture.file, files.Path("xenology/KESTREL.GIF"));
  EXPECT_EQ(opened.sound, files.Path("xenology/Kestrel.Wav"));
}

// Order of choice: a gif that decodes, then a bmp or png still, and otherwise the start picture.
// An empty or broken gif falls through to the still.
TEST_F(DatabaseDataTest, PictureIsAGifThatDecodesElseABmpOrPngElseTheStartPicture) {
  const struct {
    const char* name;
    std::optional<std::string> gif;
    const char* still;  // the still picture beside the entry, if any
    PictureKind kind;
  } cases[] = {
      {"gif and bmp", testing::kTinyGif, "entry.bmp", PictureKind::Animation},
      {"gif only", testing::kTinyGif, nullptr, PictureKind::Animation},
      {"bmp only", std::nullopt, "entry.bmp", PictureKind::Still},
      {"png only", std::nullopt, "Entry.PNG", PictureKind::Still},
      {"neither", std::nullopt, nullptr, PictureKind::Start},
      {"empty gif with a bmp", "", "entry.bmp", PictureKind::Still},
      {"broken gif with a png", "GIF89a broken", "entry.png", PictureKind::Still},
      {"broken gif alone", "GIF89a broken", nullptr, PictureKind::Start},
  };
  for (const auto& c : cases) {
    // The folder is rebuilt for each case, so pictures from earlier cases cannot be chosen.
    QDir(files.Path("ships")).removeRecursively();
    files.Write("ships/entry.txt", "x\n");
    if (c.gif) files.Write("ships/entry.gif", *c.gif);
    if (c.still) files.WriteBmp(QStringLiteral("ships/") + c.still, Qt::blue);
    const EntryPicture picture = ChooseEntryPicture(files.Path("ships"), "entry");
    EXPECT_EQ(picture.kind, c.kind) << c.name;
    if (c.kind == PictureKind::Still) {
      EXPECT_EQ(picture.file, files.Path(QStringLiteral("ships/") + c.still)) << c.name;
    }
  }
  files.Write("ships/broken.bmp", "BM not really");
  // A bmp that fails to load is passed over too.
  EXPECT_EQ(ChooseEntryPicture(files.Path("ships"), "broken").kind, PictureKind::Start) << "a bmp that does not load";
}

// A wave of zero bytes counts as no sound, the same as a missing one.
TEST_F(DatabaseDataTest, SoundIsANonEmptyWave) {
  files.Write("ships/full.wav", "RIFF....WAVE");
  files.Write("ships/empty.wav", "");
  EXPECT_EQ(EntrySound(files.Path("ships"), "full"), files.Path("ships/full.wav"));
  EXPECT_EQ(EntrySound(files.Path("ships"), "empty"), "");
  EXPECT_EQ(EntrySound(files.Path("ships"), "none"), "");
}

TEST_F(DatabaseDataTest, EntryDeletedAfterTheLoadShowsTheLoadedText) {
  files.Write("galaxy/star.txt", "bright\n");
  const DatabaseCaches caches = Load();
  files.Write("galaxy/star.txt", "brighter\n");
  // Opening reads the file again; only when it is gone does the text from the load stand in.
  EXPECT_EQ(OpenEntry(ProgramDir(), caches[1][0]).text, "brighter\r\n") << "the file is read again";
  QFile::remove(files.Path("galaxy/star.txt"));
  EXPECT_EQ(OpenEntry(ProgramDir(), caches[1][0]).text, "bright\r\n");
}

TEST_F(DatabaseDataTest, LongEntryIsSearchedWholeAndShownCut) {
  // 5 MiB of 80-character lines, followed by a final line holding the needle.
  std::string text(5 * 1024 * 1024, 'x');
  for (size_t i = 80; i < text.size(); i += 81) text[i] = '\n';
  text += " needle\n";
  files.Write("technology/manual.txt", text);
  const DatabaseCaches caches = Load();
  const Listing listing = SearchCaches(caches, "NEEDLE", [](qint64, qint64) {});
  ASSERT_EQ(listing.rows.size(), 1u);
  // The whole entry was searched, but the row is cut to kRowLength.
  EXPECT_EQ(listing.rows[0].text.size(), kRowLength);
  // 5 MiB is below the point where the shown text is cut, so the end is still present.
  EXPECT_TRUE(OpenEntry(ProgramDir(), caches[5][0]).text.endsWith(" needle\r\n"));
}

TEST(ShownEntryText, BreaksLongLinesIntoPiecesAndNotesACutEntry) {
  const QString word = QStringLiteral("word ");  // a piece holds a whole number of these
  // With n = kShownLineLength / 5 words to a piece, the line has 2n + 1 words, which gives two
  // full pieces and one word left over; each piece keeps its trailing space.
  const QString wordLine = word.repeated(kShownLineLength / word.size() * 2 + 1);
  const QString piece = word.repeated(kShownLineLength / word.size());
  const QString solid(kShownLineLength + 10, u'x');
  const struct {
    const char* name;
    OpenedEntry entry;
    QString shown;
  } cases[] = {
      {"short lines", {QStringLiteral("one\r\ntwo\r\n")}, QStringLiteral("one\ntwo\n")},
      {"a long line breaks after the last space of each piece",
       {wordLine + QStringLiteral("\r\n")},
       piece + u'\n' + piece + u'\n' + word + u'\n'},
      {"a line without spaces breaks where the piece ends",
       {solid + QStringLiteral("\r\n")},
       solid.first(kShownLineLength) + u'\n' + solid.last(10) + u'\n'},
      {"a cut entry",
       {QStringLiteral("start\r\n"), true},
       QStringLiteral("start\n\n[Only the first 16 MB of this entry are shown.]")},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownEntryText(c.entry), c.shown) << c.name;
}

// Width is full × done / total, rounded down and held to full: 300 × 1 / 3 = 100, and 32767 ×
// 9999999 / 10000000 gives 32766. A total of 0 gives full width.
TEST_F(DatabaseDataTest, MeterGrowsWithProgressAndEndsFull) {
  const struct {
    int full;
    qint64 done, total;
    int width;
  } cases[] = {
      {300, 0, 10, 0},
      {300, 5, 10, 150},
      {300, 10, 10, 300},
      {300, 1, 3, 100},
      {32767, 9999999, 10000000, 32766},  // the product needs 64 bits
      {300, 0, 0, 300},                   // nothing to search
      {300, 12, 10, 300},                 // never beyond full
  };
  for (const auto& c : cases) EXPECT_EQ(MeterWidth(c.full, c.done, c.total), c.width) << c.done << "/" << c.total;

  files.Write("federation/a.txt", "a\n");
  files.Write("ships/b.txt", "b\n");
  std::vector<std::pair<qint64, qint64>> progress;
  SearchCaches(Load(), "zzz", [&](qint64 done, qint64 total) { progress.emplace_back(done, total); });
  // Progress is reported once per entry, as entries done out of all entries.
  EXPECT_EQ(progress, (std::vector<std::pair<qint64, qint64>>{{1, 2}, {2, 2}}));
}

// A picture that already fits is not enlarged. 400×200 in 200×200 scales by half to 200×100, and
// 100×400 scales by half to 50×200.
TEST(DatabaseFit, LargerPicturesShrinkKeepingTheirProportions) {
  EXPECT_EQ(FitInside({100, 50}, {200, 200}), QSize(100, 50));
  EXPECT_EQ(FitInside({400, 200}, {200, 200}), QSize(200, 100));
  EXPECT_EQ(FitInside({100, 400}, {200, 200}), QSize(50, 200));
}

}  // namespace
}  // namespace orvax
