#pragma once
// One family of skinned picture buttons: the theme's element lines for them (after the user's
// overrides), parsed once per load, the picture controls that show them inside one container,
// and their hover feedback. The buttons take the keyboard focus in slot order; the theme's buttons
// also answer to Alt and a letter (Captions.h). A click on a shown button, by the mouse or the
// keyboard, is reported by its index; what it means is the command layer's business.

#include <QObject>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "shell/ButtonTable.h"
#include "skin/Captions.h"
#include "skin/ElementRecord.h"
#include "widgets/PictureBox.h"

namespace orvax {

class Shell;

class ButtonFamily : public QObject {
  Q_OBJECT
 public:
  // Makes `slotCount` hidden picture controls inside `container`; `table` is the family's table of
  // entries, which the family fills at every load.
  ButtonFamily(Shell& shell, ButtonTable& table, QWidget* container, int slotCount);

  // Reads `kind`1 .. `kind`maxNumber of `section` with the user's overrides (LoadButtons), packed
  // from slot 0; shows each entry that has a slot at its rectangle with its normal picture and
  // hides every other slot. A button is called by its caption (ButtonCaption), else by the namer,
  // and answers to the Alt letter of its name among the family's.
  void Load(const QString& section, const QString& kind, int maxNumber);
  // One entry of `section` made by the caller, in slot 0, with its security flag; every other slot
  // hidden. Entries the caller makes are called by the namer and take no Alt letter.
  void LoadSingle(const QString& section, const ElementRecord& record, const QString& secFlag);
  // Entries of `section` made by the caller, each with its security flag, from slot 0; every other
  // slot hidden.
  void LoadEntries(const QString& section, const std::vector<std::pair<ElementRecord, QString>>& entries);
  // Hides every control; the table keeps its entries until the next load.
  void HideAll();

  // Buttons whose record this says yes to repeat while held (see PictureBox::SetAutoRepeat).
  void SetRepeatWhen(std::function<bool(const ElementRecord&)> repeats) { repeats_ = std::move(repeats); }

  // What a screen reader calls a button without a caption: its word's readable name, say; none by
  // default.
  void SetNamer(std::function<QString(const ElementRecord&)> name) { name_ = std::move(name); }

  // The lines the dialogs light with the pointer on their border too; the desktop and panels
  // light only strictly inside.
  void SetBorderEnters(bool enters) { borderEnters_ = enters; }

  // On a mouse event: lights, once and with its hover sound, each button the pointer has entered.
  // The pointer is given on the screen, or asked of the cursor service.
  void TrackHover(QPoint pointerOnScreen);
  void TrackHover();
  // On a tick of the mouse timer: restores the lit buttons the pointer has left, and the freshly
  // loaded ones.
  void TrackLeave(QPoint pointerOnScreen);
  void TrackLeave();
  // Whether every button on show is normal, neither lit nor freshly loaded: the mouse timer then
  // has nothing to restore.
  bool AllAtRest() const;

  int Slots() const { return static_cast<int>(controls_.size()); }
  PictureBox* operator[](int slot) const { return controls_[static_cast<size_t>(slot)]; }
  const std::vector<PictureBox*>& Controls() const { return controls_; }
  QWidget* Container() const { return container_; }
  const ButtonTable& Table() const { return table_; }

 signals:
  // A shown button was clicked; `index` is its entry in the table.
  void clicked(int index);
  // Buttons were loaded: they wait for the mouse timer to turn normal.
  void loaded();

 private:
  // Forgets the last load's entries; the section's focus colour.
  void Clear(const QString& section);
  // Shows the next free slot at the record's rectangle with its normal picture, called by its
  // caption when the theme gives one.
  void Place(const ElementRecord& record, const std::optional<QString>& caption);
  // The normal pictures of those of `records` that will have a slot, to be decoded together.
  QStringList NormalPictures(const std::vector<ElementRecord>& records) const;
  void GiveAccelerators();
  void HideFreeSlots();
  template <typename Visit>
  void ForEachShown(QPoint pointerOnScreen, Visit visit);

  Shell& shell_;
  ButtonTable& table_;
  QWidget* container_;
  std::vector<PictureBox*> controls_;
  std::vector<ElementRecord> records_;  // the table's lines as loaded, one per shown slot
  std::vector<Caption> captions_;       // their names, one per shown slot
  QColor focusColour_;
  bool borderEnters_ = false;
  std::function<bool(const ElementRecord&)> repeats_;
  std::function<QString(const ElementRecord&)> name_;
};

}  // namespace orvax
