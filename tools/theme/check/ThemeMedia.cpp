/*
 * Finds and decodes the pictures, animations, movies and sounds that a theme's lines name, on
 * behalf of the theme checker. A ThemeMedia builds a bare Shell whose theme directory is the
 * checked folder, so names are found by the shell's own finders. Open finds a file, reads it up to
 * a limit set by its kind, and has Decode run it through the image reader, the shell's AVI reader
 * or an SDL media device. Each result is kept by kind and found path, so NewFault reports a fault
 * only once and PictureSize reuses the same decode. Sound decoding opens SDL's silent driver the
 * first time a sound needs it.
 */
#include "ThemeMedia.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include "platform/RegularFile.h"
#include "plugins/sound/SdlSound.h"
#include "shell/Shell.h"
#include "skin/Theme.h"
#include "widgets/AviMovie.h"
#include "widgets/StockDialogs.h"

namespace orvax::theme_check {
namespace {

// The checker asks nobody anything.
class NoDialogs : public StockDialogs {
 public:
  // Messages are dropped and Input always answers with nothing.
  void Message(const QString&, const QString&, MessageIcon) override {}
  std::optional<QString> Input(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

// The word each fault message starts with; any kind other than picture, animation or movie is
// named a sound.
const char* KindName(Holds kind) {
  switch (kind) {
    case Holds::Picture:
      return "picture";
    case Holds::Animation:
      return "animation";
    case Holds::Movie:
      return "movie";
    default:
      return "sound";
  }
}

// The most bytes read of a file, by kind; pictures and animations share one limit.
qint64 ReadLimit(Holds kind) {
  switch (kind) {
    case Holds::Picture:
    case Holds::Animation:
      return read_limits::kPicture;
    case Holds::Movie:
      return read_limits::kMovie;
    default:
      return read_limits::kSound;
  }
}

// Each kind goes through the shell's own finder for it; Open takes an empty result as a name that
// is no plain file name.
QString FindFile(const Shell& shell, Holds kind, const QString& name) {
  switch (kind) {
    case Holds::Picture:
      return ThemePicture(shell, name);
    case Holds::Animation:
      return ThemeAnimation(shell, name);
    case Holds::Movie:
      return ThemeMovie(shell, name);
    default:
      return ThemeSound(shell, name);
  }
}

}  // namespace

ThemeMedia::ThemeMedia(const QString& folder)
    : dialogs_(std::make_unique<NoDialogs>()), shell_(std::make_unique<Shell>(ShellServices{.dialogs = *dialogs_})) {
  // The finders join the program directory and the theme directory: the folder is both.
  shell_->ThemeDir = folder;
}

ThemeMedia::~ThemeMedia() = default;

// The fault is handed out only on the first call for a file; every later call for it returns
// nothing, so a picture named on ten lines gives one finding.
std::optional<QString> ThemeMedia::NewFault(Holds kind, const QString& name) {
  Opened& opened = Open(kind, name);
  if (!opened.fault || opened.told) return std::nullopt;
  opened.told = true;
  return opened.fault;
}

// The size comes from the same kept decode that NewFault uses; a missing or faulty picture has
// none.
std::optional<QSize> ThemeMedia::PictureSize(const QString& name) {
  const Opened& picture = Open(Holds::Picture, name);
  if (picture.fault) return std::nullopt;
  return picture.size;
}

ThemeMedia::Opened& ThemeMedia::Open(Holds kind, const QString& name) {
  const QString path = FindFile(*shell_, kind, name);
  // The kind's number leads the key, so one file named both as a picture and as an animation is
  // checked once for each. When nothing is found, the name as written stands in for the path, so a
  // bad name is still told only once.
  const QString key = QString::number(int(kind)) + u':' + (path.isEmpty() ? name : path);
  auto known = opened_.find(key);
  if (known != opened_.end()) return known->second;
  Opened opened;
  // The file as found: a picture may be a .bmp or a .png, and the letter case is the folder's.
  const QString file = QFileInfo(path).fileName();
  // The file is read only when the finder found a path.
  const FileContents contents = path.isEmpty() ? FileContents{} : ReadRegularFile(path, ReadLimit(kind));
  if (path.isEmpty()) {
    opened.fault = QStringLiteral("%1 \"%2\" is no plain file name").arg(KindName(kind), name);
  } else if (contents.fault == ReadFault::Missing) {
    // A missing file is told apart from other read faults and is named by its found file name.
    opened.fault = QStringLiteral("%1 %2 is not in the theme folder").arg(KindName(kind), file);
  } else if (!contents.Read()) {
    opened.fault = QStringLiteral("%1 %2 cannot be read: %3").arg(KindName(kind), file, ReadFaultText(contents));
  } else {
    opened = Decode(kind, path, contents.bytes);
    // Decode's words get the kind and file in front, as in "picture x.png does not decode: ...".
    if (opened.fault) opened.fault = QStringLiteral("%1 %2 %3").arg(KindName(kind), file, *opened.fault);
  }
  // References into a std::map stay valid as further entries are added, so NewFault can set `told`
  // through the one returned here.
  return opened_.emplace(key, opened).first->second;
}

ThemeMedia::Opened ThemeMedia::Decode(Holds kind, const QString& path, const QByteArray& bytes) {
  Opened opened;
  // QImageReader::read returns the first image of the file, so an animation is checked by its
  // first frame.
  if (kind == Holds::Picture || kind == Holds::Animation) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull()) {
      opened.fault = QStringLiteral("does not decode: %1").arg(reader.errorString());
    } else {
      opened.size = image.size();
    }
  } else if (kind == Holds::Movie) {
    // Any refusal by the AVI parser gives this one fixed message.
    if (!AviMovie::FromBytes(bytes)) {
      opened.fault = QStringLiteral("does not decode: not an AVI of uncompressed or RLE8 frames");
    }
  } else {
    // Sounds go through the SDL media device; when no device opened, no fault is reported.
    opened.fault = SoundFault(path);
  }
  return opened;
}

bool ThemeMedia::DecodesSounds() {
  // The device is set up once. If it fails to open, media_ stays null, and every later call
  // returns false without trying again.
  if (!audio_) {
    // Decoding needs an open device; the silent driver opens without a sound card and plays nothing.
    // SDL reads the driver's name as the device opens: the caller's setting comes back afterwards.
    const std::optional<QByteArray> driver =
        qEnvironmentVariableIsSet("SDL_AUDIODRIVER") ? std::optional(qgetenv("SDL_AUDIODRIVER")) : std::nullopt;
    // The driver name must be set before SdlAudio is built, since the device opens as it is
    // constructed.
    qputenv("SDL_AUDIODRIVER", "dummy");
    audio_ = std::make_unique<SdlAudio>();
    if (driver) {
      qputenv("SDL_AUDIODRIVER", *driver);
    } else {
      qunsetenv("SDL_AUDIODRIVER");
    }
    if (audio_->IsOpen()) media_ = std::make_unique<SdlMediaDevice>(*audio_);
  }
  return media_ != nullptr;
}

std::optional<QString> ThemeMedia::SoundFault(const QString& path) {
  if (!DecodesSounds()) return std::nullopt;
  // Opening the file is the whole test; it is closed again at once.
  const bool decodes = media_->Open(path);
  media_->Close();
  if (decodes) return std::nullopt;
  return QStringLiteral("does not decode: not a wave file the sound output can play");
}

}  // namespace orvax::theme_check
