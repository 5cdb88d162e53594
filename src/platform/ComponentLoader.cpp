/*
 * Builds mixer controls from component libraries. CreateMixer tries the library the registry names
 * for the id, then the one in the fallback folder, then a null mixer, so callers always get a
 * control. Each library that yields a control is kept in libraries_, which holds it as long as the
 * loader lives. RegisterComponentLibrary runs a library's own registration entry point.
 */
#include "ComponentLoader.h"

#include <QFileInfo>
#include <QLibrary>

#include "mixer/Percent.h"
#include "platform/PluginLibrary.h"

namespace orvax {

namespace {

// The mixer control when no library can be had: no lines at all.
class NullMixer final : public bexo::Control {
 public:
  void SetContainer(bexo::Container*) override {}
  float Level(bexo::Line) const override { return 0.0f; }
  void SetLevel(bexo::Line, float) override {}
  bool Muted(bexo::Line) const override { return false; }
  void SetMuted(bexo::Line, bool) override {}
  std::string DeviceName(bexo::Line) const override { return "(None)"; }
  void SetDeviceName(bexo::Line, const std::string&) override {}
  // The null mixer still checks the range as a real one would, so checks on levels behave the same
  // with it.
  bool WithinRange(float level) const override { return bexo::IsPercent(level); }
  void InitProperties() override {}
  void ReadProperties(const bexo::PropertyBag&) override {}
  void WriteProperties(bexo::PropertyBag&) const override {}
  void Release() override { delete this; }

 private:
  // The private destructor means the object can only go through Release, which is what
  // MixerControl's deleter calls.
  ~NullMixer() override = default;
};

}  // namespace

LibraryComponentLoader::LibraryComponentLoader(std::function<QString(const QString&)> registeredPath,
                                               QString fallbackFolder)
    : registeredPath_(std::move(registeredPath)), fallbackFolder_(std::move(fallbackFolder)) {}

LibraryComponentLoader::~LibraryComponentLoader() = default;

MixerControl LibraryComponentLoader::CreateMixer(const QString& progId) {
  const QString registered = registeredPath_(progId);
  // An empty registry path goes straight to the fallback folder, and so does a registered library
  // that yields no control.
  bexo::Control* control = registered.isEmpty() ? nullptr : CreateFrom(registered, progId);
  if (!control) control = CreateFrom(MixerLibraryIn(fallbackFolder_), progId);
  return MixerControl(control ? control : new NullMixer);
}

bexo::Control* LibraryComponentLoader::CreateFrom(const QString& libraryFile, const QString& progId) {
  auto library = std::make_unique<QLibrary>(libraryFile);
  // resolve gives null when the file cannot be loaded or lacks the entry point; create is then
  // null.
  const auto create = reinterpret_cast<BexoGetClassObject>(library->resolve("DllGetClassObject"));
  bexo::Control* control = nullptr;
  // The id is passed as UTF-8. Any result other than kBexoOk counts as no control.
  if (!create || create(progId.toUtf8().constData(), &control) != kBexoOk) return nullptr;
  // Kept only after success, so only libraries that serve a control stay with the loader.
  libraries_.push_back(std::move(library));
  return control;
}

QString MixerLibraryIn(const QString& folder) {
  const QStringList places = LibraryPlaces(folder, QStringLiteral("libBexo.so"));
  // Takes the first place unless only the second holds the file; when neither does, the first
  // place is returned.
  return !QFileInfo::exists(places[0]) && QFileInfo::exists(places[1]) ? places[1] : places[0];
}

bool RegisterComponentLibrary(const QString& libraryFile) {
  QLibrary library(libraryFile);
  const auto registerServer = reinterpret_cast<BexoServerCall>(library.resolve("DllRegisterServer"));
  // False when there is no registration entry point or it answers other than kBexoOk.
  return registerServer && registerServer() == kBexoOk;
}

}  // namespace orvax
