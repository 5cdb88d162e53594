#include "platform/SoundPlugin.h"

#include <QtEndian>

#include "platform/PluginLibrary.h"
#include "platform/RegularFile.h"

namespace orvax {
namespace {

// The format chunk comes first in every wave file we know of; one further on is not looked for.
constexpr qint64 kWaveHeadBytes = 64 * 1024;

}  // namespace

std::unique_ptr<SoundOutput> PluginSoundLibrary::Open(int frequency) {
  if (!looked_) {
    open_ = reinterpret_cast<OpenSoundOutputFunction*>(
        ResolvePluginFunction(folder_, "orvax-sound", "orvax_open_sound_output"));
  }
  looked_ = true;
  return open_ ? std::unique_ptr<SoundOutput>(open_(frequency)) : nullptr;
}

int WaveFrequency(const QString& path) {
  const FileContents head = ReadRegularFile(path, kWaveHeadBytes, OverLimit::KeepStart);
  const QByteArrayView bytes = head.bytes;
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.sliced(8, 4) != "WAVE") return 0;
  // Chunks follow one another, each padded to an even length, until "fmt ".
  for (qint64 at = 12; at + 8 <= bytes.size();) {
    const quint32 size = qFromLittleEndian<quint32>(bytes.data() + at + 4);
    if (bytes.sliced(at, 4) == "fmt ") {
      return size < 8 || at + 16 > bytes.size() ? 0
                                                : static_cast<int>(qFromLittleEndian<quint32>(bytes.data() + at + 12));
    }
    at += 8 + qint64(size) + (size & 1);
  }
  return 0;
}

}  // namespace orvax
