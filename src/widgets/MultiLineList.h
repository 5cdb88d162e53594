#pragma once
// The shell's list of multi-line, coloured items (the highlight list and the organizer lists).

#include <QAbstractScrollArea>
#include <QColor>
#include <QStringList>
#include <vector>

namespace orvax {

// Items are added in order; an item's text may hold line breaks (CR, LF or CR LF) and shows each
// of its lines on its own row, one font height high, from the top of the list. A click on any
// row of an item selects the whole item. Every row has its own text colour, so a caller can set
// a heading apart from the lines below it. A line wider than the list ends in an ellipsis, and the
// pointer resting on it shows the whole line as a tooltip. The list draws no frame: the theme's
// picture behind it is its frame. It answers the keys of every list (ListKeys.h): Enter is a click
// on the selected item; with the focus it wears an outline in the focus colour. A screen reader
// reads its items and follows its selection (MultiLineListAccess.h).
class MultiLineList : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit MultiLineList(QWidget* parent = nullptr);

  // Appends an item and returns its index. Its rows take the list's current fore colour.
  int AddItem(const QString& text);
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  QString ItemText(int index) const;
  int LineCount(int index) const;
  // What the row of `line` of item `index` shows: the line, cut with an ellipsis when it is wider
  // than the list.
  QString ShownLine(int index, int line) const;
  // Line `line` of item `index` whole; "" outside the list.
  QString ItemLine(int index, int line) const;
  // Where item `index` is drawn, in viewport coordinates (outside the viewport when scrolled away).
  QRect ItemRect(int index) const;
  // The whole line at `at` (viewport coordinates) when it is cut; "" otherwise.
  QString ToolTipAt(const QPoint& at) const;

  // Item data is 0 until set. Indices outside the list are ignored and read as 0.
  void SetItemData(int index, int data);
  int ItemData(int index) const;

  // -1: none. Setting an index outside the list selects none; a selected item is scrolled into
  // view. Setting the selection is not a click and signals nothing.
  int SelectedIndex() const { return selected_; }
  void SetSelectedIndex(int index);

  void SetLineColour(int index, int line, const QColor& colour);
  QColor LineColour(int index, int line) const;

  // The colour of rows added from now on.
  void SetForeColour(const QColor& colour) { foreColour_ = colour; }
  void SetBackColour(const QColor& colour);
  // The selected item's rows are drawn in these instead of their own colours.
  void SetHighlightColours(const QColor& back, const QColor& text);
  void SetFocusColour(const QColor& colour) { focusColour_ = colour; }

 signals:
  void itemClicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  struct Item {
    QString text;
    QStringList lines;
    std::vector<QColor> colours;  // one per line
    int data = 0;
    int firstRow = 0;  // the list's row of the item's first line
  };

  bool Holds(int index) const { return index >= 0 && index < Count(); }
  int RowHeight() const;
  int RowCount() const;
  int VisibleRows() const;
  int FirstVisibleRow() const;
  // The item showing `row`, or -1 below the last item.
  int ItemAtRow(int row) const;
  int TextWidth() const;
  void PaintItem(QPainter& painter, int index) const;
  void UpdateScrollRange();
  void ScrollIntoView(int index);

  std::vector<Item> items_;
  int selected_ = -1;
  QColor foreColour_;
  QColor backColour_;
  QColor highlightBack_;
  QColor highlightText_;
  QColor focusColour_ = Qt::white;
};

}  // namespace orvax
