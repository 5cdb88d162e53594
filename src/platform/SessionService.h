#pragma once
// Requests to the desktop session: power off, restart, log off, start the screen saver.

namespace orvax {

class SessionService {
 public:
  virtual ~SessionService() = default;
  // Each asks and returns at once: true when the request went to a peer that carries such
  // requests out, false when nobody could take it (no bus, or no one serving it). A refusal that
  // comes later, as when the user declines to authorise it, is not reported.
  virtual bool PowerOff() = 0;
  virtual bool Reboot() = 0;
  virtual bool LogOff() = 0;
  // Asks and returns: true when a screen saver is there to take the request, false when none is
  // (a bare session), and the caller must lock by itself.
  virtual bool StartScreenSaver() = 0;
  // True when the shell is the user's login session: its end ends the session, and every program
  // still open with it.
  virtual bool EndsSession() const { return false; }
};

}  // namespace orvax
