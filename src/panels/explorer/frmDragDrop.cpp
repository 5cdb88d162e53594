/*
 * A dialog frame for a drag between a source and a destination, with two labels and five button
 * slots. The constructor creates both labels hidden and word-wrapped, and watches them for the
 * mouse. LoadElements styles, fills and shows each label only when the dialog's section has an
 * element for that label's key, and then loads the button slots. Command words go to the
 * dispatcher, except ACTIONCLOSE, which rejects the dialog.
 */
#include "panels/explorer/frmDragDrop.h"

#include "commands/mod_Actions.h"
#include "panels/explorer/ExplorerKeys.h"
#include "platform/FolderListing.h"
#include "skin/mod_Theme.h"

namespace orvax {

namespace {

constexpr int kButtonSlots = 5;

}  // namespace

frmDragDrop::frmDragDrop(Shell& shell, Dispatcher& commands, QString source, QString destination)
    : DialogFrame(shell, commands, QLatin1String(explorer_keys::kDragSection), kButtonSlots),
      lblSource(new QLabel(this)),
      lblDest(new QLabel(this)),
      source_(std::move(source)),
      destination_(std::move(destination)) {
  for (QLabel* label : {lblSource, lblDest}) {
    label->hide();
    label->setWordWrap(true);
    WatchMouse(label);
  }
}

void frmDragDrop::LoadElements() {
  const struct {
    QLabel* label;
    const char* key;
    const QString& text;
  } labels[] = {{lblSource, explorer_keys::kDragSource, source_},
                {lblDest, explorer_keys::kDragDestination, destination_}};
  for (const auto& [label, key, text] : labels) {
    const std::optional<ElementRecord> record = Element(QLatin1String(key));
    // A label with no element record stays hidden and keeps no text.
    if (!record) continue;
    StyleControl(*label, *record);
    label->setText(ShownName(text));
    label->show();
  }
  LoadButtonSlots(kButtonSlots);
}

void frmDragDrop::OnCommand(const QString& word) {
  if (word == QLatin1String("ACTIONCLOSE")) {
    reject();
    return;
  }
  RunCommand(commands_, word);
}

}  // namespace orvax
