#pragma once
// A list of files that items are dragged from and dropped onto: the owner says what a row's drag
// carries and hears of double clicks and drops. From the keyboard, besides the keys of every list
// (ListKeys.h), Enter is a double click on the current row, Backspace asks for the folder above and
// Insert picks the current row.

#include <QList>
#include <QListView>
#include <QUrl>
#include <functional>

class QMimeData;

namespace orvax {

class FileListView : public QListView {
  Q_OBJECT
 public:
  // Every row is this high, whatever the font, so that a row's place is known from its number.
  static constexpr int kRowHeight = 22;

  explicit FileListView(QWidget* parent);

  // The data a drag of `row` carries; null: that row is not dragged.
  void SetDragData(std::function<QMimeData*(int row)> make) { dragData_ = std::move(make); }
  // Dresses the list: background and text colours.
  void SetColours(const QColor& back, const QColor& fore);

 signals:
  void rowActivated(int row);  // a double click
  void parentWanted();
  void rowPicked(int row);
  void dragStarting();
  // The URLs and the text dropped on the list, told once the drop has ended, so that a receiver
  // may open a modal dialog.
  void dropped(const QList<QUrl>& urls, const QString& text);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void startDrag(Qt::DropActions actions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  std::function<QMimeData*(int)> dragData_;
};

}  // namespace orvax
