// Every reader of files the shell did not make, given what is not a regular file or is larger than
// its kind is read: a pipe never blocks it, a device never fills the memory.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "ThemeCheck.h"
#include "ThemeMedia.h"
#include "ini/IniStore.h"
#include "panels/browser/BrowserData.h"
#include "panels/database/DatabaseData.h"
#include "platform/RegularFile.h"
#include "platform/SoundPlugin.h"
#include "plugins/sound/SdlSound.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "widgets/AviMovie.h"
#include "widgets/PictureBox.h"
#include "widgets/PictureCache.h"

namespace orvax {
namespace {

using namespace std::chrono_literals;

// A reader, given a file named "target" with its extension: true when it took something from it.
struct Reader {
  const char* name;
  const char* extension;
  // Takes the test folder and the link path. The theme checks use the folder and look up target by
  // name; every other reader opens the path.
  std::function<bool(const QString& folder, const QString& path)> takes;
};

bool TakesSound(const QString& path) {
  // Selects SDL's dummy audio driver, so the audio opens on a machine without sound hardware.
  testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  SdlAudio audio;
  EXPECT_TRUE(audio.IsOpen());
  SdlMediaDevice media(audio);
  // The file counts as taken if either the media device opens it or the sound service reports a
  // positive length.
  return media.Open(path) || SdlSoundService(audio).Length(path) > 0;
}

bool ThemeCheckTakes(const QString& folder, theme_check::Holds kind) {
  theme_check::ThemeMedia media(folder);
  const std::optional<QString> fault = media.NewFault(kind, QStringLiteral("target"));
  // A refused target must produce a fault that calls it unreadable; any other fault text, or no
  // fault at all, fails the test.
  EXPECT_TRUE(fault && fault->contains(QStringLiteral("cannot be read"))) << fault.value_or("no fault").toStdString();
  return !fault;
}

// Each reader is paired with its extension, so the link named target plus that extension is
// exactly the file it would pick up.
const Reader kReaders[] = {
    {"INI file", ".ini",
     [](const QString&, const QString& path) {
       IniStore store;
       QString value;
       // Only Failed counts as a refusal; any other status means the store read something from the
       // target.
       return store.Read(path, QStringLiteral("A"), QStringLiteral("k"), value) != IniStore::Status::Failed;
     }},
    {"database entry", ".txt", [](const QString&, const QString& path) { return ReadTextFile(path).has_value(); }},
    {"picture", ".bmp", [](const QString&, const QString& path) { return !ReadPicture(path).isNull(); }},
    {"animation", ".gif",
     [](const QString&, const QString& path) {
       AnimatedPicture picture;
       picture.LoadAnimation(path);
       // A movie object exists only when the animation loaded.
       return picture.Movie() != nullptr;
     }},
    {"sound", ".wav", [](const QString&, const QString& path) { return TakesSound(path); }},
    {"wave header", ".wav", [](const QString&, const QString& path) { return WaveFrequency(path) != 0; }},
    {"movie", ".avi", [](const QString&, const QString& path) { return AviMovie::Read(path).has_value(); }},
    {"shortcut", ".url", [](const QString&, const QString& path) { return !ReadShortcutUrl(path).isEmpty(); }},
    {"theme check of a picture", ".bmp",
     [](const QString& folder, const QString&) { return ThemeCheckTakes(folder, theme_check::Holds::Picture); }},
    {"theme check of a movie", ".avi",
     [](const QString& folder, const QString&) { return ThemeCheckTakes(folder, theme_check::Holds::Movie); }},
    {"theme check of a sound", ".wav",
     [](const QString& folder, const QString&) { return ThemeCheckTakes(folder, theme_check::Holds::Sound); }},
    {"theme check of a layout", "800.ini",
     [](const QString& folder, const QString&) {
       const std::vector<theme_check::Finding> findings = theme_check::CheckTheme(folder, QStringLiteral("target"));
       // Only findings that report an unreadable file count, so other complaints about the mostly
       // empty theme folder do not fail the reader.
       return std::ranges::none_of(findings, [](const theme_check::Finding& finding) {
         return finding.text.contains(QStringLiteral("cannot be read ("));
       });
     }},
};

// Runs `read` while a watchdog waits beside it. A read still waiting on the pipe after ten seconds
// has hung: the watchdog sets it free with a writer that closes at once, again and again.
bool Hangs(const QString& pipe, const std::function<void()>& read) {
  std::atomic<bool> done = false;
  std::atomic<bool> hung = false;
  std::thread watchdog([&] {
    // The reader gets ten seconds before it is judged hung; until then the watchdog only sleeps in
    // 10 ms steps.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done) {
      std::this_thread::sleep_for(10ms);
      if (std::chrono::steady_clock::now() < deadline) continue;
      hung = true;
      // Opening a FIFO for writing with O_NONBLOCK succeeds only while a reader waits on it, and
      // closing it at once hands that reader end of file. With no reader the open fails, and it is
      // tried again on the next tick.
      const int fd = open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) close(fd);
    }
  });
  // The read runs on this thread, so the watchdog is the only thing that can unblock it.
  read();
  // Setting done before the join ends the watchdog's loop; without it the join would never return.
  done = true;
  watchdog.join();
  return hung;
}

