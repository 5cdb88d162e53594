#pragma once
// The organizer's multi-line input and the records it edits. A line break is CR LF in a record, as
// stored files hold it; the box holds whatever the user typed, non-breaking spaces included, and
// takes plain text only.

#include <QString>

class QTextEdit;

namespace orvax {

// The box's text as a record holds it: every line break CR LF.
QString RecordText(const QTextEdit& box);
// Shows a record's text: CR LF, a lone CR or a lone LF each break the line.
void ShowRecordText(QTextEdit& box, const QString& text);

}  // namespace orvax
