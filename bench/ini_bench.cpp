// The INI store must stay linear: reading or rewriting every key of a big file one call at a time
// may cost at most about twice one whole read or write of that file. The reads of one event
// handler look at the file once.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "ini/AtomicFile.h"
#include "ini/IniDocument.h"
#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "support/Silent.h"
#include "widgets/StockDialogs.h"

namespace {

constexpr int kKeys = 10000;

// A padd.ini-like file: one section of numbered, digit-encoded records.
struct BigFile {
  BigFile() {
    path = dir.filePath("padd.ini");
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << "[BOOK]\nID=" << kKeys << "\n";
    for (int i = 1; i <= kKeys; ++i) out << i << "=" << Record(i, 0).toStdString() << "\n";
  }
  static QString Record(int i, int generation) {
    return QStringLiteral("0%1%2").arg(i, 5, 10, QChar('0')).arg(QString(60, QChar('0' + generation % 10)));
  }
  std::string Bytes() const {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  QTemporaryDir dir;
  QString path;
};

void BM_ParseWholeFileOnce(benchmark::State& state) {
  BigFile file;
  for (auto _ : state) {
    auto doc = orvax::IniDocument::Parse(file.Bytes());
    benchmark::DoNotOptimize(doc);
  }
}
BENCHMARK(BM_ParseWholeFileOnce)->Unit(benchmark::kMillisecond);

void BM_ReadEveryKeyWithReadIni(benchmark::State& state) {
  BigFile file;
  orvax::bench::SilentDialogs dialogs;
  for (auto _ : state) {
    orvax::Shell shell({.dialogs = dialogs});  // starts cold: the first call reads and parses the file
    for (int i = 1; i <= kKeys; ++i) {
      std::optional<QString> value = orvax::ReadIni(shell, QStringLiteral("BOOK"), QString::number(i), file.path);
      benchmark::DoNotOptimize(value);
    }
  }
}
BENCHMARK(BM_ReadEveryKeyWithReadIni)->Unit(benchmark::kMillisecond);

void BM_WriteWholeFileOnce(benchmark::State& state) {
  BigFile file;
  const std::string bytes = file.Bytes();
  for (auto _ : state) orvax::ReplaceFileAtomically(file.path.toStdString(), bytes);
}
BENCHMARK(BM_WriteWholeFileOnce)->Unit(benchmark::kMillisecond);

std::vector<orvax::IniEdit> EveryRecord(int generation) {
  std::vector<orvax::IniEdit> edits;
  edits.reserve(kKeys + 1);
  edits.push_back({QStringLiteral("BOOK"), QStringLiteral("ID"), QString::number(kKeys)});
  for (int i = 1; i <= kKeys; ++i)
    edits.push_back({QStringLiteral("BOOK"), QString::number(i), BigFile::Record(i, generation)});
  return edits;
}

// The organizer loads a section before it saves it, so the store already holds the file; the
// argument 0 measures a cold store that must read and parse the file first.
void BM_RewriteEveryKeyInOneBatch(benchmark::State& state) {
  const bool warm = state.range(0) != 0;
  BigFile file;
  orvax::bench::SilentDialogs dialogs;
  const std::vector<orvax::IniEdit> generations[2] = {EveryRecord(1), EveryRecord(2)};
  auto shell = std::make_unique<orvax::Shell>(orvax::ShellServices{.dialogs = dialogs});
  orvax::ReadIni(*shell, QStringLiteral("BOOK"), QStringLiteral("ID"), file.path);
  int round = 0;
  for (auto _ : state) {
    if (!warm) {
      state.PauseTiming();
      shell = std::make_unique<orvax::Shell>(orvax::ShellServices{.dialogs = dialogs});
      state.ResumeTiming();
    }
    orvax::WriteIniBatch(*shell, generations[++round % 2], file.path);
  }
}
BENCHMARK(BM_RewriteEveryKeyInOneBatch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
