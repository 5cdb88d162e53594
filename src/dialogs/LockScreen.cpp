#include "dialogs/LockScreen.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "dialogs/PasswordPrompts.h"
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
  cover_ = new Cover(shell_.AppTitle, *this);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) cover_->setGeometry(screen->geometry());
  // Full screen, so that a window manager stacks it above the programs' windows too; the password
  // box, opened while the cover is the active window, comes up above it.
  cover_->showFullScreen();
  cover_->raise();
  cover_->activateWindow();
  cover_->setFocus();
}

void LockScreen::AskToUnlock() {
  if (asking_ || !Locked()) return;
  asking_ = true;
  const bool right = CheckPassword(shell_, commands_);
  asking_ = false;
  if (right) {
    // The cover is still in its own key or click handler: it goes once that has returned.
    cover_->hide();
    cover_->deleteLater();
    cover_ = nullptr;
    return;
  }
  if (Locked()) {
    cover_->activateWindow();
    cover_->setFocus();
  }
}

}  // namespace orvax
