/*
 * Forwards each service to the GIO library's services object, found once at first use. Without the
 * library, MakeTransfer gives null and the opening calls answer NoOpener.
 */
#include "platform/GioServices.h"

#include "platform/DocumentOpener.h"
#include "platform/PluginLibrary.h"

namespace orvax {

GioServices* PluginGioServices::Library() {
  // Only the first call searches for the library.
  if (!looked_) {
    const auto services =
        reinterpret_cast<GioServicesFunction*>(ResolvePluginFunction(folder_, "orvax-gio", "orvax_gio_services"));
    library_ = services ? services() : nullptr;
  }
  // Set even when nothing was found, so a missing library is not looked for again and library_
  // stays null.
  looked_ = true;
  return library_;
}

std::unique_ptr<FileTransfer> PluginGioServices::MakeTransfer(ReplaceQuestion ask) {
  GioServices* library = Library();
  return library ? library->MakeTransfer(std::move(ask)) : nullptr;
}

int PluginGioServices::LaunchEntry(const QString& path) {
  GioServices* library = Library();
  return library ? library->LaunchEntry(path) : OpenCode::NoOpener;
}

int PluginGioServices::OpenWithDefaultProgram(const QString& path) {
  GioServices* library = Library();
  return library ? library->OpenWithDefaultProgram(path) : OpenCode::NoOpener;
}

}  // namespace orvax
