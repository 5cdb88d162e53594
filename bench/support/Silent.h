#pragma once
// Services that say and play nothing, so a benchmark measures the shell's own work.

#include <optional>

#include "platform/Sound.h"
#include "widgets/StockDialogs.h"

namespace orvax::bench {

class SilentDialogs : public StockDialogs {
 public:
  void Message(const QString&, const QString&, MessageIcon) override {}
  std::optional<QString> Input(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

class SilentSound : public SoundService {
 public:
  bool Play(const QString&, int) override { return false; }
  qint64 Length(const QString&) override { return 0; }
};

}  // namespace orvax::bench