TEST(ForeignFileReaders, TakeNothingButRegularFiles) {
  testing::TempDir dir;
  const QString pipe = dir.Path(QStringLiteral("pipe"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // A link that points at itself: following it fails with too many levels of links.
  ASSERT_TRUE(QFile::link(dir.Path(QStringLiteral("loop")), dir.Path(QStringLiteral("loop"))));
  // The targets are a FIFO, two devices that never reach end of file, a directory and a
  // self-referring link; none is a regular file.
  const QString targets[] = {pipe, QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom"), dir.Path(""),
                             dir.Path(QStringLiteral("loop"))};
  for (const Reader& reader : kReaders) {
    for (const QString& target : targets) {
      const QString link = dir.Path(QStringLiteral("target") + QLatin1String(reader.extension));
      // QFile::link will not overwrite an existing name, so the previous round's link is removed
      // first.
      QFile::remove(link);
      ASSERT_TRUE(QFile::link(target, link));
      bool took = false;
      EXPECT_FALSE(Hangs(pipe, [&] { took = reader.takes(dir.Path(""), link); })) << reader.name;
      EXPECT_FALSE(took) << reader.name << " of " << target.toStdString();
    }
  }
}

TEST(RegularFileRead, TakesNoMoreThanTheLimitWhateverSizeTheFileClaims) {
  testing::TempDir dir;
  dir.Write("ten", "0123456789");
  const QString ten = dir.Path(QStringLiteral("ten"));
  const struct {
    const char* name;
    QString path;
    qint64 limit;
    OverLimit over;
    ReadFault fault;
    QByteArray bytes;
    bool cut;
  } cases[] = {
      {"within the limit", ten, 10, OverLimit::Refuse, ReadFault::None, "0123456789", false},
      {"over the limit, refused", ten, 9, OverLimit::Refuse, ReadFault::TooLarge, "", false},
      {"over the limit, its start kept", ten, 4, OverLimit::KeepStart, ReadFault::None, "0123", true},
      {"a file that claims no size", QStringLiteral("/proc/self/comm"), 4096, OverLimit::Refuse, ReadFault::None,
       "orvax_tests\n", false},
      {"missing", dir.Path(QStringLiteral("missing")), 10, OverLimit::Refuse, ReadFault::Missing, "", false},
      {"a device", QStringLiteral("/dev/zero"), 10, OverLimit::KeepStart, ReadFault::NotRegular, "", false},
  };
  for (const auto& c : cases) {
    // Refuse gives no bytes once the size passes the limit. KeepStart keeps the first limit bytes
    // and sets cut, so ten bytes at limit 4 give 0123. /proc/self/comm claims size zero, yet its
    // text is read whole. A device reports NotRegular and gives no bytes.
    const FileContents read = ReadRegularFile(c.path, c.limit, c.over);
    EXPECT_EQ(read.fault, c.fault) << c.name;
    EXPECT_EQ(read.bytes, c.bytes) << c.name;
    EXPECT_EQ(read.cut, c.cut) << c.name;
  }
}

// A sparse file: as large as wanted without taking the disk.
void WriteSparse(const QString& path, qint64 size, const QByteArray& start) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(start);
  // The size is set after the start is written, so the start stays at offset zero and everything
  // after it reads as zero bytes.
  ASSERT_TRUE(file.resize(size));
}

TEST(ForeignFileReaders, RefuseOrCutFilesLargerThanTheirKindIsRead) {
  testing::TempDir dir;
  const QString ini = dir.Path(QStringLiteral("big.ini"));
  // The file is one byte over the INI limit, with a valid section at its start, so the refusal can
  // come only from the size.
  WriteSparse(ini, read_limits::kIniFile + 1, "[A]\nk=v\n");
  IniStore store;
  QString value;
  EXPECT_EQ(store.Read(ini, QStringLiteral("A"), QStringLiteral("k"), value), IniStore::Status::Failed);
  EXPECT_EQ(store.FaultText(), QStringLiteral("larger than 64 MB"));

  const QString movie = dir.Path(QStringLiteral("big.avi"));
  // The file begins with a RIFF tag and is one byte over the movie limit, so the size alone makes
  // the read fail.
  WriteSparse(movie, read_limits::kMovie + 1, "RIFF");
  EXPECT_FALSE(AviMovie::Read(movie));

  const QString entry = dir.Path(QStringLiteral("big.txt"));
  // The limit falls inside a two-byte character: the entry stays UTF-8 without it.
  WriteSparse(entry, read_limits::kDatabaseEntry + 1, QByteArray(read_limits::kDatabaseEntry - 1, 'a') + "\xC3\xA9");
  const std::optional<EntryText> text = ReadTextFile(entry);
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->cut);
  // Only the first byte of the two-byte character falls within the limit, and it is dropped; the
  // remaining a characters are ended with a CR LF line break.
  EXPECT_EQ(text->text, QString(read_limits::kDatabaseEntry - 1, u'a') + QStringLiteral("\r\n"));

  const QString shortcut = dir.Path(QStringLiteral("big.url"));
  // The file is twice the shortcut limit, yet the URL near its start still reads: a shortcut is
  // cut rather than refused.
  WriteSparse(shortcut, 2 * read_limits::kShortcut, "[InternetShortcut]\nURL=http://example.org/\n");
  EXPECT_EQ(ReadShortcutUrl(shortcut), QStringLiteral("http://example.org/"));
}

}  // namespace
}  // namespace orvax
