/*
 * Runs the add-favorite dialog. It lists the sub-folders of the current folder under root_, takes
 * a name, and writes the shortcut file for address_ when FAVORITEOK comes. Clicking a folder line
 * moves current_ through ShowFolder, and lines_ keeps the listed items in row order so a row maps
 * back to its entry. A new folder goes round through the dispatcher: OnCommand runs FAVORITENEW,
 * the browser panel hands it back to NewFavoriteFolder, and the listing is then redrawn.
 */
#include "panels/browser/FavoriteDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <initializer_list>

#include "commands/Dispatcher.h"
#include "ini/AtomicFile.h"
#include "panels/browser/BrowserData.h"
#include "panels/browser/BrowserKeys.h"
#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "skin/Theme.h"
#include "widgets/StockDialogs.h"

namespace orvax {
namespace {

const QString kShortcutExtension = QStringLiteral(".url");

}  // namespace

FavoriteDialog::FavoriteDialog(Shell& shell, Dispatcher& commands, QString root, QString address, QString title)
    : DialogFrame(shell, commands, QLatin1String(browser_keys::kFavoriteSection), browser_keys::kFavoriteButtonCount),
      folderList(new ListBox(this)),
      caption(new QLabel(this)),
      input(new QLineEdit(this)),
      root_(CleanFolderPath(root)),
      address_(std::move(address)),
      title_(std::move(title)) {
  // Each control stays hidden until LoadElements finds a theme element for it.
  for (QWidget* control : std::initializer_list<QWidget*>{folderList, caption, input}) {
    control->hide();
    WatchMouse(control);
  }
  setAccessibleName(QStringLiteral("Add favorite"));
  folderList->setAccessibleName(QStringLiteral("Folders"));
  input->setAccessibleName(QStringLiteral("Favorite name"));
  input->setFrame(false);
  connect(folderList, &ListBox::itemClicked, this, &FavoriteDialog::OpenFolderLine);
}

void FavoriteDialog::LoadElements() {
  const std::pair<QWidget*, const char*> controls[] = {{folderList, browser_keys::kFavoriteFolders},
                                                       {caption, browser_keys::kFavoriteCaption},
                                                       {input, browser_keys::kFavoriteName}};
  for (const auto& [control, key] : controls) {
    if (std::optional<ElementRecord> record = Element(QLatin1String(key))) {
      StyleControl(*control, *record);
      control->show();
    }
  }
  LoadButtonSlots(browser_keys::kFavoriteButtonCount);
  // The dialog opens at the root, with the page title as the suggested name.
  ShowFolder(root_);
  input->setText(title_);
}

void FavoriteDialog::ShowFolder(const QString& path) {
  ExplorerListing listing = ListExplorerFolder({path, root_}, root_);
  current_ = listing.folder;
  lines_.clear();
  std::vector<ListRow> rows;
  for (ListedItem& item : listing.items) {
    // Files are left out, so only ".." and folders can be chosen.
    if (item.kind == ListedItem::File) continue;
    rows.push_back({item.kind == ListedItem::Back ? QStringLiteral("..") : ShownName(item.entry.name).toUpper()});
    lines_.push_back(std::move(item));
  }
  folderList->SetRows(std::move(rows));
  caption->setText(FavoriteCaption(root_, current_));
}

void FavoriteDialog::OpenFolderLine(int row) {
  if (row < 0 || row >= static_cast<int>(lines_.size())) return;
  const ListedItem& line = lines_[static_cast<size_t>(row)];
  ShowFolder(line.kind == ListedItem::Back ? ParentFolder(current_) : ChildPath(current_, line.entry.name));
  input->setFocus();
  // end(false) puts the cursor after the name without selecting it.
  input->end(false);
}

void FavoriteDialog::NewFavoriteFolder() {
  const std::optional<QString> name = shell_.services.dialogs.Input(
      QStringLiteral("Create New Directory in: ") + caption->text(), shell_.AppTitle, QStringLiteral("new"));
  // A name already taken in any case, by a file or a folder, makes nothing and shows no message.
  if (!name || !UsableEntryName(*name, {}) || FindEntry(current_, *name)) return;
  if (!QDir(current_).mkdir(*name)) {
    TellWriteFaultOnce(shell_, ChildPath(current_, *name), QStringLiteral("Directory NOT Created"));
  }
}

bool FavoriteDialog::SaveFavorite() {
  const QString name = input->text() + kShortcutExtension;
  // Returning true lets the dialog close, so an unusable name closes it without writing.
  if (!UsableEntryName(input->text(), kShortcutExtension)) return true;
  const std::optional<FolderEntry> existing = FindEntry(current_, name);
  // A folder holding the name also closes the dialog without writing.
  if (existing && existing->folder) return true;
  // A match in other case is overwritten under its existing spelling, so no second file differing
  // only in case is made.
  const QString path = ChildPath(current_, existing ? existing->name : name);
  // An empty existing file is replaced without asking, and a declined overwrite still closes the
  // dialog.
  if (existing && QFileInfo(path).size() > 0 &&
      !shell_.services.dialogs.AskYesNo(QStringLiteral("Favorite already exists, overwrite?"), shell_.AppTitle))
    return true;
  // The path is written in the file-name encoding that UsableEntryName measured it in.
  if (ReplaceFileAtomically(QFile::encodeName(path).toStdString(), ShortcutText(address_)) != ReplaceResult::Replaced) {
    TellWriteFaultOnce(shell_, path, QStringLiteral("Favorite NOT Saved"));
    return false;
  }
  shell_.WriteFaultsTold.Worked(path);
  return true;
}

void FavoriteDialog::OnCommand(const QString& word) {
  if (word == u"FAVORITEOK") {
    // Only a successful or skipped save closes the dialog; a failed write keeps it open.
    if (SaveFavorite()) accept();
  } else if (word == QLatin1String(browser_keys::kNewFavoriteFolder)) {
    // The word reaches the browser panel, which calls this dialog's NewFavoriteFolder; the listing
    // is then refreshed to show the new folder.
    RunCommand(commands_, word);
    ShowFolder(current_);
  } else if (word == kCloseWord) {
    reject();
  }
}

}  // namespace orvax
