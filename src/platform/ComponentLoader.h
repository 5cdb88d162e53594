#pragma once
// Makes the in-process components the shell places on its main window (the mixer control)
// from the libraries that serve them, found by programmatic id.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "mixer/BexoControl.h"

class QLibrary;

namespace orvax {

struct ReleaseControl {
  void operator()(bexo::Control* control) const {
    if (control) control->Release();
  }
};
using MixerControl = std::unique_ptr<bexo::Control, ReleaseControl>;

class ComponentLoader {
 public:
  virtual ~ComponentLoader() = default;
  // A new mixer control of the class with that id. Never null: when no library serves the id, a
  // null mixer (every line "(None)", 0 %, not muted, writes dropped). The loader outlives it.
  virtual MixerControl CreateMixer(const QString& progId) = 0;
};

// Loads the library that the component registry names for the id, else the one in the fallback
// folder (beside the executable). Libraries stay loaded for the loader's lifetime.
class LibraryComponentLoader : public ComponentLoader {
 public:
  // registeredPath answers the registry's library path for an id, "" when it has none.
  LibraryComponentLoader(std::function<QString(const QString& progId)> registeredPath, QString fallbackFolder);
  ~LibraryComponentLoader() override;

  MixerControl CreateMixer(const QString& progId) override;

 private:
  bexo::Control* CreateFrom(const QString& libraryFile, const QString& progId);

  std::function<QString(const QString&)> registeredPath_;
  QString fallbackFolder_;
  std::vector<std::unique_ptr<QLibrary>> libraries_;
};

// The mixer library of a program in `folder`: beside it, else in the installed library folder
// beside it (../lib/orvax-terminal); the path beside it when neither place has the library.
QString MixerLibraryIn(const QString& folder);
// Runs the library's own registration: true when it entered itself in the component registry.
bool RegisterComponentLibrary(const QString& libraryFile);

}  // namespace orvax
