#include "ThemePreview.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "app/MainWindow.h"
#include "commands/Dispatcher.h"
#include "ini/DigitCode.h"
#include "platform/Clock.h"
#include "platform/DriveService.h"
#include "platform/ProgramControl.h"
#include "platform/ScreenService.h"
#include "platform/SystemInfo.h"
#include "shell/Shell.h"
#include "widgets/StockDialogs.h"

namespace orvax::theme {
namespace {

constexpr char kUsage[] =
    "usage: orvax-theme preview THEMES_FOLDER --screen WIDTHxHEIGHT [--theme NAME] [--panel PANEL] -o OUT.png\n"
    "Lays the theme NAME (Default when not given) of THEMES_FOLDER out as the shell does on a screen of\n"
    "that size (800, 1024 or 1152 pixels wide, or 1280x800, 1366x768 or 1920x1080 for a wide layout), with the panel "
    "or dialog "
    "PANEL shown over the desktop,\n"
    "and writes the screen as OUT.png. Needs no display.\n"
    "PANEL is one of: %1.\n";

// How long the desktop may take to draw its first frame.
constexpr int kFirstFrameMs = 10000;
// Freshly loaded buttons turn normal (a missing picture black) at a tick of the shell's mouse
// timer, every 100 ms: two ticks, and they have.
constexpr int kSettleMs = 250;

QString AuthorsFolder(const PreviewRequest& request) { return QFileInfo(request.themesFolder).absoluteFilePath(); }

// The shell's own boxes and their look, but whatever it would tell the user goes to stderr, on one
// line and naming the author's files rather than the scratch folder's; nothing is asked: nobody is
// there to answer.
class PreviewDialogs : public QtStockDialogs {
 public:
  PreviewDialogs(QString scratchThemes, QString themes)
      : scratchThemes_(std::move(scratchThemes)), themes_(std::move(themes)) {}
  void Message(const QString& text, const QString&, MessageIcon) override {
    const QString line = QString(text).replace(u'\n', u' ').replace(scratchThemes_, themes_);
    std::fprintf(stderr, "orvax-theme preview: %s\n", qPrintable(line));
  }
  std::optional<QString> Input(const QString&, const QString&, const QString&) override { return std::nullopt; }
  bool AskYesNo(const QString&, const QString&) override { return false; }

 private:
  QString scratchThemes_;
  QString themes_;
};

// A program folder of its own, so nothing of the user's is read or written: Themes is the author's
// folder, the password is settled so that no first-run prompt comes, and the folder is named as set
// up already, so that the shell keeps the theme chosen.
bool MakeProgramFolder(const QTemporaryDir& folder, const PreviewRequest& request) {
  QFile user(folder.filePath(QStringLiteral("user.ini")));
  QFile startup(folder.filePath(QStringLiteral("startup.ini")));
  const QByteArray general =
      "[GENERAL]\nprogramdir=" + folder.path().toUtf8() + "/\ntheme=" + request.theme.toUtf8() + "\n";
  return QFile::link(AuthorsFolder(request), folder.filePath(QStringLiteral("Themes"))) &&
         user.open(QIODevice::WriteOnly) &&
         user.write("[GENERAL]\npassword=" + EncodeDigits(QStringLiteral("preview")).toLatin1() + "\n") > 0 &&
         startup.open(QIODevice::WriteOnly) && startup.write(general) > 0;
}

// The pointer where no button lights: off every screen.
class PointerAway : public CursorService {
 public:
  QPoint CursorPos() const override { return {-10000, -10000}; }
};

// The shell ends where it cannot go on (a screen without its background): the preview then has
// no picture to give, having told the shell's message.
class RecordedEnd : public ProgramControl {
 public:
  void End(int) override { ended_ = true; }
  bool Ended() const { return ended_; }

