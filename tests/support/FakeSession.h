#pragma once
// Recording stand-in for the session service: each request is written into `calls`, in order, as
// "poweroff", "reboot", "logoff" or "screensaver"; nothing reaches the desktop. Power off, restart
// and log off answer `taken`.

#include <string>
#include <vector>

#include "platform/SessionService.h"

namespace orvax::testing {

class FakeSessionService : public SessionService {
 public:
  bool PowerOff() override { return Take("poweroff"); }
  bool Reboot() override { return Take("reboot"); }
  bool LogOff() override { return Take("logoff"); }
  void StartScreenSaver() override { calls.push_back("screensaver"); }

  bool taken = true;
  std::vector<std::string> calls;

 private:
  bool Take(const char* request) {
    calls.push_back(request);
    return taken;
  }
};

}  // namespace orvax::testing
