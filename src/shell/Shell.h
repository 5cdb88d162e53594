#pragma once
// The process-wide state of the shell, owned by main and handed by reference to every form and
// module. Tests make a fresh one with fake services.

#include <QDateTime>
#include <QSet>
#include <QString>
#include <array>

#include "ini/IniStore.h"
#include "platform/ComponentLoader.h"
#include "shell/ButtonTable.h"
#include "shell/WriteFaultMemory.h"

namespace orvax {

class StockDialogs;
class SoundService;
class MediaDevice;
class SoundLibrary;
class ScreenService;
class CursorService;
class SessionService;
class Clock;
class ProgramControl;
class DriveService;
class ShellFolders;
class DocumentOpener;
class FileOperations;
class SystemInfo;
class ProgramStarter;
class WebBrowserMaker;

// The platform behind the shell: real on the desktop, recording fakes in tests.
struct ShellServices {
  StockDialogs& dialogs;
  SoundService* sound = nullptr;  // none: silence
  MediaDevice* media = nullptr;   // none: no background sound
  ScreenService* screen = nullptr;
  CursorService* cursor = nullptr;    // none: the hover feedback stays still
  SessionService* session = nullptr;  // none: power and lock requests go nowhere
  const Clock* clock = nullptr;       // none: the system clock
  ProgramControl* program = nullptr;  // none: the application's event loop
  // The explorer's drives, folders, document opener and file operations.
  const DriveService* drives = nullptr;
  ShellFolders* folders = nullptr;
  DocumentOpener* opener = nullptr;
  FileOperations* files = nullptr;
  // The makers of the main window's components; none: no component libraries are loaded.
  ComponentLoader* components = nullptr;
  // Opens `sound` and `media` once the desktop is on screen; none: they stay as given.
  SoundLibrary* soundLibrary = nullptr;
  // The engineering panel's report and the settings tools it starts.
  const SystemInfo* system = nullptr;
  ProgramStarter* programs = nullptr;
  // The maker of the browser's web control; none: the browser shows no pages.
  WebBrowserMaker* web = nullptr;
};

class Shell {
 public:
  explicit Shell(ShellServices services) : services(services) {}
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  ShellServices services;

  // Program directory, always ending in "/".
  QString ProgramDir;

  // Settings made once at start-up.
  QString ThemeIni;  // layout file relative to ProgramDir, without ".ini": "Themes/Default1024"
  QString ThemeDir;  // picture and sound folder relative to ProgramDir: "Themes/Default"
  QString AppTitle = QStringLiteral("ORVAX Terminal");
  QString Password;
  bool PlaySounds = true;
  QString BackgroundSound;  // the looping background sound's wave file; "" for none
  bool PlayAnimations = false;
  qint16 TimeAnimations = 0;

  // The buttons on show, per family of controls.
  ButtonTable DesktopButtons{25};
  ButtonTable PanelButtons{25};

  // The mixer control on the main window, made by main through the component loader; null only in
  // a shell made without one.
  MixerControl mixer;

  IniStore ini;
  // The files whose read error the user has been told of, until they read again.
  QSet<QString> ReadFaultsTold;
  // The write faults the user has been told of, until the file is written again.
  WriteFaultMemory WriteFaultsTold;

  // Now, by the shell's clock.
  QDateTime Now() const;
  // Ends the program once control returns to the event loop.
  void EndProgram(int code);

  // The files every module reads.
  QString ThemeFile() const { return ProgramDir + ThemeIni + QStringLiteral(".ini"); }
  QString UserFile() const { return ProgramDir + QStringLiteral("user.ini"); }
  QString StartupFile() const { return ProgramDir + QStringLiteral("startup.ini"); }
  QString OrganizerFile() const { return ProgramDir + QStringLiteral("padd.ini"); }
  // The password and the personal records: created readable by their owner alone.
  bool IsPrivateFile(const QString& file) const { return file == UserFile() || file == OrganizerFile(); }
};

}  // namespace orvax
