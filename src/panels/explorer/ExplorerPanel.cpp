/*
 * The explorer panel's behaviour. Words declares its commands, including one EXPLORERDRIVEnn word
 * per drive letter. LayOut reads the theme, creates the two list views on the first show and
 * places the drive buttons, and AfterSlideIn lists the stored root and the cargo bay. listing_
 * holds the folder shown and its items, the file list's rows index straight into listing_.items,
 * and cargoPaths backs the cargo bay row for row. A drop on the file list runs a modal
 * DragDropDialog; while it is open, dragDialog_ and dropSource_ let the copy, move and link words
 * act on that drop and close the dialog.
 */
#include "panels/explorer/ExplorerPanel.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>

#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "dialogs/RequesterDialog.h"
#include "panels/explorer/DragDropDialog.h"
#include "panels/explorer/ExplorerKeys.h"
#include "platform/DesktopLauncher.h"
#include "platform/DocumentOpener.h"
#include "platform/DriveService.h"
#include "platform/FileOperations.h"
#include "platform/PathResolver.h"
#include "platform/ShellFolders.h"
#include "platform/Sound.h"
#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "skin/Sounds.h"
#include "skin/Theme.h"
#include "widgets/StockDialogs.h"

namespace orvax {
namespace {

const QString kExplorer = QLatin1String(explorer_keys::kSection);

// TwoDigits(3) gives "03", the form of the drive03, sounddrive03 and secdrive03 keys.
QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar('0')); }

// A dragged path goes as text and as a file URL, so that other programs take it too.
QMimeData* PathDragData(const QString& path) {
  auto* data = new QMimeData;
  data->setText(path);
  data->setUrls({QUrl::fromLocalFile(path)});
  return data;
}

// A file's row: a launcher the desktop would run by its own name and icon, as a shortcut is shown
// by its name, with its file name in the tooltip unless `tooltip` says more; any other file by its
// name. A launcher that would not run keeps its file name: its name could pose as anything.
FileModel::Row FileRow(const QString& path, const QString& name, const QString& tooltip) {
  // Only a file that IsTrustedLauncher accepts and whose look can be read becomes a Launcher row.
  // If reading the look fails, it falls back to a plain file row.
  if (IsTrustedLauncher(path)) {
    if (const std::optional<LauncherLook> look = ReadLauncherLook(path))
      return {FileModel::Row::Launcher, ShownName(look->name), look->icon,
              tooltip.isEmpty() ? ShownName(name) : tooltip};
  }
  return {FileModel::Row::File, ShownName(name), name, tooltip};
}

}  // namespace

std::vector<Command> ExplorerPanel::Words() {
  std::vector<WordOf<ExplorerPanel>> words = {
      {"EXPLORERSHOW", &ExplorerPanel::Show, WordRole::ShowsPanel},
      {"EXPLORERHIDE", &ExplorerPanel::Hide, WordRole::HidesPanel},
      {"EXPLORERQUICK", &ExplorerPanel::SelectQuickFolder},
      {"EXPLORERPROGRAMS", [](ExplorerPanel& p) { p.SelectShellFolder(&ShellFolders::StartMenu); }},
      {"EXPLORERDESKTOP", [](ExplorerPanel& p) { p.SelectShellFolder(&ShellFolders::Desktop); }},
      {"EXPLORERFAVORITES", [](ExplorerPanel& p) { p.SelectShellFolder(&ShellFolders::Favorites); }},
      {"EXPLORERHISTORY", [](ExplorerPanel& p) { p.SelectShellFolder(&ShellFolders::Recent); }},
      {"EXPLORERCLEAR", &ExplorerPanel::ClearCargoBay},
      {"EXPLOREREMPTY", &ExplorerPanel::EmptyCargoBay},
      {"EXPLORERDRAGCOPY", &ExplorerPanel::CopyDroppedFile},
      {"EXPLORERDRAGMOVE", &ExplorerPanel::MoveDroppedFile},
      {"EXPLORERDRAGSHORTCUT", &ExplorerPanel::LinkDroppedFile},
  };
  // n runs from 1 to 26 over the letters A to Z: n=3 gives 'C' and the word EXPLORERDRIVE03. Each
  // lambda captures its own letter by value.
  for (int n = 1; n <= explorer_keys::kDriveCount; ++n) {
    const char letter = char('A' + n - 1);
    words.push_back({"EXPLORERDRIVE" + TwoDigits(n).toLatin1(), [letter](ExplorerPanel& p) { p.SelectDrive(letter); }});
  }
  return Declare(std::move(words));
}

