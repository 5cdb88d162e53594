#include "dialogs/LockScreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "dialogs/PasswordPrompts.h"
#include "platform/DesktopWindow.h"
#include "platform/KeyboardFocus.h"
#include "shell/Shell.h"

namespace orvax {
namespace {

// Any key or click on the cover asks for the password.
class Cover : public QWidget {
 public:
  Cover(const QString& title, LockScreen& lock)
      : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), lock_(lock) {
    setObjectName(QStringLiteral("LockScreen"));
    setWindowTitle(title);
    setAccessibleName(QStringLiteral("Terminal locked"));
    setStyleSheet(QStringLiteral("background: black; color: rgb(222, 232, 244);"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("TERMINAL LOCKED\n\nPress any key to unlock"), this);
    text->setAlignment(Qt::AlignCenter);
    QFont font = text->font();
    font.setPointSize(18);
    text->setFont(font);
    layout->addWidget(text);
  }

 protected:
  void keyPressEvent(QKeyEvent*) override { lock_.AskToUnlock(); }
  void mousePressEvent(QMouseEvent*) override { lock_.AskToUnlock(); }

 private:
  LockScreen& lock_;
};

}  // namespace

LockScreen::~LockScreen() { delete cover_; }

void LockScreen::Lock() {
  if (Locked()) return;
  keyboardBefore_ = QApplication::activeWindow();
  cover_ = new Cover(shell_.AppTitle, *this);
  // Modal over the whole program: the power dialog that LOCK TERMINAL is pressed in stays open
  // beneath, and as the modal window on top it would keep every key and click from the cover.
  cover_->setWindowModality(Qt::ApplicationModal);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) cover_->setGeometry(screen->geometry());
  if (OnX11()) {
    // Full screen, so that a window manager stacks it above the programs' windows too.
    cover_->showFullScreen();
  } else {
    // A compositor keeps the keyboard on a full-screen window even when a dialog of its own opens
    // above it, and the password could not be typed. A window of the screen's fixed size is floated
    // above the shell's instead (a kiosk compositor fills the screen with it anyway).
    cover_->setFixedSize(cover_->size());
    cover_->show();
  }
  cover_->raise();
  // Qt asks for the keyboard once the window is mapped, which a window manager may do later.
  cover_->activateWindow();
  cover_->setFocus();
}

void LockScreen::AskToUnlock() {
  if (asking_ || !Locked()) return;
  asking_ = true;
  // The password box belongs to the cover: a compositor shows a full-screen window's own dialogs
  // above it, and a window manager stacks a transient above its owner.
  const bool right = CheckPassword(shell_, commands_, cover_);
  asking_ = false;
  if (!right) {
    if (Locked()) cover_->setFocus();
    return;
  }
  // The cover is still in its own key or click handler: it goes once that has returned.
  cover_->hide();
  cover_->deleteLater();
  cover_ = nullptr;
  // With no window manager nobody else hands the keyboard back.
  if (keyboardBefore_ && keyboardBefore_->isVisible()) GiveKeyboard(*keyboardBefore_);
}

}  // namespace orvax
