#pragma once
// The control over the sound card's mixer. It keeps one mixer session open and takes in the card's
// announced changes at every read, so reads are live without reopening the mixer each time; every
// write goes to the mixer at once. What a container saves are the stored values, which change
// only through the setters and InitProperties; the device names a container reads are always those
// the mixer reported at the last line capture, whatever was saved.

#include <array>
#include <string>

#include "AlsaMixer.h"
#include "BexoControl.h"

namespace bexo {

class Bexo final : public Control {
 public:
  Bexo();

  void SetContainer(Container* container) override { container_ = container; }
  float Level(Line line) const override;
  void SetLevel(Line line, float percent) override;
  bool Muted(Line line) const override;
  void SetMuted(Line line, bool muted) override;
  std::string DeviceName(Line line) const override;
  void SetDeviceName(Line line, const std::string& name) override;
  bool WithinRange(float level) const override;
  void InitProperties() override;
  void ReadProperties(const PropertyBag& bag) override;
  void WriteProperties(PropertyBag& bag) const override;
  void Release() override;

  // The stored values, as a container would save them.
  float StoredLevel(Line line) const { return levels_[Index(line)]; }
  bool StoredMuted(Line line) const { return muted_[Index(line)]; }
  bool Enabled() const { return enabled_; }

  // How many controls of the library are alive.
  static int Alive();

 private:
  ~Bexo() override;
  static int Index(Line line) { return static_cast<int>(line); }
  // Takes the names of the lines the mixer has; lines not found keep their previous name.
  void CaptureLines();
  void Changed(const std::string& property);
  // The mixer session, brought up to date.
  AlsaMixer& Mixer() const;

  mutable AlsaMixer mixer_;
  Container* container_ = nullptr;
  std::array<float, kLineCount> levels_{};
  std::array<bool, kLineCount> muted_{};
  std::array<std::string, kLineCount> capturedNames_;  // what the mixer calls each line
  std::array<std::string, kLineCount> storedNames_;
  bool enabled_ = true;
};

}  // namespace bexo
