// The INI store over a real file: a write leaves the file as the document model says, a store that
// read the file before the write and a fresh one read the same after it, and both read what was
// written.
//
// Input: the file, then NUL-separated triples of section, key and value, written in one commit.

#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "FuzzInput.h"
#include "ini/IniStore.h"

using orvax::IniDocument;
using orvax::IniEdit;
using orvax::IniStore;
using orvax::fuzz::FuzzInput;
using orvax::fuzz::Require;

namespace {

std::string Contents(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fuzz.ini"));
  const FuzzInput input(data, size);
  // A new file each time: nothing of the last input may look like this one.
  std::remove(path.toStdString().c_str());
  std::ofstream(path.toStdString(), std::ios::binary) << input.file;

  std::vector<IniEdit> edits;
  for (size_t i = 0; i + 2 < input.texts.size(); i += 3)
    edits.push_back({input.texts[i], input.texts[i + 1], input.texts[i + 2]});
  const bool storable = std::all_of(edits.begin(), edits.end(), [](const IniEdit& edit) {
    return IniDocument::IsStorable(edit.section, edit.key, edit.value);
  });
  IniDocument expected = IniDocument::Parse(input.file);
  if (storable) {
    for (const IniEdit& edit : edits) expected.Set(edit.section, edit.key, edit.value);
  }

  IniStore cached;
  QString ignored;
  for (const IniEdit& edit : edits) cached.Read(path, edit.section, edit.key, ignored);
  const IniStore::Status written = cached.Write(path, edits);
  Require(written == (storable ? IniStore::Status::Ok : IniStore::Status::Invalid),
          "a write stores storable edits and refuses the others");
  Require(Contents(path) == (storable ? expected.Serialize() : std::string(input.file)),
          "the file holds what the document model says, or is untouched by a refused write");

  IniStore fresh;
  for (const IniEdit& edit : edits) {
    QString fromCache, fromFile;
    const IniStore::Status cachedStatus = cached.Read(path, edit.section, edit.key, fromCache);
    const IniStore::Status freshStatus = fresh.Read(path, edit.section, edit.key, fromFile);
    Require(cachedStatus == freshStatus && fromCache == fromFile, "the cached and the fresh store read the same");
    Require(fromFile == expected.Value(edit.section, edit.key).value_or(QString()),
            "a read after the write gives the document model's value");
  }
  return 0;
}
