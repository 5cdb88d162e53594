// The database panel over 10,000 generated entries (1,250 per category, 0.5 to 2 KB each, one
// word in about a tenth of them). LoadCategories runs over 1,000 and 10,000 entries and should
// grow about tenfold. SearchDatabase runs end to end, from the search word to the filled list
// and the full meter, beside grep -F -i -l -r of the same words over the same folder, started
// from here in the same run; the search should take at most one and a half times grep's time.
// OpenOneLineEntry opens an entry that is a single line of 100 KB, 1 MB and 64 MB (past the entry's
// read limit) until it is painted; each should take well under a second.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWidget>
#include <cstdlib>
#include <random>

#include "app/Panels.h"
#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "panels/database/DatabaseData.h"
#include "panels/database/DatabaseKeys.h"
#include "panels/database/DatabasePanel.h"
#include "platform/Sound.h"
#include "shell/Shell.h"
#include "support/KeptUntilExit.h"
#include "support/Silent.h"
#include "widgets/ListBox.h"
#include "widgets/StockDialogs.h"

namespace {

constexpr int kPerCategory = 1250;
const char kRareWord[] = "lighthouse";
const char kCommonWord[] = "orbit";
const char kMissingWord[] = "xylograph";

const char* const kVocabulary[] = {
    "star",     "orbit",   "vessel", "crew",    "engine",  "signal", "planet", "moon",   "survey", "chart",
    "drive",    "hull",    "deck",   "bridge",  "captain", "sensor", "field",  "nebula", "comet",  "station",
    "trade",    "treaty",  "world",  "council", "port",    "jump",   "course", "storm",  "dust",   "light",
    "house",    "beacon",  "shield", "reactor", "core",    "wing",   "scout",  "cargo",  "colony", "archive",
    "Meridian", "Kestrel", "Velari", "Threnn",  "record",  "log",    "night",  "day",    "season", "mission"};

// Lines of words up to about 70 characters, until the entry has `bytes` bytes.
std::string EntryText(std::mt19937& random, size_t bytes, bool rare) {
  std::uniform_int_distribution<size_t> pick(0, std::size(kVocabulary) - 1);
  std::string text;
  size_t line = 0;
  while (text.size() < bytes) {
    const std::string word = kVocabulary[pick(random)];
    text += word;
    line += word.size() + 1;
    text += line > 70 ? '\n' : ' ';
    if (line > 70) line = 0;
  }
  if (rare) text.insert(text.size() / 2, std::string(" ") + kRareWord + " ");
  return text + "\n";
}

// A program directory with `perCategory` entries in each category.
struct GeneratedDatabase {
  explicit GeneratedDatabase(int perCategory) {
    std::mt19937 random(20261212);
    std::uniform_int_distribution<size_t> size(500, 2000);
    std::bernoulli_distribution rare(0.1);
    for (const char* category : orvax::database_keys::kCategories) {
      const QString folder = Root() + category;
      QDir().mkpath(folder);
      for (int i = 0; i < perCategory; ++i) {
        QFile file(folder + QStringLiteral("/entry%1.txt").arg(i, 4, 10, QChar('0')));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::fromStdString(EntryText(random, size(random), rare(random))));
      }
    }
  }
  QString ProgramDir() const { return dir.path() + "/"; }
  QString Root() const { return ProgramDir() + orvax::database_keys::kFolder + "/"; }
  QTemporaryDir dir;
};

GeneratedDatabase& Database(int perCategory) {
  static GeneratedDatabase small(kPerCategory / 10);
  static GeneratedDatabase large(kPerCategory);
  return perCategory == kPerCategory ? large : small;
}

