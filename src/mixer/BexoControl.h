#pragma once
// The Bexo component as its container sees it: the interface that crosses the library boundary,
// and the C entry points the library exports. Only plain values cross it; strings returned are
// copies that belong to the caller.

#include <cstdlib>
#include <optional>
#include <string>

namespace bexo {

// The nine mixer lines with a level, in the order of the control's interface. The first seven also
// have a mute switch.
enum class Line { Master, Cd, LineIn, PcSpeaker, WaveOut, Microphone, MidiOut, Bass, Treble };
inline constexpr int kLineCount = 9;
inline constexpr int kMuteLineCount = 7;
inline constexpr bool HasMute(Line line) { return static_cast<int>(line) < kMuteLineCount; }

// What a container keeps of a control between sessions: text values by key.
class PropertyBag {
 public:
  virtual ~PropertyBag() = default;
  // The stored value, or nothing when the key was never written.
  virtual std::optional<std::string> Read(const std::string& key) const = 0;
  virtual void Write(const std::string& key, const std::string& value) = 0;
};

// The host of a control. The control shows nothing by itself: messages go through here.
class Container {
 public:
  virtual ~Container() = default;
  // A setter stored a new value under the property's name ("VolumeMaster", "MutedCd", ...).
  virtual void PropertyChanged(const std::string& property) = 0;
  // The control raised one of its events ("InitProperties").
  virtual void EventRaised(const std::string& event) = 0;
  // A modal message with an OK button only.
  virtual void ShowMessage(const std::string& text) = 0;
};

class Control {
 public:
  // The container that hears about changes and shows messages; null for none. Not owned.
  virtual void SetContainer(Container* container) = 0;

  // The line's level in percent of its control's range, read from the mixer now; 0 when the mixer,
  // the line or its control is missing, and 0 for a control whose minimum equals its maximum.
  virtual float Level(Line line) const = 0;
  // Values outside 0-100 are ignored. Otherwise stores the value, writes it to every channel of
  // the line (rounded half to even between the control's bounds) and reports the change; a missing
  // line drops the write.
  virtual void SetLevel(Line line, float percent) = 0;
  // True when the line's switch is off on its first channel; false for a missing line or switch and
  // for the lines without a mute.
  virtual bool Muted(Line line) const = 0;
  // Stores the value, switches every channel of the line and reports the change. Lines without a
  // mute, or missing, change nothing on the mixer.
  virtual void SetMuted(Line line, bool muted) = 0;
  // The mixer's name for the line as of the last InitProperties or ReadProperties; "(None)" when
  // the line was never found.
  virtual std::string DeviceName(Line line) const = 0;
  // Device names are read only: this only shows the message saying so.
  virtual void SetDeviceName(Line line, const std::string& name) = 0;
  // True exactly when 0 <= level <= 100.
  virtual bool WithinRange(float level) const = 0;

  // A new control: captures the lines, stores the live values and names, raises "InitProperties".
  virtual void InitProperties() = 0;
  // Captures the lines, then takes the stored values from the bag (defaults for missing keys)
  // without touching the mixer.
  virtual void ReadProperties(const PropertyBag& bag) = 0;
  // Writes the stored values (not the live ones) to the bag.
  virtual void WriteProperties(PropertyBag& bag) const = 0;

  // Ends the control; the pointer is invalid afterwards.
  virtual void Release() = 0;

 protected:
  virtual ~Control() = default;
};

// The programmatic id of the one class the library serves.
inline constexpr const char* kProgId = "prjBexo.Bexo";

// The registry of components: an INI file "orvax/components.ini" in the user's configuration folder
// ($XDG_CONFIG_HOME, else $HOME/.config), one section per programmatic id with the key "path".
inline constexpr const char* kRegistryPathKey = "path";
inline std::string ComponentRegistryFile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config) return std::string(config) + "/orvax/components.ini";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.config/orvax/components.ini";
}

}  // namespace bexo

// Result codes of the entry points.
inline constexpr int kBexoOk = 0;
inline constexpr int kBexoFalse = 1;
inline constexpr int kBexoNoClass = -1;
inline constexpr int kBexoFailed = -2;

extern "C" {
// Makes a new control of the class with that id into *control: kBexoOk, or kBexoNoClass (and null)
// for any other id.
int DllGetClassObject(const char* progId, bexo::Control** control);
// kBexoOk when no control of the library is alive, else kBexoFalse.
int DllCanUnloadNow();
// Enters the id and this library's path in the component registry: kBexoOk, or kBexoFailed when
// the file cannot be written.
int DllRegisterServer();
// Removes the id from the component registry: kBexoOk, or kBexoFailed when it cannot be written.
int DllUnregisterServer();
}

using BexoGetClassObject = int (*)(const char*, bexo::Control**);
using BexoServerCall = int (*)();
