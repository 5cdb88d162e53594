// Fills the agenda of a program directory's padd.ini with COUNT records, for the whole-program
// figures. Usage: orvax-make-agenda PROGRAM_DIR COUNT

#include <QCoreApplication>

#include "shell/Shell.h"
#include "support/AgendaRecords.h"
#include "support/Silent.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) return 2;
  orvax::bench::SilentDialogs dialogs;
  orvax::Shell shell(orvax::ShellServices{.dialogs = dialogs});
  shell.ProgramDir = QString::fromLocal8Bit(argv[1]) + u'/';
  const int count = QString::fromLocal8Bit(argv[2]).toInt();
  return orvax::WriteSection(shell, QStringLiteral("AGENDA"), orvax::bench::Agenda(count, u'a', QDate::currentDate()))
             ? 0
             : 1;
}
