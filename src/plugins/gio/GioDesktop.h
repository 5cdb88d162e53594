#pragma once
// The shell's GIO services, calling GIO directly: what the GIO library gives the program, and what
// the tests use.

#include "platform/GioServices.h"

namespace orvax {

class GioDesktop : public GioServices {
 public:
  std::unique_ptr<FileTransfer> MakeTransfer(ReplaceQuestion ask) override;
  int LaunchEntry(const QString& path) override;
  int OpenWithDefaultProgram(const QString& path) override;
};

}  // namespace orvax
