// Reading INI files the way the themes and data files expect.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>

#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "support/FakeDialogs.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

// One row of the read table: the file's exact bytes, the section and key asked for, and the
// expected result; value is only compared when found is true.
struct ReadCase {
  const char* name;
  // Held as std::string so a row can carry NUL bytes, through the s-suffixed literals, and bytes
  // that are not UTF-8, as in the Windows-1252 row.
  std::string file;  // bytes of the file
  const char* section;
  const char* key;
  bool found;
  QString value;
};

// Googletest calls this to print a failing parameter; printing only the name keeps rows such as
// LongValueCut, with its 40000-byte file, out of the log.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class IniReadTest : public ::testing::TestWithParam<ReadCase> {
 protected:
  testing::TempDir dir;
  testing::FakeDialogs dialogs;
  // Declared after dialogs because members are built in order and the shell is handed the dialogs
  // object; each test gets its own folder, dialogs and shell.
  Shell shell{{.dialogs = dialogs}};
};

TEST_P(IniReadTest, FindsValuesByTheProfileRules) {
  const ReadCase& c = GetParam();
  dir.Write("t.ini", c.file);
  // A missing value must come back as nullopt, not as an empty string, which EmptyValueIsFound
  // expects as a found value.
  EXPECT_EQ(ReadIni(shell, c.section, c.key, dir.Path("t.ini")), c.found ? std::optional(c.value) : std::nullopt);
  // No row, not even a missing section or key, may raise a message box.
  EXPECT_TRUE(dialogs.messages.empty());
}

