#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStandardPaths>
#include <optional>

#include "app/MainWindow.h"
#include "app/ScreenFit.h"
#include "app/ShellCommandLine.h"
#include "ini/IniStore.h"
#include "platform/Clock.h"
#include "platform/ComponentLoader.h"
#include "platform/DBusSessionService.h"
#include "platform/DesktopWindow.h"
#include "platform/DocumentOpener.h"
#include "platform/DriveService.h"
#include "platform/FontConfigWarmUp.h"
#include "platform/GioServices.h"
#include "platform/ProgramControl.h"
#include "platform/ProgramStarter.h"
#include "platform/ScreenService.h"
#include "platform/SessionBusWarmUp.h"
#include "platform/ShellFolders.h"
#include "platform/SoundPlugin.h"
#include "platform/SystemInfo.h"
#include "platform/UserProgramDir.h"
#include "platform/WebPlugin.h"
#include "platform/X11Screen.h"
#include "shell/BexoHost.h"
#include "shell/Shell.h"
#include "widgets/Backdrop.h"
#include "widgets/FirstFrame.h"
#include "widgets/GioFileOperations.h"
#include "widgets/PictureCache.h"
#include "widgets/StockDialogs.h"

namespace {

constexpr char kUsage[] =
    "usage: orvax-terminal [--fit | --window WIDTHxHEIGHT] [--session] [PROGRAM_FOLDER]\n"
    "       orvax-terminal --register-components | --help | --version\n"
    "Starts the themed desktop shell on the program folder. Without one, an installed shell uses the\n"
    "per-user folder $XDG_DATA_HOME/orvax-terminal/ (by default ~/.local/share/orvax-terminal/), made\n"
    "when missing; one run from its build folder, or whose per-user folder cannot be made, the current\n"
    "folder. The per-user folder fills any screen unless its startup.ini names a screen.\n"
    "  --fit                   fill a screen of any size with the theme's layout nearest its shape,\n"
    "                          scaled\n"
    "  --window WIDTHxHEIGHT   run in a window of that size, as on a screen of that size\n"
    "  --session               run as the login session: EXIT asks before ending it\n"
    "  --register-components   enter the mixer library in the component registry and end\n"
    "  --help, -h              show this help and end\n"
    "  --version               show the version and end\n";

// The folder named on the command line; else, for an installed program, the user's own; else ""
// (the current folder). The usage text above says the same.
QString ProgramDir(const orvax::ShellCommandLine& options) {
  if (!options.programDir.isEmpty()) return options.programDir;
  // No application object yet: the program's folder comes from the kernel.
  const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  return orvax::InstalledUserProgramDir(QFileInfo(program).path()).value_or(QString());
}

// The primary screen's size in pixels, before the application object is made: asked of the X
// server where the program will show on one, else of a short-lived application object, which
// costs as much again as the program's own start.
QSize PrimaryScreenPixels(int argc, char** argv) {
  if (orvax::WillShowOnX11(orvax::ArgumentsOf(argc, argv), QProcessEnvironment::systemEnvironment())) {
    if (const std::optional<QSize> pixels = orvax::X11PrimaryScreenPixels()) return *pixels;
  }
  QGuiApplication probe(argc, argv);
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() * screen->devicePixelRatio() : QSize();
}

// Qt takes its scale factor when the application object is made, so the screen is measured
// before. The desktop's own scaling is replaced, not multiplied.
std::optional<orvax::ScreenFit> PrepareFit(int argc, char** argv, const orvax::ShellCommandLine& options,
                                           const QString& programDir) {
  const bool perUserFolder = options.programDir.isEmpty() && !programDir.isEmpty();
  const QString folder = programDir.isEmpty() ? QDir::currentPath() : programDir;
  if (options.window || !orvax::FitRequested(options.fit, folder, perUserFolder)) return std::nullopt;
  qunsetenv("QT_SCALE_FACTOR");
  const QSize pixels = PrimaryScreenPixels(argc, argv);
  if (pixels.isEmpty()) return std::nullopt;
  const orvax::ScreenFit fit = orvax::FitScreen(pixels, orvax::ThemeLayoutScreens(folder));
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_SCALE_FACTOR", QByteArray::number(fit.scale, 'g', 8));
  return fit;
}

// The library that the component registry names for an id; "" when it names none.
QString RegisteredLibrary(const QString& progId) {
  orvax::IniStore registry;
  QString path;
  const auto status = registry.Read(QString::fromStdString(bexo::ComponentRegistryFile()), progId,
                                    QLatin1String(bexo::kRegistryPathKey), path);
  return status == orvax::IniStore::Status::Ok ? path : QString();
}

// The theme's pictures are read back decoded from the user's cache at later starts.
void KeepDecodedPictures() {
  constexpr qint64 kCapacityBytes = 128LL * 1024 * 1024;  // every picture of the largest layout, and more
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (!cache.isEmpty())
    orvax::KeepDecodedPicturesIn(cache + QStringLiteral("/orvax-terminal/pictures"), kCapacityBytes);
}

}  // namespace

