/*
 * Draws a scrolling list whose items each take one row per text line, with per-line colours, item
 * data and one selected item. Each item keeps its split lines and firstRow, its first row counted
 * over the whole list. The vertical scroll bar's value is the first row shown, so painting,
 * clicks, tooltips and scrolling convert between pixels, rows and items through RowHeight,
 * FirstVisibleRow and the binary search in ItemAtRow. Keys go through ListKeys, and changes of
 * selection are reported with TellSelection.
 */
#include "widgets/MultiLineList.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>

#include "widgets/ListKeys.h"
#include "widgets/MultiLineListAccess.h"
#include "widgets/WholeTextTip.h"

namespace orvax {
namespace {

// Keeps the text off the list's left edge.
constexpr int kTextMargin = 2;

QStringList SplitLines(const QString& text) {
  // "\r\n" comes first in the alternation so a CRLF ends one line, not two; empty text still
  // splits into one empty line, so every item takes at least one row.
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
  return text.split(lineBreak);
}

}  // namespace

MultiLineList::MultiLineList(QWidget* parent)
    : QAbstractScrollArea(parent),
      foreColour_(palette().color(QPalette::Text)),
      backColour_(palette().color(QPalette::Base)),
      highlightBack_(palette().color(QPalette::Highlight)),
      highlightText_(palette().color(QPalette::HighlightedText)) {
  MakeMultiLineListsAccessible();
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // One step of the bar is one row; wide lines are elided instead of scrolled sideways.
  verticalScrollBar()->setSingleStep(1);
}

int MultiLineList::AddItem(const QString& text) {
  // firstRow is the current RowCount, which keeps firstRow ascending as ItemAtRow needs; every
  // line starts in the foreground colour read from the palette at construction.
  Item item{text, SplitLines(text), {}, 0, RowCount()};
  item.colours.assign(item.lines.size(), foreColour_);
  items_.push_back(std::move(item));
  UpdateScrollRange();
  viewport()->update();
  return Count() - 1;
}

void MultiLineList::Clear() {
  items_.clear();
  selected_ = -1;
  UpdateScrollRange();
  viewport()->update();
}

QString MultiLineList::ItemText(int index) const { return Holds(index) ? items_[index].text : QString(); }

int MultiLineList::LineCount(int index) const {
  return Holds(index) ? static_cast<int>(items_[index].lines.size()) : 0;
}

QString MultiLineList::ItemLine(int index, int line) const {
  return line >= 0 && line < LineCount(index) ? items_[index].lines[line] : QString();
}

QRect MultiLineList::ItemRect(int index) const {
  if (!Holds(index)) return {};
  const int height = RowHeight();
  // In viewport coordinates, an item above the first row shown gets a negative top.
  return QRect(0, (items_[index].firstRow - FirstVisibleRow()) * height, viewport()->width(),
               LineCount(index) * height);
}

QString MultiLineList::ShownLine(int index, int line) const {
  if (line < 0 || line >= LineCount(index)) return {};
  return fontMetrics().elidedText(items_[index].lines[line], Qt::ElideRight, TextWidth(), Qt::TextExpandTabs);
}

void MultiLineList::SetItemData(int index, int data) {
  if (Holds(index)) items_[index].data = data;
}

int MultiLineList::ItemData(int index) const { return Holds(index) ? items_[index].data : 0; }

void MultiLineList::SetSelectedIndex(int index) {
  selected_ = Holds(index) ? index : -1;
  ScrollIntoView(selected_);
  viewport()->update();
  TellSelection(*this);
}

void MultiLineList::SetLineColour(int index, int line, const QColor& colour) {
  if (line < 0 || line >= LineCount(index)) return;
  items_[index].colours[line] = colour;
  viewport()->update();
}

QColor MultiLineList::LineColour(int index, int line) const {
  return line >= 0 && line < LineCount(index) ? items_[index].colours[line] : QColor();
}

void MultiLineList::SetBackColour(const QColor& colour) {
  backColour_ = colour;
  viewport()->update();
}

void MultiLineList::SetHighlightColours(const QColor& back, const QColor& text) {
  highlightBack_ = back;
  highlightText_ = text;
  viewport()->update();
}

void MultiLineList::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), backColour_);
  painter.setFont(font());
  const int lastRow = FirstVisibleRow() + VisibleRows();
  // Starts at the item holding the first row shown (0 for an empty list) and stops at the first
  // item starting below the last row, counting the row cut off at the bottom.
  for (int index = std::max(ItemAtRow(FirstVisibleRow()), 0); index < Count() && items_[index].firstRow <= lastRow;
       ++index) {
    PaintItem(painter, index);
  }
  if (!hasFocus()) return;
  painter.setPen(QPen(focusColour_, 2));
  painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
}

