#pragma once
// Recording stand-in for the session service: each request is written into `calls`, in order, as
// "poweroff", "reboot", "logoff" or "screensaver"; nothing reaches the desktop.

#include <string>
#include <vector>

#include "platform/SessionService.h"

namespace orvax::testing {

class FakeSessionService : public SessionService {
 public:
  void PowerOff() override { calls.push_back("poweroff"); }
  void Reboot() override { calls.push_back("reboot"); }
  void LogOff() override { calls.push_back("logoff"); }
  void StartScreenSaver() override { calls.push_back("screensaver"); }

  std::vector<std::string> calls;
};

}  // namespace orvax::testing
