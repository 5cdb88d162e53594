#pragma once
// The file operations of the desktop: GIO in a worker thread while the user sees a progress
// window with Cancel, and is asked on the user-interface thread before a name is replaced.

#include "platform/FileOperations.h"

class QWidget;

namespace orvax {

class GioFileOperations : public FileOperations {
 public:
  // `ask` runs on the user-interface thread; none: a message box with Replace, Replace all, Skip
  // and Cancel (closing it any other way cancels).
  explicit GioFileOperations(QWidget* owner, ReplaceQuestion ask = {});

  // Both block the caller, with events running, until the worker has finished.
  int TransferFile(Transfer transfer, const QString& source, const QString& destinationFolder) override;
  int LinkFile(const QString& source, const QString& destinationFolder) override;
  int Trash(const QStringList& paths) override;

 private:
  int RunInWorker(const QString& title, const std::function<int(class GioFileTransfer&)>& work);

  QWidget* owner_;
  ReplaceQuestion ask_;
};

}  // namespace orvax