// A walk of the section finds what the single read finds, whether it takes the value as text or,
// where it is plain ASCII, as the file's bytes.
TEST_P(IniReadTest, SectionWalkReadsByTheSameRules) {
  const ReadCase& c = GetParam();
  dir.Write("t.ini", c.file);
  // The walk's names are compared with the key trimmed and lower-cased, so for
  // NamesIgnoreCaseAndBlanks " playsounds" becomes "playsounds" and must match the file's "
  // PlaySounds  ".
  const std::string key = QString::fromLatin1(c.key).trimmed().toLower().toStdString();
  std::optional<QString> text, bytes;
  ReadIniSection(shell, c.section, dir.Path("t.ini"),
                 [&](std::string_view name, const IniDocument::SectionValue& value) {
                   // Each call overwrites text, so FirstKeyWins passes only if the walk hands a
                   // name once, with the first value, and not again for the later "K=2".
                   if (name != key) return;
                   text = value.Text();
                   // fromLatin1 maps each byte to one character, which agrees with Text only for
                   // ASCII, so rows such as Utf8Value pass only if no bytes are offered for them.
                   if (const std::optional<std::string_view> ascii = value.Ascii()) bytes = QString::fromLatin1(*ascii);
                 });
  EXPECT_EQ(text, c.found ? std::optional(c.value) : std::nullopt);
  // Rows whose key is never visited leave both optionals empty, and the byte check is skipped.
  if (bytes) {
    EXPECT_EQ(bytes, text);
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

using namespace std::string_literals;

// Longer than any value a read returns: LongValueCut writes these 40000 characters and expects the
// first 31999 back.
const std::string kLong(40000, 'x');

// The rows show the rules: a stored NotFound reads as missing, only in that exact case and before
// any NUL; a NUL ends the value; quotes come off only as a matching pair; only the first section
// of a name and the first key in it count; \r, \n and \r\n all end lines. The lambda names each
// instance after its row, so names must stay letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadTest,
    ::testing::Values(ReadCase{"Plain", "[A]\nk=v\n", "A", "k", true, "v"},
                      ReadCase{"EmptyValueIsFound", "[A]\nk=\n", "A", "k", true, ""},
                      ReadCase{"StoredNotFoundIsMissing", "[A]\nk=NotFound\n", "A", "k", false, ""},
                      ReadCase{"NotFoundIsCaseSensitive", "[A]\nk=notfound\n", "A", "k", true, "notfound"},
                      ReadCase{"MissingSection", "[A]\nk=v\n", "B", "k", false, ""},
                      ReadCase{"MissingKey", "[A]\nk=v\n", "A", "j", false, ""},
                      ReadCase{"NamesIgnoreCaseAndBlanks", "[ General ]\n  PlaySounds  = yes \n", "general",
                               " playsounds", true, "yes"},
                      ReadCase{"TextAfterBracketIgnored", "[A] trailing\nk=v\n", "A", "k", true, "v"},
                      ReadCase{"UnclosedHeaderRunsToLineEnd", "[A\nk=v\n", "A", "k", true, "v"},
                      ReadCase{"CommentLinesSkipped", "[A]\n; k=c\nk=v\n", "A", "k", true, "v"},
                      ReadCase{"IndentedComment", "[A]\n   ;k=c\n", "A", "k", false, ""},
                      ReadCase{"LinesWithoutEqualsIgnored", "[A]\njunk\nk=v\n", "A", "k", true, "v"},
                      ReadCase{"ValueUpToLineEndWithEquals", "[A]\nk=a=b\n", "A", "k", true, "a=b"},
                      ReadCase{"DoubleQuotesRemoved", "[A]\nk=\" spaced \"\n", "A", "k", true, " spaced "},
                      ReadCase{"SingleQuotesRemoved", "[A]\nk='x'\n", "A", "k", true, "x"},
                      ReadCase{"UnmatchedQuotesKept", "[A]\nk=\"x'\n", "A", "k", true, "\"x'"},
                      ReadCase{"OneQuoteCharacterKept", "[A]\nk=\"\n", "A", "k", true, "\""},
                      ReadCase{"TabsTrimmed", "[A]\n\tk\t=\tv\t\n", "A", "k", true, "v"},
                      ReadCase{"FirstKeyWins", "[A]\nk=1\nK=2\n", "A", "k", true, "1"},
                      ReadCase{"FirstSectionOnlySearched", "[A]\nx=1\n[B]\n[a]\nk=2\n", "A", "k", false, ""},
                      ReadCase{"KeysBeforeAnySectionBelongToNone", "k=0\n[A]\n", "A", "k", false, ""},
                      ReadCase{"CrlfLineEnds", "[A]\r\nk=v\r\nj=w\r\n", "A", "j", true, "w"},
                      ReadCase{"CrLineEnds", "[A]\rk=v\rj=w", "A", "j", true, "w"},
                      ReadCase{"MixedLineEnds", "[A]\nk=v\r\n[B]\rj=w\n", "B", "j", true, "w"},
                      ReadCase{"NoFinalLineEnd", "[A]\nk=v", "A", "k", true, "v"},
                      ReadCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF[A]\nk=v\n", "A", "k", true, "v"},
                      ReadCase{"Utf8Value", "[A]\nk=\xC3\xA9t\xC3\xA9\n", "A", "k", true,
                               QString::fromUtf8("\xC3\xA9t\xC3\xA9")},
                      ReadCase{"Windows1252Value", "[A]\nk=caf\xE9 \x80\x93\n", "A", "k", true,
                               QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC\xE2\x80\x9C")},
                      ReadCase{"ValueEndsAtItsFirstNul", "[A]\nk=ab\0cd\0e\n"s, "A", "k", true, "ab"},
                      ReadCase{"NulInsideQuotesEndsTheUnquotedValue", "[A]\nk=\"a\0b\"\n"s, "A", "k", true, "a"},
                      ReadCase{"NotFoundBeforeANulIsMissing", "[A]\nk=NotFound\0x\n"s, "A", "k", false, ""},
                      ReadCase{"LongValueCut", "[A]\nk=" + kLong + "\n", "A", "k", true, QString(31999, 'x')},
                      ReadCase{"EmptyFile", "", "A", "k", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

class IniReadFiles : public ::testing::Test {
 protected:
  testing::TempDir dir;
  testing::FakeDialogs dialogs;
  Shell shell{{.dialogs = dialogs}};
};

TEST_F(IniReadFiles, MissingFileIsNotFoundAndSilent) {
  // A missing file and a path through missing folders both read as not found, without a message.
  EXPECT_FALSE(ReadIni(shell, "A", "k", dir.Path("absent.ini")));
  EXPECT_FALSE(ReadIni(shell, "A", "k", dir.Path("no/such/folder/absent.ini")));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(IniReadFiles, FileNameIgnoresCase) {
  dir.Write("User.INI", "[A]\nk=v\n");
  // Asking for user.ini finds User.INI: the file name is matched without regard to case.
  EXPECT_EQ(ReadIni(shell, "A", "k", dir.Path("user.ini")), "v");
}

TEST_F(IniReadFiles, UnreadableFileReportsErrorRetrievingKeyOnceNamingIt) {
  // A folder where the file should be makes the read itself fail, unlike a missing file.
  ASSERT_EQ(mkdir(dir.Local("folder.ini").c_str(), 0755), 0);  // a folder where the file should be
  // Three failed reads over two keys give one message: the report is kept per file, not per key or
  // call.
  for (const char* key : {"k", "other", "k"}) EXPECT_FALSE(ReadIni(shell, "A", key, dir.Path("folder.ini")));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Error Retrieving Key\n" + dir.Path("folder.ini"));

  // Once the file reads again, its next fault is told again.
  ASSERT_EQ(rmdir(dir.Local("folder.ini").c_str()), 0);
  dir.Write("folder.ini", "[A]\nk=v\n");
  // Lets the event loop turn, so the store looks at the file again instead of reusing what it saw
  // this turn.
  QCoreApplication::processEvents();
  // This successful read clears the told state, so the fault made just below counts as new and
  // gives the second message.
  EXPECT_TRUE(ReadIni(shell, "A", "k", dir.Path("folder.ini")));
  QFile::remove(dir.Path("folder.ini"));
  ASSERT_EQ(mkdir(dir.Local("folder.ini").c_str(), 0755), 0);
  QCoreApplication::processEvents();
  EXPECT_FALSE(ReadIni(shell, "A", "k", dir.Path("folder.ini")));
  EXPECT_EQ(dialogs.messages.size(), 2u);
}

TEST_F(IniReadFiles, SeesAChangeMadeByAnotherWriterAtTheEventLoopsNextTurn) {
  dir.Write("t.ini", "[A]\nk=one\n");
  EXPECT_EQ(ReadIni(shell, "A", "k", dir.Path("t.ini")), "one");
  // Same size, rewritten in place: only the modification time tells.
  dir.Write("t.ini", "[A]\nk=two\n");
  // Inside one turn the file was looked at already: the reads of one handler agree.
  EXPECT_EQ(ReadIni(shell, "A", "k", dir.Path("t.ini")), "one");
  // Only after the loop turns does the same-size rewrite show.
  QCoreApplication::processEvents();
  EXPECT_EQ(ReadIni(shell, "A", "k", dir.Path("t.ini")), "two");
  // Once noticed at the next turn, a removed file reads as not found, not as the last value seen.
  ASSERT_EQ(unlink(dir.Local("t.ini").c_str()), 0);
  QCoreApplication::processEvents();
  EXPECT_FALSE(ReadIni(shell, "A", "k", dir.Path("t.ini")));
}

}  // namespace
}  // namespace orvax
