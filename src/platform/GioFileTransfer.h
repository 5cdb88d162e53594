#pragma once
// The file operations carried out with GIO, synchronously, on the calling thread. Names travel as
// the bytes they are on disk. Cancel may be called from another thread.

#include <atomic>

#include "platform/FileOperations.h"

typedef struct _GCancellable GCancellable;

namespace orvax {

class GioFileTransfer {
 public:
  explicit GioFileTransfer(ReplaceQuestion ask);
  ~GioFileTransfer();
  GioFileTransfer(const GioFileTransfer&) = delete;
  GioFileTransfer& operator=(const GioFileTransfer&) = delete;

  // As FileOperations::TransferFile, LinkFile and Trash.
  int TransferFile(Transfer transfer, const QString& source, const QString& destinationFolder);
  int LinkFile(const QString& source, const QString& destinationFolder);
  int Trash(const QStringList& paths);

  // Stops the operation at its next step; it answers Cancelled.
  void Cancel();
  // Files and folders finished so far, for progress.
  int Finished() const { return finished_; }
  // The path the last failure concerns: the file that could not be copied, the name taken, the
  // source that would go into itself; "" before any failure.
  QString FailedPath() const { return failedPath_; }

 private:
  struct Run;
  GCancellable* cancellable_;
  ReplaceQuestion ask_;
  std::atomic<int> finished_{0};
  QString failedPath_;
};

// `paths` without those that lie inside another of them, in their order.
QStringList OutermostPaths(const QStringList& paths);

}  // namespace orvax
