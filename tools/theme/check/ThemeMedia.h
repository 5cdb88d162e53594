#pragma once
// The pictures, animations, movies and sounds of one theme folder, found as the shell finds them
// (without regard to letter case) and opened with the readers the shell plays them with.

#include <QSize>
#include <QString>
#include <map>
#include <memory>
#include <optional>

#include "skin/ThemeSchema.h"

namespace orvax {
class SdlAudio;
class SdlMediaDevice;
class Shell;
class StockDialogs;
}  // namespace orvax

namespace orvax::theme_check {

using theme_schema::Holds;

class ThemeMedia {
 public:
  // `folder` is the theme folder: the shell's program directory followed by its theme directory.
  explicit ThemeMedia(const QString& folder);
  ~ThemeMedia();
  ThemeMedia(const ThemeMedia&) = delete;
  ThemeMedia& operator=(const ThemeMedia&) = delete;

  // What is wrong with the file a field of `kind` (Picture, Animation, Movie or Sound) names: it
  // is missing, or the shell's reader refuses it. Nothing when the shell can show or play it, and
  // nothing once the fault has been told: one fault, one message, however many lines name the file.
  // Each file is opened once.
  std::optional<QString> NewFault(Holds kind, const QString& name);

  // The size of a picture the shell can show; nothing otherwise.
  std::optional<QSize> PictureSize(const QString& name);

  // Whether sounds are decoded at all: the decoder needs an audio driver, and takes SDL's silent
  // one, which a stripped-down SDL may lack.
  bool DecodesSounds();

 private:
  struct Opened {
    std::optional<QString> fault;
    QSize size;  // of a picture
    bool told = false;
  };
  Opened& Open(Holds kind, const QString& name);
  // What the shell's reader of `kind` makes of the file's bytes.
  Opened Decode(Holds kind, const QString& path, const QByteArray& bytes);
  std::optional<QString> SoundFault(const QString& path);

  // A shell that is only its theme folder, for the shell's own file finders.
  std::unique_ptr<StockDialogs> dialogs_;
  std::unique_ptr<Shell> shell_;
  std::map<QString, Opened> opened_;  // by the path found
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SdlMediaDevice> media_;
};

}  // namespace orvax::theme_check
