/*
 * Implements the Control interface over one AlsaMixer: each getter and setter goes through
 * Mixer(), which refreshes the session first, so reads see changes since the last call. Alongside
 * the mixer it keeps stored level and mute arrays that WriteProperties saves and ReadProperties
 * loads. Device names are split into captured ones, renewed at each line capture and returned by
 * DeviceName, and stored ones that only travel to and from the bag. A library-wide count of live
 * instances lets the library report whether it can be unloaded.
 */
#include "Bexo.h"

#include <atomic>
#include <charconv>

#include "AlsaMixer.h"
#include "MixerLines.h"
#include "Percent.h"

namespace bexo {

namespace {

const std::string kNone = "(None)";
std::atomic<int> alive{0};

constexpr std::array<Line, kLineCount> kLines{Line::Master,    Line::Cd,      Line::LineIn,
                                              Line::PcSpeaker, Line::WaveOut, Line::Microphone,
                                              Line::MidiOut,   Line::Bass,    Line::Treble};

std::string FloatText(float value) {
  char text[32];
  // to_chars gives the shortest text that reads back to the same float.
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

float FloatOf(const std::string& text, float fallback) {
  float value = fallback;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Only a leading number is needed, e.g. "12abc" gives 12; text with no number gives the
  // fallback.
  return result.ec == std::errc() ? value : fallback;
}

std::string BoolText(bool value) { return value ? "True" : "False"; }
bool BoolOf(const std::string& text) { return text == "True" || text == "-1" || text == "1"; }

}  // namespace

// Every line reads as "(None)" until a capture finds it.
Bexo::Bexo() {
  capturedNames_.fill(kNone);
  storedNames_.fill(kNone);
  ++alive;
}

Bexo::~Bexo() { --alive; }

int Bexo::Alive() { return alive; }

void Bexo::Release() { delete this; }

float Bexo::Level(Line line) const {
  const std::optional<LevelReading> reading = Mixer().ReadLevel(line);
  // E.g. raw 16 in 0..31 gives about 51.6.
  return reading ? PercentOf(reading->raw, reading->min, reading->max) : 0.0f;
}

void Bexo::SetLevel(Line line, float percent) {
  // Out-of-range values and NaN are rejected before anything is stored, so no change is reported
  // either.
  if (!WithinRange(percent)) return;
  levels_[Index(line)] = percent;
  // The stored value and the change report happen even when the mixer lacks the line.
  Mixer().WriteLevel(line, percent);
  Changed(LevelProperty(line));
}

// Lines without a mute never touch the mixer.
bool Bexo::Muted(Line line) const { return HasMute(line) && Mixer().ReadMuted(line).value_or(false); }

void Bexo::SetMuted(Line line, bool muted) {
  if (!HasMute(line)) return;
  muted_[Index(line)] = muted;
  Mixer().WriteMuted(line, muted);
  Changed(MuteProperty(line));
}

std::string Bexo::DeviceName(Line line) const { return capturedNames_[Index(line)]; }

void Bexo::SetDeviceName(Line line, const std::string&) {
  if (container_)
    container_->ShowMessage(line == Line::Bass ? "This property is read only" : "This property is read-only");
}

bool Bexo::WithinRange(float level) const { return IsPercent(level); }

void Bexo::CaptureLines() {
  const AlsaMixer& mixer = Mixer();
  // A line absent from the mixer keeps its earlier captured name; an empty element name becomes
  // "(None)".
  for (Line line : kLines) {
    if (const std::optional<LevelReading> reading = mixer.ReadLevel(line))
      capturedNames_[Index(line)] = reading->name.empty() ? kNone : reading->name;
  }
}

void Bexo::InitProperties() {
  CaptureLines();
  // A new control stores exactly the names the mixer reports now.
  storedNames_ = capturedNames_;
  for (Line line : kLines) {
    // The live level and mute become the stored values; lines without a mute store false.
    levels_[Index(line)] = Level(line);
    muted_[Index(line)] = Muted(line);
  }
  if (container_) container_->EventRaised("InitProperties");
}

void Bexo::ReadProperties(const PropertyBag& bag) {
  CaptureLines();
  // Missing keys fall back to Enabled true, levels 0, mutes false and names "(None)"; booleans
  // accept only True, -1 or 1.
  enabled_ = BoolOf(bag.Read("Enabled").value_or("True"));
  // Levels read here are neither range-checked nor written to the mixer.
  for (Line line : BagLevelOrder()) levels_[Index(line)] = FloatOf(bag.Read(LevelProperty(line)).value_or(""), 0.0f);
  for (Line line : BagMuteOrder()) muted_[Index(line)] = BoolOf(bag.Read(MuteProperty(line)).value_or("False"));
  for (Line line : BagDeviceNameOrder()) storedNames_[Index(line)] = bag.Read(DeviceNameProperty(line)).value_or(kNone);
}

void Bexo::WriteProperties(PropertyBag& bag) const {
  // Booleans are written as True or False, which BoolOf reads back.
  bag.Write("Enabled", BoolText(enabled_));
  for (Line line : BagLevelOrder()) bag.Write(LevelProperty(line), FloatText(levels_[Index(line)]));
  for (Line line : BagMuteOrder()) bag.Write(MuteProperty(line), BoolText(muted_[Index(line)]));
  for (Line line : BagDeviceNameOrder()) bag.Write(DeviceNameProperty(line), storedNames_[Index(line)]);
}

AlsaMixer& Bexo::Mixer() const {
  // Refreshing on every access is what keeps each read current; a const caller can do it because
  // mixer_ is mutable.
  mixer_.Refresh();
  return mixer_;
}

void Bexo::Changed(const std::string& property) {
  if (container_) container_->PropertyChanged(property);
}

}  // namespace bexo
