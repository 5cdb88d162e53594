// orvax-theme-reference OUT.md: writes the theme reference, run by the build.

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "ThemeReference.h"

// Builds the theme reference Markdown and writes it as UTF-8 to the single path argument,
// replacing any existing file; exits 2 on a wrong argument count and 1 on failure.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: orvax-theme-reference OUT.md\n");
    return 2;
  }
  QFile out(QString::fromLocal8Bit(argv[1]));
  const QByteArray text = orvax::theme::ThemeReference().toUtf8();
  // A short write counts as failure too, because write returns the number of bytes written, or -1
  // on error.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text) != text.size()) {
    std::fprintf(stderr, "orvax-theme-reference: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
