// The organizer's record views in the panel on a small theme: opening the address book and the
// log book (load and list) and saving a changed record (write, reload, list, overview) over 1,000
// and 10,000 records; listing one log entry of 1,000 and of 10,000 characters; and a key released
// in a calendar day beside 1,000 and 10,000 addresses. Ten times the records should take about
// ten times as long. Last, the organizer shown with and without 10,000 agenda records.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>

#include "app/Panels.h"
#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "panels/organizer/OrganizerPanel.h"
#include "panels/organizer/RecordTexts.h"
#include "platform/Clock.h"
#include "platform/Sound.h"
#include "shell/Shell.h"
#include "support/AgendaRecords.h"
#include "support/Silent.h"
#include "widgets/StockDialogs.h"

namespace {

class StoppedClock : public orvax::Clock {
 public:
  QDateTime Now() const override { return QDateTime(QDate(2026, 5, 3), QTime(14, 5, 9)); }
};

std::string Input(int number, int top) {
  return QStringLiteral("input%1=5,%2,200,18,DejaVu Sans,9,255255255,000000000\n").arg(number).arg(top).toStdString();
}

const char kListLine[] = "overview=220,30,300,300,DejaVu Sans,9,255255255,000000000\n";

std::string Theme() {
  std::string address = std::string("[PADDADDRESS]\nbackground=none\n") + kListLine;
  for (int i = 1; i <= 17; ++i) address += Input(i, 20 * i);
  std::string calendar = "[PADDCAL]\nbackground=none\n";
  for (int i = 1; i <= 31; ++i) calendar += Input(i, 10 * i);
  return "[PADD]\nbackground=none\nbigview=10,30,250,400,DejaVu Sans,9,255255255,000000000\ninlay=270,30,600,440\n" +
         address + calendar + "[PADDLOG]\nbackground=none\n" + kListLine + Input(1, 340) +
         "label1=5,20,200,16,DejaVu Sans,9,255255255,000000000\n";
}

QString Card(int i) {
  orvax::AddressInputs inputs;
  inputs[0] = QStringLiteral("Name %1").arg(i * 7919 % 100000, 5, 10, QChar('0'));
  inputs[3] = QStringLiteral("%1 Harbour Row").arg(i);
  inputs[8] = QStringLiteral("Port City");
  inputs[12] = QStringLiteral("555-%1").arg(i);
  return orvax::BookEntry(orvax::AddressRecord(inputs));
}

// Three lines in the benchmark's list: about 100 characters of words.
QString LogEntry(int i) {
  const QDateTime stamp = QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(i * 61);
  return orvax::LogRecord(stamp, QStringLiteral("Course laid in past the outer beacon, %1 crew awake, "
                                                "reactor steady and the long range sensors clear")
                                     .arg(i));
}

// The panel shown in a program directory whose padd.ini holds the given sections.
struct ShownPanel {
  explicit ShownPanel(const std::vector<std::pair<QString, std::vector<QString>>>& sections)
      : shell(orvax::ShellServices{.dialogs = dialogs, .sound = &sound, .clock = &clock}),
        area(shell, window),
        commands(shell, area, orvax::ShellCommandTable()),
        panel(shell, area, commands) {
    shell.ProgramDir = dir.path() + "/";
    shell.ThemeIni = QStringLiteral("Themes/Bench");
    shell.ThemeDir = QStringLiteral("Themes/Bench");
    QDir().mkpath(shell.ProgramDir + "Themes");
    QFile theme(shell.ThemeFile());
    theme.open(QIODevice::WriteOnly);
    theme.write(Theme().c_str());
    theme.close();
    for (const auto& [section, texts] : sections) {
      std::vector<orvax::RecordEntry> entries;
      for (const QString& text : texts) entries.push_back({text, -1});
      orvax::RecordList list;
      list.Assign(std::move(entries));
      orvax::WriteSection(shell, section, list);
    }
    commands.AddPanel(panel);
    window.resize(900, 600);
    window.show();
    area.Park(QRect(0, 0, 880, 500));
    Run("PADDSHOW");
  }
  void Run(const char* word) { panel.Run(*orvax::ShellCommandTable().Find(QLatin1String(word))); }
  // Opens a view afresh, as after another view.
  void Open(const char* word) {
    panel.CloseView();
    Run(word);
  }

