#pragma once
// The file operations carried out with GIO.

#include <atomic>

#include "platform/GioServices.h"

typedef struct _GCancellable GCancellable;

namespace orvax {

class GioFileTransfer : public FileTransfer {
 public:
  explicit GioFileTransfer(ReplaceQuestion ask);
  ~GioFileTransfer() override;
  GioFileTransfer(const GioFileTransfer&) = delete;
  GioFileTransfer& operator=(const GioFileTransfer&) = delete;

  int TransferFile(Transfer transfer, const QString& source, const QString& destinationFolder) override;
  int LinkFile(const QString& source, const QString& destinationFolder) override;
  int Trash(const QStringList& paths) override;
  void Cancel() override;
  int Finished() const override { return finished_; }
  QString FailedPath() const override { return failedPath_; }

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
