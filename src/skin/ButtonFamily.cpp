/*
 * Keeps a fixed pool of hidden picture controls made once and, at each load, fills them from slot
 * 0, so records_ and captions_ hold one entry per placed slot and index i in them matches
 * controls_[i]. Hover tracking compares the pointer with each shown record's rectangle and keeps
 * its state in the control's back colour: white is lit, black is normal, any other colour is
 * freshly loaded.
 */
#include "skin/ButtonFamily.h"

#include "platform/ScreenService.h"
#include "shell/Shell.h"
#include "skin/Hover.h"
#include "skin/Sounds.h"
#include "skin/Theme.h"
#include "widgets/PictureCache.h"

namespace orvax {
namespace {

// These colours are the hover state that TrackHover, TrackLeave and AllAtRest compare against, not
// merely what is painted.
const QColor kLit = Qt::white;
const QColor kNormal = Qt::black;

}  // namespace

// Each control and the family itself are children of the container, so Qt deletes them along with
// it; a slotCount of zero or less makes no controls.
ButtonFamily::ButtonFamily(Shell& shell, ButtonTable& table, QWidget* container, int slotCount)
    : QObject(container), shell_(shell), table_(table), container_(container) {
  for (int slot = 0; slot < slotCount; ++slot) {
    auto* button = new PictureBox(container);
    button->setFocusPolicy(Qt::TabFocus);
    button->hide();
    // Each lambda captures its own slot, and loads pack entries from slot 0, so the slot number
    // reported is also the entry's index in the table.
    connect(button, &PictureBox::clicked, this, [this, slot] { emit clicked(slot); });
    controls_.push_back(button);
  }
}

void ButtonFamily::Place(const ElementRecord& record, const std::optional<QString>& caption) {
  // The next slot is the number already placed; once every control is used, later records are
  // dropped without being stored, so records_ never outgrows controls_.
  const size_t slot = records_.size();
  if (slot >= controls_.size()) return;
  PictureBox* button = controls_[slot];
  button->setGeometry(record.Rect());
  button->SetAutoRepeat(repeats_ && repeats_(record));
  button->SetFocusColour(focusColour_);
  // A theme caption gives both the name and the marked letter; otherwise the namer's text, or an
  // empty name, is used and nothing is marked.
  captions_.push_back(caption ? ParseCaption(*caption) : Caption{name_ ? name_(record) : QString(), std::nullopt});
  button->setAccessibleName(captions_.back().name);
  button->LoadPicture(ThemePicture(shell_, record[ButtonField::NormalPicture]));
  button->show();
  records_.push_back(record);
}

void ButtonFamily::HideFreeSlots() {
  for (size_t slot = records_.size(); slot < controls_.size(); ++slot) controls_[slot]->hide();
}

QStringList ButtonFamily::NormalPictures(const std::vector<ElementRecord>& records) const {
  QStringList files;
  for (size_t slot = 0; slot < records.size() && slot < controls_.size(); ++slot)
    files << ThemePicture(shell_, records[slot][ButtonField::NormalPicture]);
  return files;
}

void ButtonFamily::Load(const QString& section, const QString& kind, int maxNumber) {
  Clear(section);
  std::vector<ElementRecord> records;
  std::vector<std::optional<QString>> captions;
  // Records and their captions are gathered before any control is placed, so that all their normal
  // pictures can be handed to PicturesAhead together; the first callback argument is unused.
  LoadButtons(shell_, section, kind, maxNumber, table_, [&](int, int number, const ElementRecord& record) {
    records.push_back(record);
    captions.push_back(ButtonCaption(shell_, section, kind, number));
  });
  const PicturesAhead ahead(NormalPictures(records));
  for (size_t i = 0; i < records.size(); ++i) Place(records[i], captions[i]);
  HideFreeSlots();
  GiveAccelerators();
  emit loaded();
}

void ButtonFamily::Clear(const QString& section) {
  records_.clear();
  captions_.clear();
  // Only the placed entries and the focus colour are reset; the controls keep their pictures and
  // visibility until Place or HideFreeSlots changes them.
  focusColour_ = FocusColour(shell_, section);
}

void ButtonFamily::GiveAccelerators() {
  const std::vector<std::optional<QChar>> letters = AssignAccelerators(captions_);
  for (size_t slot = 0; slot < controls_.size(); ++slot) {
    // Slots beyond the placed captions get an empty key sequence, so a button hidden by this load
    // loses any Alt letter from an earlier load.
    const std::optional<QChar> letter = slot < letters.size() ? letters[slot] : std::nullopt;
    controls_[slot]->SetAccelerator(letter ? QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letter->unicode())))
                                           : QKeySequence());
  }
}

