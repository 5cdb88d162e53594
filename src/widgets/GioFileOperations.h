#pragma once
// The file operations of the desktop: GIO's transfers in a worker thread while the user sees a
// progress window with Cancel, and is asked on the user-interface thread before a name is replaced.

#include <chrono>

#include "platform/FileOperations.h"
#include "platform/GioServices.h"

class QWidget;

namespace orvax {

class GioFileOperations : public FileOperations {
 public:
  // How long an operation runs unseen before its progress window shows.
  static constexpr std::chrono::milliseconds kProgressDelay{400};

  // `ask` runs on the user-interface thread; none: a message box with Replace, Replace all, Skip
  // and Cancel (closing it any other way cancels), above the progress window when that shows.
  GioFileOperations(GioServices& gio, QWidget* owner, ReplaceQuestion ask = {},
                    std::chrono::milliseconds progressDelay = kProgressDelay);

  // Both block the caller, with events running, until the worker has finished.
  FileResult TransferFile(Transfer transfer, const QString& source, const QString& destinationFolder) override;
  FileResult LinkFile(const QString& source, const QString& destinationFolder) override;
  FileResult Trash(const QStringList& paths) override;

 private:
  // Without a transfer to be had, the answer is a failure concerning `concerned`.
  FileResult RunInWorker(const QString& title, const QString& concerned, const std::function<int(FileTransfer&)>& work);

  GioServices& gio_;
  QWidget* owner_;
  ReplaceQuestion ask_;
  std::chrono::milliseconds progressDelay_;
  QWidget* questionParent_;  // the progress window while it shows, else the owner
};

}  // namespace orvax
