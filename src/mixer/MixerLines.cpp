/*
 * Holds one table, indexed by the Line enum's value, pairing each line's property suffix with the
 * ALSA element names to try in order; ElementNames and the property-name builders read from it, so
 * entries must keep the enum's order. Bass and Treble take their level property without the
 * "Volume" prefix. The three bag orders fix the sequence in which a property bag is read and
 * written, apart from the enum order; the mute order lists only the seven lines with a mute.
 */
#include "MixerLines.h"

#include <array>

namespace bexo {

namespace {

struct LineEntry {
  const char* property;  // the part after "Volume", "Muted", "DeviceName"
  std::vector<std::string> elements;
};

// A function-local static, built once on first use, so no initialization order across files
// matters.
const std::array<LineEntry, kLineCount>& Table() {
  static const std::array<LineEntry, kLineCount> table{{
      {"Master", {"Master"}},
      {"Cd", {"CD"}},
      {"LineIn", {"Line"}},
      {"PcSpeaker", {"PC Speaker", "Beep"}},
      {"WaveOut", {"PCM"}},
      {"Microphone", {"Mic"}},
      {"MidiOut", {"Synth"}},
      // ALSA itself shows the "Tone Control - Bass" and "- Treble" controls as "Bass" and "Treble".
      {"Bass", {"Bass"}},
      {"Treble", {"Treble"}},
  }};
  return table;
}

// The line must be one of the nine enumerators; its value is used as the index unchecked.
const LineEntry& Entry(Line line) { return Table()[static_cast<int>(line)]; }

}  // namespace

const std::vector<std::string>& ElementNames(Line line) { return Entry(line).elements; }

std::string LevelProperty(Line line) {
  const std::string name = Entry(line).property;
  // Master gives "VolumeMaster", while Bass gives just "Bass".
  return line == Line::Bass || line == Line::Treble ? name : "Volume" + name;
}

std::string MuteProperty(Line line) { return std::string("Muted") + Entry(line).property; }

std::string DeviceNameProperty(Line line) { return std::string("DeviceName") + Entry(line).property; }

const std::vector<Line>& BagLevelOrder() {
  static const std::vector<Line> order{Line::Bass,       Line::Treble,  Line::Cd,        Line::LineIn, Line::Master,
                                       Line::Microphone, Line::MidiOut, Line::PcSpeaker, Line::WaveOut};
  return order;
}

const std::vector<Line>& BagMuteOrder() {
  static const std::vector<Line> order{Line::Cd,      Line::LineIn,    Line::Master, Line::Microphone,
                                       Line::MidiOut, Line::PcSpeaker, Line::WaveOut};
  return order;
}

const std::vector<Line>& BagDeviceNameOrder() {
  static const std::vector<Line> order{Line::Bass,       Line::Treble,  Line::Cd,        Line::LineIn, Line::Master,
                                       Line::Microphone, Line::MidiOut, Line::PcSpeaker, Line::WaveOut};
  return order;
}

}  // namespace bexo
