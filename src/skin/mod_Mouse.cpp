#include "skin/mod_Mouse.h"

#include "core/Shell.h"
#include "platform/ScreenService.h"
#include "skin/ElementRecord.h"
#include "skin/mod_Sound.h"
#include "skin/mod_Theme.h"

namespace orvax {
namespace {

const QColor kLit = Qt::white;
const QColor kNormal = Qt::black;

bool IsVisited(const Shell& shell, const HoverFamily& family) {
  return !family.organizerOnly || !shell.PaddMode.isEmpty();
}

constexpr qint16 kAtRest = 0;
constexpr qint16 kHeld = 1;
constexpr qint16 kLitByPointer = 2;

QPoint PointerIn(const Shell& shell, const QWidget* container) {
  return shell.services.cursor->CursorPos() - container->mapToGlobal(QPoint(0, 0));
}

ElementRecord RecordOf(const QWidget& control) {
  ElementRecord record;
  record.Left = control.x();
  record.Top = control.y();
  record.Width = control.width();
  record.Height = control.height();
  return record;
}

// Calls `visit` with each family, button, record and the pointer relative to the family's
// container.
template <typename Visit>
void ForEachButton(Shell& shell, const std::vector<HoverFamily>& families, Visit visit) {
  if (shell.services.cursor == nullptr) return;
  for (const HoverFamily& family : families) {
    if (!IsVisited(shell, family)) continue;
    const QPoint pointer = PointerIn(shell, family.container);
    const int count = std::min(family.table->count, static_cast<int>(family.controls.size()));
    for (int i = 0; i < count; ++i) {
      const std::optional<ElementRecord> record = ParseElement(family.table->Descriptor[static_cast<size_t>(i)]);
      if (record) visit(family, *family.controls[static_cast<size_t>(i)], *record, pointer);
    }
  }
}

bool StrictlyInside(const ElementRecord& r, QPoint p) {
  return p.x() > r.Left && p.x() < r.Left + r.Width && p.y() > r.Top && p.y() < r.Top + r.Height;
}

bool InsideOrOnBorder(const ElementRecord& r, QPoint p) {
  return p.x() >= r.Left && p.x() <= r.Left + r.Width && p.y() >= r.Top && p.y() <= r.Top + r.Height;
}

}  // namespace

void TrackAnimatedHover(Shell& shell, const AnimatedButtons& buttons) {
  if (shell.services.cursor == nullptr) return;
  const QPoint pointer = PointerIn(shell, buttons.container);
  for (size_t k = 0; k < buttons.controls.size(); ++k) {
    MovieControl& control = *buttons.controls[k];
    qint16& state = (*buttons.states)[k];
    if (!control.isVisible() || state == kHeld || state == kLitByPointer) continue;
    if (!StrictlyInside(RecordOf(control), pointer)) continue;
    state = kLitByPointer;
    control.Play(0, -1, true);
  }
}

void TrackAnimatedLeave(Shell& shell, const AnimatedButtons& buttons) {
  if (shell.services.cursor == nullptr) return;
  const QPoint pointer = PointerIn(shell, buttons.container);
  for (size_t k = 0; k < buttons.controls.size(); ++k) {
    MovieControl& control = *buttons.controls[k];
    qint16& state = (*buttons.states)[k];
    if (state == kHeld || state == kAtRest || InsideOrOnBorder(RecordOf(control), pointer)) continue;
    state = kAtRest;
    control.ShowFrame(0);
  }
}

void TrackHover(Shell& shell, const std::vector<HoverFamily>& families) {
  ForEachButton(shell, families, [&](const HoverFamily& family, PictureBox& button, const ElementRecord& r, QPoint pointer) {
    const bool entered = family.borderEnters ? InsideOrOnBorder(r, pointer) : StrictlyInside(r, pointer);
    if (button.BackColor() == kLit || !entered) return;
    button.LoadPicture(ThemePicture(shell, r.Field(2)));
    button.SetBackColor(kLit);
    PlayWave(shell, r.Field(3), SoundMode(r.Field(5)));
  });
}

void TrackLeave(Shell& shell, const std::vector<HoverFamily>& families) {
  ForEachButton(shell, families, [&](const HoverFamily&, PictureBox& button, const ElementRecord& r, QPoint pointer) {
    if (button.BackColor() == kLit && InsideOrOnBorder(r, pointer)) return;
    if (button.BackColor() == kNormal) return;
    button.LoadPicture(ThemePicture(shell, r.Field(1)));
    button.SetBackColor(kNormal);
  });
}

}  // namespace orvax
