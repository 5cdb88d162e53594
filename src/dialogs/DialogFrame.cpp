/*
 * Builds the frame that the themed dialogs share. The constructor hooks mouse watching, the button
 * family's click signal and a 100 ms hover timer. ShowModal runs Load and then the modal loop.
 * Load empties the button table, loads the section's background (ending via EndWithoutBackground
 * when none is set), sizes and centres the window, lets the subclass load its elements, then masks
 * the window with the outline. A click reaches the subclass's OnCommand as an upper-cased word,
 * and Escape and Enter go to its OnEscape and OnEnter hooks.
 */
#include "dialogs/DialogFrame.h"

#include <QKeyEvent>
#include <QRegion>

#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "commands/WordNames.h"
#include "dialogs/DialogKeys.h"
#include "dialogs/PasswordPrompts.h"
#include "shell/Shell.h"
#include "skin/GeneralKeys.h"
#include "skin/Sounds.h"
#include "skin/Theme.h"
#include "widgets/ModalDialog.h"

namespace orvax {
namespace {

// Parsing stops after this many points; since the last is then dropped, an outline keeps at most
// 200 corners.
constexpr int kMaxOutlinePoints = 201;

// The leading integer of a text, as the theme files were read: junk reads 0.
int LeadingNumber(QStringView text) {
  text = text.trimmed();
  // Only one leading sign is accepted. For "  -12abc", end stops at 3 and the result is -12; for
  // "abc" or a lone "-", the text taken is empty or signless and toInt gives 0.
  qsizetype end = 0;
  if (end < text.size() && (text[end] == u'-' || text[end] == u'+')) ++end;
  while (end < text.size() && text[end].isDigit()) ++end;
  // A digit run too large for int also reads 0, because toInt returns 0 when conversion fails.
  return text.left(end).toInt();
}

// "5,7" gives (5,7); "5" with no comma gives (5,0); in "5,7,9", the y part "7,9" reads 7.
QPoint ParsePoint(QStringView pair) {
  const qsizetype comma = pair.indexOf(u',');
  if (comma < 0) return QPoint(LeadingNumber(pair), 0);
  return QPoint(LeadingNumber(pair.left(comma)), LeadingNumber(pair.mid(comma + 1)));
}

}  // namespace

// "0,0:10,0:10,10:0,0" gives four points, then three after the last is dropped, which is a
// triangle. An empty text yields one point (0,0), none after the drop, and so an empty polygon.
QPolygon ParseOutline(const QString& text) {
  QPolygon points;
  QStringView rest(text);
  while (points.size() < kMaxOutlinePoints) {
    const qsizetype colon = rest.indexOf(u':');
    points << ParsePoint(colon < 0 ? rest : rest.left(colon));
    if (colon < 0) break;
    rest = rest.mid(colon + 1);
  }
  // At least one point is always appended before the loop can end, so there is always a last point
  // to remove.
  points.removeLast();  // the region is made of all points but the last
  return points.size() >= 3 ? points : QPolygon();
}

// With no owner the dialog's parent is the main window. The member buttons is declared before
// buttonFamily, so the table exists before the family is handed a reference to it.
DialogFrame::DialogFrame(Shell& shell, Dispatcher& commands, QString section, int buttonSlots, QWidget* owner)
    : QDialog(owner != nullptr ? owner : &commands.Area().Window(), Qt::FramelessWindowHint | Qt::Dialog),
      background(new PictureBox(this)),
      buttons(buttonSlots),
      buttonFamily(new ButtonFamily(shell, buttons, this, buttonSlots)),
      shell_(shell),
      commands_(commands),
      section_(std::move(section)),
      mouse_(new MouseWatcher([this] { CheckHover(); }, this)) {
  // The frame, its background and every button control report mouse events, so the hover check
  // runs wherever the pointer moves inside the dialog.
  setModal(true);
  WatchMouse(this);
  WatchMouse(background);
  buttonFamily->SetBorderEnters(true);
  buttonFamily->SetNamer([](const ElementRecord& record) { return ReadableName(record[ButtonField::Command]); });
  for (PictureBox* button : buttonFamily->Controls()) WatchMouse(button);
  connect(buttonFamily, &ButtonFamily::clicked, this, &DialogFrame::HandleButton);
  // The timer only runs while ShowModal is in its modal loop; each tick lets the family clear a
  // hover the pointer has left.
  hoverTimer.setInterval(100);
  connect(&hoverTimer, &QTimer::timeout, this, &DialogFrame::HoverEnd);
}

bool DialogFrame::ShowModal() {
  // A failed load returns before the timer starts, so a dialog that could not be dressed never
  // ticks.
  if (!Load()) return false;
  hoverTimer.start();
  ExecModal(*this);
  hoverTimer.stop();
  return true;
}

bool DialogFrame::Load() {
  // With count at 0, HandleButton and FocusButton ignore every slot until LoadElements fills the
  // table again.
  buttons.count = 0;
  buttonFamily->HideAll();
  if (!LoadBackground()) {
    EndWithoutBackground(shell_, QStringLiteral("Background not available in ini file"));
    return false;
  }
  // The size must be known before CentreOnOwner, which centres using width() and height().
  SizeToBackground();
  CentreOnOwner();
  setWindowTitle(shell_.AppTitle);
  LoadElements();
  ApplyOutline();
  return true;
}

bool DialogFrame::LoadBackground() {
  const std::optional<QString> picture = ThemeValue(shell_, section_, QLatin1String(general_keys::kBackground));
  if (!picture) return false;
  background->LoadPicture(ThemePicture(shell_, *picture));
  return true;
}

void DialogFrame::SizeToBackground() {
  background->move(0, 0);
  background->adjustSize();
  setFixedSize(background->size());
}

void DialogFrame::CentreOnOwner() {
  const QRect owner = parentWidget()->geometry();
  // For an owner of 800x600 at (100,50) and a dialog of 400x200, the dialog moves to (300,250). A
  // dialog larger than its owner gets negative offsets and overhangs it on the left and top.
  move(owner.left() + (owner.width() - width()) / 2, owner.top() + (owner.height() - height()) / 2);
}

std::optional<ElementRecord> DialogFrame::Element(const QString& key) { return ThemeElement(shell_, section_, key); }

void DialogFrame::ApplyOutline() {
  const std::optional<QString> layout = ThemeValue(shell_, section_, QLatin1String(dialog_keys::kLayout));
  const QPolygon outline = layout ? ParseOutline(*layout) : QPolygon();
  if (outline.isEmpty()) {
    // The mask is cleared so that a missing or too-short outline also removes a shape left over
    // from an earlier load.
    clearMask();
  } else {
    // With odd-even fill, parts where a self-crossing outline overlaps itself become holes.
    setMask(QRegion(outline, Qt::OddEvenFill));
  }
}

void DialogFrame::CheckHover() { buttonFamily->TrackHover(); }

void DialogFrame::HoverEnd() { buttonFamily->TrackLeave(); }

void DialogFrame::HandleButton(int slot) {
  if (slot < 0 || slot >= buttons.count) return;
  // A slot flagged "1" needs the password first; a wrong answer drops the click with no sound and
  // no command.
  if (buttons.SecFlag[static_cast<size_t>(slot)] == u"1" && !CheckPassword(shell_, commands_)) return;
  const std::optional<ElementRecord> record = ParseElement(buttons.Descriptor[static_cast<size_t>(slot)]);
  // A descriptor that does not parse does nothing.
  if (!record) return;
  PlayWave(shell_, (*record)[ButtonField::ClickSound], SoundMode((*record)[ButtonField::SoundMode]));
  OnCommand((*record)[ButtonField::Command].toUpper());
}

void DialogFrame::FocusButton(const QString& word) {
  for (int slot = 0; slot < buttons.count; ++slot) {
    const std::optional<ElementRecord> record = ParseElement(buttons.Descriptor[static_cast<size_t>(slot)]);
    // The comparison ignores case and the first matching slot wins; with no match the focus stays
    // where it was.
    if (record && (*record)[ButtonField::Command].compare(word, Qt::CaseInsensitive) == 0) {
      (*buttonFamily)[slot]->setFocus();
      return;
    }
  }
}

void DialogFrame::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    OnEscape();
    return;
  }
  // QDialog would press a default push button; these forms have none, each decides.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    OnEnter();
    return;
  }
  // Escape and Enter are consumed above, so QDialog only sees the other keys.
  QDialog::keyPressEvent(event);
}

void DialogFrame::CloseOrRun(const QString& word) {
  // Only the close word ends the dialog; any other word runs through the dispatcher while the
  // dialog stays open.
  if (word == kCloseWord) {
    accept();
    return;
  }
  RunCommand(commands_, word);
}

}  // namespace orvax
