#include "panels/organizer/OrganizerText.h"

#include <QTextDocument>
#include <QTextEdit>

namespace orvax {

QString RecordText(const QTextEdit& box) {
  // The plain-text view would turn non-breaking spaces into spaces: read the raw text, whose
  // paragraph and line separators are the line breaks.
  QString text = box.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  return text;
}

void ShowRecordText(QTextEdit& box, const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(u'\r', u'\n');
  box.setPlainText(shown);
}

}  // namespace orvax
