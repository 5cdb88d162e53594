#pragma once
// Objects a benchmark builds once and reuses across its runs. A function-local static would be
// destroyed after main's QApplication, and a widget destroyed then crashes the program before its
// temporary folders are removed; these are released by the benchmarks' main while the application
// still exists, the last made first.

#include <memory>
#include <utility>
#include <vector>

namespace orvax::bench {

inline std::vector<std::shared_ptr<void>>& KeptObjects() {
  static std::vector<std::shared_ptr<void>> objects;
  return objects;
}

template <class T, class... Arguments>
T& KeepUntilExit(Arguments&&... arguments) {
  auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
  KeptObjects().push_back(object);
  return *object;
}

inline void ReleaseKept() {
  while (!KeptObjects().empty()) KeptObjects().pop_back();
}

}  // namespace orvax::bench
