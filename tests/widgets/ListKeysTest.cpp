// Every list answers the same keys: the arrows, Home, End and the page keys move the selection, a
// letter jumps to the next entry starting with it, and Enter uses the selected entry as a click (a
// double click in a file list) would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTest>
#include <vector>

#include "widgets/FileListView.h"
#include "widgets/ListBox.h"
#include "widgets/ListKeys.h"
#include "widgets/MultiLineList.h"

namespace orvax {
namespace {

// The entries mix upper and lower case, and two of them start with A. This lets the cases check
// that a letter matches either case and that pressing the same letter again moves on to the next
// match. Indexes: Alpha 0, beta 1, Apple 2, Cherry 3, Date 4, Elder 5, Fig 6, Grape 7.
const QStringList kEntries = {"Alpha", "beta", "Apple", "Cherry", "Date", "Elder", "Fig", "Grape"};

// Looks up an entry by index, with no bounds check, and is passed by address as KeySelection's
// entry lookup; the cases only ask for indexes 0 to 7.
QString Entry(int index) { return kEntries[index]; }

TEST(ListKeysTest, KeysMoveTheSelection) {
  // `current` is the selection before the key, with -1 meaning none. `selected` is what
  // KeySelection returns, or nullopt when the key leaves the selection alone.
  const struct {
    const char* name;
    int key;
    QString text;
    int current;
    std::optional<int> selected;
  } cases[] = {
      {"down from none", Qt::Key_Down, "", -1, 0},
      {"down", Qt::Key_Down, "", 2, 3},
      {"down at the end", Qt::Key_Down, "", 7, 7},
      {"up from none", Qt::Key_Up, "", -1, 7},
      {"up at the top", Qt::Key_Up, "", 0, 0},
      {"home", Qt::Key_Home, "", 5, 0},
      {"end", Qt::Key_End, "", 1, 7},
      {"page down", Qt::Key_PageDown, "", 1, 4},
      {"page down past the end", Qt::Key_PageDown, "", 6, 7},
      {"page up past the top", Qt::Key_PageUp, "", 2, 0},
      {"a letter, any case", Qt::Key_B, "B", 0, 1},
      {"the next with the letter", Qt::Key_A, "a", 0, 2},
      {"round past the end", Qt::Key_A, "a", 2, 0},
      {"no entry with the letter", Qt::Key_Z, "z", 3, std::nullopt},
      {"not a list key", Qt::Key_Tab, "", 3, std::nullopt},
  };
  // The 3 passed below is the page size. Page down from 1 gives 4; from 6 it would reach 9 and
  // stops at 7. Page up from 2 stops at 0. For "round past the end", the search for "a" from Apple
  // (2) runs through 3 to 7 and then wraps round to Alpha at 0.
  for (const auto& c : cases) {
    const QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
    EXPECT_EQ(KeySelection(key, c.current, kEntries.size(), 3, &Entry), c.selected) << c.name;
  }
  const QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  // With no entries, even Down from no selection has nothing to select.
  EXPECT_EQ(KeySelection(down, -1, 0, 3, &Entry), std::nullopt);  // an empty list
  const QKeyEvent altA(QEvent::KeyPress, Qt::Key_A, Qt::AltModifier, "a");
  EXPECT_EQ(KeySelection(altA, 0, kEntries.size(), 3, &Entry), std::nullopt);  // a shortcut, not a jump
}

// The three list widgets: the keys walk them and Enter uses the entry reached.
TEST(ListKeysTest, EveryListWalksAndUsesItsEntriesFromTheKeyboard) {
  // The three widgets hold the same eight entries, so every one of them should report the same
  // index.
  MultiLineList lines;
  for (const QString& entry : kEntries) lines.AddItem(entry);
  ListBox box;
  std::vector<ListRow> rows;
  for (const QString& entry : kEntries) rows.push_back({entry, 0});
  box.SetRows(rows);
  QStandardItemModel model;
  for (const QString& entry : kEntries) model.appendRow(new QStandardItem(entry));
  QWidget holder;
  FileListView files(&holder);
  files.setModel(&model);

  std::vector<int> used;
  QObject::connect(&lines, &MultiLineList::itemClicked, [&](int i) { used.push_back(i); });
  QObject::connect(&box, &ListBox::itemClicked, [&](int i) { used.push_back(i); });
  QObject::connect(&files, &FileListView::rowActivated, [&](int i) { used.push_back(i); });
  // In each list, Home reaches 0 and Down reaches beta at 1. C then jumps forward to Cherry at 3,
  // and Return uses it.
  for (QWidget* list : std::vector<QWidget*>{&lines, &box, &files}) {
    list->resize(200, 300);
    list->show();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_C);  // Cherry
    QTest::keyClick(list, Qt::Key_Return);
  }
  // The order follows the loop: the multi-line list, the list box, then the file list, each
  // reporting 3 once.
  EXPECT_EQ(used, (std::vector<int>{3, 3, 3}));
  EXPECT_EQ(lines.SelectedIndex(), 3);
  EXPECT_EQ(box.SelectedIndex(), 3);
  // The multi-line list takes focus from Tab, so its keys work without a click first.
  EXPECT_NE(lines.focusPolicy() & Qt::TabFocus, 0);
}

TEST(ListKeysTest, AFileListAsksForTheFolderAboveAndPicksARow) {
  QStandardItemModel model;
  for (const QString& entry : kEntries) model.appendRow(new QStandardItem(entry));
  QWidget holder;
  FileListView files(&holder);
  files.setModel(&model);
  int parents = 0;
  std::vector<int> picked;
  QObject::connect(&files, &FileListView::parentWanted, [&] { ++parents; });
  QObject::connect(&files, &FileListView::rowPicked, [&](int row) { picked.push_back(row); });
  // From here on, Insert picks the current row (Date, 4) and Backspace asks for the folder above
  // once.
  QTest::keyClick(&files, Qt::Key_Insert);  // no row yet: nothing picked
  files.setCurrentIndex(model.index(4, 0));
  QTest::keyClick(&files, Qt::Key_Insert);
  QTest::keyClick(&files, Qt::Key_Backspace);
  EXPECT_EQ(picked, std::vector<int>{4});
  EXPECT_EQ(parents, 1);
}

}  // namespace
}  // namespace orvax
