// Writing INI files: where new keys and sections go, and that every other byte stays.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>

#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "support/FakeDialogs.h"
#include "support/TempDir.h"

namespace orvax {
namespace {

// One row of the write table: before and after are the file's exact bytes, so a row checks line
// endings, byte order mark and encoding as well as text.
struct WriteCase {
  const char* name;
  std::string before;
  const char* section;
  const char* key;
  QString value;
  std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class IniWriteTest : public ::testing::TestWithParam<WriteCase> {
 protected:
  testing::TempDir dir;
  testing::FakeDialogs dialogs;
  Shell shell{{.dialogs = dialogs}};
};

TEST_P(IniWriteTest, ChangesOnlyWhatItMust) {
  const WriteCase& c = GetParam();
  dir.Write("t.ini", c.before);
  EXPECT_TRUE(WriteIni(shell, c.section, c.key, c.value, dir.Path("t.ini")));
  // The whole file is compared, so any byte changed outside the written key fails the row.
  EXPECT_EQ(dir.Read("t.ini"), c.after);
  // What was written reads back, through a fresh store as well as the one that wrote.
  Shell fresh{{.dialogs = dialogs}};
  // Reads trim the blanks around a value, so the read back is compared with the value trimmed; the
  // fresh shell can only go by what is on disk.
  for (Shell* reader : {&shell, &fresh}) {
    EXPECT_EQ(ReadIni(*reader, c.section, c.key, dir.Path("t.ini")), c.value.trimmed());
  }
}

// The rows show the rules: a replaced line keeps the key's spelling but loses its blanks; a new
// key follows the section's last key, ahead of blank lines and comments; a new section goes at the
// end, after a line break added if the file lacks one; new lines take the file's own line ending,
// \n for an empty file; in a Windows-1252 file the euro becomes byte 0x80, and a UTF-8 file stays
// UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWriteTest,
    ::testing::Values(WriteCase{"ReplaceKeepsSpellingAndNeighbours", "; top\r\n[Sec]\r\nKey = old\r\nz=1\r\n", "SEC",
                                "key", "new", "; top\r\n[Sec]\r\nKey=new\r\nz=1\r\n"},
                      WriteCase{"NewKeyAfterLastKeyBeforeTrailingComments", "[A]\nk=1\n\n; about B\n[B]\nj=2\n", "A",
                                "n", "v", "[A]\nk=1\nn=v\n\n; about B\n[B]\nj=2\n"},
                      WriteCase{"NewKeyInEmptySectionAfterHeader", "[A]\n\n[B]\n", "a", "n", "v", "[A]\nn=v\n\n[B]\n"},
                      WriteCase{"NewSectionAtEnd", "[A]\nk=1\n", "B", "n", "v", "[A]\nk=1\n[B]\nn=v\n"},
                      WriteCase{"NewSectionAfterLineBreakWhenMissing", "[A]\nk=1", "B", "n", "v",
                                "[A]\nk=1\n[B]\nn=v\n"},
                      WriteCase{"NewKeyOnLastLineWithoutBreak", "[A]\r\nk=1", "A", "n", "v", "[A]\r\nk=1\r\nn=v\r\n"},
                      WriteCase{"CrLineEndsKept", "[A]\rk=1\r", "A", "n", "v", "[A]\rk=1\rn=v\r"},
                      WriteCase{"EmptyFileGetsSection", "", "A", "k", "v", "[A]\nk=v\n"},
                      WriteCase{"OnlyFirstOfDuplicateKeysChanges", "[A]\nk=1\nk=2\n", "A", "k", "3", "[A]\nk=3\nk=2\n"},
                      WriteCase{"OnlyFirstOfDuplicateSectionsChanges", "[A]\nk=1\n[A]\nj=2\n", "A", "j", "3",
                                "[A]\nk=1\nj=3\n[A]\nj=2\n"},
                      WriteCase{"NamesWrittenTrimmedValueAsGiven", "", " A ", " k ", "a b", "[A]\nk=a b\n"},
                      WriteCase{"BomAndUntouchedBytesKept", "\xEF\xBB\xBF[A]\n x = \"q\" \nk=1\n", "A", "k", "2",
                                "\xEF\xBB\xBF[A]\n x = \"q\" \nk=2\n"},
                      WriteCase{"Windows1252FileStaysWindows1252", "[A]\nold=caf\xE9\n", "A", "k",
                                QString::fromUtf8("\xE2\x82\xAC\xC3\xA9"), "[A]\nold=caf\xE9\nk=\x80\xE9\n"},
                      WriteCase{"Utf8FileStaysUtf8", "[A]\nold=\xC3\xA9\n", "A", "k", QString::fromUtf8("\xE2\x82\xAC"),
                                "[A]\nold=\xC3\xA9\nk=\xE2\x82\xAC\n"},
                      WriteCase{"EmptyValue", "[A]\nk=1\n", "A", "k", "", "[A]\nk=\n"},
                      WriteCase{"LeadingByteOrderMarkCharacterStays", "[A]\n", "A", "k", QString(QChar(0xFEFF)) + "v",
                                "[A]\nk=\xEF\xBB\xBFv\n"}),
    [](const auto& info) { return std::string(info.param.name); });

class IniWriteFiles : public ::testing::Test {
 protected:
  testing::TempDir dir;
  testing::FakeDialogs dialogs;
  Shell shell{{.dialogs = dialogs}};
};

TEST_F(IniWriteFiles, MissingFileIsCreatedWithSectionAndKey) {
  // A missing file is created holding only the header and the key, with \n line ends.
  EXPECT_TRUE(WriteIni(shell, "GENERAL", "theme", "Default", dir.Path("startup.ini")));
  EXPECT_EQ(dir.Read("startup.ini"), "[GENERAL]\ntheme=Default\n");
}

TEST_F(IniWriteFiles, ExistingFileInAnotherCaseIsUpdated) {
  dir.Write("User.ini", "[A]\nk=1\n");
  // The existing User.ini is found despite the other case and rewritten under its own name; no
  // second file appears.
  EXPECT_TRUE(WriteIni(shell, "A", "k", "2", dir.Path("user.INI")));
  EXPECT_EQ(dir.Read("User.ini"), "[A]\nk=2\n");
  EXPECT_FALSE(dir.Exists("user.INI"));
}

TEST_F(IniWriteFiles, KeepsPermissions) {
  dir.Write("t.ini", "[A]\n");
  // 0640 is a mode a rewrite would not produce by itself, so the check tells a kept mode from a
  // fresh one.
  ASSERT_EQ(chmod(dir.Local("t.ini").c_str(), 0640), 0);
  ASSERT_TRUE(WriteIni(shell, "A", "k", "v", dir.Path("t.ini")));
  struct stat st {};
  ASSERT_EQ(stat(dir.Local("t.ini").c_str(), &st), 0);
  // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file-type
  // bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// The password and the personal records are the owner's alone from the first write; other files
// are created as any program creates them, and every rewrite keeps the mode a file has.
TEST_F(IniWriteFiles, TheUsersOwnFilesAreCreatedPrivateAndEveryFileKeepsItsMode) {
  // Each file is addressed as ProgramDir + name, so ProgramDir points at the temporary folder with
  // exactly one trailing slash.
  shell.ProgramDir = dir.Path("") + (dir.Path("").endsWith('/') ? "" : "/");
  // A fixed umask of 022 makes an ordinary creation come out the same on any machine; the old mask
  // is restored at the end.
  const mode_t umaskBefore = umask(022);
  const struct {
    const char* file;
    mode_t created;
  } cases[] = {{"user.ini", 0600}, {"padd.ini", 0600}, {"startup.ini", 0644}};
  for (const auto& c : cases) {
    const std::string path = dir.Local(c.file);
    struct stat st {};
    ASSERT_TRUE(WriteIni(shell, "A", "k", "1", shell.ProgramDir + c.file)) << c.file;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.created) << c.file << " when created";
    // The second write rewrites an existing file, which must keep the mode it was created with.
    ASSERT_TRUE(WriteIni(shell, "A", "k", "2", shell.ProgramDir + c.file)) << c.file;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.created) << c.file << " when rewritten";
    // A mode the user chose stays, too.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    // After a chmod to 0640 even a private file keeps the looser mode set on it.
    ASSERT_TRUE(WriteIni(shell, "A", "k", "3", shell.ProgramDir + c.file)) << c.file;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << c.file << " after a chmod";
  }
  umask(umaskBefore);
}

// Another account of the machine: its own user and group, and a member of a group it shares.
constexpr uid_t kOtherUser = 65534;
// The child's primary group; kSharedGroup is only a supplementary group of the child, and the
// group one case gives the file.
constexpr gid_t kOtherGroup = 65534;
constexpr gid_t kSharedGroup = 100;

// The child reports one of these as its exit status and the parent casts the status back, so their
// order fixes the codes.
enum class Outcome { Written, RefusedWithErrorWritingKey, Other };

// Writes one key as the other account, in a child process that becomes it; needs root.
Outcome WriteAsTheOtherAccount(const QString& file) {
  // The account change happens in a forked child, so this root process keeps its identity for the
  // cases that follow.
  const pid_t child = fork();
  if (child == 0) {
    // Groups are set before the user, since once setuid drops root the process can no longer
    // change them; exit code 9 matches no Outcome and fails the case.
    if (setgroups(1, &kSharedGroup) != 0 || setgid(kOtherGroup) != 0 || setuid(kOtherUser) != 0) _exit(9);
    testing::FakeDialogs dialogs;
    Shell shell{{.dialogs = dialogs}};
    const bool written = WriteIni(shell, "A", "k", "v", file);
    // A refusal counts only as exactly one message beginning with "Error Writing Key" and a line
    // break.
    const bool told = dialogs.messages.size() == 1 && dialogs.messages[0].text.startsWith("Error Writing Key\n");
    // _exit ends the child without running atexit handlers or flushing stdio buffers copied from
    // the parent; a write with a message, or a silent refusal, is Other.
    _exit(static_cast<int>(written && dialogs.messages.empty() ? Outcome::Written
                           : !written && told                  ? Outcome::RefusedWithErrorWritingKey
                                                               : Outcome::Other));
  }
  int status = 0;
  // A failed fork, a failed wait or a child ended by a signal all count as Other.
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return Outcome::Other;
  return static_cast<Outcome>(WEXITSTATUS(status));
}

// The folder lets everyone rename files in it; the file's own permissions decide.
TEST_F(IniWriteFiles, TheFilesOwnPermissionsDecideAndItsGroupStays) {
  if (geteuid() != 0) GTEST_SKIP() << "writing as another account needs root";
  const struct {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
    Outcome outcome;
    // A successful write by the other account leaves the file owned by that account, while group
    // and mode are kept.
    uid_t ownerAfter;
  } cases[] = {
      {"ReadOnlyFileOfTheWriter", kOtherUser, kOtherGroup, 0444, Outcome::RefusedWithErrorWritingKey, kOtherUser},
      {"FileOfAnotherUser", 0, 0, 0644, Outcome::RefusedWithErrorWritingKey, 0},
      // The owner cannot be given away; the shared group can be kept.
      {"SharedGroupMayWrite", 0, kSharedGroup, 0664, Outcome::Written, kOtherUser},
  };
  // With the folder at 0777, renaming in it is open to anyone, so only the file's own owner, group
  // and mode decide each case.
  ASSERT_EQ(chmod(dir.Local("").c_str(), 0777), 0);
  for (const auto& c : cases) {
    const std::string before = "[A]\nk=old\n";
    dir.Write("t.ini", before);
    ASSERT_EQ(chown(dir.Local("t.ini").c_str(), c.owner, c.group), 0);
    ASSERT_EQ(chmod(dir.Local("t.ini").c_str(), c.mode), 0);

    EXPECT_EQ(WriteAsTheOtherAccount(dir.Path("t.ini")), c.outcome) << c.name;

    // Only a written case changes the content; a refused one must leave every byte.
    EXPECT_EQ(dir.Read("t.ini"), c.outcome == Outcome::Written ? "[A]\nk=v\n" : before) << c.name;
    struct stat st {};
    ASSERT_EQ(stat(dir.Local("t.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode) << c.name;
    // Group and mode stay in every case; only the owner may change, to ownerAfter.
    EXPECT_EQ(st.st_gid, c.group) << c.name;
    EXPECT_EQ(st.st_uid, c.ownerAfter) << c.name;
  }
}

// Only leftovers named after the written file, with a leading dot and a numeric process id whose
// process is gone, are removed.
TEST_F(IniWriteFiles, LeftoversOfWritersThatAreGoneAreRemoved) {
  // Carries this test's own process id, so it stands for a writer still running and must survive.
  const std::string live = ".user.ini." + std::to_string(getpid()) + ".7.tmp";
  // Taken as ids of no running process; the second has no counter between id and ".tmp" and is
  // still removed.
  const char* const gone[] = {".user.ini.999999999.1.tmp", ".user.ini.999999998.tmp"};
  // Kept: one belongs to another file, one lacks the leading dot, one has no numeric id.
  const char* const others[] = {".startup.ini.999999999.1.tmp", "user.ini.999999999.1.tmp", ".user.ini.x.tmp"};
  for (const char* name : gone) dir.Write(name, "half");
  for (const char* name : others) dir.Write(name, "not ours");
  dir.Write(QString::fromStdString(live), "being written");
  EXPECT_TRUE(WriteIni(shell, "GENERAL", "theme", "Default", dir.Path("user.ini")));
  for (const char* name : gone) EXPECT_FALSE(dir.Exists(name)) << name;
  for (const char* name : others) EXPECT_TRUE(dir.Exists(name)) << name;
  EXPECT_TRUE(dir.Exists(QString::fromStdString(live)));
}

// Writes the program makes on its own fail again at every key or page: each file's fault is one
// message, naming the file, and reads in between do not bring it back; once a write of the file
// works, its next fault is news again. A caller that tells the failure itself gets no box.
TEST_F(IniWriteFiles, AFailedWriteIsToldOnceUntilAWriteOfTheFileWorks) {
  // The folder does not exist, so every write to either file fails until it is made.
  const QString file = dir.Path("folder/t.ini");  // a folder that refuses, as a full disk does
  const QString other = dir.Path("folder/u.ini");
  // With ToldByCaller the failure shows no box and does not use up the one message the next
  // failing write gives.
  EXPECT_FALSE(WriteIni(shell, "A", "k", "v", file, WriteFailure::ToldByCaller));
  EXPECT_TRUE(dialogs.messages.empty());
  // Three more failed writes, with reads between them, still add only one message.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(WriteIni(shell, "A", "k", "v", file));
    EXPECT_FALSE(ReadIni(shell, "A", "k", file));
  }
  // A batch write to a second file fails with its own message naming that file.
  EXPECT_FALSE(WriteIniBatch(shell, {{"A", "k", "v"}}, other));
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].text, "Error Writing Key\n" + file);
  EXPECT_EQ(dialogs.messages[1].text, "Error Writing Key\n" + other);

  // Making the folder lets the next write succeed, which makes that file's next fault news again.
  ASSERT_TRUE(QDir().mkpath(dir.Path("folder")));
  EXPECT_TRUE(WriteIni(shell, "A", "k", "v", file));
  ASSERT_TRUE(QDir(dir.Path("folder")).removeRecursively());
  EXPECT_FALSE(WriteIni(shell, "A", "k", "v", file));
  EXPECT_FALSE(WriteIni(shell, "A", "k", "v", other));
  // Worked: the first file's fault is told again after its success, the second's is not, having
  // never been written, so 2 + 1 gives 3.
  EXPECT_EQ(dialogs.messages.size(), 3u);
  // A failed write does not create the missing folder.
  EXPECT_FALSE(dir.Exists("folder"));
}

TEST_F(IniWriteFiles, TextThatWouldBreakTheFileIsRefusedWithErrorWritingKey) {
  dir.Write("t.ini", "[A]\nk=1\n");
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } refused[] = {{"A", "k", "two\nlines"}, {"A", "k", "cr\r"}, {"A", "a=b", "v"},
                 {"A]", "k", "v"},         {"A", "[k", "v"},   {"A", ";k", "v"}};
  // Unlike the once-per-file faults above, each of the six refusals gives its own box; the first
  // is the bare title, with no path.
  for (const auto& r : refused) {
    EXPECT_FALSE(WriteIni(shell, r.section, r.key, r.value, dir.Path("t.ini"))) << r.section << r.key << r.value;
  }
  // The refused edits leave the file as it was.
  EXPECT_EQ(dir.Read("t.ini"), "[A]\nk=1\n");
  ASSERT_EQ(dialogs.messages.size(), std::size(refused));
  EXPECT_EQ(dialogs.messages[0].text, "Error Writing Key");
}

