/*
 * A single-selection, read-only list with fixed-height rows. It turns double clicks and keys into
 * signals, builds each drag from the owner's callback and accepts drops that carry URLs or text.
 * The callback set by SetDragData decides whether a row can be dragged at all. The dropped signal
 * is emitted from the event loop after the drop handler has returned.
 */
#include "widgets/FileListView.h"

#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QTimer>

#include "widgets/ListKeys.h"

namespace orvax {

namespace {

// Refuses null mime data, and data with neither URLs nor text.
bool Droppable(const QMimeData* data) { return data && (data->hasUrls() || data->hasText()); }

class FixedRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Keeps the style's width but forces every row to kRowHeight; with uniform item sizes the view
  // measures only one row.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), FileListView::kRowHeight};
  }
};

}  // namespace

FileListView::FileListView(QWidget* parent) : QListView(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(false);
  setDragDropMode(QAbstractItemView::DragDrop);
  setUniformItemSizes(true);
  setFrameShape(QFrame::NoFrame);
  setIconSize(QSize(16, 16));
  setItemDelegate(new FixedRowDelegate(this));
}

void FileListView::SetColours(const QColor& back, const QColor& fore) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, back);
  palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::Text, fore);
  // Selection swaps the two colours: a selected row shows the back colour on the fore colour.
  palette.setColor(QPalette::Highlight, fore);
  palette.setColor(QPalette::HighlightedText, back);
  setPalette(palette);
}

void FileListView::mouseDoubleClickEvent(QMouseEvent* event) {
  QListView::mouseDoubleClickEvent(event);
  // After the base handler, a double click on a row emits rowActivated; one on empty space emits
  // nothing.
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid()) emit rowActivated(index.row());
}

void FileListView::keyPressEvent(QKeyEvent* event) {
  // With no current row, Enter and Insert do nothing.
  const int row = currentIndex().isValid() ? currentIndex().row() : -1;
  if (UsesEntry(*event)) {
    if (row >= 0) emit rowActivated(row);
  } else if (event->key() == Qt::Key_Backspace) {
    emit parentWanted();
  } else if (event->key() == Qt::Key_Insert) {
    if (row >= 0) emit rowPicked(row);
  } else {
    QListView::keyPressEvent(event);
  }
}

void FileListView::startDrag(Qt::DropActions) {
  const QModelIndex index = currentIndex();
  // With no drag callback, or a null result from it, no drag starts and dragStarting is not
  // emitted.
  if (!index.isValid() || !dragData_) return;
  QMimeData* data = dragData_(index.row());
  if (!data) return;
  emit dragStarting();
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  // The drag shows the row's icon at the view's icon size, or at 32 by 32 when that size is
  // invalid.
  drag->setPixmap(
      index.data(Qt::DecorationRole).value<QIcon>().pixmap(iconSize().isValid() ? iconSize() : QSize(32, 32)));
  // exec returns only when the drag has ended; copy is the default action.
  drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
}

void FileListView::dragEnterEvent(QDragEnterEvent* event) {
  if (Droppable(event->mimeData())) event->acceptProposedAction();
}

void FileListView::dragMoveEvent(QDragMoveEvent* event) {
  if (Droppable(event->mimeData())) event->acceptProposedAction();
}

void FileListView::dropEvent(QDropEvent* event) {
  if (!Droppable(event->mimeData())) return;
  event->acceptProposedAction();
  const QList<QUrl> urls = event->mimeData()->urls();
  const QString text = event->mimeData()->text();
  // The URLs and text are copied into the lambda and emitted once control is back in the event
  // loop. With the view as context, nothing is emitted if the view is destroyed first.
  QTimer::singleShot(0, this, [this, urls, text] { emit dropped(urls, text); });
}

}  // namespace orvax
