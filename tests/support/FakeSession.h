#pragma once
// Recording stand-in for the session service: each request is written into `calls`, in order, as
// "poweroff", "reboot", "logoff" or "screensaver"; nothing reaches the desktop. Each answers
// `taken`.

#include <string>
#include <vector>

#include "platform/SessionService.h"

namespace orvax::testing {

class FakeSessionService : public SessionService {
 public:
  bool PowerOff() override { return Take("poweroff"); }
  bool Reboot() override { return Take("reboot"); }
  bool LogOff() override { return Take("logoff"); }
  bool StartScreenSaver() override { return Take("screensaver"); }
  bool EndsSession() const override { return endsSession; }

  bool taken = true;
  bool endsSession = false;
  std::vector<std::string> calls;

 private:
  bool Take(const char* request) {
    calls.push_back(request);
    return taken;
  }
};

}  // namespace orvax::testing
