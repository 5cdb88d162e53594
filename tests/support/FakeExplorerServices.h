#pragma once
// Recording stand-ins for the explorer's platform services: nothing reaches the desktop or the
// trash, and every request is noted in order.

#include <QStringList>
#include <vector>

#include "platform/DocumentOpener.h"
#include "platform/DriveService.h"
#include "platform/FileOperations.h"
#include "platform/ShellFolders.h"

namespace orvax::testing {

class FakeDriveService : public DriveService {
 public:
  std::vector<Drive> Drives() const override { return drives; }
  std::vector<Drive> drives{{'C', QStringLiteral("/"), QString()}};
};

// Each folder is what the test sets; remembered documents are noted.
class FakeShellFolders : public ShellFolders {
 public:
  QString StartMenu() const override { return startMenu; }
  QString Desktop() const override { return desktop; }
  QString Favorites() const override { return favorites; }
  QString Recent() const override { return recent; }
  bool RememberDocument(const QString& path) override {
    remembered << path;
    return true;
  }
  QString startMenu, desktop, favorites, recent;
  QStringList remembered;
};

// Notes each path it is asked to open and answers `code`.
class FakeDocumentOpener : public DocumentOpener {
 public:
  int Open(const QString& path) override {
    opened << path;
    return code;
  }
  int code = OpenCode::Done;
  QStringList opened;
};

// Notes each operation as "copy SOURCE -> FOLDER", "move ...", "link ..." or "trash PATH" and
// answers `code`, a failure on the source (the first path to trash); no file is touched.
class FakeFileOperations : public FileOperations {
 public:
  FileResult TransferFile(Transfer transfer, const QString& source, const QString& destinationFolder) override {
    calls << QStringLiteral("%1 %2 -> %3").arg(transfer == Transfer::Copy ? "copy" : "move", source, destinationFolder);
    return Answer(source);
  }
  FileResult LinkFile(const QString& source, const QString& destinationFolder) override {
    calls << QStringLiteral("link %1 -> %2").arg(source, destinationFolder);
    return Answer(source);
  }
  FileResult Trash(const QStringList& paths) override {
    for (const QString& p : paths) calls << QStringLiteral("trash ") + p;
    return Answer(paths.value(0));
  }
  int code = FileCode::Done;
  QStringList calls;

 private:
  FileResult Answer(const QString& path) const { return {code, code == FileCode::Done ? QString() : path}; }
};

}  // namespace orvax::testing
