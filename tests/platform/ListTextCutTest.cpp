// Both list widgets cut a line that is wider than the list with an ellipsis and tell it whole as a
// tooltip; a line that fits shows as it is and has no tooltip.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <functional>

#include "platform/ListBox.h"
#include "platform/MultiLineList.h"

namespace orvax {
namespace {

const QString kShort = QStringLiteral("Vega");
const QString kLong = QStringLiteral("Survey of the outer moons of the second planet, with the long-range sensor logs");

// The tooltip the pointer resting at `at` in `viewport` brings up; empty for none.
QString ToolTipAt(QWidget* viewport, QPoint at) {
  QToolTip::hideText();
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

  EXPECT_EQ(ToolTipAt(list.viewport(), {20, row / 2}), QString());
  EXPECT_EQ(ToolTipAt(list.viewport(), {20, row + row / 2}), kLong);
  EXPECT_EQ(ToolTipAt(list.viewport(), {20, 5 * row}), QString()) << "below the last item";

  list.resize(2000, 200);
  EXPECT_EQ(list.ShownLine(0, 1), kLong) << "a wider list shows the line whole";
  EXPECT_EQ(ToolTipAt(list.viewport(), {20, row + row / 2}), QString());
}

TEST(ListTextCutTest, ListBoxEndsACutRowInAnEllipsisAndTellsItWhole) {
  ListBox list;
  list.resize(160, 200);
  list.show();
  list.SetRows({{kShort, 1}, {kLong, 2}});
  EXPECT_EQ(list.textElideMode(), Qt::ElideRight);
  const auto centre = [&](int row) { return list.visualRect(list.model()->index(row, 0)).center(); };

  EXPECT_EQ(ToolTipAt(list.viewport(), centre(0)), QString());
  EXPECT_EQ(ToolTipAt(list.viewport(), centre(1)), kLong);
  EXPECT_EQ(ToolTipAt(list.viewport(), {20, 190}), QString()) << "below the last row";
}

}  // namespace
}  // namespace orvax
