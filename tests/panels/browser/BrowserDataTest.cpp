// The browser's logic without widgets: history keys, links lines, shortcut files and names.

#include <gtest/gtest.h>

#include <QDir>

#include "panels/browser/BrowserData.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

using testing::TempDir;

// Puts each value into the next slot from 0 up; std::nullopt stands for a key missing from the
// file, and an empty QString for a key present with no value.
StoredHistory History(std::initializer_list<std::optional<QString>> values) {
  StoredHistory stored;
  size_t i = 0;
  for (const auto& value : values) stored[i++] = value;
  return stored;
}

// The edits as "keyN=value" lines.
QStringList Lines(const std::vector<IniEdit>& edits) {
  // Every edit must target the BROWSER section; a wrong section fails the expectation but the edit
  // is still listed, so the line comparison can show what was written.
  QStringList lines;
  for (const IniEdit& edit : edits) {
    EXPECT_EQ(edit.section, "BROWSER");
    lines << edit.key + '=' + edit.value;
  }
  return lines;
}

// Trace of the second case: with {b, a} stored, visiting a writes a to history1 and shifts b and a
// down one key each, so an address repeated further back is kept, not removed.
TEST(HistoryWrites, NewestFirstEveryOlderOneAPlaceDown) {
  EXPECT_EQ(Lines(HistoryWrites({}, "http://a/")), QStringList{"history1=http://a/"});
  EXPECT_EQ(Lines(HistoryWrites(History({"http://b/", "http://a/"}), "http://a/")),
            (QStringList{"history1=http://a/", "history2=http://b/", "history3=http://a/"}));
}

TEST(HistoryWrites, VisitsThatAreNotRecorded) {
  const StoredHistory stored = History({"http://a/"});
  // Refused here: empty or blank text, the same address as the newest slot, about:blank, any
  // address holding "about:" in any case, and one character over kLongestStoredValue.
  for (const QString& address : {QString(), QString("   "), QString("http://a/"), QString("about:blank"),
                                 QString("http://x/?next=ABOUT:home"), QString(kLongestStoredValue + 1, 'x')})
    EXPECT_TRUE(HistoryWrites(stored, address).empty()) << address.left(40).toStdString();
  EXPECT_FALSE(HistoryWrites(stored, "http://A/").empty());  // compared exactly
  // A value of exactly kLongestStoredValue characters is still recorded, so the limit includes its
  // own length.
  EXPECT_FALSE(HistoryWrites(stored, QString(kLongestStoredValue, 'x')).empty());
}

TEST(HistoryWrites, TheHundredthDropsOff) {
  StoredHistory full;
  for (int i = 0; i < kHistorySize; ++i) full[static_cast<size_t>(i)] = QString("http://%1/").arg(kHistorySize - i);
  const QStringList lines = Lines(HistoryWrites(full, "http://new/"));
  ASSERT_EQ(lines.size(), kHistorySize);
  EXPECT_EQ(lines.first(), "history1=http://new/");
  EXPECT_EQ(lines[1], "history2=http://100/");
  EXPECT_EQ(lines.last(), "history100=http://2/");
}

TEST(HistoryWrites, AKeyWhoseSlotIsNowEmptyIsWrittenEmpty) {
  // history2 is a hole; history3 holds an address that moves to history4.
  const StoredHistory stored = History({"http://a/", QString(), "http://c/"});
  EXPECT_EQ(Lines(HistoryWrites(stored, "http://n/")),
            (QStringList{"history1=http://n/", "history2=http://a/", "history3=", "history4=http://c/"}));
  // An empty slot whose key is missing writes nothing.
  const StoredHistory gap = History({"http://a/", std::nullopt, std::nullopt, "http://d/"});
  // Trace: history2 gets a, history3 would receive a missing slot and is skipped, and history4
  // would receive a missing slot but existed before (it held d), so it is cleared to empty.
  EXPECT_EQ(Lines(HistoryWrites(gap, "http://n/")),
            (QStringList{"history1=http://n/", "history2=http://a/", "history4=", "history5=http://d/"}));
}

// A file name too short to hold an extension, such as "ab", gives an empty line.
TEST(LinkLine, BracketsForFoldersAndShortcutNamesWithoutExtension) {
  const struct {
    ListedItem::Kind kind;
    const char* name;
    const char* line;
  } cases[] = {{ListedItem::Back, "", "[..]"},
               {ListedItem::Folder, "Sub dir", "[SUB DIR]"},
               {ListedItem::File, "Orvax Test Page.url", "ORVAX TEST PAGE"},
               {ListedItem::File, "[x].url", "[X]"},
               {ListedItem::File, "notes.txt", "NOTES"},
               {ListedItem::File, "ab", ""}};
  for (const auto& c : cases) {
    // The entry starts empty; its folder flag is then set to agree with the kind.
    ListedItem item{c.kind, {}};
    item.entry.name = c.name;
    item.entry.folder = c.kind == ListedItem::Folder;
    EXPECT_EQ(LinkLine(item), c.line) << c.name;
  }
}

