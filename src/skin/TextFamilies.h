#pragma once
// The text inputs and the result lists of the program area, as families like the picture buttons:
// each control placed and dressed by its theme element line, which the family keeps in its table
// for the command layer (an input's Enter and a list's click run their Command field).

#include <QLineEdit>
#include <QObject>
#include <vector>

#include "shell/ButtonTable.h"
#include "skin/ElementRecord.h"
#include "widgets/ListBox.h"

namespace orvax {

class ControlFamily : public QObject {
  Q_OBJECT
 public:
  // Control i takes the record's place and dress, keeps its line as entry i of the table and
  // shows. An index outside the slots is ignored.
  void Place(int i, const ElementRecord& record);
  // Empties and hides every control; the table keeps its entries until the next placing.
  void HideAll();

  const ButtonTable& Table() const { return table_; }

 signals:
  // Control `index` was used: Enter in an input, a click on a row of a list.
  void used(int index);

 protected:
  // The controls are made at the family's first use (text inputs load the font database, which
  // the desktop's first frame does not need), above the container's older children.
  ControlFamily(QWidget* container, int slotCount) : QObject(container), container_(container), table_(slotCount) {}
  // Control i, made inside `container`.
  virtual QWidget* Make(QWidget* container, int i) = 0;
  virtual void Empty(QWidget& control) = 0;
  virtual void Dress(QWidget& control, const ElementRecord& record);
  // Control i, making every control at the first call.
  QWidget* Control(int i);

 private:
  QWidget* container_;
  std::vector<QWidget*> controls_;
  ButtonTable table_;
};

class InputFamily : public ControlFamily {
 public:
  // `slotCount` hidden inputs inside `container`.
  InputFamily(QWidget* container, int slotCount) : ControlFamily(container, slotCount) {}
  QLineEdit* operator[](int i) { return static_cast<QLineEdit*>(Control(i)); }

 private:
  QWidget* Make(QWidget* container, int i) override;
  void Empty(QWidget& control) override { static_cast<QLineEdit&>(control).clear(); }
};

class ListFamily : public ControlFamily {
 public:
  ListFamily(QWidget* container, int slotCount) : ControlFamily(container, slotCount) {}
  ListBox* operator[](int i) { return static_cast<ListBox*>(Control(i)); }

 private:
  QWidget* Make(QWidget* container, int i) override;
  void Empty(QWidget& control) override { static_cast<ListBox&>(control).Clear(); }
  void Dress(QWidget& control, const ElementRecord& record) override;
};

}  // namespace orvax
