#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "support/QtPrinters.h"

namespace orvax::testing {

// A scratch folder for one test, with byte-exact file helpers.
class TempDir {
 public:
  TempDir() { EXPECT_TRUE(dir_.isValid()); }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  std::string Local(const QString& name) const { return Path(name).toStdString(); }

  void Write(const QString& name, const std::string& bytes) const;
  std::string Read(const QString& name) const;
  bool Exists(const QString& name) const;

 private:
  QTemporaryDir dir_;
};

}  // namespace orvax::testing
