// The main of the benchmarks that run inside an application: Qt's, on its offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "support/KeptUntilExit.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  orvax::bench::ReleaseKept();
  return 0;
}
