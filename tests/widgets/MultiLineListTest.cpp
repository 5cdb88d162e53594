// The multi-line list: rows per item, clicks anywhere on an item, item data, and the colours
// that reach the screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <vector>

#include "widgets/MultiLineList.h"

namespace orvax {
namespace {

// A 24-pixel bold font gives tall rows and solid strokes, so exact-colour pixel counts find text.
class MultiLineListTest : public ::testing::Test {
 protected:
  MultiLineListTest() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    font.setBold(true);
    list.setFont(font);
    // Ten rows are visible; SelectingFarDownScrollsTheItemIntoView relies on that count.
    list.resize(240, 10 * RowHeight());
    list.show();
    QObject::connect(&list, &MultiLineList::itemClicked, [this](int index) { clicks.push_back(index); });
  }

  // The tests take every text line to be exactly one font height tall, with no spacing between
  // rows.
  int RowHeight() const { return QFontMetrics(list.font()).height(); }

  // A left click in the middle of the list's `row`-th visible row.
  void ClickRow(int row) {
    // Aims at the horizontal middle of the list and the vertical centre of the row, in viewport
    // coordinates.
    const QPointF at(list.width() / 2.0, row * RowHeight() + RowHeight() / 2.0);
    const QPointF global = list.viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // A press and a release are sent directly, with no double-click timing involved.
    QApplication::sendEvent(list.viewport(), &press);
    QApplication::sendEvent(list.viewport(), &release);
  }

  // How many pixels of the visible `row` have exactly `colour`.
  int PixelsInRow(const QImage& image, int row, const QColor& colour) const {
    int count = 0;
    for (int y = row * RowHeight(); y < (row + 1) * RowHeight(); ++y) {
      // Only exact matches count, so blended edge pixels of the text are left out.
      for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y).rgb() == colour.rgb();
    }
    return count;
  }

  MultiLineList list;
  std::vector<int> clicks;
};

TEST_F(MultiLineListTest, EveryLineBreakStartsARow) {
  struct Case {
    QString text;
    int lines;
  };
  // "\r", "\n" and "\r\n" each end a line, with "\r\n" counting once. Two "\r" in a row leave an
  // empty line between them, and empty text still takes one row.
  const Case cases[] = {{"one", 1}, {"", 1}, {"a\rb", 2}, {"a\r\nb\r\nc", 3}, {"a\nb", 2}, {"a\r\rb", 3}};
  for (const Case& c : cases) list.AddItem(c.text);

  ASSERT_EQ(list.Count(), static_cast<int>(std::size(cases)));
  for (int i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(list.LineCount(i), cases[i].lines) << i;
    EXPECT_EQ(list.ItemText(i), cases[i].text) << i;
  }
}

TEST_F(MultiLineListTest, ClickOnAnyRowSelectsTheWholeItem) {
  list.AddItem("single");
  list.AddItem("first\rsecond");
  list.AddItem("last");

  // Row 0 is "single", rows 1 and 2 are the two-line item, and row 3 is "last".
  ClickRow(2);  // the second line of the two-line item
  EXPECT_EQ(list.SelectedIndex(), 1);
  ClickRow(3);
  EXPECT_EQ(list.SelectedIndex(), 2);
  ClickRow(0);
  EXPECT_EQ(list.SelectedIndex(), 0);
  EXPECT_EQ(clicks, (std::vector<int>{1, 2, 0}));
}

