#pragma once
// How the organizer dresses its controls from their element lines, and the colours of its lists.

#include <QColor>
#include <QString>
#include <optional>

#include "skin/ElementRecord.h"

class QWidget;

namespace orvax {

class MultiLineList;

inline const QColor kHeadingColour(247, 152, 48);
inline const QColor kDayColour(190, 150, 225);
inline const QColor kEntryColour(170, 190, 230);
inline const QColor kDoneColour(120, 125, 140);

// A line of `colour` at the end of `list`, carrying `data` (a record's index; -1 for none).
void AddListLine(MultiLineList& list, const QString& text, const QColor& colour, int data = -1);

// Styles and shows a control that the theme places; one without its line stays hidden. A text
// input is called, for a screen reader, by its line's caption (Field5: the label the theme draws
// beside it), else by `name`.
void Place(QWidget& control, const std::optional<ElementRecord>& record, const QString& name = {});
// As Place, for element lines that carry a caption in Field5: labels, check boxes and options
// show it.
void Dress(QWidget& control, const std::optional<ElementRecord>& record, const QString& name = {});

}  // namespace orvax
