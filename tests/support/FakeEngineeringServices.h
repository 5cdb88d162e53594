#pragma once
// Stand-ins for what the engineering panel asks of the platform: the system's facts as the test
// sets them, a mixer held in memory, and a starter that notes each program instead of starting it.

#include <QStringList>
#include <map>
#include <string>

#include "mixer/BexoControl.h"
#include "platform/ProgramStarter.h"
#include "platform/SystemInfo.h"

namespace orvax::testing {

// The facts the test sets; a mount point without volume facts reads as one that cannot be queried.
class FakeSystemInfo : public SystemInfo {
 public:
  SystemFacts System() const override { return system; }
  VolumeFacts Volume(const QString& mountPoint) const override {
    const auto found = volumes.find(mountPoint);
    return found == volumes.end() ? VolumeFacts{} : found->second;
  }
  SystemFacts system;
  std::map<QString, VolumeFacts> volumes;
};

// Notes "program arg1 arg2" for each start and answers `starts`.
class RecordingStarter : public ProgramStarter {
 public:
  bool StartDetached(const QString& program, const QStringList& arguments) override {
    started << (QStringList{program} + arguments).join(QLatin1Char(' '));
    return starts;
  }
  bool starts = true;
  QStringList started;
};

// A mixer whose lines the test sets: levels and mutes per line, names per line ("(None)" for the
// lines not named). Counts the writes so a test sees what reached the mixer.
class FakeMixer : public bexo::Control {
 public:
  void SetContainer(bexo::Container*) override {}
  float Level(bexo::Line line) const override { return levels[int(line)]; }
  void SetLevel(bexo::Line line, float percent) override {
    levels[int(line)] = percent;
    ++levelWrites;
  }
  bool Muted(bexo::Line line) const override { return muted[int(line)]; }
  void SetMuted(bexo::Line line, bool value) override { muted[int(line)] = value; }
  std::string DeviceName(bexo::Line line) const override {
    const auto found = names.find(line);
    return found == names.end() ? "(None)" : found->second;
  }
  void SetDeviceName(bexo::Line, const std::string&) override {}
  bool WithinRange(float level) const override { return level >= 0 && level <= 100; }
  void InitProperties() override {}
  void ReadProperties(const bexo::PropertyBag&) override {}
  void WriteProperties(bexo::PropertyBag&) const override {}
  void Release() override { delete this; }

  float levels[bexo::kLineCount] = {};
  bool muted[bexo::kLineCount] = {};
  std::map<bexo::Line, std::string> names;
  int levelWrites = 0;
};

}  // namespace orvax::testing
