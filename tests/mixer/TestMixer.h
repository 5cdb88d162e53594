#pragma once
// A mixer of the test ALSA control plugin with the lines a test gives, for the time of one test:
// this process and every child it starts (amixer) open it as the "default" control device.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orvax::testing {

struct MixerLineState {
  std::string name;
  long min = 0;
  long max = 0;
  long left = 0;
  long right = 0;
  long switchLeft = 1;  // -1: the line has no switch
  long switchRight = 1;
};

class TestMixer {
 public:
  explicit TestMixer(const std::vector<MixerLineState>& lines) {
    std::ofstream(Local("asound.conf")) << "ctl_type.orvaxtest { lib \"" ORVAX_TEST_MIXER_PLUGIN "\" }\n"
                                        << "ctl.!default { type orvaxtest }\n";
    Write(lines);
    setenv("ALSA_CONFIG_PATH", Local("asound.conf").c_str(), 1);
    setenv("ORVAX_TEST_MIXER_STATE", Local("state").c_str(), 1);
  }
  ~TestMixer() {
    unsetenv("ALSA_CONFIG_PATH");
    unsetenv("ORVAX_TEST_MIXER_STATE");
  }

  std::string StateBytes() const {
    std::ifstream in(Local("state"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  MixerLineState Line(const std::string& name) const {
    std::istringstream text(StateBytes());
    MixerLineState line;
    while (text >> line.min >> line.max >> line.left >> line.right >> line.switchLeft >> line.switchRight) {
      std::getline(text >> std::ws, line.name);
      if (line.name == name) return line;
    }
    ADD_FAILURE() << "no line " << name;
    return {};
  }

  // Runs amixer on the test mixer in another process; its standard output.
  static std::string Amixer(const QStringList& arguments) {
    QProcess amixer;
    amixer.start(QStringLiteral("amixer"), arguments);
    EXPECT_TRUE(amixer.waitForFinished(10000));
    EXPECT_EQ(amixer.exitCode(), 0) << amixer.readAllStandardError().toStdString();
    return amixer.readAllStandardOutput().toStdString();
  }

 private:
  void Write(const std::vector<MixerLineState>& lines) const {
    std::ostringstream text;
    for (const MixerLineState& l : lines)
      text << l.min << ' ' << l.max << ' ' << l.left << ' ' << l.right << ' ' << l.switchLeft << ' ' << l.switchRight
           << ' ' << l.name << '\n';
    std::ofstream(Local("state")) << text.str();
  }

  std::string Local(const char* name) const { return dir_.filePath(QString::fromLatin1(name)).toStdString(); }

  // ALSA splits its configuration path at blanks, so the folder's name has none.
  QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/orvax-mixer-XXXXXX")};
};

// A card with every line the control knows, by its first element names.
inline std::vector<MixerLineState> EveryLine() {
  return {
      {"Master", 0, 65535, 32768, 32768}, {"PCM", 0, 31, 31, 31},
      {"Synth", 0, 100, 25, 25},          {"CD", 5, 5, 5, 5},
      {"Line", 0, 31, 0, 0, 0, 0},        {"Mic", -20, 20, 0, 0},
      {"PC Speaker", 0, 3, 3, 3},         {"Bass", 0, 14, 7, 7, -1, -1},
      {"Treble", 0, 14, 14, 14, -1, -1},
  };
}

}  // namespace orvax::testing
