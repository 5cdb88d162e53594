/*
 * Plays theme sounds through the shell's sound and media services, both of which may be absent.
 * Short sounds and the looping background sound are kept apart: PlayWave uses only the sound
 * service, and the background path is stored on the shell so it can be reopened on the media
 * device later.
 */
#include "skin/Sounds.h"

#include <QFileInfo>

#include "platform/Sound.h"
#include "shell/Shell.h"
#include "skin/Theme.h"

namespace orvax {

void PlayWave(Shell& shell, const QString& name, int mode) {
  SoundService* sound = shell.services.sound;
  if (!shell.PlaySounds || sound == nullptr) return;
  // Playing an empty path stops the short sound, before the name or file is checked.
  sound->Play(QString(), mode);
  if (name.isEmpty()) return;
  const QFileInfo file(ThemeSound(shell, name));
  // An empty file, or an empty path from a name that is not plain, is silently skipped.
  if (file.isFile() && file.size() >= 1) sound->Play(file.filePath(), mode);
}

void PlayBackgroundSound(Shell& shell, const QString& name) {
  // Stored even when it resolves to empty, so later resumes stay silent.
  shell.BackgroundSound = ThemeSound(shell, name);
  ResumeBackgroundSound(shell);
}

void ResumeBackgroundSound(Shell& shell) {
  MediaDevice* media = shell.services.media;
  if (media == nullptr || shell.BackgroundSound.isEmpty()) return;
  if (media->Open(shell.BackgroundSound)) media->Play();
}

}  // namespace orvax