// Member order matters here: icons_ is declared before files_ and cargo_, and driveKeys_ before
// driveButtons_, so each is built before it is passed on.
ExplorerPanel::ExplorerPanel(Shell& shell, ProgramArea& area, Dispatcher& commands)
    : Panel(shell, area, commands),
      files_(icons_),
      cargo_(icons_),
      driveButtons_(new ButtonFamily(shell, driveKeys_, area.panelBackground, explorer_keys::kDriveCount)) {
  // The drive family is connected to the dispatcher and given to the area once here, not on each
  // layout.
  commands.Connect(*driveButtons_);
  area.FollowPanelButtons(*driveButtons_);
}

// Text controls load the font database: the lists are made at the first show, not at start-up.
void ExplorerPanel::MakeLists() {
  fileList_ = new FileListView(area_.panelBackground);
  cargoBay_ = new FileListView(area_.panelBackground);
  fileList_->setModel(&files_);
  fileList_->setAccessibleName(QStringLiteral("Files"));
  cargoBay_->setAccessibleName(QStringLiteral("Cargo bay"));
  cargoBay_->setModel(&cargo_);
  fileList_->SetDragData([this](int row) { return FileDragData(row); });
  // The bay's row is checked against cargoPaths because the bay model is rebuilt from it row for
  // row; a row out of range gives no drag data.
  cargoBay_->SetDragData(
      [this](int row) { return row >= 0 && row < cargoPaths.size() ? PathDragData(cargoPaths[row]) : nullptr; });
  for (FileListView* list : {fileList_, cargoBay_}) {
    list->hide();
    QObject::connect(list, &FileListView::dragStarting, &area_, [this] { area_.ParkFocus(); });
  }
  // Activation opens a row in the file list; in the bay it drops that entry on the folder shown.
  QObject::connect(fileList_, &FileListView::rowActivated, &area_, [this](int row) { OpenExplorerItem(row); });
  QObject::connect(fileList_, &FileListView::parentWanted, &area_, [this] { OpenParentFolder(); });
  QObject::connect(fileList_, &FileListView::rowPicked, &area_, [this](int row) { PickExplorerItem(row); });
  QObject::connect(cargoBay_, &FileListView::rowActivated, &area_, [this](int row) { DropCargo(row); });
  QObject::connect(fileList_, &FileListView::dropped, &area_,
                   [this](const QList<QUrl>& urls, const QString& text) { OnFileListDrop(urls, text); });
  QObject::connect(cargoBay_, &FileListView::dropped, &area_, [this](const QList<QUrl>& urls, const QString& text) {
    // A drop on the bay is ignored while the panel is hidden. Paths already in the bay are skipped
    // by AddToCargoBay.
    if (!Shown()) return;
    for (const QString& path : DroppedPaths(urls, text)) AddToCargoBay(path);
  });
}

// Messages go through the shell's dialog service with an empty second text and no icon.
void ExplorerPanel::Tell(const QString& text) { shell_.services.dialogs.Message(text, QString(), MessageIcon::None); }

