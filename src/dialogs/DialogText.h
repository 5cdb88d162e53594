#pragma once

#include <QLabel>

#include "skin/ElementRecord.h"

namespace orvax {

// Dresses a dialog's label from its element line and shows a prompt in it: the prompt's first
// character is the alignment code ("1" centred, "2" right, anything else left) and is not shown.
void ShowPrompt(QLabel& label, const ElementRecord& record, const QString& prompt);

}  // namespace orvax
