// The organizer's load and save of a whole section: run with 1,000 and with 10,000 records, the
// times should grow about tenfold (a list loaded by sorted insertion would grow a hundredfold).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>

#include "panels/organizer/OrganizerStore.h"
#include "shell/Shell.h"
#include "support/AgendaRecords.h"
#include "support/ColdCache.h"
#include "support/Silent.h"
#include "widgets/StockDialogs.h"

namespace {

using orvax::bench::Agenda;

// A program directory whose padd.ini holds `count` agenda records, and a shell that has read it
// once, as the organizer's shell has by the time it saves.
struct AgendaFile {
  explicit AgendaFile(int count) : shell(orvax::ShellServices{.dialogs = dialogs}) {
    shell.ProgramDir = dir.path() + "/";
    orvax::WriteSection(shell, QStringLiteral("AGENDA"), Agenda(count, u'a', QDate::currentDate()));
  }
  QTemporaryDir dir;
  orvax::bench::SilentDialogs dialogs;
  orvax::Shell shell;
};

void LoadSection(benchmark::State& state, bool cold) {
  AgendaFile file(static_cast<int>(state.range(0)));
  orvax::RecordList list;
  for (auto _ : state) {
    if (cold) orvax::bench::EvictCaches(state);
    orvax::LoadSection(file.shell, QStringLiteral("AGENDA"), list);
    benchmark::DoNotOptimize(list.Count());
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_LoadSection(benchmark::State& state) { LoadSection(state, false); }
void BM_LoadSectionCold(benchmark::State& state) { LoadSection(state, true); }
BENCHMARK(BM_LoadSection)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LoadSectionCold)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_WriteSection(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  AgendaFile file(count);
  const orvax::RecordList generations[2] = {Agenda(count, u'b', QDate::currentDate()),
                                            Agenda(count, u'c', QDate::currentDate())};
  int round = 0;
  for (auto _ : state) orvax::WriteSection(file.shell, QStringLiteral("AGENDA"), generations[++round % 2]);
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteSection)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
