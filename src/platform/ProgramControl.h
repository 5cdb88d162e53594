#pragma once
// Ending the program, behind an interface: tests must see it happen without their own event loop
// being told to stop for good.

namespace orvax {

class ProgramControl {
 public:
  virtual ~ProgramControl() = default;
  // Leaves the event loop (and any modal one) with this exit code.
  virtual void End(int code) = 0;
};

class QtProgramControl : public ProgramControl {
 public:
  void End(int code) override;
};

}  // namespace orvax
