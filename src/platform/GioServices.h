#pragma once
// What the shell asks of GIO: copying, moving, linking and trashing files, launching desktop
// entries and opening documents with the program the desktop associates with them. GIO and what
// it brings (GObject, the mount and SELinux libraries) live in a library of ours, loaded at the
// first use: the desktop's first frame needs none of it.

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/FileOperations.h"

namespace orvax {

// One file operation, synchronous on the calling thread, with FileCode answers. Names travel as the
// bytes they are on disk. Cancel may be called from another thread.
class FileTransfer {
 public:
  virtual ~FileTransfer() = default;
  // As FileOperations::TransferFile, LinkFile and Trash.
  virtual int TransferFile(Transfer transfer, const QString& source, const QString& destinationFolder) = 0;
  virtual int LinkFile(const QString& source, const QString& destinationFolder) = 0;
  virtual int Trash(const QStringList& paths) = 0;
  // Stops the operation at its next step; it answers Cancelled.
  virtual void Cancel() = 0;
  // Files and folders finished so far, for progress.
  virtual int Finished() const = 0;
  // The path the last failure concerns: the file that could not be copied, the name taken, the
  // source that would go into itself; "" before any failure.
  virtual QString FailedPath() const = 0;
};

class GioServices {
 public:
  virtual ~GioServices() = default;
  // A transfer that asks `ask` before a name is replaced; null when GIO is not to be had.
  virtual std::unique_ptr<FileTransfer> MakeTransfer(ReplaceQuestion ask) = 0;
  // Launches the desktop entry at `path`; an OpenCode (NoOpener when it did not start).
  virtual int LaunchEntry(const QString& path) = 0;
  // Starts the program the desktop's associations choose for the file's type with the file; an
  // OpenCode (NoOpener when there is none or it did not start).
  virtual int OpenWithDefaultProgram(const QString& path) = 0;
};

// The one function the GIO library exports, with C linkage, as "orvax_gio_services": its services,
// which live as long as the process.
using GioServicesFunction = GioServices*();

// Loads the GIO library "orvax-gio" from `folder` (see ResolvePluginFunction) at the first use.
// Without it, transfers cannot be made and nothing opens.
class PluginGioServices : public GioServices {
 public:
  explicit PluginGioServices(QString folder) : folder_(std::move(folder)) {}
  std::unique_ptr<FileTransfer> MakeTransfer(ReplaceQuestion ask) override;
  int LaunchEntry(const QString& path) override;
  int OpenWithDefaultProgram(const QString& path) override;

 private:
  GioServices* Library();

  QString folder_;
  bool looked_ = false;
  GioServices* library_ = nullptr;
};

}  // namespace orvax