TEST_F(IniWriteFiles, LineBreaksAreFoundAnywhereAndOnlyThere) {
  dir.Write("t.ini", "[A]\n");
  // Nine characters: at 0 puts the breaker before the first and at 9 after the final U+001F.
  const QString plain = QString::fromUtf16(u"ab\u8000\uFFFF \u0100cd\u001F");  // near misses of every kind
  for (int at = 0; at <= 9; ++at) {
    // NUL counts with \n and \r: any of the three at any of the ten places is refused.
    for (QChar breaker : {QChar(u'\n'), QChar(u'\r'), QChar(u'\0')}) {
      QString value = plain.left(at) + breaker + plain.mid(at);
      EXPECT_FALSE(WriteIni(shell, "A", "k", value, dir.Path("t.ini"))) << at;
    }
  }
  // Without a breaker the same characters are written and read back unchanged, so no near miss is
  // taken for a break.
  EXPECT_TRUE(WriteIni(shell, "A", "k", plain, dir.Path("t.ini")));
  EXPECT_EQ(ReadIni(shell, "A", "k", dir.Path("t.ini")), plain);
}

TEST_F(IniWriteFiles, NamesOutsideAWindows1252FileAreKnownAsTheFileHoldsThem) {
  dir.Write("t.ini", "[A]\nold=caf\xE9\n");
  const QString han = QString::fromUtf8("\xE4\xB8\xAD");
  ASSERT_TRUE(WriteIni(shell, "S" + han, han + "k", "v", dir.Path("t.ini")));
  // Each character the file's code page lacks is stored as "?": the section "S?" and key "?k" land
  // after the last line.
  EXPECT_EQ(dir.Read("t.ini"), "[A]\nold=caf\xE9\n[S?]\n?k=v\n");
  // The store that wrote the key and a fresh one find the same names.
  Shell fresh{{.dialogs = dialogs}};
  for (Shell* reader : {&shell, &fresh}) {
    // Only the names as stored find the key; the names as asked for find nothing, in both shells.
    EXPECT_TRUE(ReadIni(*reader, "S?", "?k", dir.Path("t.ini")));
    EXPECT_FALSE(ReadIni(*reader, "S" + han, han + "k", dir.Path("t.ini")));
  }
}

