#include <QApplication>
#include <QStringList>

#include "shell/Shell.h"
#include "app/frmMain.h"
#include "platform/Clock.h"
#include "platform/DBusSessionService.h"
#include "platform/ProgramControl.h"
#include "platform/ScreenService.h"
#include "platform/SdlSound.h"
#include "platform/StockDialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ORVAX Terminal"));

  orvax::QtStockDialogs dialogs;
  orvax::QtScreenService screen;
  orvax::SdlAudio audio;
  orvax::SdlSoundService sound(audio);
  orvax::SdlMediaDevice media(audio);
  orvax::DBusSessionService session;
  orvax::SystemClock clock;
  orvax::QtProgramControl program;
  orvax::Shell shell({dialogs, &sound, &media, &screen, &screen, &session, &clock, &program});

  // The whole command line, when there is one, names the program directory.
  const QString programDir = QApplication::arguments().mid(1).join(u' ');
  orvax::frmMain form(shell, programDir);
  if (!form.Load()) return 1;
  return app.exec();
}