// All three line ends are accepted, the key is matched in any case, the first URL line wins over
// later ones, a lone 0xE9 byte decodes to é just like its UTF-8 form, and a URL line with leading
// space does not count.
TEST(ReadShortcutUrl, FirstUrlLineInAnyCaseWithAnyLineEnd) {
  TempDir dir;
  const struct {
    const char* file;
    std::string bytes;
    const char* address;
  } cases[] = {
      {"crlf.url", "[InternetShortcut]\r\nURL=http://a/x\r\nIconIndex=0\r\n", "http://a/x"},
      {"lf.url", "[InternetShortcut]\nURL=http://a/lf\n", "http://a/lf"},
      {"cr.url", "[InternetShortcut]\rurl=http://a/cr\rURL=http://second/\r", "http://a/cr"},
      {"lower.url", "[InternetShortcut]\nUrl=http://a/lower", "http://a/lower"},
      {"ansi.url", "[InternetShortcut]\nURL=http://a/caf\xe9\n", "http://a/caf\u00e9"},
      {"utf8.url", "[InternetShortcut]\nURL=http://a/caf\xc3\xa9\n", "http://a/caf\u00e9"},
      {"none.url", "[InternetShortcut]\nIconFile=x\n", ""},
      {"indented.url", "[InternetShortcut]\n URL=http://a/\n", ""},
  };
  for (const auto& c : cases) {
    // All cases share one TempDir, and each writes under its own file name, so earlier cases leave
    // their files alone.
    dir.Write(c.file, c.bytes);
    EXPECT_EQ(ReadShortcutUrl(dir.Path(c.file)), QString::fromUtf8(c.address)) << c.file;
  }
  // A missing file and a folder that carries a .url name both give an empty address instead of
  // failing.
  EXPECT_EQ(ReadShortcutUrl(dir.Path("missing.url")), "");
  QDir().mkpath(dir.Path("folder.url"));
  EXPECT_EQ(ReadShortcutUrl(dir.Path("folder.url")), "");
}

// The limit is in UTF-8 bytes of name plus extension: 251 + ".url" makes 255 and passes, 252 + 4
// makes 256 and fails; 125 × é is 250 bytes, and one more x brings it to 251.
TEST(UsableEntryName, NamesThatStayOneEntryInTheirFolder) {
  const struct {
    QString name;
    bool usable;
  } cases[] = {{"Orvax Test Page", true},
               {"what? a: page*", true},
               {"caf\u00e9", true},
               {"", false},
               {"   ", false},
               {".", false},
               {"..", false},
               {".hidden", false},
               {"a/b", false},
               {"../up", false},
               {"a\\b", false},
               {QString("a") + QChar(0) + "b", false},
               {"tab\there", false},
               {"line\nbreak", false},
               {QString(251, 'x'), true},
               {QString(252, 'x'), false},
               {QString(125, u'\u00e9') + "x", true},  // 251 bytes
               {QString(126, u'\u00e9'), false}};      // 252 bytes
  for (const auto& c : cases) EXPECT_EQ(UsableEntryName(c.name, ".url"), c.usable) << c.name.toStdString();
  // With no extension, all 255 bytes may be the name itself.
  EXPECT_TRUE(UsableEntryName(QString(255, 'x'), {}));
}

// The caption begins with the root's last folder name; a trailing slash on the root is ignored,
// and each deeper level is appended after a "/" in upper case.
TEST(FavoriteCaption, EachLevelBelowTheRootInUpperCase) {
  EXPECT_EQ(FavoriteCaption("/f/Favorites", "/f/Favorites"), "FAVORITES");
  EXPECT_EQ(FavoriteCaption("/f/Favorites/", "/f/Favorites"), "FAVORITES");
  EXPECT_EQ(FavoriteCaption("/f/Favorites", "/f/Favorites/News/Daily"), "FAVORITES/NEWS/DAILY");
}

// Both files exist, so "page.URL" is found by its exact name; "PAGE.url" matches neither exactly
// and is then found by a case-insensitive match, which here returns Page.url.
TEST(FindEntry, ExactNameFirstThenAnyCase) {
  TempDir dir;
  dir.Write("Page.url", "a");
  dir.Write("page.URL", "b");
  EXPECT_EQ(FindEntry(dir.Path(""), "page.URL")->name, "page.URL");
  EXPECT_EQ(FindEntry(dir.Path(""), "PAGE.url")->name, "Page.url");
  EXPECT_FALSE(FindEntry(dir.Path(""), "other.url"));
  // A folder that does not exist gives an empty result rather than an error.
  EXPECT_FALSE(FindEntry(dir.Path("gone"), "page.url"));
}

}  // namespace
}  // namespace orvax