TEST_F(MultiLineListTest, ClickBelowTheLastItemChangesNothing) {
  list.AddItem("only\ritem");
  list.SetSelectedIndex(0);
  // The item fills rows 0 and 1, so row 2 is empty space.
  ClickRow(2);
  EXPECT_EQ(list.SelectedIndex(), 0);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(MultiLineListTest, ClickAfterScrollingFindsTheItemShownThere) {
  for (int i = 0; i < 30; ++i) list.AddItem(QStringLiteral("item %1\rdetail").arg(i));
  // The scroll bar counts rows: item n fills rows 2n and 2n+1.
  list.verticalScrollBar()->setValue(7);  // row 7 is the second line of item 3
  ClickRow(0);
  EXPECT_EQ(clicks, std::vector<int>{3});
}

TEST_F(MultiLineListTest, SelectingFarDownScrollsTheItemIntoView) {
  for (int i = 0; i < 30; ++i) list.AddItem(QStringLiteral("item %1\rdetail").arg(i));
  // Item 20 fills rows 40 and 41. Selecting it from code scrolls the list but emits no
  // itemClicked.
  list.SetSelectedIndex(20);
  const int top = list.verticalScrollBar()->value();
  EXPECT_LE(top, 40);
  EXPECT_GE(top, 41 - 9);  // both rows of the item, 40 and 41, fit in the ten rows shown
  EXPECT_TRUE(clicks.empty());
}

TEST_F(MultiLineListTest, SelectionOutsideTheListIsNone) {
  list.AddItem("a");
  list.SetSelectedIndex(0);
  // An index past the end clears the selection rather than keeping item 0.
  list.SetSelectedIndex(1);
  EXPECT_EQ(list.SelectedIndex(), -1);
}

TEST_F(MultiLineListTest, ItemDataStaysWithItsItemUntilCleared) {
  list.AddItem("heading");
  list.AddItem("entry\rmore");
  list.SetItemData(0, -1);
  list.SetItemData(1, 41);
  EXPECT_EQ(list.ItemData(0), -1);
  EXPECT_EQ(list.ItemData(1), 41);
  // There is no item 2, so it reads as 0.
  EXPECT_EQ(list.ItemData(2), 0);

  list.SetSelectedIndex(1);
  // Clear drops the selection and all data, so the new item starts at index 0 with data 0.
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.SelectedIndex(), -1);
  EXPECT_EQ(list.AddItem("new"), 0);
  EXPECT_EQ(list.ItemData(0), 0);
}

TEST_F(MultiLineListTest, EachRowIsPaintedInItsOwnColour) {
  const QColor back(Qt::black), heading(Qt::red), body(Qt::green), plain(Qt::blue);
  list.SetBackColour(back);
  list.AddItem("HHHH\rHHHH");
  list.SetLineColour(0, 0, heading);
  list.SetLineColour(0, 1, body);
  // The foreground colour set here paints the item added after it, which is row 2. Row 5 lies
  // below every item and shows only the background.
  list.SetForeColour(plain);
  list.AddItem("HHHH");

  const QImage image = list.grab().toImage();
  EXPECT_GT(PixelsInRow(image, 0, heading), 0);
  EXPECT_EQ(PixelsInRow(image, 1, heading), 0);
  EXPECT_GT(PixelsInRow(image, 1, body), 0);
  EXPECT_EQ(PixelsInRow(image, 0, body), 0);
  EXPECT_GT(PixelsInRow(image, 2, plain), 0);
  EXPECT_EQ(image.pixelColor(image.width() - 1, 5 * RowHeight()), back);
}

TEST_F(MultiLineListTest, SelectedItemIsPaintedInTheHighlightColours) {
  const QColor highlight(Qt::darkCyan), text(Qt::yellow);
  list.SetHighlightColours(highlight, text);
  list.AddItem("HHHH");
  list.AddItem("HHHH\rHHHH");
  list.SetLineColour(1, 0, Qt::red);
  list.SetSelectedIndex(1);

  const QImage image = list.grab().toImage();
  const int right = image.width() - 1;
  // Row 0 is not selected. Rows 1 and 2 belong to the selected item, and their right-edge pixel,
  // past the text, shows the highlight. The red line colour gives way to the highlight text
  // colour.
  EXPECT_NE(image.pixelColor(right, RowHeight() / 2), highlight);
  for (int row : {1, 2}) {
    EXPECT_EQ(image.pixelColor(right, row * RowHeight() + RowHeight() / 2), highlight) << row;
    EXPECT_GT(PixelsInRow(image, row, text), 0) << row;
  }
  EXPECT_EQ(PixelsInRow(image, 1, Qt::red), 0);
}

}  // namespace
}  // namespace orvax
