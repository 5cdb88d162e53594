/*
 * Stores the limit as a dynamic property of the box and trims the document whenever its text
 * changes, so a later SetMaxLength just updates the number.
 */
#include "platform/TextLimit.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>

namespace orvax {
namespace {

constexpr char kMaxLength[] = "orvaxMaxLength";

void CutToMaxLength(QTextEdit& box) {
  const int maxLength = box.property(kMaxLength).toInt();
  QTextDocument* text = box.document();
  if (text->characterCount() - 1 <= maxLength) return;  // the count includes the closing paragraph mark
  QTextCursor cut(text);
  cut.setPosition(maxLength);
  cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cut.removeSelectedText();
}

}  // namespace

void SetMaxLength(QTextEdit& box, int maxLength) {
  // A valid property means the box is already connected; connecting again would trim twice on
  // every change.
  const bool watched = box.property(kMaxLength).isValid();
  box.setProperty(kMaxLength, maxLength);
  if (!watched) QObject::connect(&box, &QTextEdit::textChanged, &box, [&box] { CutToMaxLength(box); });
  CutToMaxLength(box);
}

}  // namespace orvax