TEST_F(IniWriteFiles, BatchGivesTheSameFileAsOneWritePerKey) {
  const std::string start = "; data\n[BOOK]\nID=1\n1=old\n\n[AGENDA]\nID=0\n";
  dir.Write("one.ini", start);
  dir.Write("batch.ini", start);
  // In order: BOOK's new keys 2 and 3 go after "1=a" and before the blank line even with NEW
  // between them, NEW goes to the end, and "agenda"/"id" updates AGENDA's ID in the file's
  // spelling.
  std::vector<IniEdit> edits = {{"BOOK", "ID", "3"}, {"BOOK", "1", "a"}, {"BOOK", "2", "b"},
                                {"NEW", "x", "y"},   {"BOOK", "3", "c"}, {"agenda", "id", "1"}};
  for (const IniEdit& e : edits) ASSERT_TRUE(WriteIni(shell, e.section, e.key, e.value, dir.Path("one.ini")));
  ASSERT_TRUE(WriteIniBatch(shell, edits, dir.Path("batch.ini")));
  EXPECT_EQ(dir.Read("batch.ini"), dir.Read("one.ini"));
  EXPECT_EQ(dir.Read("batch.ini"), "; data\n[BOOK]\nID=3\n1=a\n2=b\n3=c\n\n[AGENDA]\nID=1\n[NEW]\nx=y\n");
}

TEST_F(IniWriteFiles, BatchWithOneBadEditWritesNothing) {
  dir.Write("t.ini", "[A]\n");
  // The second edit's line break fails the whole batch, so the valid first edit is not written
  // either.
  EXPECT_FALSE(WriteIniBatch(shell, {{"A", "k", "v"}, {"A", "j", "bad\n"}}, dir.Path("t.ini")));
  EXPECT_EQ(dir.Read("t.ini"), "[A]\n");
}

}  // namespace
}  // namespace orvax