void ButtonFamily::LoadSingle(const QString& section, const ElementRecord& record, const QString& secFlag) {
  LoadEntries(section, {{record, secFlag}});
}

void ButtonFamily::LoadEntries(const QString& section, const std::vector<std::pair<ElementRecord, QString>>& entries) {
  Clear(section);
  // Resetting count makes the table describe exactly these entries; once Capacity() is reached the
  // remaining entries are dropped and never placed.
  table_.count = 0;
  std::vector<ElementRecord> records;
  for (const auto& [record, secFlag] : entries) {
    if (table_.count >= table_.Capacity()) break;
    table_.Descriptor[static_cast<size_t>(table_.count)] = JoinElement(record);
    table_.SecFlag[static_cast<size_t>(table_.count)] = secFlag;
    ++table_.count;
    records.push_back(record);
  }
  const PicturesAhead ahead(NormalPictures(records));
  for (const ElementRecord& record : records) Place(record, std::nullopt);
  HideFreeSlots();
  // Entries made by the caller take no Alt letter, so every control's accelerator is cleared,
  // hidden ones included.
  for (PictureBox* button : controls_) button->SetAccelerator(QKeySequence());
  emit loaded();
}

void ButtonFamily::HideAll() {
  for (PictureBox* button : controls_) button->hide();
}

// Calls `visit` with each button that is on show, its record and the pointer relative to the
// container.
template <typename Visit>
void ButtonFamily::ForEachShown(QPoint pointerOnScreen, Visit visit) {
  if (!container_->isVisible()) return;
  // Converts the pointer to container coordinates: with the container's origin at screen (100,50)
  // and the pointer at (130,70), the result is (30,20), which is then tested against each record's
  // rectangle.
  const QPoint pointer = pointerOnScreen - container_->mapToGlobal(QPoint(0, 0));
  for (size_t i = 0; i < records_.size(); ++i) {
    if (controls_[i]->isVisibleTo(container_)) visit(*controls_[i], records_[i], pointer);
  }
}

bool ButtonFamily::AllAtRest() const {
  for (size_t i = 0; i < records_.size(); ++i) {
    if (controls_[i]->isVisibleTo(container_) && controls_[i]->BackColor() != kNormal) return false;
  }
  return true;
}

void ButtonFamily::TrackHover() {
  if (shell_.services.cursor) TrackHover(shell_.services.cursor->CursorPos());
}

void ButtonFamily::TrackLeave() {
  if (shell_.services.cursor) TrackLeave(shell_.services.cursor->CursorPos());
}

void ButtonFamily::TrackHover(QPoint pointerOnScreen) {
  ForEachShown(pointerOnScreen, [this](PictureBox& button, const ElementRecord& r, QPoint pointer) {
    const bool entered = borderEnters_ ? InsideOrOnBorder(r.Rect(), pointer) : StrictlyInside(r.Rect(), pointer);
    // A button that is already lit is skipped, so its picture loads and its hover sound plays once
    // per entry rather than at every mouse event.
    if (button.BackColor() == kLit || !entered) return;
    button.LoadPicture(ThemePicture(shell_, r[ButtonField::LitPicture]));
    button.SetBackColor(kLit);
    PlayWave(shell_, r[ButtonField::HoverSound], SoundMode(r[ButtonField::SoundMode]));
  });
}

// Leaving always tests the rectangle including its border, whatever SetBorderEnters says, so a lit
// button stays lit while the pointer is on its edge.
void ButtonFamily::TrackLeave(QPoint pointerOnScreen) {
  ForEachShown(pointerOnScreen, [this](PictureBox& button, const ElementRecord& r, QPoint pointer) {
    // A freshly loaded button, neither lit nor normal, turns normal at the first tick.
    if (button.BackColor() == kNormal || (button.BackColor() == kLit && InsideOrOnBorder(r.Rect(), pointer))) return;
    button.LoadPicture(ThemePicture(shell_, r[ButtonField::NormalPicture]));
    button.SetBackColor(kNormal);
  });
}

}  // namespace orvax
