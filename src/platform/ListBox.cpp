#include "platform/ListBox.h"

#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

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

ListBox::ListBox(QWidget* parent) : QListView(parent), rows_(new ListBoxRows(this)) {
  setModel(rows_);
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

// A cut row is told whole where the pointer rests on it; the item view's own tooltips would need
// one for every row, cut or not.
bool ListBox::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QListView::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex row = indexAt(help->pos());
  const QString text = ItemText(row.row());
  // The room the style leaves for a row's text inside its rectangle.
  const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  if (row.isValid() && fontMetrics().horizontalAdvance(text) > visualRect(row).width() - margin) {
    QToolTip::showText(help->globalPos(), text, viewport());
  } else {
    QToolTip::hideText();
  }
  return true;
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
