#include "app/StartUp.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "app/MainWindow.h"
#include "dialogs/PasswordPrompts.h"
#include "ini/DigitCode.h"
#include "ini/TextRules.h"
#include "panels/security/SecurityPanel.h"
#include "platform/CommandLine.h"
#include "platform/PathResolver.h"
#include "platform/ScreenService.h"
#include "platform/Sound.h"
#include "platform/SoundPlugin.h"
#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "shell/StartupKeys.h"
#include "skin/GeneralKeys.h"
#include "skin/Sounds.h"
#include "skin/Theme.h"
#include "widgets/PictureCache.h"
#include "widgets/StockDialogs.h"

namespace orvax {
namespace {

const QString kGeneral = QLatin1String(general_keys::kSection);
const QString kDesktop = QLatin1String(general_keys::kDesktopSection);

QString WithTrailingSlash(QString path) {
  if (!path.endsWith(u'/')) path += u'/';
  return path;
}

struct Screen {
  QSize size;  // the layout's
  QRect workArea;
  QPoint origin;  // of the layout on the screen
  QSize pixels;   // the real screen's, told on the desktop
};

// The startup.ini key "screen" (WIDTHxHEIGHT) stands in for the real screen: the shell then runs
// in a window of that size. A size given on the command line wins over the key.
Screen FindScreen(Shell& shell) {
  ScreenService* screen = shell.services.screen;
  const bool sizeGiven = screen && screen->SizeGiven();
  if (!sizeGiven) {
    const std::optional<QString> stored =
        ReadIni(shell, kGeneral, QLatin1String(startup_keys::kScreen), shell.StartupFile());
    if (const std::optional<QSize> size = stored ? ParseSize(*stored) : std::nullopt)
      return {*size, QRect(QPoint(0, 0), *size), QPoint(), *size};
  }
  return screen ? Screen{screen->ScreenSize(), screen->WorkArea(), screen->LayoutOrigin(), screen->DevicePixels()}
                : Screen{};
}

// A missing theme is written by the theme's choice, so a theme the user named survives here.
void ChooseProgramDir(Shell& shell) {
  if (const std::optional<QString> stored =
          ReadIni(shell, kGeneral, QLatin1String(startup_keys::kProgramDir), shell.StartupFile())) {
    shell.ProgramDir = WithTrailingSlash(*stored);
    return;
  }
  WriteIni(shell, kGeneral, QLatin1String(startup_keys::kProgramDir), shell.ProgramDir, shell.StartupFile());
}

void ChooseTheme(Shell& shell, int width) {
  const QString widthText = QString::number(width);
  const std::optional<QString> stored =
      ReadIni(shell, kGeneral, QLatin1String(startup_keys::kTheme), shell.StartupFile());
  if (!stored) {
    const QString theme = QStringLiteral("Themes/") + QLatin1String(startup_keys::kDefaultTheme);
    shell.ThemeIni = theme + widthText;
    shell.ThemeDir = theme;
    WriteIni(shell, kGeneral, QLatin1String(startup_keys::kTheme), QLatin1String(startup_keys::kDefaultTheme),
             shell.StartupFile());
    return;
  }
  const QString theme = ThemeNamed(*stored);
  if (theme != *stored) WriteIni(shell, kGeneral, QLatin1String(startup_keys::kTheme), theme, shell.StartupFile());
  const QString index = shell.ProgramDir + QStringLiteral("Themes/") + theme + QStringLiteral(".ini");
  shell.ThemeDir = QStringLiteral("Themes/") +
                   ReadIni(shell, kGeneral, QLatin1String(startup_keys::kThemeFolder), index).value_or(theme);
  shell.ThemeIni = QStringLiteral("Themes/") + theme + widthText;
}

void SettlePassword(Shell& shell) {
  if (std::optional<QString> stored = UserValue(shell, kGeneral, QLatin1String(startup_keys::kPassword))) {
    shell.Password = DecodeDigits(*stored);
    return;
  }
  shell.Password = AskFirstPassword(shell);
  WriteIni(shell, kGeneral, QLatin1String(startup_keys::kPassword), EncodeDigits(shell.Password), shell.UserFile());
  // A first password that guarded nothing would let anyone at the console change what it guards.
  SecureSecurityKeys(shell);
}

// The user's value when the key is there, else the theme's.
std::optional<QString> UserOrThemeValue(Shell& shell, const QString& key) {
  if (std::optional<QString> user = UserValue(shell, kGeneral, key)) return user;
  return ThemeValue(shell, kGeneral, key);
}

QRect WindowRectangle(Shell& shell, const QRect& workArea) {
  const std::optional<ElementRecord> size = ThemeElement(shell, kGeneral, QLatin1String(general_keys::kSize));
  if (!size) return workArea;
  QRect rect = size->Rect();
  const std::optional<QString> taskbar = UserOrThemeValue(shell, QLatin1String(general_keys::kTaskbarVisible));
  if (taskbar && IsTrueText(*taskbar)) {
    const std::optional<QString> height = ThemeValue(shell, kGeneral, QLatin1String(general_keys::kTaskbarHeight));
    rect.setHeight(rect.height() - (height ? TextToNumber(*height).value_or(0) : 28));
  }
  return rect;
}

// The background sound's name, when the user (else the theme) has it played.
std::optional<QString> BackgroundSoundName(Shell& shell) {
  const std::optional<QString> enabled = UserValue(shell, kGeneral, QLatin1String(general_keys::kPlayBackSound));
  std::optional<QString> name;
  if (enabled) {
    if (IsTrueText(*enabled)) name = UserValue(shell, kGeneral, QLatin1String(general_keys::kBackSound));
  } else {
    const std::optional<QString> themeEnabled =
        ThemeValue(shell, kGeneral, QLatin1String(general_keys::kPlayBackSound));
    if (themeEnabled && IsTrueText(*themeEnabled))
      name = ThemeValue(shell, kGeneral, QLatin1String(general_keys::kBackSound));
  }
  if (name && name->isEmpty()) return std::nullopt;
  return name;
}

// The one rate of the sounds played at start, or 0 when they disagree or none can be read.
int StartSoundsFrequency(Shell& shell) {
  QSet<int> rates;
  for (const std::optional<QString>& name :
       {BackgroundSoundName(shell), UserOrThemeValue(shell, QLatin1String(general_keys::kStartupSound))}) {
    if (!name) continue;
    if (const int rate = WaveFrequency(ThemeSound(shell, *name))) rates.insert(rate);
  }
  return rates.size() == 1 ? *rates.begin() : 0;
}

void ReadAnimationSettings(Shell& shell) {
  if (std::optional<QString> play = ThemeValue(shell, kGeneral, QLatin1String(general_keys::kPlayAnimations))) {
    shell.PlayAnimations = TextToBoolean(*play).value_or(shell.PlayAnimations);
  }
  if (std::optional<QString> pause = ThemeValue(shell, kGeneral, QLatin1String(general_keys::kTimeAnimations))) {
    shell.TimeAnimations =
        static_cast<qint16>(std::clamp(TextToNumber(*pause).value_or(shell.TimeAnimations), 0, 32767));
  }
}

void ShowDesktop(Shell& shell, MainWindow& form, const QSize& screenPixels) {
  if (std::optional<ElementRecord> movie = ThemeElement(shell, kDesktop, QLatin1String(general_keys::kDesktopMovie))) {
    form.scanner->setGeometry(movie->Rect());
    form.scanner->LoadAnimationAfterFirstFrame(ThemeAnimation(shell, (*movie)[MediaField::File]));
    form.scanner->show();
  }
  // The real screen, not the layout's: a fitted layout may be scaled to any monitor.
  if (std::optional<ElementRecord> readout = ThemeElement(shell, kDesktop, QLatin1String(general_keys::kScreenSize))) {
    StyleControl(*form.screenSize, *readout);
    form.screenSize->setText(QStringLiteral("%1 x %2").arg(screenPixels.width()).arg(screenPixels.height()));
    form.screenSize->show();
  }
  form.desktopButtons->Load(kDesktop, QLatin1String(general_keys::kButton), general_keys::kDesktopButtonCount);
}

std::optional<QString> ThemeBackgroundFile(Shell& shell) {
  const std::optional<QString> background = ThemeValue(shell, kGeneral, QLatin1String(general_keys::kBackground));
  if (!background) return std::nullopt;
  return ThemePicture(shell, *background);
}

void CreateDataFolders(const Shell& shell) {
  static const char* const kFolders[] = {
      "Fastrun",           "Database",       "Database/Federation", "Database/Galaxy",   "Database/Missions",
      "Database/Personal", "Database/Ships", "Database/Technology", "Database/Uniforms", "Database/Xenology"};
  for (const char* folder : kFolders) CreateFolder(shell.ProgramDir + QString::fromLatin1(folder));
}

}  // namespace

bool IsSupportedScreen(const QSize& size) {
  return std::ranges::any_of(kLayoutScreens, [&size](const QSize& screen) { return screen.width() == size.width(); }) ||
         std::ranges::find(kWideLayoutScreens, size) != kWideLayoutScreens.end();
}

std::unique_ptr<SoundOutput> OpenSoundOutput(Shell& shell) {
  // Sounds are chosen for the whole session at start. An open audio device mixes silence some
  // twenty times a second, so a shell that will make no sound leaves it closed.
  if (!shell.PlaySounds && !BackgroundSoundName(shell)) return nullptr;
  SoundLibrary* library = shell.services.soundLibrary;
  std::unique_ptr<SoundOutput> output = library ? library->Open(StartSoundsFrequency(shell)) : nullptr;
  if (output) {
    shell.services.sound = &output->Sound();
    shell.services.media = &output->Media();
  }
  return output;
}

void PlayStartSounds(Shell& shell) {
  if (std::optional<QString> background = BackgroundSoundName(shell)) PlayBackgroundSound(shell, *background);
  if (std::optional<QString> startup = UserOrThemeValue(shell, QLatin1String(general_keys::kStartupSound))) {
    PlayWave(shell, *startup, SoundService::kAsync);
  }
}

bool StartUp(Shell& shell, MainWindow& form, const QString& commandLine) {
  shell.DesktopButtons.count = 0;
  shell.ProgramDir = WithTrailingSlash(commandLine.isEmpty() ? QDir::currentPath() : commandLine);

  const Screen screen = FindScreen(shell);
  if (!IsSupportedScreen(screen.size)) {
    shell.services.dialogs.Message(
        QStringLiteral("Screen resolution %1x%2 not supported\nOnly: 800x600, 1024x768, 1152x864\n"
                       "To fill this screen, set screen=fit in [GENERAL] of %3")
            .arg(screen.size.width())
            .arg(screen.size.height())
            .arg(QDir::toNativeSeparators(QFileInfo(shell.StartupFile()).absoluteFilePath())),
        QString(), MessageIcon::Critical);
    return false;
  }
  ChooseProgramDir(shell);
  ChooseTheme(shell, screen.size.width());
  // The background, the desktop's largest picture, is read on a worker from here on, while the
  // rest of its keys are read and its controls placed (the buttons queue their own pictures).
  const std::optional<QString> backgroundFile = ThemeBackgroundFile(shell);
  const PicturesAhead backgroundAhead(backgroundFile ? QStringList{*backgroundFile} : QStringList());

  shell.AppTitle =
      ThemeValue(shell, kGeneral, QLatin1String(general_keys::kTitle)).value_or(QStringLiteral("ORVAX Terminal"));
  form.window()->setWindowTitle(shell.AppTitle);
  shell.services.dialogs.SetAccent(FocusColour(shell));
  SettlePassword(shell);
  form.setGeometry(WindowRectangle(shell, screen.workArea).translated(screen.origin));

  if (!backgroundFile) {
    shell.services.dialogs.Message(
        MissingBackgroundMessage(shell, QStringLiteral("Background not available in ini file")), shell.AppTitle,
        MessageIcon::Critical);
    return false;  // before the event loop runs, ending is returning
  }
  const std::optional<QString> playSounds = UserOrThemeValue(shell, QLatin1String(general_keys::kPlaySounds));
  shell.PlaySounds = playSounds ? TextToBoolean(*playSounds).value_or(true) : true;
  ReadAnimationSettings(shell);
  form.MakeNativeWindow();
  ShowDesktop(shell, form, screen.pixels);
  form.background->setGeometry(0, 0, form.width(), form.height());
  form.background->LoadPicture(*backgroundFile);
  const std::optional<ElementRecord> program = ThemeElement(shell, kGeneral, QLatin1String(general_keys::kProgram));
  form.Area().Park(program ? program->Rect() : QRect());
  CreateDataFolders(shell);
  return true;
}

}  // namespace orvax
