#pragma once
// Requests to the desktop session: power off, restart, log off, start the screen saver.

namespace orvax {

class SessionService {
 public:
  virtual ~SessionService() = default;
  // Each asks and returns; a refusal, or nobody answering, is not reported.
  virtual void PowerOff() = 0;
  virtual void Reboot() = 0;
  virtual void LogOff() = 0;
  virtual void StartScreenSaver() = 0;
};

}  // namespace orvax
