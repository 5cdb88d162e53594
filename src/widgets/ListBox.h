#pragma once
// The forms' plain list box: one line per row, each with its item data, a selected row and a
// click event. Rows are handed over all at once, so a long result list is filled in one go. A row
// wider than the list ends in an ellipsis, and the pointer resting on it shows the whole row as a
// tooltip. It answers the keys of every list (ListKeys.h): Enter is a click on the selected row.

#include <QAbstractListModel>
#include <QListView>
#include <vector>

namespace orvax {

struct ListRow {
  QString text;
  int data = 0;
};

class ListBoxRows;

class ListBox : public QListView {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);

  // Replaces every row, in the given order; nothing is selected afterwards.
  void SetRows(std::vector<ListRow> rows);
  void Clear() { SetRows({}); }
  int Count() const;
  // Rows outside the list read as an empty text with item data -1.
  QString ItemText(int index) const;
  int ItemData(int index) const;

  // -1: none. Setting an index outside the list selects none. Not a click: signals nothing.
  int SelectedIndex() const;
  void SetSelectedIndex(int index);

  // The whole text of the row at `at` (viewport coordinates) when the row is cut; "" otherwise.
  QString ToolTipAt(const QPoint& at) const;

 signals:
  // A click on a row, after the row has been selected.
  void itemClicked(int index);

 protected:
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ListBoxRows* rows_;
};

}  // namespace orvax
