#pragma once
// Whether file permissions hold for this process: as root with its usual capabilities they do
// not, so the cases that need them skip there and run in their own CTest entry under setpriv,
// which sets ORVAX_PERMISSIONS_REQUIRED so that a skip there is a failure.

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace orvax::testing {

inline bool PermissionsHold() {
  QTemporaryDir dir;
  const QByteArray path = QFile::encodeName(dir.filePath("locked"));
  const int made = ::open(path.constData(), O_CREAT | O_WRONLY, 0);
  if (made < 0) return false;
  ::close(made);
  const int opened = ::open(path.constData(), O_RDONLY);
  if (opened < 0) return true;
  ::close(opened);
  return false;
}

}  // namespace orvax::testing

#define ORVAX_SKIP_UNLESS_PERMISSIONS_HOLD()                                              \
  do {                                                                                    \
    if (!orvax::testing::PermissionsHold()) {                                             \
      if (std::getenv("ORVAX_PERMISSIONS_REQUIRED")) FAIL() << "permissions do not hold"; \
      GTEST_SKIP() << "runs where permissions hold (setpriv)";                            \
    }                                                                                     \
  } while (false)
