#pragma once

#include <QSize>
#include <QString>
#include <memory>

namespace orvax {

class Shell;
class MainWindow;
class SoundOutput;

// Runs once from the main window's load event, before the window is shown: finds the program
// directory, refuses unsupported screens, chooses the theme, settles the password, sizes the window
// and makes its native window, paints the desktop, parks the program area and creates the data
// folders. `commandLine` is the program directory when not empty. False when the program has to
// end; the user has been told why.
bool StartUp(Shell& shell, MainWindow& form, const QString& commandLine);

// Whether a theme may have a layout for a screen of that size: one 800, 1024 or 1152 pixels wide,
// which every theme has, or one of the wide screens, which a theme may carry.
bool IsSupportedScreen(const QSize& size);

// Once the desktop is on screen: opens the shell's sound library, when it has one, at the rate of the
// theme's start-up and background sounds where they agree (so that they play without resampling),
// and makes it the shell's sound and media device. The output is the caller's to keep. Nothing is
// opened when sounds are off and no background sound plays.
std::unique_ptr<SoundOutput> OpenSoundOutput(Shell& shell);
// Starts the background sound and then the start-up sound, as the user and the theme say.
void PlayStartSounds(Shell& shell);

}  // namespace orvax