void MultiLineList::PaintItem(QPainter& painter, int index) const {
  const Item& item = items_[index];
  const bool selected = index == selected_;
  const int height = RowHeight();
  const int width = viewport()->width();
  for (int line = 0; line < item.lines.size(); ++line) {
    const int top = (item.firstRow + line - FirstVisibleRow()) * height;
    // The highlight spans the full width, and its text colour overrides the line's own colour.
    if (selected) painter.fillRect(0, top, width, height, highlightBack_);
    painter.setPen(selected ? highlightText_ : item.colours[line]);
    painter.drawText(QRect(kTextMargin, top, TextWidth(), height),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs,
                     ShownLine(index, line));
  }
}

void MultiLineList::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The row is y divided by row height; a click below the last item finds -1 and changes nothing,
  // and a click selects without scrolling, unlike SetSelectedIndex.
  const int index = ItemAtRow(FirstVisibleRow() + static_cast<int>(event->position().y()) / RowHeight());
  if (index < 0) return;
  selected_ = index;
  viewport()->update();
  TellSelection(*this);
  emit itemClicked(index);
}

void MultiLineList::keyPressEvent(QKeyEvent* event) {
  if (UsesEntry(*event)) {
    if (Holds(selected_)) emit itemClicked(selected_);
    return;
  }
  const std::optional<int> next =
      KeySelection(*event, selected_, Count(), VisibleRows(), [this](int index) { return ItemText(index); });
  if (!next) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  // A key move scrolls the item into view and reports the selection, but emits no itemClicked.
  SetSelectedIndex(*next);
}

// The outline shows where the keys go.
void MultiLineList::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
  TellSelection(*this);
}

void MultiLineList::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

void MultiLineList::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRange();
}

void MultiLineList::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    UpdateScrollRange();
    viewport()->update();
  }
}

QString MultiLineList::ToolTipAt(const QPoint& at) const {
  const int row = FirstVisibleRow() + at.y() / RowHeight();
  const int index = ItemAtRow(row);
  if (index < 0) return {};
  // row minus firstRow is the line within the item; a tooltip is given only when eliding changed
  // that line.
  const QString& whole = items_[index].lines[row - items_[index].firstRow];
  return ShownLine(index, row - items_[index].firstRow) == whole ? QString() : whole;
}

// A cut line is told whole where the pointer rests on it.
bool MultiLineList::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  ShowWholeTextTip(*help, ToolTipAt(help->pos()), viewport());
  return true;
}

int MultiLineList::TextWidth() const { return std::max(viewport()->width() - kTextMargin, 0); }

// At least 1 keeps the divisions in clicks, tooltips and VisibleRows away from zero.
int MultiLineList::RowHeight() const { return std::max(fontMetrics().height(), 1); }

int MultiLineList::RowCount() const {
  return items_.empty() ? 0 : items_.back().firstRow + static_cast<int>(items_.back().lines.size());
}

int MultiLineList::VisibleRows() const { return std::max(viewport()->height() / RowHeight(), 1); }

int MultiLineList::FirstVisibleRow() const { return verticalScrollBar()->value(); }

int MultiLineList::ItemAtRow(int row) const {
  if (row < 0 || row >= RowCount()) return -1;
  // upper_bound finds the first item starting after row, so the one before holds it: with
  // firstRows 0, 3, 4 and 6 rows, row 3 gives item 1 and row 5 item 2.
  const auto after = std::upper_bound(items_.begin(), items_.end(), row,
                                      [](int wanted, const Item& item) { return wanted < item.firstRow; });
  return static_cast<int>(after - items_.begin()) - 1;
}

void MultiLineList::UpdateScrollRange() {
  QScrollBar* bar = verticalScrollBar();
  bar->setPageStep(VisibleRows());
  // The range ends where the last row sits at the bottom: 6 rows with 4 visible scroll from 0 to
  // 2.
  bar->setRange(0, std::max(RowCount() - VisibleRows(), 0));
}

void MultiLineList::ScrollIntoView(int index) {
  if (!Holds(index)) return;
  const Item& item = items_[index];
  QScrollBar* bar = verticalScrollBar();
  const int lastRow = item.firstRow + static_cast<int>(item.lines.size()) - 1;
  if (item.firstRow < bar->value()) {
    bar->setValue(item.firstRow);
  } else if (lastRow >= bar->value() + VisibleRows()) {
    // Puts the last row at the bottom, but never past the item's first row, so a taller item shows
    // its top: firstRow 10 with 3 lines and 4 rows visible from 5 scrolls to 9, and with 6 lines
    // it scrolls to 10.
    bar->setValue(std::min(item.firstRow, lastRow - VisibleRows() + 1));
  }
}

}  // namespace orvax