bool ExplorerPanel::LayOut() {
  using namespace explorer_keys;
  if (!LoadBackground(ThemeValue(shell_, kExplorer, QLatin1String(kBackground)),
                      QStringLiteral("Background not available in INI-file")))
    return false;
  // DriveX and DriveY must both exist. The first one missing ends via EndWithoutBackground with
  // its message, and LayOut returns false; PlaceDriveButtons reads their values again.
  const std::pair<const char*, const char*> placeKeys[] = {{kDriveX, "DriveX not available in INI-file"},
                                                           {kDriveY, "DriveY not available in INI-file"}};
  for (const auto& [key, message] : placeKeys) {
    if (!ThemeValue(shell_, kExplorer, QLatin1String(key))) {
      EndWithoutBackground(shell_, QLatin1String(message));
      return false;
    }
  }
  // runSound_ keeps its previous value when the theme names no sound.
  if (const auto sound = ThemeValue(shell_, kExplorer, QLatin1String(kRunSound))) runSound_ = *sound;
  area_.panelButtons->Load(kExplorer, QLatin1String(kButton), kButtonCount);
  // A null fileList_ marks the first show, so the lists are made once and reused on later layouts.
  if (fileList_ == nullptr) MakeLists();
  PlaceDriveButtons();
  // Only the area's first label is used here: it shows the folder path that ListDirectory writes
  // into it.
  if (const auto label = ThemeElement(shell_, kExplorer, QLatin1String(kPathLabel))) {
    StyleControl(*area_.labels[0], *label);
    area_.labels[0]->show();
  }
  const std::pair<FileListView*, const char*> lists[] = {{fileList_, kFileList}, {cargoBay_, kCargoList}};
  // A list without a theme element stays hidden. Its colours come from the record's BackColour and
  // Colour fields.
  for (const auto& [list, key] : lists) {
    const auto record = ThemeElement(shell_, kExplorer, QLatin1String(key));
    if (!record) continue;
    list->setGeometry(record->Rect());
    list->SetColours(ParseColour((*record)[FileListField::BackColour]), ParseColour((*record)[FileListField::Colour]));
    list->show();
  }
  return true;
}

void ExplorerPanel::Clear() {
  driveButtons_->HideAll();
  fileList_->hide();
  cargoBay_->hide();
}

void ExplorerPanel::AfterSlideIn() {
  ListLastDirectory();
  RefreshCargoBay();
}

