/*
 * Holds two theme dialogs sharing one command rule: ACTIONCLOSE closes, and any other word runs
 * its command while the dialog stays open. The shutdown box has five button slots and a movie from
 * the theme's movie1 element. The about box draws its own background picture in place of a theme
 * image.
 */
#include "dialogs/frmShutDown.h"

#include <QPainter>
#include <QPainterPath>

#include "commands/mod_Actions.h"
#include "shell/Shell.h"
#include "skin/mod_Theme.h"

namespace orvax {
namespace {

// Buttons act and the dialog stays, except for the close button.
void CloseOrRun(DialogFrame& dialog, Dispatcher& commands, const QString& word) {
  if (word == u"ACTIONCLOSE") {
    dialog.accept();
    return;
  }
  RunCommand(commands, word);
}

QPixmap AboutPicture(const QString& title) {
  // The picture is kPictureSize, 420 by 280, and the rectangles below are laid out for that size;
  // the frame spans 6 to 414 across and 6 to 274 down.
  QPixmap picture(frmAbout::kPictureSize);
  picture.fill(QColor(8, 8, 14));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath frame;
  frame.addRoundedRect(QRectF(6, 6, 408, 268), 22, 22);
  painter.setPen(QPen(QColor(247, 152, 48), 4));
  painter.drawPath(frame);
  painter.fillRect(QRect(24, 58, 372, 4), QColor(190, 150, 225));
  painter.setPen(QColor(247, 190, 120));
  QFont big(QStringLiteral("DejaVu Sans"), 22, QFont::Bold);
  painter.setFont(big);
  painter.drawText(QRect(24, 16, 372, 40), Qt::AlignLeft | Qt::AlignVCenter, title.toUpper());
  painter.setPen(QColor(170, 190, 230));
  painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
  painter.drawText(QRect(24, 76, 372, 120), Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("A themed desktop shell.\nEvery picture, button and sound comes from the theme; "
                                  "every button carries a command word.\n\nVersion 0.1"));
  return picture;
}

}  // namespace

frmShutDown::frmShutDown(Shell& shell, Dispatcher& commands)
    : DialogFrame(shell, commands, QStringLiteral("SHUTDOWN"), 5), Animation1(new MovieControl(this)) {
  Animation1->hide();
  WatchMouse(Animation1);
}

void frmShutDown::LoadElements() {
  LoadButtonSlots(5);
  // Closing and hiding first keeps an earlier movie from showing when the theme has no movie1.
  Animation1->Close();
  Animation1->hide();
  if (std::optional<ElementRecord> movie = Element(QStringLiteral("movie1"))) {
    Animation1->SetAutoPlay(true);
    Animation1->Open(ThemeMovie(shell_, movie->Field(1)));
    Animation1->setGeometry(movie->Rect());
    Animation1->show();
  }
}

void frmShutDown::OnCommand(const QString& word) { CloseOrRun(*this, commands_, word); }

frmAbout::frmAbout(Shell& shell, Dispatcher& commands) : DialogFrame(shell, commands, QStringLiteral("ABOUT"), 5) {}

bool frmAbout::LoadBackground() {
  picBack->setPixmap(AboutPicture(shell_.AppTitle));
  // Always true, since the drawn picture needs no theme file.
  return true;
}

void frmAbout::OnCommand(const QString& word) { CloseOrRun(*this, commands_, word); }

}  // namespace orvax
