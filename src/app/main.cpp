#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStringList>
#include <optional>

#include "app/ScreenFit.h"
#include "app/frmMain.h"
#include "ini/IniStore.h"
#include "platform/Clock.h"
#include "platform/ComponentLoader.h"
#include "platform/DBusSessionService.h"
#include "platform/DocumentOpener.h"
#include "platform/DriveService.h"
#include "platform/FirstFrame.h"
#include "platform/GioFileOperations.h"
#include "platform/ProgramControl.h"
#include "platform/ProgramStarter.h"
#include "platform/ScreenService.h"
#include "platform/ShellFolders.h"
#include "platform/SoundPlugin.h"
#include "platform/StockDialogs.h"
#include "platform/SystemInfo.h"
#include "platform/WebPlugin.h"
#include "shell/BexoHost.h"
#include "shell/Shell.h"

namespace {

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// Qt takes its scale factor when the application object is made, so the screen is measured by a
// short-lived one first. The desktop's own scaling is replaced, not multiplied.
std::optional<orvax::ScreenFit> PrepareFit(int argc, char** argv, const QString& programDir) {
  if (!orvax::FitRequested(Arguments(argc, argv), programDir)) return std::nullopt;
  qunsetenv("QT_SCALE_FACTOR");
  QSize pixels;
  {
    QGuiApplication probe(argc, argv);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) pixels = screen->size() * screen->devicePixelRatio();
  }
  if (pixels.isEmpty()) return std::nullopt;
  const orvax::ScreenFit fit = orvax::FitScreen(pixels);
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_SCALE_FACTOR", QByteArray::number(fit.scale, 'g', 8));
  return fit;
}

// The library that the component registry names for an id; "" when it names none.
QString RegisteredLibrary(const QString& progId) {
  orvax::IniStore registry;
  QString path;
  const auto status =
      registry.Read(QString::fromStdString(bexo::ComponentRegistryFile()), progId, QStringLiteral("path"), path);
  return status == orvax::IniStore::Status::Ok ? path : QString();
}

}  // namespace

int main(int argc, char** argv) {
  if (Arguments(argc, argv).contains(QStringLiteral("--register-components"))) {
    QCoreApplication registrar(argc, argv);
    return orvax::RegisterComponentLibrary(orvax::MixerLibraryIn(QCoreApplication::applicationDirPath())) ? 0 : 1;
  }
  // The whole command line but the options, when there is one, names the program directory.
  const QString programDir = orvax::ProgramDirArguments(Arguments(argc, argv)).join(u' ');
  const std::optional<orvax::ScreenFit> fit =
      PrepareFit(argc, argv, programDir.isEmpty() ? QDir::currentPath() : programDir);

  orvax::PrepareWebEngine();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ORVAX Terminal"));

  orvax::QtStockDialogs dialogs;
  orvax::QtScreenService screen;
  std::optional<orvax::FittedScreen> fitted;
  if (fit) fitted.emplace(*fit);
  orvax::ScreenService* shellScreen = fitted ? static_cast<orvax::ScreenService*>(&*fitted) : &screen;
  orvax::PluginSoundLibrary sounds(QCoreApplication::applicationDirPath());
  orvax::DBusSessionService session;
  orvax::SystemClock clock;
  orvax::QtProgramControl program;
  orvax::LinuxDriveService drives;
  orvax::XdgShellFolders folders;
  orvax::DesktopOpener opener;
  orvax::GioFileOperations files(nullptr);
  orvax::LibraryComponentLoader components(RegisteredLibrary, QCoreApplication::applicationDirPath());
  orvax::LinuxSystemInfo system;
  orvax::DetachedStarter programs;
  orvax::PluginWebBrowserMaker web(QCoreApplication::applicationDirPath());
  orvax::Shell shell({dialogs, nullptr, nullptr, shellScreen, &screen, &session, &clock, &program, &drives, &folders,
                      &opener, &files, &components, &sounds, &system, &programs, &web});
  orvax::BexoHost bexoHost(shell);
  shell.Bexo1 = components.CreateMixer(QString::fromLatin1(bexo::kProgId));
  shell.Bexo1->SetContainer(&bexoHost);

  // The bars around a fitted layout.
  QWidget backdrop(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
  if (fit) {
    backdrop.setStyleSheet(QStringLiteral("background: black;"));
    backdrop.setGeometry(QRect(QPoint(), fit->screen));
    backdrop.show();
  }
  orvax::frmMain form(shell, programDir);
  orvax::ReportFirstFrameWhenAsked(form);
  if (!form.Load()) return 1;
  // The control's saved values are in the program directory, known once the form has loaded.
  orvax::ReadBexoProperties(shell, *shell.Bexo1);
  return app.exec();
}
