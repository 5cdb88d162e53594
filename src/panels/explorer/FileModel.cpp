/*
 * Serves a flat list of rows to a Qt view. SetRows swaps the whole list inside a model reset. data
 * answers text, an optional tooltip, and an icon fetched from the icon source on each request.
 * Every item accepts drags and drops.
 */
#include "panels/explorer/FileModel.h"

namespace orvax {

void FileModel::SetRows(std::vector<Row> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int FileModel::rowCount(const QModelIndex& parent) const {
  // A valid parent would mean a child level, which this flat list never has.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant FileModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = rows_[static_cast<size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return row.text;
    case Qt::ToolTipRole:
      // An empty tooltip gives a null value, so the view shows no tooltip.
      return row.tooltip.isEmpty() ? QVariant() : QVariant(row.tooltip);
    case Qt::DecorationRole:
      switch (row.icon) {
        case Row::Parent:
          return icons_.Parent();
        case Row::Folder:
          return icons_.Folder();
        case Row::File:
          return icons_.File(row.name);
        case Row::Launcher:
          return icons_.Launcher(row.name);
      }
  }
  return {};
}

Qt::ItemFlags FileModel::flags(const QModelIndex& index) const {
  return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

}  // namespace orvax
