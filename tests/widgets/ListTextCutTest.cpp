// Both list widgets cut a line that is wider than the list with an ellipsis and tell it whole as a
// tooltip; a line that fits shows as it is and has no tooltip.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QStyle>
#include <QToolTip>

#include "widgets/ListBox.h"
#include "widgets/MultiLineList.h"

namespace orvax {
namespace {

const QString kShort = QStringLiteral("Vega");
const QString kLong = QStringLiteral("Survey of the outer moons of the second planet, with the long-range sensor logs");

// The tooltip that the pointer resting at `at` brings up, when nothing was shown before.
QString ShownToolTip(QWidget* viewport, QPoint at) {
  QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &help);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(ListTextCutTest, MultiLineListEndsACutLineInAnEllipsisAndTellsItWhole) {
  MultiLineList list;
  list.resize(160, 200);
  list.show();
  list.AddItem(kShort + u'\r' + kLong);
  const int row = list.fontMetrics().height();

  EXPECT_EQ(list.ShownLine(0, 0), kShort);
  const QString cut = list.ShownLine(0, 1);
  EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
  EXPECT_TRUE(kLong.startsWith(cut.chopped(1))) << cut.toStdString();
  EXPECT_EQ(list.ItemText(0), kShort + u'\r' + kLong) << "the item keeps its whole text";

  EXPECT_EQ(list.ToolTipAt({20, row / 2}), QString());
  EXPECT_EQ(list.ToolTipAt({20, row + row / 2}), kLong);
  EXPECT_EQ(list.ToolTipAt({20, 5 * row}), QString()) << "below the last item";
  EXPECT_EQ(ShownToolTip(list.viewport(), {20, row + row / 2}), kLong);
  QToolTip::hideText();

  list.resize(2000, 200);
  EXPECT_EQ(list.ShownLine(0, 1), kLong) << "a wider list shows the line whole";
  EXPECT_EQ(list.ToolTipAt({20, row + row / 2}), QString());
}

TEST(ListTextCutTest, ListBoxEndsACutRowInAnEllipsisAndTellsItWhole) {
  ListBox list;
  list.resize(160, 200);
  list.show();
  list.SetRows({{kShort, 1}, {kLong, 2}});
  const auto centre = [&](int row) { return list.visualRect(list.model()->index(row, 0)).topLeft() + QPoint(20, 4); };

  EXPECT_EQ(list.ToolTipAt(centre(0)), QString());
  EXPECT_EQ(list.ToolTipAt(centre(1)), kLong);
  EXPECT_EQ(list.ToolTipAt({20, 190}), QString()) << "below the last row";
  EXPECT_EQ(ShownToolTip(list.viewport(), centre(1)), kLong);
  QToolTip::hideText();

  // Drawn, the cut row is the row that the style's ellipsis makes of it.
  list.doItemsLayout();
  const QImage cut = list.viewport()->grab().toImage();
  const int margin = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
  const QString elided = list.fontMetrics().elidedText(kLong, Qt::ElideRight, list.viewport()->width() - margin);
  ASSERT_TRUE(elided.endsWith(QChar(0x2026)));
  list.SetRows({{kShort, 1}, {elided, 2}});
  list.doItemsLayout();
  EXPECT_EQ(list.viewport()->grab().toImage(), cut) << elided.toStdString();
}

}  // namespace
}  // namespace orvax
