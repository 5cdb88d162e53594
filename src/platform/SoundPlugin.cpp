#include "platform/SoundPlugin.h"

#include <QFile>
#include <QtEndian>

#include "platform/PluginLibrary.h"

namespace orvax {

std::unique_ptr<SoundOutput> PluginSoundLibrary::Open(int frequency) {
  if (!looked_) {
    open_ = reinterpret_cast<OpenSoundOutputFunction*>(
        ResolvePluginFunction(folder_, "orvax-sound", "orvax_open_sound_output"));
  }
  looked_ = true;
  return open_ ? std::unique_ptr<SoundOutput>(open_(frequency)) : nullptr;
}

int WaveFrequency(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray head = file.read(12);
  if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return 0;
  // Chunks follow one another, each padded to an even length, until "fmt ".
  for (;;) {
    const QByteArray chunk = file.read(8);
    if (chunk.size() < 8) return 0;
    const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
    if (chunk.startsWith("fmt ")) {
      const QByteArray format = file.read(8);
      return size < 8 || format.size() < 8 ? 0 : static_cast<int>(qFromLittleEndian<quint32>(format.constData() + 4));
    }
    if (!file.seek(file.pos() + size + (size & 1))) return 0;
  }
}

}  // namespace orvax
