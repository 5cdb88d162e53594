#pragma once
// The frame every dialog shares: a borderless modal window dressed from its own theme section,
// shaped by an outline, with picture buttons that light under the pointer and carry command words.

#include <QDialog>
#include <QPolygon>
#include <QTimer>
#include <vector>

#include "shell/ButtonTable.h"
#include "skin/ButtonFamily.h"
#include "skin/ElementRecord.h"
#include "skin/GeneralKeys.h"
#include "widgets/MouseWatcher.h"
#include "widgets/PictureBox.h"

namespace orvax {

class Shell;
class Dispatcher;

// The "layout" outline "x,y:x,y:...": at most 201 points; the window takes the polygon of all but
// the last point, so a list that ends where it began is the whole shape. Fewer than three
// corners make no shape at all (an empty polygon): a broken outline never hides the dialog.
QPolygon ParseOutline(const QString& text);

// The word of every dialog's close button.
inline constexpr char16_t kCloseWord[] = u"ACTIONCLOSE";

class DialogFrame : public QDialog {
  Q_OBJECT
 public:
  // `owner` is the window the dialog stands over and is centred on: the main window when none. A
  // window that covers the main window (the lock screen) owns the dialogs it asks with, or they
  // would open beneath it.
  DialogFrame(Shell& shell, Dispatcher& commands, QString section, int buttonSlots, QWidget* owner = nullptr);

  // Lays the dialog out anew and shows it modally; returns when it has closed. False when the
  // theme cannot dress it (the program is then ending).
  bool ShowModal();

  // Runs the click on button slot i: the password gate, the click sound, then the form's word.
  void HandleButton(int slot);
  // The hover checks: on mouse events and on every tick of the mouse timer.
  void CheckHover();
  void HoverEnd();

  PictureBox* background;
  ButtonTable buttons;
  ButtonFamily* buttonFamily;
  QTimer hoverTimer;

 protected:
  // The background; a form with its own picture overrides this.
  virtual bool LoadBackground();
  // What the form reads between the caption and the outline: its elements and its buttons.
  virtual void LoadElements() { LoadButtonSlots(buttonFamily->Slots()); }
  // What the form does with a clicked button's word (upper case).
  virtual void OnCommand(const QString& word) = 0;
  // Escape: as the close button, without its sound.
  virtual void OnEscape() { OnCommand(QString::fromUtf16(kCloseWord)); }
  // Enter where no button has the focus (a focused button takes Enter itself): nothing by default.
  virtual void OnEnter() {}
  // The word of a dialog whose buttons act while it stays open: the close button closes it, every
  // other word runs.
  void CloseOrRun(const QString& word);

  // Buttons "button"1 .. "button"last of the section with the user's overrides, packed from slot 0.
  void LoadButtonSlots(int last) { buttonFamily->Load(section_, QLatin1String(general_keys::kButton), last); }
  // Gives the focus to the shown button that carries `word`: a dialog whose other buttons end the
  // session or delete opens on its harmless one, so that a hasty Enter does no harm.
  void FocusButton(const QString& word);
  // Every mouse event over this control runs the hover check.
  void WatchMouse(QWidget* control) { mouse_->Watch(control); }
  void SizeToBackground();
  std::optional<ElementRecord> Element(const QString& key);

  void keyPressEvent(QKeyEvent* event) override;

  Shell& shell_;
  Dispatcher& commands_;
  const QString section_;
  MouseWatcher* mouse_;

 private:
  bool Load();
  void CentreOnOwner();
  void ApplyOutline();
};

}  // namespace orvax
