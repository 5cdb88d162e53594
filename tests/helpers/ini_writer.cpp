// Rewrites one key of an INI file in a loop until it is killed: the other side of the crash test.
// Usage: orvax_ini_writer FILE SECTION KEY

#include <cstdio>
#include <cstdlib>

#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "widgets/StockDialogs.h"

namespace {

class NoDialogs : public orvax::StockDialogs {
 public:
  void Message(const QString& text, const QString&, orvax::MessageIcon) override {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::exit(3);
  }
  std::optional<QString> Input(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  NoDialogs dialogs;
  orvax::Shell shell({.dialogs = dialogs});
  const QString file = QString::fromLocal8Bit(argv[1]);
  const QString section = QString::fromLocal8Bit(argv[2]);
  const QString key = QString::fromLocal8Bit(argv[3]);
  std::puts("ready");
  std::fflush(stdout);
  for (long i = 1;; ++i) {
    // Long values make a torn write likely to show, if one could happen.
    orvax::WriteIni(shell, section, key, QStringLiteral("v%1:").arg(i) + QString(4000, 'x'), file);
  }
}
