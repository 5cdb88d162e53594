#include "dialogs/DialogFrame.h"

#include <QKeyEvent>
#include <QRegion>

#include "core/Shell.h"
#include "core/frmMain.h"
#include "panels/security/mod_Password.h"
#include "skin/mod_Mouse.h"
#include "skin/mod_Sound.h"
#include "skin/mod_Theme.h"

namespace orvax {
namespace {

constexpr int kMaxOutlinePoints = 201;

// The leading integer of a text, as the theme files were read: junk reads 0.
int LeadingNumber(QStringView text) {
  text = text.trimmed();
  qsizetype end = 0;
  if (end < text.size() && (text[end] == u'-' || text[end] == u'+')) ++end;
  while (end < text.size() && text[end].isDigit()) ++end;
  return text.left(end).toInt();
}

QPoint ParsePoint(QStringView pair) {
  const qsizetype comma = pair.indexOf(u',');
  if (comma < 0) return QPoint(LeadingNumber(pair), 0);
  return QPoint(LeadingNumber(pair.left(comma)), LeadingNumber(pair.mid(comma + 1)));
}

}  // namespace

QPolygon ParseOutline(const QString& text) {
  QPolygon points;
  QStringView rest(text);
  while (points.size() < kMaxOutlinePoints) {
    const qsizetype colon = rest.indexOf(u':');
    points << ParsePoint(colon < 0 ? rest : rest.left(colon));
    if (colon < 0) break;
    rest = rest.mid(colon + 1);
  }
  points.removeLast();  // the region is made of all points but the last
  return points.size() >= 3 ? points : QPolygon();
}

DialogFrame::DialogFrame(Shell& shell, frmMain& main, QString section, int buttonSlots)
    : QDialog(&main, Qt::FramelessWindowHint | Qt::Dialog),
      picBack(new PictureBox(this)),
      buttons(buttonSlots),
      shell_(shell),
      main_(main),
      section_(std::move(section)),
      mouse_(new MouseWatcher([this] { CheckHover(); }, this)) {
  setModal(true);
  WatchMouse(this);
  WatchMouse(picBack);
  for (int i = 0; i < buttonSlots; ++i) {
    auto* button = new PictureBox(this);
    button->hide();
    WatchMouse(button);
    connect(button, &PictureBox::clicked, this, [this, i] { HandleButton(i); });
    picBut.push_back(button);
  }
  tmrMouse.setInterval(100);
  connect(&tmrMouse, &QTimer::timeout, this, &DialogFrame::HoverEnd);
}

bool DialogFrame::ShowModal() {
  if (!Load()) return false;
  tmrMouse.start();
  exec();
  tmrMouse.stop();
  return true;
}

bool DialogFrame::Load() {
  ResetButtons();
  if (!LoadBackground()) {
    EndWithoutBackground(shell_, QStringLiteral("Background not available in ini file"));
    return false;
  }
  SizeToBackground();
  CentreOnMain();
  setWindowTitle(shell_.AppTitle);
  LoadElements();
  ApplyOutline();
  return true;
}

bool DialogFrame::LoadBackground() {
  const std::optional<QString> background = ThemeValue(shell_, section_, QStringLiteral("background"));
  if (!background) return false;
  picBack->LoadPicture(ThemePicture(shell_, *background));
  return true;
}

void DialogFrame::SizeToBackground() {
  picBack->move(0, 0);
  picBack->adjustSize();
  setFixedSize(picBack->size());
}

void DialogFrame::CentreOnMain() {
  const QRect main = main_.geometry();
  move(main.left() + (main.width() - width()) / 2, main.top() + (main.height() - height()) / 2);
}

void DialogFrame::ResetButtons() {
  buttons.count = 0;
  for (PictureBox* button : picBut) button->hide();
}

void DialogFrame::LoadButtonSlots(int last) {
  LoadButtons(shell_, section_, last, buttons, [this](int slot, const ElementRecord& r) { PlaceButton(slot, r); });
}

void DialogFrame::PlaceButton(int slot, const ElementRecord& record) {
  PictureBox* button = picBut[static_cast<size_t>(slot)];
  button->setGeometry(record.Rect());
  button->LoadPicture(ThemePicture(shell_, record.Field(1)));
  button->SetBackColor(Qt::black);
  button->show();
}

std::optional<ElementRecord> DialogFrame::Element(const QString& key) { return ThemeElement(shell_, section_, key); }

void DialogFrame::ApplyOutline() {
  const std::optional<QString> layout = ThemeValue(shell_, section_, QStringLiteral("layout"));
  const QPolygon outline = layout ? ParseOutline(*layout) : QPolygon();
  if (outline.isEmpty()) {
    clearMask();
  } else {
    setMask(QRegion(outline, Qt::OddEvenFill));
  }
}

void DialogFrame::CheckHover() {
  TrackHover(shell_, {{&buttons, picBut, this, false, true}});
}

void DialogFrame::HoverEnd() {
  TrackLeave(shell_, {{&buttons, picBut, this, false, true}});
}

void DialogFrame::HandleButton(int slot) {
  if (slot < 0 || slot >= buttons.count) return;
  if (buttons.SecFlag[static_cast<size_t>(slot)] == u"1" && !CheckPassword(shell_, main_)) return;
  const std::optional<ElementRecord> record = ParseElement(buttons.Descriptor[static_cast<size_t>(slot)]);
  if (!record) return;
  PlayWave(shell_, record->Field(4), SoundMode(record->Field(5)));
  OnCommand(record->Field(6).toUpper());
}

void DialogFrame::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    OnEscape();
    return;
  }
  // Enter has no default button to press here; each form decides what it means.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(event);
}

}  // namespace orvax