void ExplorerPanel::PlaceDriveButtons() {
  using namespace explorer_keys;
  // Missing or non-numeric values give 0 through toInt.
  const QPoint first(ThemeValue(shell_, kExplorer, QLatin1String(kDriveX)).value_or("0").toInt(),
                     ThemeValue(shell_, kExplorer, QLatin1String(kDriveY)).value_or("0").toInt());
  const DriveDirection direction =
      ParseDriveDirection(ThemeValue(shell_, kExplorer, QLatin1String(kDriveDirection)).value_or(QString()));
  std::vector<std::pair<ElementRecord, QString>> entries;
  std::vector<QSize> sizes;
  const std::vector<Drive> drives =
      shell_.services.drives ? shell_.services.drives->Drives() : std::vector<Drive>{{'C', QStringLiteral("/"), {}}};
  for (const Drive& drive : drives) {
    // A letter becomes its key number: 'C' - 'A' + 1 = 3, giving "03" and the key drive03.
    const QString number = TwoDigits(drive.letter - 'A' + 1);
    std::optional<ElementRecord> record = ThemeElement(shell_, kExplorer, QLatin1String(kDrive) + number);
    // A drive without a theme element gets no button and takes no place in the chain, so the next
    // button moves up into its slot.
    if (!record) continue;
    if (const auto sounds = UserValue(shell_, kExplorer, QLatin1String(kSoundDrive) + number))
      ApplySoundOverride(*record, *sounds);
    // Only a stored value of exactly "1" marks the drive secured; any other value, or none, gives
    // "0".
    const QString secured = UserValue(shell_, kExplorer, QLatin1String(kSecDrive) + number).value_or("0");
    sizes.push_back(record->Rect().size());
    entries.push_back({*record, secured == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0")});
  }
  // The qualified name calls the free function from ExplorerData, not this member of the same
  // name.
  const std::vector<QRect> places = orvax::PlaceDriveButtons(first, direction, sizes);
  // places has one rectangle per kept entry, since sizes grew with entries. Only Left and Top are
  // replaced; width and height stay the theme's.
  for (size_t i = 0; i < entries.size(); ++i) {
    entries[i].first.Left = places[i].left();
    entries[i].first.Top = places[i].top();
  }
  driveButtons_->LoadEntries(kExplorer, entries);
}

void ExplorerPanel::ListLastDirectory() {
  const std::optional<QString> stored =
      ReadIni(shell_, kExplorer, QLatin1String(explorer_keys::kLastDir), shell_.UserFile());
  // Without a stored lastdir, the process's current directory is used; the root is cleaned before
  // listing.
  root_ = CleanFolderPath(stored.value_or(QDir::currentPath()));
  ListDirectory(root_);
}

void ExplorerPanel::ListDirectory(const QString& path) {
  const QString previous = listing_.folder;
  // The requested path is passed first, then the current and home directories, so listing_.folder
  // can differ from path.
  listing_ = ListExplorerFolder({path, QDir::currentPath(), QDir::homePath()}, root_);
  const QString lastDir = QLatin1String(explorer_keys::kLastDir);
  const std::optional<QString> stored = ReadIni(shell_, kExplorer, lastDir, shell_.UserFile());
  // root_ is stored, not the folder listed, so entering subfolders leaves lastdir at the root. It
  // is written only when it changed and holds no line break.
  if (StorableRoot(root_) && stored != root_) WriteIni(shell_, kExplorer, lastDir, root_, shell_.UserFile());
  area_.labels[0]->setText(ShownName(listing_.folder).toUpper());

  std::vector<FileModel::Row> rows;
  rows.reserve(listing_.items.size());
  for (const ListedItem& item : listing_.items) {
    switch (item.kind) {
      case ListedItem::Back:
        rows.push_back({FileModel::Row::Parent, QStringLiteral(".."), {}, {}});
        break;
      case ListedItem::Folder:
        rows.push_back({FileModel::Row::Folder, ShownName(item.entry.name), item.entry.name, {}});
        break;
      case ListedItem::File:
        // File rows get the full path so that FileRow can recognise launchers.
        rows.push_back(FileRow(ChildPath(listing_.folder, item.entry.name), item.entry.name, {}));
        break;
    }
  }
  files_.SetRows(std::move(rows));
  // The view keeps its offset over a new model: a folder entered far down would hide its first
  // entries and the way back. The same folder listed again stays where the user left it.
  if (listing_.folder != previous && fileList_ != nullptr) {
    fileList_->scrollToTop();
    fileList_->setCurrentIndex(files_.index(0, 0));  // where the keys walk the new folder from
  }
  area_.ParkFocus();
}

void ExplorerPanel::SelectQuickFolder() {
  // The quick folder is "fastrun" under the program directory. When it is already the root,
  // nothing is listed again.
  const QString root = CleanFolderPath(ResolvePath(shell_.ProgramDir + QStringLiteral("fastrun")));
  if (root != root_) SelectRoot(root);
}

void ExplorerPanel::SelectShellFolder(QString (ShellFolders::*folder)() const) {
  // The member-function pointer lets the four shell-folder words share this code; without a folder
  // service nothing happens.
  if (ShellFolders* folders = shell_.services.folders) SelectRoot((folders->*folder)());
}

void ExplorerPanel::SelectDrive(char letter) {
  const std::vector<Drive> drives = shell_.services.drives ? shell_.services.drives->Drives() : std::vector<Drive>{};
  const auto drive =
      std::find_if(drives.begin(), drives.end(), [letter](const Drive& d) { return d.letter == letter; });
  // ListFolder probes the root first. An unknown letter, no drive service, or an unreadable drive
  // shows the notice and leaves the root and listing unchanged.
  if (drive == drives.end() || !ListFolder(drive->root)) {
    Ask(shell_, commands_, Notice{.text = QStringLiteral("No disk in drive"), .severity = Severity::Note});
    return;
  }
  SelectRoot(drive->root);
}

void ExplorerPanel::SelectRoot(const QString& root) {
  root_ = CleanFolderPath(root);
  ListDirectory(root_);
}

void ExplorerPanel::OpenExplorerItem(int row) {
  // Rows are indices into listing_.items, which the model's rows follow in the same order.
  if (!Shown() || row < 0 || row >= static_cast<int>(listing_.items.size())) return;
  // Copied rather than referenced, because the ListDirectory calls below replace listing_.
  const ListedItem item = listing_.items[static_cast<size_t>(row)];
  fileList_->clearSelection();
  if (item.kind == ListedItem::Back) {
    ListDirectory(ParentFolder(listing_.folder));
    return;
  }
  // An undecodable name is refused with a message before any path is built from it.
  if (const QString refusal = UnusableNameMessage(item.entry); !refusal.isEmpty()) {
    Tell(refusal);
    return;
  }
  const QString path = ChildPath(listing_.folder, item.entry.name);
  if (item.kind == ListedItem::Folder)
    ListDirectory(path);
  else
    RunDocument(path);
}

void ExplorerPanel::OpenParentFolder() {
  // Only when the first row is the back entry, that is below the root. At the root, Backspace does
  // nothing.
  if (!listing_.items.empty() && listing_.items.front().kind == ListedItem::Back) OpenExplorerItem(0);
}

void ExplorerPanel::PickExplorerItem(int row) {
  // ItemPath reports an undecodable name itself. The back row and rows out of range add nothing.
  if (const std::optional<QString> path = ItemPath(row)) AddToCargoBay(*path);
}

void ExplorerPanel::DropCargo(int row) {
  if (Shown() && row >= 0 && row < cargoPaths.size()) DropOnFileList(cargoPaths[row]);
}

void ExplorerPanel::RunDocument(const QString& path) {
  // The sound plays before the open, whether it succeeds or not.
  PlayWave(shell_, runSound_, SoundService::kAsync);
  DocumentOpener* opener = shell_.services.opener;
  // Without an opener service, the code is NoOpener and is reported like any other failure.
  const int code = opener ? opener->Open(path) : OpenCode::NoOpener;
  if (code == OpenCode::Done) {
    if (shell_.services.folders) shell_.services.folders->RememberDocument(path);
    return;
  }
  Ask(shell_, commands_,
      Notice{.text = FileFailureMessage(FileTask::Open, {code, path}), .severity = Severity::Warning});
  // After a failure, the folder is read again, since the file may have changed or gone.
  ListDirectory(listing_.folder);
}

std::optional<QString> ExplorerPanel::ItemPath(int row) {
  // Unlike OpenExplorerItem, this does not check Shown, since it serves both drags and Insert.
  if (row < 0 || row >= static_cast<int>(listing_.items.size())) return std::nullopt;
  const ListedItem& item = listing_.items[static_cast<size_t>(row)];
  if (item.kind == ListedItem::Back) return std::nullopt;
  if (const QString refusal = UnusableNameMessage(item.entry); !refusal.isEmpty()) {
    Tell(refusal);
    return std::nullopt;
  }
  return ChildPath(listing_.folder, item.entry.name);
}

QMimeData* ExplorerPanel::FileDragData(int row) {
  const std::optional<QString> path = ItemPath(row);
  return path ? PathDragData(*path) : nullptr;
}

void ExplorerPanel::AddToCargoBay(const QString& path) {
  // Paths are compared as exact strings, so "/a/b" and "/a/b/" would both be added.
  if (cargoPaths.contains(path)) return;
  cargoPaths << path;
  RefreshCargoBay();
}

void ExplorerPanel::RefreshCargoBay() {
  std::vector<FileModel::Row> rows;
  for (const QString& path : cargoPaths) {
    const QFileInfo info(path);
    // A path with no file name part shows the whole path instead.
    const QString name = info.fileName().isEmpty() ? path : info.fileName();
    // Bay rows carry the full path as their tooltip, so a launcher in the bay shows its path
    // rather than its file name.
    rows.push_back(info.isDir() ? FileModel::Row{FileModel::Row::Folder, ShownName(name), name, path}
                                : FileRow(path, name, path));
  }
  cargo_.SetRows(std::move(rows));
  area_.ParkFocus();
}

void ExplorerPanel::ClearCargoBay() {
  cargoPaths.clear();
  RefreshCargoBay();
}

void ExplorerPanel::OnFileListDrop(const QList<QUrl>& urls, const QString& text) {
  // Each dropped path gets its own dialog, one after another.
  for (const QString& path : DroppedPaths(urls, text)) DropOnFileList(path);
}

void ExplorerPanel::DropOnFileList(const QString& path) {
  // A path already in the folder shown is skipped: its destination would be the path itself.
  if (ParentFolder(path) == listing_.folder) return;
  dropSource_ = path;
  DragDropDialog dialog(shell_, commands_, path, ChildPath(listing_.folder, QFileInfo(path).fileName()));
  // dragDialog_ points at this stack object only while ShowModal runs. The drag words check it, so
  // they do nothing outside the dialog.
  dragDialog_ = &dialog;
  dialog.ShowModal();
  dragDialog_ = nullptr;
  // Whatever was chosen, the bay and the list are rebuilt afterwards, since a copy, move or link
  // may have changed both.
  RefreshCargoBay();
  ListDirectory(listing_.folder);
}

void ExplorerPanel::TellFailure(FileTask task, const FileResult& result) {
  if (result.code == FileCode::Done) return;
  Tell(FileFailureMessage(task, result));
  // A cancel gets a second message after the failure text.
  if (result.code == FileCode::Cancelled) Tell(QStringLiteral("Operation Failed"));
}

void ExplorerPanel::FinishDrop(FileTask task, const FileResult& result) {
  TellFailure(task, result);
  // The source leaves the bay whether the operation succeeded or failed. For a path dropped from
  // outside the bay this removes nothing.
  cargoPaths.removeOne(dropSource_);
  // Accepting ends ShowModal, so control returns to DropOnFileList.
  if (dragDialog_) dragDialog_->accept();
}

void ExplorerPanel::CopyDroppedFile() {
  // Outside the dialog, or without a file service, nothing happens and the dialog stays open.
  if (!dragDialog_ || !shell_.services.files) return;
  // The target is listing_.folder, the folder shown when the drop was made.
  FinishDrop(FileTask::Copy, shell_.services.files->TransferFile(Transfer::Copy, dropSource_, listing_.folder));
}

void ExplorerPanel::MoveDroppedFile() {
  if (!dragDialog_ || !shell_.services.files) return;
  FinishDrop(FileTask::Move, shell_.services.files->TransferFile(Transfer::Move, dropSource_, listing_.folder));
}

void ExplorerPanel::LinkDroppedFile() {
  if (!dragDialog_ || !shell_.services.files) return;
  FinishDrop(FileTask::Link, shell_.services.files->LinkFile(dropSource_, listing_.folder));
}

void ExplorerPanel::EmptyCargoBay() {
  // An empty bay asks nothing.
  if (cargoPaths.isEmpty()) return;
  const Answer answer = Ask(shell_, commands_,
                            Notice{.text = QStringLiteral("Are you sure to Delete the files in the CargoBay?"),
                                   .severity = Severity::Warning,
                                   .buttons = Buttons::YesNo});
  // A no, or a missing file service, trashes nothing, yet the bay is still cleared below.
  if (answer == Answer::Confirmed && shell_.services.files) {
    TellFailure(FileTask::Trash, shell_.services.files->Trash(cargoPaths));
  }
  cargoPaths.clear();
  RefreshCargoBay();
  // The list is read again because trashed files may have been in the folder shown.
  ListDirectory(listing_.folder);
}

}  // namespace orvax
