#pragma once
// The rows of the explorer's two lists. Icons are looked up when the view asks for them, which
// it does for the rows it shows only.

#include <QAbstractListModel>
#include <vector>

#include "platform/FileIcons.h"

namespace orvax {

class FileModel : public QAbstractListModel {
 public:
  struct Row {
    enum Icon { Parent, Folder, File, Launcher } icon;
    QString text;     // as shown
    QString name;     // what the file icon is chosen by; a launcher's own icon
    QString tooltip;  // "" for none
  };

  explicit FileModel(FileIcons& icons, QObject* parent = nullptr) : QAbstractListModel(parent), icons_(icons) {}

  void SetRows(std::vector<Row> rows);
  const std::vector<Row>& Rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  FileIcons& icons_;
  std::vector<Row> rows_;
};

}  // namespace orvax