 private:
  bool ended_ = false;
};

bool WaitFor(const std::function<bool()>& done) {
  const QDeadlineTimer deadline(kFirstFrameMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

// The windows the shell shows, painted where they are on the screen, the main window first and a
// shaped dialog only inside its outline.
QImage GrabScreen(QWidget& main, QSize screen) {
  QImage picture(screen, QImage::Format_RGB32);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  painter.drawPixmap(main.geometry().topLeft(), main.grab());
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(window);
    if (dialog == nullptr || !dialog->isVisible()) continue;
    painter.save();
    if (!dialog->mask().isEmpty()) painter.setClipRegion(dialog->mask().translated(dialog->pos()));
    painter.drawPixmap(dialog->pos(), dialog->grab());
    painter.restore();
  }
  return picture;
}

void Settle() {
  const QDeadlineTimer settled(kSettleMs);
  while (!settled.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Runs the words as a click would. A modal dialog is painted once its buttons have settled, then
// closed as the user would close it; a panel once its words have run and its buttons have settled,
// with its slide already at the end.
QImage ShowAndGrab(MainWindow& form, const QStringList& words, QSize screen) {
  QImage picture;
  QElapsedTimer modalUp;
  QTimer watch;
  watch.setInterval(10);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !picture.isNull()) return;
    if (!modalUp.isValid()) modalUp.start();
    if (modalUp.elapsed() < kSettleMs) return;
    picture = GrabScreen(form, screen);
    modal->close();
  });
  watch.start();
  for (const QString& word : words) RunCommand(form.Commands(), word);
  watch.stop();
  if (!picture.isNull()) return picture;
  Settle();
  return GrabScreen(form, screen);
}

}  // namespace

QImage DrawPreview(const PreviewRequest& request) {
  QTemporaryDir folder;
  if (!folder.isValid() || !MakeProgramFolder(folder, request)) {
    std::fprintf(stderr, "orvax-theme preview: cannot make a program folder in %s\n", qPrintable(QDir::tempPath()));
    return {};
  }
  PreviewDialogs dialogs(folder.filePath(QStringLiteral("Themes")), AuthorsFolder(request));
  GivenSizeScreen screen(request.screen);
  const FixedClock clock(QDateTime(QDate(2026, 12, 9), QTime(10, 30)));
  LinuxDriveService drives;
  LinuxSystemInfo system;
  PointerAway pointer;
  RecordedEnd end;
  Shell shell({.dialogs = dialogs,
               .screen = &screen,
               .cursor = &pointer,
               .clock = &clock,
               .program = &end,
               .drives = &drives,
               .system = &system});
  MainWindow form(shell, folder.path());
  if (!form.Load() || end.Ended()) return {};
  if (!WaitFor([&] { return form.Started() || end.Ended(); })) {
    std::fprintf(stderr, "orvax-theme preview: the desktop was not drawn within %d seconds\n", kFirstFrameMs / 1000);
    return {};
  }
  // Panels show at once: the picture is of where the slide ends.
  shell.PlayAnimations = false;
  const QImage picture = ShowAndGrab(form, request.showWords, request.screen);
  return end.Ended() ? QImage() : picture;
}

int PreviewCommand(const QStringList& arguments, int argc, char** argv) {
  CommandLine line = ParseCommandLine(arguments, PreviewOptions());
  const PreviewRequest request = ReadPreviewRequest(line);
  const QByteArray usage = QString::fromLatin1(kUsage).arg(PreviewPanelNames().join(QStringLiteral(", "))).toLatin1();
  if (const std::optional<int> exitCode = AnswerCommonOptions(line, "orvax-theme preview", usage.constData())) {
    return *exitCode;
  }
  if (!QFileInfo(request.themesFolder).isDir()) {
    std::fprintf(stderr, "orvax-theme preview: no folder %s\n", qPrintable(request.themesFolder));
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QImage picture = DrawPreview(request);
  if (picture.isNull()) return 1;
  if (!picture.save(request.output)) {
    std::fprintf(stderr, "orvax-theme preview: cannot write %s\n", qPrintable(request.output));
    return 1;
  }
  return 0;
}

}  // namespace orvax::theme