int main(int argc, char** argv) {
  const orvax::ShellCommandLine options = orvax::ParseShellCommandLine(orvax::ArgumentsOf(argc, argv));
  if (const std::optional<int> exitCode = orvax::AnswerCommonOptions(options.line, "orvax-terminal", kUsage)) {
    return *exitCode;
  }
  if (options.registerComponents) {
    QCoreApplication registrar(argc, argv);
    return orvax::RegisterComponentLibrary(orvax::MixerLibraryIn(QCoreApplication::applicationDirPath())) ? 0 : 1;
  }
  const QString programDir = ProgramDir(options);
  const std::optional<orvax::ScreenFit> fit = PrepareFit(argc, argv, options, programDir);

  orvax::PrepareWebEngine();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ORVAX Terminal"));
  const std::jthread sessionBus = orvax::ConnectSessionBusAhead();
  const std::jthread fontConfig = orvax::WarmUpFontConfig();
  KeepDecodedPictures();

  orvax::QtStockDialogs dialogs;
  orvax::QtScreenService screen;
  std::optional<orvax::FittedScreen> fitted;
  if (fit) fitted.emplace(*fit);
  std::optional<orvax::GivenSizeScreen> windowed;
  if (options.window) windowed.emplace(*options.window);
  orvax::ScreenService* shellScreen = &screen;
  if (fitted) shellScreen = &*fitted;
  if (windowed) shellScreen = &*windowed;
  orvax::PluginSoundLibrary sounds(QCoreApplication::applicationDirPath());
  orvax::DBusSessionService session;
  session.SetLoginSession(options.session);
  orvax::SystemClock clock;
  orvax::QtProgramControl program;
  orvax::LinuxDriveService drives;
  orvax::XdgShellFolders folders;
  orvax::PluginGioServices gio(QCoreApplication::applicationDirPath());
  orvax::DesktopOpener opener(gio);
  orvax::GioFileOperations files(gio, nullptr);
  orvax::LibraryComponentLoader components(RegisteredLibrary, QCoreApplication::applicationDirPath());
  orvax::LinuxSystemInfo system;
  orvax::DetachedStarter programs;
  orvax::PluginWebBrowserMaker web(QCoreApplication::applicationDirPath());
  orvax::Shell shell({.dialogs = dialogs,
                      .screen = shellScreen,
                      .cursor = &screen,
                      .session = &session,
                      .clock = &clock,
                      .program = &program,
                      .drives = &drives,
                      .folders = &folders,
                      .opener = &opener,
                      .files = &files,
                      .components = &components,
                      .soundLibrary = &sounds,
                      .system = &system,
                      .programs = &programs,
                      .web = &web});
  orvax::BexoHost bexoHost(shell);

  // The black around a layout smaller than the screen. On X11 it is a window below the main window,
  // where a fitted layout leaves bars. A Wayland compositor places windows itself and makes the
  // shell's fill the screen: there the backdrop holds the main window, where X11 would have placed
  // it on the screen (unless the shell runs in a window of a given size).
  orvax::Backdrop backdrop;
  const bool holdsMainWindow = !orvax::OnX11() && !options.window;
  if (holdsMainWindow) {
    backdrop.resize(screen.ScreenSize());
  } else if (fit && fit->window != QRect(QPoint(), fit->screen)) {
    backdrop.setGeometry(QRect(QPoint(), fit->screen));
    orvax::DeclareDesktopWindow(backdrop);
    backdrop.show();
  }
  orvax::MainWindow form(shell, programDir, holdsMainWindow ? &backdrop : nullptr);
  orvax::ReportFirstFrameWhenAsked(form);
  // The mixer library brings the sound card's configuration with it, which the desktop's first
  // frame does not need; until it is made the engineering panel shows no meters.
  orvax::AfterFirstFrame(form, [&] {
    shell.mixer = components.CreateMixer(QString::fromLatin1(bexo::kProgId));
    shell.mixer->SetContainer(&bexoHost);
    // The control's saved values are in the program directory, known once the form has loaded.
    orvax::ReadBexoProperties(shell, *shell.mixer);
  });
  if (!form.Load()) return 1;
  return app.exec();
}
