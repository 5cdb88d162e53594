// The agenda's week computation, view list and save over 1,000 and 10,000 stored records, a
// fifth of them weekly: ten times the records should take about ten times as long.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "panels/organizer/Agenda.h"
#include "platform/Clock.h"
#include "shell/Shell.h"
#include "support/ColdCache.h"
#include "support/Silent.h"
#include "widgets/StockDialogs.h"

namespace {

class StoppedClock : public orvax::Clock {
 public:
  QDateTime Now() const override { return QDateTime(QDate(2026, 12, 9), QTime(10, 30, 15)); }
};

const QString kSelectedBefore = QStringLiteral("the entry the user edits");
const QString kSelectedAfter = QStringLiteral("the entry as the user saved it");

// `days`: the seven weekday flags, Monday first.
QString Record(const QString& begin, const QString& end, const QString& text, bool weekly, int priority,
               const QString& days) {
  QStringList fields{begin, end, text, weekly ? "1" : "0", QString::number(priority)};
  for (const QChar day : days) fields << QString(day);
  return fields.join(orvax::kFieldSeparator) + orvax::kFieldSeparator;
}

// Every fifth record weekly (some with no day ticked), the others dated over half a year before
// and after the clock's day, so a few percent of them fall within the week.
QString AgendaRecord(int i) {
  const QString time = QStringLiteral("%1%2").arg(i % 24, 2, 10, QChar('0')).arg(i % 4 * 15, 2, 10, QChar('0'));
  const QString text = QStringLiteral("appointment %1 ").arg(i).leftJustified(40, u'.');
  if (i % 5 == 0) {
    const QString days = QString::number(i % 128, 2).rightJustified(7, u'0');
    return Record("00000000" + time, "00000000" + time, text, true, i % 8, days);
  }
  const QString day = QDate(2026, 12, 9).addDays(i % 365 - 182).toString("yyyyMMdd");
  return Record(day + time, day + time, text, false, i % 8, "0000000");
}

QString Selected(const QString& text) { return Record("202612101100", "202612101200", text, false, 3, "0000000"); }

// A padd.ini of `count` agenda records, one of them the entry a save replaces, and a shell
// whose clock stands still.
struct AgendaFile {
  explicit AgendaFile(int count) : shell(orvax::ShellServices{.dialogs = dialogs, .clock = &clock}) {
    shell.ProgramDir = dir.path() + "/";
    std::vector<orvax::RecordEntry> records;
    for (int i = 1; i < count; ++i) records.push_back({AgendaRecord(i), -1});
    records.push_back({Selected(kSelectedBefore), -1});
    orvax::RecordList list;
    list.Assign(std::move(records));
    orvax::WriteSection(shell, orvax::kAgendaSection, list);
  }

  // The agenda view's record list as the view has it open.
  orvax::RecordList OpenedRecords() {
    orvax::AgendaWeek week;
    orvax::RebuildWeek(shell, week);
    orvax::RecordList records;
    orvax::FillAgendaList(shell, week, true, records);
    return records;
  }

  QTemporaryDir dir;
  orvax::bench::SilentDialogs dialogs;
  StoppedClock clock;
  orvax::Shell shell;
};

void Report(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void RebuildWeek(benchmark::State& state, bool cold) {
  AgendaFile file(static_cast<int>(state.range(0)));
  orvax::AgendaWeek week;
  for (auto _ : state) {
    if (cold) orvax::bench::EvictCaches(state);
    orvax::RebuildWeek(file.shell, week);
    benchmark::DoNotOptimize(week.sorted.Count());
  }
  Report(state);
}
void BM_RebuildWeek(benchmark::State& state) { RebuildWeek(state, false); }
void BM_RebuildWeekCold(benchmark::State& state) { RebuildWeek(state, true); }
BENCHMARK(BM_RebuildWeek)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_RebuildWeekCold)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_FillAgendaList(benchmark::State& state) {
  AgendaFile file(static_cast<int>(state.range(0)));
  orvax::AgendaWeek week;
  orvax::RebuildWeek(file.shell, week);
  orvax::RecordList records;
  for (auto _ : state) benchmark::DoNotOptimize(orvax::FillAgendaList(file.shell, week, true, records).size());
  Report(state);
}
BENCHMARK(BM_FillAgendaList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// Saves a changed entry and changes it back, so every round rewrites the whole section.
void BM_SaveAgendaEntry(benchmark::State& state) {
  AgendaFile file(static_cast<int>(state.range(0)));
  const QString before = Selected(kSelectedBefore);
  const QString after = Selected(kSelectedAfter);
  const orvax::RecordList holdingBefore = file.OpenedRecords();
  orvax::SaveAgendaEntry(file.shell, holdingBefore, before, after);
  const orvax::RecordList holdingAfter = file.OpenedRecords();
  orvax::SaveAgendaEntry(file.shell, holdingAfter, after, before);

  bool changed = false;
  for (auto _ : state) {
    changed = !changed;
    const auto outcome = changed ? orvax::SaveAgendaEntry(file.shell, holdingBefore, before, after)
                                 : orvax::SaveAgendaEntry(file.shell, holdingAfter, after, before);
    if (outcome != orvax::SaveOutcome::Written) state.SkipWithError("the save wrote nothing");
  }
  Report(state);
}
BENCHMARK(BM_SaveAgendaEntry)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
