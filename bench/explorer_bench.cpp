// The explorer panel listing a folder of 10,000 files, end to end: from ListDirectory to the file
// list painted, beside QDir::entryInfoList(Dirs | Files | NoDotAndDotDot, Name | IgnoreCase |
// DirsFirst) of the same folder in the same run. The listing should take at most twice as long.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "app/Panels.h"
#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "panels/explorer/ExplorerPanel.h"
#include "shell/Shell.h"
#include "support/KeptUntilExit.h"
#include "support/Silent.h"
#include "widgets/StockDialogs.h"

namespace {

constexpr int kFiles = 10000;
const char* const kExtensions[] = {".txt", ".png", ".pdf", ".sh", ".tar.gz", ".html", ".odt", ""};

struct BigFolder {
  BigFolder() {
    QDir().mkpath(Path());
    for (int i = 0; i < kFiles; ++i) {
      // Names are padded to five digits, so name order matches number order; for example, i = 7
      // picks kExtensions[7], the empty string, and gives "File 00007" with no extension.
      QFile file(Path() + QStringLiteral("/File %1%2").arg(i, 5, 10, QChar('0')).arg(kExtensions[i % 8]));
      // Opening for writing creates the empty file, and the QFile closes it when the loop body
      // ends.
      file.open(QIODevice::WriteOnly);
    }
  }
  QString Path() const { return dir.path() + QStringLiteral("/big"); }
  QTemporaryDir dir;
};

// Built on first use and then shared by both benchmarks, so the listing and the baseline read the
// same folder.
const BigFolder& Folder() {
  static BigFolder folder;
  return folder;
}

// The panel shown on a small theme, as the shell shows it.
struct ShownPanel {
  // Members are built in the order they are declared, so dialogs and programDir exist before the
  // shell, and the shell and window exist before the area and the panel that take them.
  ShownPanel()
      : shell(orvax::ShellServices{.dialogs = dialogs}),
        area(shell, window),
        commands(shell, area, orvax::ShellCommandTable()),
        panel(shell, area, commands) {
    shell.ProgramDir = programDir.path() + "/";
    shell.ThemeIni = QStringLiteral("Themes/Bench");
    shell.ThemeDir = QStringLiteral("Themes/Bench");
    QDir().mkpath(shell.ProgramDir + "Themes");
    QFile theme(shell.ThemeFile());
    theme.open(QIODevice::WriteOnly);
    theme.write("[EXPLORER]\nbackground=none\ndriveX=0\ndriveY=0\nlistview1=10,40,400,400,000000000,255255255\n");
    theme.close();
    window.resize(800, 600);
    // The window is shown so that the repaint in the timed loop really paints.
    window.show();
    area.Park(QRect(0, 0, 700, 500));
    panel.Show();
  }
  orvax::bench::SilentDialogs dialogs;
  QTemporaryDir programDir;
  orvax::Shell shell;
  QWidget window;
  orvax::ProgramArea area;
  orvax::Dispatcher commands;
  orvax::ExplorerPanel panel;
};

ShownPanel& Panel() {
  static ShownPanel& panel = orvax::bench::KeepUntilExit<ShownPanel>();
  return panel;
}

void BM_ListDirectory(benchmark::State& state) {
  ShownPanel& shown = Panel();
  const QString path = Folder().Path();
  for (auto _ : state) {
    shown.panel.ListDirectory(path);
    // repaint paints at once, so each round includes painting the list and not only filling it.
    shown.panel.FileList()->viewport()->repaint();
  }
  // Lets a run show whether every one of the 10,000 files reached the list.
  state.counters["rows"] = shown.panel.FileList()->model()->rowCount();
}
BENCHMARK(BM_ListDirectory)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EntryInfoList(benchmark::State& state) {
  const QDir dir(Folder().Path());
  // Same filter and sort flags as the listing, timed in real time like it, so the two can be
  // compared.
  for (auto _ : state)
    benchmark::DoNotOptimize(dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot,
                                               QDir::Name | QDir::IgnoreCase | QDir::DirsFirst));
}
BENCHMARK(BM_EntryInfoList)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
