/*
 * Builds the drop dialog on a DialogFrame read from the drag section with five button slots. The
 * constructor makes both path labels hidden. LoadElements shows a label only when the theme has an
 * element for it, styled and filled with its path. The close word rejects the dialog, and every
 * other button word goes to the dispatcher.
 */
#include "panels/explorer/DragDropDialog.h"

#include "commands/Dispatcher.h"
#include "panels/explorer/ExplorerKeys.h"
#include "platform/FolderListing.h"
#include "skin/Theme.h"

namespace orvax {

namespace {

constexpr int kButtonSlots = 5;

}  // namespace

DragDropDialog::DragDropDialog(Shell& shell, Dispatcher& commands, QString source, QString destination)
    : DialogFrame(shell, commands, QLatin1String(explorer_keys::kDragSection), kButtonSlots),
      sourceLabel(new QLabel(this)),
      destinationLabel(new QLabel(this)),
      source_(std::move(source)),
      destination_(std::move(destination)) {
  setAccessibleName(QStringLiteral("Copy, move or link"));
  // Both labels start hidden, so a theme without their elements leaves them off. Word wrap lets a
  // long path run over several lines.
  for (QLabel* label : {sourceLabel, destinationLabel}) {
    label->hide();
    label->setWordWrap(true);
    WatchMouse(label);
  }
}

void DragDropDialog::LoadElements() {
  const struct {
    QLabel* label;
    const char* key;
    const QString& text;
  } labels[] = {{sourceLabel, explorer_keys::kDragSource, source_},
                {destinationLabel, explorer_keys::kDragDestination, destination_}};
  for (const auto& [label, key, text] : labels) {
    const std::optional<ElementRecord> record = Element(QLatin1String(key));
    // A label with no theme record stays hidden and keeps no text.
    if (!record) continue;
    StyleControl(*label, *record);
    label->setText(ShownName(text));
    label->show();
  }
  LoadButtonSlots(kButtonSlots);
}

void DragDropDialog::OnCommand(const QString& word) {
  if (word == kCloseWord) {
    reject();
    return;
  }
  RunCommand(commands_, word);
}

}  // namespace orvax
