#pragma once
// Runs a benchmark's body from a cold cache. The organizer reads a section once when it opens, not
// a thousand times in a row: a warm loop keeps a file of 1,000 records in the core's cache while one
// of 10,000 spills to memory, and then compares cache with memory rather than the work done.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace orvax::bench {

// Touches more memory than the caches hold, outside the timed part.
inline void EvictCaches(benchmark::State& state) {
  static std::vector<unsigned char> sweep(std::size_t{64} << 20);
  state.PauseTiming();
  for (std::size_t i = 0; i < sweep.size(); i += 64) ++sweep[i];
  benchmark::ClobberMemory();
  state.ResumeTiming();
}

}  // namespace orvax::bench
