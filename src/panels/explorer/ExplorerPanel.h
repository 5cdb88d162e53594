#pragma once
// The explorer panel: drive buttons, quick folders, the file list of one folder at a time, files
// opened by a double click or Enter, and the cargo bay, which collects paths dropped on it (or
// picked with Insert) until they are copied or moved by a drop on the file list (or Enter in the
// bay), forgotten, or sent to the trash together.

#include <QStringList>
#include <optional>

#include "commands/Panel.h"
#include "panels/explorer/ExplorerData.h"
#include "panels/explorer/ExplorerKeys.h"
#include "panels/explorer/FileModel.h"
#include "platform/FileIcons.h"
#include "platform/FileOperations.h"
#include "shell/ButtonTable.h"
#include "widgets/FileListView.h"

namespace orvax {

class Shell;
class ProgramArea;
class Dispatcher;
class DragDropDialog;

class ShellFolders;

class ExplorerPanel : public Panel {
 public:
  static constexpr Owner kOwner = Owner::Explorer;
  static std::vector<Command> Words();

  ExplorerPanel(Shell& shell, ProgramArea& area, Dispatcher& commands);

  QString Name() const override { return QStringLiteral("EXPLORER"); }
  Owner Id() const override { return kOwner; }
  // Lists a folder, or when it cannot be read the current directory, then home, then "/". The
  // back entry is offered below the root. user.ini's lastdir follows the root.
  void ListDirectory(const QString& path);
  // The root becomes the quick folder, a folder of the desktop or a drive's root, and is listed. A
  // drive that cannot be read is told and changes nothing; the quick folder when it is the root
  // already does nothing.
  void SelectQuickFolder();
  void SelectShellFolder(QString (ShellFolders::*folder)() const);
  void SelectDrive(char letter);
  // A double click on a row of the file list.
  void OpenExplorerItem(int row);
  // Backspace in the file list: the folder above, where the list offers the way back.
  void OpenParentFolder();
  // Insert in the file list: the row's file or folder goes to the cargo bay.
  void PickExplorerItem(int row);
  // Enter in the cargo bay: the entry is dropped on the folder listed, as if dragged there.
  void DropCargo(int row);
  // Opens a file; a failure is told by its code and the list is read again.
  void RunDocument(const QString& path);

  // Adds a path unless the bay holds exactly that path already.
  void AddToCargoBay(const QString& path);
  // Asks what to do with a path dropped on the file list, unless it lies in the folder shown.
  void DropOnFileList(const QString& path);
  // The drag dialog's words: each carries out the pending drop, takes its path out of the bay and
  // closes the dialog.
  void CopyDroppedFile();
  void MoveDroppedFile();
  void LinkDroppedFile();
  void ClearCargoBay();
  // After a yes, sends the bay's files to the trash; either answer empties the bay.
  void EmptyCargoBay();

  std::vector<ButtonFamily*> HoverFamilies() const override { return {driveButtons_}; }
  QWidget* KeyboardStart() const override { return fileList_; }

  const ExplorerListing& Listing() const { return listing_; }
  // The file list and the cargo bay; null before the first show.
  FileListView* FileList() const { return fileList_; }
  FileListView* CargoBay() const { return cargoBay_; }
  // The root (a drive, a quick folder, or user.ini's lastdir at show), a clean path.
  const QString& Root() const { return root_; }
  // The drive keys on show.
  const ButtonTable& DriveKeys() const { return driveKeys_; }
  const QStringList& Cargo() const { return cargoPaths; }

 private:
  // Lays the panel out with the drive buttons of the drives the theme has a picture for. Ends the
  // program when the theme lacks the background or the first drive button's place.
  bool LayOut() override;
  void Clear() override;
  void MakeLists();
  // Lists user.ini's last root and the cargo bay.
  void AfterSlideIn() override;
  void SelectRoot(const QString& root);
  void PlaceDriveButtons();
  void ListLastDirectory();
  void RefreshCargoBay();
  void OnFileListDrop(const QList<QUrl>& urls, const QString& text);
  // A failed copy, move, link or trash: what went wrong with which file, and after a cancel that
  // the operation failed.
  void TellFailure(FileTask task, const FileResult& result);
  void FinishDrop(FileTask task, const FileResult& result);
  // The path of a file or folder row; none for the way back and for a name that cannot be used
  // (which is told).
  std::optional<QString> ItemPath(int row);
  QMimeData* FileDragData(int row);
  void Tell(const QString& text);

  FileIcons icons_;
  FileModel files_;
  FileModel cargo_;
  ExplorerListing listing_;  // its folder is the one listed, a clean path
  QString root_;
  ButtonTable driveKeys_{explorer_keys::kDriveCount};
  ButtonFamily* driveButtons_;
  FileListView* fileList_ = nullptr;  // the files of the folder listed, over files_
  FileListView* cargoBay_ = nullptr;  // the cargo bay, over cargo_
  QStringList cargoPaths;             // the cargo bay's paths, in the order added
  QString dropSource_;
  DragDropDialog* dragDialog_ = nullptr;
  QString runSound_;
};

}  // namespace orvax
