#include "dialogs/DialogText.h"

#include "skin/Theme.h"

namespace orvax {

void ShowPrompt(QLabel& label, const ElementRecord& record, const QString& prompt) {
  StyleControl(label, record);
  const QChar code = prompt.isEmpty() ? QChar() : prompt.front();
  const Qt::Alignment horizontal = code == u'1' ? Qt::AlignHCenter : code == u'2' ? Qt::AlignRight : Qt::AlignLeft;
  label.setAlignment(horizontal | Qt::AlignTop);
  label.setWordWrap(true);
  // The messages break their lines with CR LF.
  label.setText(prompt.mid(1).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
  label.show();
}

}  // namespace orvax