  QTemporaryDir dir;
  orvax::bench::SilentDialogs dialogs;
  orvax::bench::SilentSound sound;
  StoppedClock clock;
  orvax::Shell shell;
  QWidget window;
  orvax::ProgramArea area;
  orvax::Dispatcher commands;
  orvax::OrganizerPanel panel;
};

std::vector<QString> Many(int count, QString (*make)(int)) {
  std::vector<QString> texts;
  for (int i = 0; i < count; ++i) texts.push_back(make(i));
  return texts;
}

void BM_OpenAddressBook(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ShownPanel shown({{orvax::kBookSection, Many(count, Card)}});
  for (auto _ : state) shown.Open("PADDSHOWADDRESS");
  state.counters["lines"] = shown.panel.subview.recordList->Count();
  state.SetComplexityN(count);
}
BENCHMARK(BM_OpenAddressBook)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_SaveAddress(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ShownPanel shown({{orvax::kBookSection, Many(count, Card)}});
  shown.Open("PADDSHOWADDRESS");
  int round = 0;
  for (auto _ : state) {
    shown.panel.subview.recordList->SetSelectedIndex(count / 2);
    emit shown.panel.subview.recordList->itemClicked(count / 2);
    shown.panel.subview.lineInput(8)->setText(QStringLiteral("Port City %1").arg(++round % 2));
    shown.Run("PADDADDRESSSAVE");
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_SaveAddress)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_OpenLogBook(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ShownPanel shown({{orvax::kLogSection, Many(count, LogEntry)}});
  for (auto _ : state) shown.Open("PADDSHOWLOGBOOK");
  state.counters["lines"] = shown.panel.subview.recordList->ItemText(0).count(u'\r') + 1;
  state.SetComplexityN(count);
}
BENCHMARK(BM_OpenLogBook)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_SaveLogEntry(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ShownPanel shown({{orvax::kLogSection, Many(count, LogEntry)}});
  shown.Open("PADDSHOWLOGBOOK");
  int round = 0;
  for (auto _ : state) {
    shown.panel.subview.recordList->SetSelectedIndex(count / 2);
    emit shown.panel.subview.recordList->itemClicked(count / 2);
    shown.panel.subview.textInput()->setPlainText(QStringLiteral("Edited %1").arg(++round % 2));
    shown.Run("PADDLOGSAVE");
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_SaveLogEntry)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// One entry of words, as long as the argument.
void BM_ListLongLogEntry(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  QString text;
  while (text.size() < length) text += QStringLiteral("beacon ");
  ShownPanel shown(
      {{orvax::kLogSection, {orvax::LogRecord(QDateTime(QDate(2020, 1, 1), QTime()), text.left(length))}}});
  for (auto _ : state) shown.Open("PADDSHOWLOGBOOK");
  state.counters["lines"] = shown.panel.subview.recordList->ItemText(0).count(u'\r') + 1;
  state.SetComplexityN(length);
}
BENCHMARK(BM_ListLongLogEntry)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_CalendarKey(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ShownPanel shown({{orvax::kBookSection, Many(count, Card)}});
  shown.Open("PADDSHOWCALENDER");
  QLineEdit* day = shown.panel.subview.lineInput(2);
  day->setText(QStringLiteral("launch window"));
  for (auto _ : state) {
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(day, &release);
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_CalendarKey)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// PADDSHOW from the desktop with the Default theme's slide (15 ms a step over a 1024-pixel
// window), over an empty padd.ini and over one of 10,000 agenda records around the clock's day, half
// of them in the week the organizer lists: the records should cost little beside the slide.
void BM_ShowOrganizer(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<QString> agenda;
  for (int i = 0; i < count; ++i) agenda.push_back(orvax::bench::AgendaRecord(i, u'a', StoppedClock().Now().date()));
  ShownPanel shown({{QStringLiteral("AGENDA"), agenda}});
  shown.window.resize(1024, 768);
  shown.panel.RebuildWeek();
  shown.shell.TimeAnimations = 15;
  for (auto _ : state) {
    state.PauseTiming();
    shown.shell.PlayAnimations = false;
    shown.panel.Hide();
    shown.shell.PlayAnimations = true;
    state.ResumeTiming();
    shown.Run("PADDSHOW");
  }
}
BENCHMARK(BM_ShowOrganizer)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