void BM_LoadCategories(benchmark::State& state) {
  const GeneratedDatabase& database = Database(static_cast<int>(state.range(0)) / orvax::database_keys::kCategoryCount);
  for (auto _ : state) benchmark::DoNotOptimize(orvax::LoadCategories(database.ProgramDir()));
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadCategories)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The panel shown on a small theme over a database, as the shell shows it.
struct ShownPanel {
  explicit ShownPanel(const QString& programDir)
      : shell(orvax::ShellServices{.dialogs = dialogs, .sound = &sound}),
        area(shell, window),
        commands(shell, area, orvax::ShellCommandTable()),
        panel(shell, area, commands) {
    shell.ProgramDir = programDir;
    shell.ThemeIni = QStringLiteral("Themes/Bench");
    shell.ThemeDir = QStringLiteral("Themes/Bench");
    QDir().mkpath(shell.ProgramDir + "Themes");
    QFile theme(shell.ThemeFile());
    theme.open(QIODevice::WriteOnly);
    theme.write(
        "[DATABASE]\nbackground=none\ntext1=300,10,280,200,DejaVu Sans,9,255255255,000000000\n"
        "listbox1=10,80,280,300,DejaVu Sans,9,255255255,000000000,DATABASELOADITEM\n"
        "input1=10,400,200,20,DejaVu Sans,9,255255255,000000000,,,DATABASESEARCH\n"
        "meter1=10,430,300,6,000255000\nsoundsearchfound=found\nsoundsearchnone=none\n");
    theme.close();
    window.resize(800, 600);
    window.show();
    area.Park(QRect(0, 0, 700, 500));
    panel.Run(*orvax::ShellCommandTable().Find(QStringLiteral("DATABASESHOW")));
  }
  void Search(const QString& term) {
    (*panel.Page()->search)[0]->setText(term);
    panel.Run(*orvax::ShellCommandTable().Find(QStringLiteral("DATABASESEARCH")));
  }
  orvax::bench::SilentDialogs dialogs;
  orvax::bench::SilentSound sound;
  orvax::Shell shell;
  QWidget window;
  orvax::ProgramArea area;
  orvax::Dispatcher commands;
  orvax::DatabasePanel panel;
};

ShownPanel& Panel() {
  static ShownPanel& panel = orvax::bench::KeepUntilExit<ShownPanel>(Database(kPerCategory).ProgramDir());
  return panel;
}

const char* Term(int which) {
  static const std::string twoWords = std::string(kRareWord) + " " + kCommonWord;
  switch (which) {
    case 0:
      return kRareWord;
    case 1:
      return twoWords.c_str();
    default:
      return kMissingWord;
  }
}

void BM_SearchDatabase(benchmark::State& state) {
  ShownPanel& panel = Panel();
  const QString term = QString::fromLatin1(Term(static_cast<int>(state.range(0))));
  for (auto _ : state) panel.Search(term);
  state.SetLabel(Term(static_cast<int>(state.range(0))));
  state.counters["found"] = (*panel.panel.Page()->results)[0]->Count();
}
BENCHMARK(BM_SearchDatabase)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same words through grep over the same folder: the second word searches only the files that
// hold the first.
void BM_Grep(benchmark::State& state) {
  const std::string root = Database(kPerCategory).Root().toStdString();
  const int which = static_cast<int>(state.range(0));
  const std::string first =
      "grep -F -i -l -r " + std::string(which == 2 ? kMissingWord : kRareWord) + " '" + root + "'";
  const std::string command = (which == 1 ? first + " | xargs grep -F -i -l " + kCommonWord : first) + " > /dev/null";
  for (auto _ : state) benchmark::DoNotOptimize(std::system(command.c_str()));
  state.SetLabel(Term(which));
}
BENCHMARK(BM_Grep)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// A database of one entry in the first category: words without a single line break, `bytes` long.
struct OneLineDatabase {
  explicit OneLineDatabase(qint64 bytes) {
    const QString folder =
        dir.path() + "/" + orvax::database_keys::kFolder + "/" + orvax::database_keys::kCategories[0];
    QDir().mkpath(folder);
    QByteArray line;
    line.reserve(bytes);
    for (int word = 0; line.size() < bytes; ++word)
      line += kVocabulary[word % std::size(kVocabulary)] + QByteArray(" ");
    QFile file(folder + QStringLiteral("/long.txt"));
    file.open(QIODevice::WriteOnly);
    file.write(line.left(bytes));
  }
  QString ProgramDir() const { return dir.path() + "/"; }
  QTemporaryDir dir;
};

// Opening the entry from the list until the text box has painted it: a text box lays a long line
// out in time that grows with the square of its length, so the panel shows it in pieces, and of an
// entry larger than the read limit only its first part.
void BM_OpenOneLineEntry(benchmark::State& state) {
  const OneLineDatabase database(state.range(0));
  ShownPanel shown(database.ProgramDir());
  shown.panel.Run(*orvax::ShellCommandTable().Find(QStringLiteral("DATABASECATEGORY1")));
  orvax::ListBox& list = *(*shown.panel.Page()->results)[0];
  for (auto _ : state) {
    list.SetSelectedIndex(0);
    shown.panel.Run(*orvax::ShellCommandTable().Find(QStringLiteral("DATABASELOADITEM")));
    QCoreApplication::processEvents();
    shown.panel.Page()->text->repaint();
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.counters["shown characters"] = double(shown.panel.Page()->text->document()->characterCount());
}
BENCHMARK(BM_OpenOneLineEntry)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Arg(64 << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
