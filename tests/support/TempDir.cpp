/*
 * Writes and reads scratch files byte for byte through binary streams; existence is checked
 * through Qt.
 */
#include "support/TempDir.h"

#include <QFile>
#include <fstream>
#include <sstream>

namespace orvax::testing {

void TempDir::Write(const QString& name, const std::string& bytes) const {
  std::ofstream out(Local(name), std::ios::binary | std::ios::trunc);
  out << bytes;
  // A failed write fails the test and names the file, but the assertion returns only from this
  // function.
  ASSERT_TRUE(out.good()) << Local(name);
}

std::string TempDir::Read(const QString& name) const {
  std::ifstream in(Local(name), std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

bool TempDir::Exists(const QString& name) const { return QFile::exists(Path(name)); }

}  // namespace orvax::testing
