#include "ThemeSounds.h"

#include <vector>

#include "Tones.h"

namespace orvax::theme {

namespace {

// A rising major arpeggio that rings out in about a second.
std::vector<Note> StartupChime() {
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  std::vector<Note> chime;
  for (int i = 0; i < 4; ++i) chime.push_back({notes[i], 0.12 * i, 1.0 - 0.12 * i, 0.28});
  return chime;
}

// A low hum with a faint high shimmer, quiet enough to live under everything else.
std::vector<Drone> BackgroundHum() {
  return {{55, 0.10, 0.25}, {110, 0.06, 0.5}, {165, 0.035, 0.25}, {880, 0.008, 0.75}};
}

// `count` equal strikes evenly spaced over `seconds`, taking the pitches in turn.
std::vector<Note> Strikes(std::vector<double> pitches, int count, double seconds, double level) {
  std::vector<Note> strikes;
  const double spacing = seconds / count;
  for (int i = 0; i < count; ++i)
    strikes.push_back({pitches[size_t(i) % pitches.size()], i * spacing, spacing * 0.9, level});
  return strikes;
}

// The requester repeats its alarm every two lengths: each must be short and tell its kind apart
// by ear. Green is a calm rising pair, yellow a two-tone call, red a fast high triple.
void WriteAlarms(const ThemeFolder& folder, ThemeSounds& sounds) {
  constexpr double kAlarmSeconds = 0.6;
  sounds.alarmGreen = folder.SaveSound(QStringLiteral("alarmgreen"),
                                       RenderNotes(Strikes({659.25, 880}, 2, kAlarmSeconds, 0.40), kAlarmSeconds));
  sounds.alarmYellow = folder.SaveSound(QStringLiteral("alarmyellow"),
                                        RenderNotes(Strikes({740, 587.33}, 4, kAlarmSeconds, 0.45), kAlarmSeconds));
  sounds.alarmRed = folder.SaveSound(QStringLiteral("alarmred"),
                                     RenderNotes(Strikes({1174.7}, 6, kAlarmSeconds, 0.50), kAlarmSeconds));
}

void WriteGateSounds(const ThemeFolder& folder, ThemeSounds& sounds) {
  sounds.gateStart = folder.SaveSound(QStringLiteral("gatestart"),
                                      RenderNotes({{987.77, 0, 0.09, 0.40}, {1318.5, 0.07, 0.12, 0.40}}, 0.2));
  const std::vector<Note> risingTriad = {{783.99, 0, 0.2, 0.40}, {987.77, 0.08, 0.2, 0.40}, {1174.7, 0.16, 0.3, 0.40}};
  sounds.gateOk = folder.SaveSound(QStringLiteral("gateok"), RenderNotes(risingTriad, 0.46));
  sounds.gateFail = folder.SaveSound(QStringLiteral("gatefail"),
                                     RenderNotes({{311.13, 0, 0.22, 0.55}, {233.08, 0.18, 0.32, 0.55}}, 0.5));
}

}  // namespace

ThemeSounds WriteSounds(const ThemeFolder& folder) {
  ThemeSounds sounds;
  sounds.hover = folder.SaveSound(QStringLiteral("hover"), RenderNotes({{1318.5, 0, 0.060, 0.40}}, 0.060));
  sounds.click = folder.SaveSound(QStringLiteral("click"),
                                  RenderNotes({{880, 0, 0.070, 0.50}, {1318.5, 0.045, 0.075, 0.45}}, 0.120));
  sounds.startup = folder.SaveSound(QStringLiteral("startup"), RenderNotes(StartupChime(), 1.0));
  sounds.background = folder.SaveSound(QStringLiteral("ambient"), RenderLoop(BackgroundHum(), 4.0));
  WriteAlarms(folder, sounds);
  WriteGateSounds(folder, sounds);
  return sounds;
}

}  // namespace orvax::theme
