/*
 * Presents each MultiLineList to the accessibility layer as a list whose children are item
 * interfaces, made lazily and kept by index. The installed factory gives every list a ListAccess,
 * which registers an ItemAccess the first time an index is asked for and keeps its id. An
 * ItemAccess holds only the list and an index, reads name, bounds and state from the list on each
 * call, and turns invalid once the list is gone or shrinks below its index.
 */
#include "widgets/MultiLineListAccess.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <map>

#include "widgets/MultiLineList.h"

namespace orvax {
namespace {

class ItemAccess : public QAccessibleInterface {
 public:
  ItemAccess(MultiLineList* list, int index) : list_(list), index_(index) {}

  // The QPointer turns null when the list is destroyed, so an item interface that outlives its
  // list reports itself invalid.
  bool isValid() const override { return list_ != nullptr && index_ < list_->Count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return list_ != nullptr ? list_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::ListItem; }

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name || !isValid()) return {};
    QStringList lines;
    // Each line is trimmed and the lines are joined by one space: "Inbox" and "  3 new " read as
    // "Inbox 3 new".
    for (int line = 0; line < list_->LineCount(index_); ++line) lines << list_->ItemLine(index_, line).trimmed();
    return lines.join(u' ');
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect item = list_->ItemRect(index_);
    // Accessibility rectangles are in screen coordinates, so the viewport rectangle is moved to
    // the screen and keeps its size.
    return QRect(list_->viewport()->mapToGlobal(item.topLeft()), item.size());
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    const bool selected = list_->SelectedIndex() == index_;
    state.selectable = true;
    state.focusable = true;
    state.selected = selected;
    state.focused = selected && list_->hasFocus();
    state.invisible = !list_->isVisible();
    // An item scrolled out of the viewport is reported offscreen.
    state.offscreen = !list_->viewport()->rect().intersects(list_->ItemRect(index_));
    return state;
  }

 private:
  QPointer<MultiLineList> list_;
  int index_;
};

class ListAccess : public QAccessibleWidget {
 public:
  explicit ListAccess(MultiLineList* list) : QAccessibleWidget(list, QAccessible::List) {}
  ~ListAccess() override {
    // Registered item interfaces stay in the registry until deleted here, together with the list's
    // own interface.
    for (const auto& [index, id] : items_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return List().Count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= List().Count()) return nullptr;
    auto found = items_.find(index);
    if (found == items_.end()) {
      // The id kept in items_ makes later calls for this index return the same interface.
      const QAccessible::Id id = QAccessible::registerAccessibleInterface(new ItemAccess(&List(), index));
      found = items_.emplace(index, id).first;
    }
    return QAccessible::accessibleInterface(found->second);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [index, id] : items_)
      if (QAccessible::accessibleInterface(id) == child) return index;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int index = 0; index < List().Count(); ++index)
      if (QAccessibleInterface* item = child(index); item->rect().contains(x, y)) return item;
    return nullptr;
  }

 private:
  MultiLineList& List() const { return *static_cast<MultiLineList*>(widget()); }

  // Items are made when first asked for and live as long as the list's own interface.
  mutable std::map<int, QAccessible::Id> items_;
};

QAccessibleInterface* ListAccessFor(const QString& className, QObject* object) {
  // The factory is asked with the meta-object's class name, which includes the namespace.
  if (className != QLatin1String("orvax::MultiLineList")) return nullptr;
  auto* list = qobject_cast<MultiLineList*>(object);
  return list != nullptr ? new ListAccess(list) : nullptr;
}

}  // namespace

void MakeMultiLineListsAccessible() {
  // The static's initialiser runs once, so only the first call installs the factory.
  static const bool installed = (QAccessible::installFactory(&ListAccessFor), true);
  Q_UNUSED(installed);
}

void TellSelection(MultiLineList& list) {
  // Without an active screen reader no interface is built and no event is sent.
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&list);
  // With nothing selected the index is -1, so child gives null and nothing is sent.
  QAccessibleInterface* item = access != nullptr ? access->child(list.SelectedIndex()) : nullptr;
  if (item == nullptr) return;
  QAccessibleEvent selection(item, QAccessible::Selection);
  QAccessible::updateAccessibility(&selection);
  if (!list.hasFocus()) return;
  QAccessibleEvent focus(item, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace orvax
