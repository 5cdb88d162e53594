// The library's entry points for a container that loads it by its programmatic id.

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "Bexo.h"
#include "BexoControl.h"
#include "Registry.h"

namespace {

// The file this library was loaded from, found by an address that only this library has.
std::string LibraryPath() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&LibraryPath), &info) || !info.dli_fname) return "";
  std::error_code error;
  const std::filesystem::path path = std::filesystem::canonical(info.dli_fname, error);
  return error ? "" : path.string();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int DllGetClassObject(const char* progId, bexo::Control** control) {
  if (!control) return kBexoFailed;
  *control = nullptr;
  if (!progId || std::strcmp(progId, bexo::kProgId) != 0) return kBexoNoClass;
  *control = new bexo::Bexo;
  return kBexoOk;
}

extern "C" __attribute__((visibility("default"))) int DllCanUnloadNow() {
  return bexo::Bexo::Alive() == 0 ? kBexoOk : kBexoFalse;
}

extern "C" __attribute__((visibility("default"))) int DllRegisterServer() {
  const std::string path = LibraryPath();
  if (path.empty()) return kBexoFailed;
  return bexo::RegisterComponent(bexo::ComponentRegistryFile(), bexo::kProgId, path) ? kBexoOk : kBexoFailed;
}

extern "C" __attribute__((visibility("default"))) int DllUnregisterServer() {
  return bexo::UnregisterComponent(bexo::ComponentRegistryFile(), bexo::kProgId) ? kBexoOk : kBexoFailed;
}
