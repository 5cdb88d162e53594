/*
 * Dresses a dialog label from its theme element, aligns it horizontally and to the top, wraps it,
 * and turns CR LF or a lone CR into line feeds.
 */
#include "dialogs/DialogText.h"

#include <QLabel>

#include "skin/Theme.h"

namespace orvax {
namespace {

// Left, and any value outside the three named ones, fall through to Qt::AlignLeft.
Qt::Alignment Horizontal(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Centre:
      return Qt::AlignHCenter;
    case TextAlignment::Right:
      return Qt::AlignRight;
    case TextAlignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

}  // namespace

void ShowPrompt(QLabel& label, const ElementRecord& record, const QString& text, TextAlignment alignment) {
  StyleControl(label, record);
  label.setAlignment(Horizontal(alignment) | Qt::AlignTop);
  label.setWordWrap(true);
  // The messages break their lines with CR LF.
  label.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
  label.show();
}

}  // namespace orvax
