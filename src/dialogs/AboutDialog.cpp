#include "dialogs/AboutDialog.h"

#include <QPainter>
#include <QPainterPath>

#include "dialogs/DialogKeys.h"
#include "shell/Shell.h"

namespace orvax {
namespace {

// The panel's outline with its corners cut, `inset` pixels inside the picture.
QPainterPath Chamfered(const QRectF& box, qreal cut) {
  QPainterPath path;
  path.moveTo(box.left() + cut, box.top());
  path.lineTo(box.right() - cut, box.top());
  path.lineTo(box.right(), box.top() + cut);
  path.lineTo(box.right(), box.bottom() - cut);
  path.lineTo(box.right() - cut, box.bottom());
  path.lineTo(box.left() + cut, box.bottom());
  path.lineTo(box.left(), box.bottom() - cut);
  path.lineTo(box.left(), box.top() + cut);
  path.closeSubpath();
  return path;
}

// Drawn by the shell itself, in the look of the dialogs: dark glass, a thin glowing outline with
// cut corners, the title in the readout colour over a rule in the accent.
QPixmap AboutPicture(const QString& title) {
  const QColor glass(5, 7, 11);
  const QColor accent(64, 178, 255);
  const QColor readout(222, 232, 244);
  QPixmap picture(AboutDialog::kPictureSize);
  picture.fill(glass);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPainterPath frame = Chamfered(QRectF(6.5, 6.5, 407, 267), 22);
  QColor halo = accent;
  halo.setAlpha(70);
  painter.setPen(QPen(halo, 6));
  painter.drawPath(frame);
  painter.setPen(QPen(accent.lighter(130), 1.5));
  painter.drawPath(frame);
  painter.fillRect(QRect(24, 60, 372, 2), accent);
  painter.setPen(readout);
  painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 20, QFont::Bold));
  painter.drawText(QRect(24, 16, 372, 40), Qt::AlignLeft | Qt::AlignVCenter, title.toUpper());
  painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
  painter.drawText(QRect(24, 76, 372, 120), Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("A themed desktop shell.\nEvery picture, button and sound comes from the theme; "
                                  "every button carries a command word.\n\nVersion 0.1"));
  return picture;
}

}  // namespace

AboutDialog::AboutDialog(Shell& shell, Dispatcher& commands)
    : DialogFrame(shell, commands, QLatin1String(dialog_keys::kAboutSection), 5) {}

bool AboutDialog::LoadBackground() {
  background->setPixmap(AboutPicture(shell_.AppTitle));
  return true;
}

void AboutDialog::OnCommand(const QString& word) { CloseOrRun(word); }

}  // namespace orvax
