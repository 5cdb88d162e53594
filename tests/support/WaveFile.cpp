/*
 * Builds a 16-bit mono PCM RIFF WAVE file in memory and writes it with QFile. ToneSamples renders
 * the sine wave as little-endian sample bytes. WriteToneWave then puts the RIFF, format and data
 * headers in front of them, and two of those header fields take their sizes from the sample count.
 */
#include "support/WaveFile.h"

#include <QFile>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace orvax::testing {
namespace {

constexpr int kSampleRate = 22050;
constexpr int kBytesPerSample = 2;

void AppendLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

std::string ToneSamples(int ms, int hz) {
  // The sample count rounds down: 100 ms at 22050 Hz gives 2205 samples, and 1 ms gives 22. The
  // 64-bit product keeps a large ms from overflowing int before the division.
  const int count = int(int64_t(ms) * kSampleRate / 1000);
  std::string samples;
  samples.reserve(size_t(count) * kBytesPerSample);
  for (int i = 0; i < count; ++i) {
    const double phase = 2.0 * std::numbers::pi * hz * i / kSampleRate;
    AppendLittleEndian(samples, uint16_t(int16_t(std::lround(16383.0 * std::sin(phase)))), kBytesPerSample);
  }
  return samples;
}

}  // namespace

bool WriteToneWave(const QString& path, int ms, int hz) {
  const std::string samples = ToneSamples(ms, hz);
  std::string file = "RIFF";
  // The RIFF size counts everything after its own field: the 36 bytes from "WAVE" to the data
  // size, plus the samples. A 2205-sample tone gives 36 + 4410 = 4446.
  AppendLittleEndian(file, uint32_t(36 + samples.size()), 4);
  file += "WAVEfmt ";
  AppendLittleEndian(file, 16, 4);  // size of the format block
  AppendLittleEndian(file, 1, 2);   // PCM
  AppendLittleEndian(file, 1, 2);   // mono
  AppendLittleEndian(file, kSampleRate, 4);
  AppendLittleEndian(file, kSampleRate * kBytesPerSample, 4);  // bytes per second
  AppendLittleEndian(file, kBytesPerSample, 2);                // bytes per frame
  AppendLittleEndian(file, 8 * kBytesPerSample, 2);            // bits per sample
  file += "data";
  AppendLittleEndian(file, uint32_t(samples.size()), 4);
  file += samples;

  QFile out(path);
  return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         out.write(file.data(), qint64(file.size())) == qint64(file.size());
}

}  // namespace orvax::testing
