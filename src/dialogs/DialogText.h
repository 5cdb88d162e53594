#pragma once

class QLabel;
class QString;

namespace orvax {

struct ElementRecord;

// Where a dialog's text lines up.
enum class TextAlignment { Left, Centre, Right };

// Dresses a dialog's label from its element line and shows `text` in it, lined up as `alignment`
// says.
void ShowPrompt(QLabel& label, const ElementRecord& record, const QString& text, TextAlignment alignment);

}  // namespace orvax
