#pragma once
// The add-favorite dialog: saves the page shown as an Internet shortcut in the Favorites folder or
// one of its sub-folders, and makes new sub-folders.

#include <QLabel>
#include <QLineEdit>

#include "dialogs/DialogFrame.h"
#include "platform/FolderListing.h"
#include "widgets/ListBox.h"

namespace orvax {

class FavoriteDialog : public DialogFrame {
  Q_OBJECT
 public:
  // Saves `address` under a name that starts as `title`, below `root`.
  FavoriteDialog(Shell& shell, Dispatcher& commands, QString root, QString address, QString title);

  ListBox* folderList;
  QLabel* caption;
  QLineEdit* input;

  // The folder the dialog shows and saves into.
  const QString& CurrentFolder() const { return current_; }
  // Lists `path`'s sub-folders below ".." (none at the root) and sets the caption. A folder that
  // cannot be read shows the root.
  void ShowFolder(const QString& path);
  // Asks for a name and makes that sub-folder of the current folder; a cancelled question, an
  // unusable name or one taken in any case makes nothing. A folder that cannot be made is told
  // once (as TellWriteFaultOnce tells).
  void NewFavoriteFolder();

 protected:
  void LoadElements() override;
  void OnCommand(const QString& word) override;

 private:
  void OpenFolderLine(int row);
  // Writes the shortcut named by input into the current folder; a name taken in any case is
  // replaced only when the user agrees. An unusable name writes nothing. False when the write
  // failed: told once, and the dialog stays open with the name and folder the user chose.
  bool SaveFavorite();

  QString root_;
  QString current_;
  QString address_;
  QString title_;
  std::vector<ListedItem> lines_;  // folderList's lines: the back entry and the sub-folders
};

}  // namespace orvax
