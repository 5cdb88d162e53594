#include "widgets/ListBox.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "widgets/ListKeys.h"
#include "widgets/WholeTextTip.h"

namespace orvax {

class ListBoxRows : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Count(); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !Holds(index.row())) return {};
    return rows_[static_cast<size_t>(index.row())].text;
  }

  void Set(std::vector<ListRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }
  int Count() const { return static_cast<int>(rows_.size()); }
  bool Holds(int row) const { return row >= 0 && row < Count(); }
  const ListRow* At(int row) const { return Holds(row) ? &rows_[static_cast<size_t>(row)] : nullptr; }

 private:
  std::vector<ListRow> rows_;
};

namespace {

// A row's rectangle runs as wide as the longest row; the part of it inside the list is what shows.
QRect ShownPart(const QRect& row, const QWidget& viewport) {
  QRect shown = row;
  shown.setRight(std::min(row.right(), viewport.rect().right()));
  return shown;
}

// Draws each row inside the list, so the style ends a row that does not fit in an ellipsis.
class CutRowPainter : public QStyledItemDelegate {
 public:
  explicit CutRowPainter(ListBox& list) : QStyledItemDelegate(&list), list_(list) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem shown(option);
    shown.rect = ShownPart(option.rect, *list_.viewport());
    QStyledItemDelegate::paint(painter, shown, index);
  }

 private:
  ListBox& list_;
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QListView(parent), rows_(new ListBoxRows(this)) {
  setModel(rows_);
  setItemDelegate(new CutRowPainter(*this));
  setUniformItemSizes(true);  // long lists lay out without measuring every row
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Long rows are cut at the list's right edge, with a sign that they are.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideRight);
  setFrameShape(QFrame::NoFrame);
  setMouseTracking(true);
  connect(this, &QListView::clicked, this, [this](const QModelIndex& index) { emit itemClicked(index.row()); });
}

QString ListBox::ToolTipAt(const QPoint& at) const {
  const QModelIndex row = indexAt(at);
  if (!row.isValid()) return {};
  const QString text = ItemText(row.row());
  // The room the style leaves for a row's text inside its rectangle.
  const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  const bool cut = fontMetrics().horizontalAdvance(text) > ShownPart(visualRect(row), *viewport()).width() - margin;
  return cut ? text : QString();
}

// A cut row is told whole where the pointer rests on it; the item view's own tooltips would need
// one for every row, cut or not.
bool ListBox::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QListView::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  ShowWholeTextTip(*help, ToolTipAt(help->pos()), viewport());
  return true;
}

// The view moves the selection and finds rows by their first letters itself.
void ListBox::keyPressEvent(QKeyEvent* event) {
  if (!UsesEntry(*event)) {
    QListView::keyPressEvent(event);
  } else if (const int row = SelectedIndex(); row >= 0) {
    emit itemClicked(row);
  }
}

void ListBox::SetRows(std::vector<ListRow> rows) { rows_->Set(std::move(rows)); }

int ListBox::Count() const { return rows_->Count(); }

QString ListBox::ItemText(int index) const {
  const ListRow* row = rows_->At(index);
  return row != nullptr ? row->text : QString();
}

int ListBox::ItemData(int index) const {
  const ListRow* row = rows_->At(index);
  return row != nullptr ? row->data : -1;
}

int ListBox::SelectedIndex() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.front().row();
}

void ListBox::SetSelectedIndex(int index) {
  if (!rows_->Holds(index)) {
    selectionModel()->clearSelection();
    return;
  }
  const QModelIndex row = rows_->index(index);
  selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
  scrollTo(row);
}

}  // namespace orvax
