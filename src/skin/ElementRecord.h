#pragma once
// Element lines: "Left,Top,Width,Height,Field1,...,Field7", the one format in which themes place
// and dress every button, list, text field and picture.

#include <QColor>
#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <type_traits>

namespace orvax {

// What the fields of an element line hold, by the kind of element that reads them: each
// enumerator's value is its field's number (Field1 is 1).
enum class ButtonField { NormalPicture = 1, LitPicture, HoverSound, ClickSound, SoundMode, Command };
// Labels and text boxes; the organizer's labels and check boxes show their caption.
enum class TextField { Font = 1, FontSize, Colour, BackColour, Caption };
// The sound and its mode play on Enter, before the command runs.
enum class InputField { Font = 1, FontSize, Colour, BackColour, Sound, SoundMode, Command };
// A click on a row runs the command.
enum class ListField { Font = 1, FontSize, Colour, BackColour, Command };
// The browser's history and links boxes.
enum class SideListField { Font = 1, FontSize, LitBackColour, LitColour, Colour, BackColour };
// The security panel's overview; each item's first line, its heading, in its own colour.
enum class OverviewField { Font = 1, FontSize, Colour, LitBackColour, BackColour, LitColour, HeadingColour };
// The calendar's day cells, placed from their day box's corner.
enum class DayCellField { Font = 1, FontSize, Colour, BackColour, BorderColour };
// A picture, an animation or a movie at the element's place.
enum class MediaField { File = 1 };
// The engineering panel's meters and mutes: a movie of frames on a background colour.
enum class MeterField { Movie = 1, BackColour };
// The requester's signal lights: a movie and the alarm it sounds.
enum class AlarmField { Movie = 1, Sound };
// The database's search meter.
enum class ProgressField { BackColour = 1 };
// The explorer's file lists.
enum class FileListField { BackColour = 1, Colour };

template <typename Kind>
concept ElementFieldOf = std::is_enum_v<Kind>;

struct ElementRecord {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  std::array<QString, 7> Fields;  // Field1 is Fields[0]

  // The field by its name for the kind of element: record[ButtonField::Command].
  template <ElementFieldOf Kind>
  const QString& operator[](Kind field) const {
    return Fields[static_cast<size_t>(field) - 1];
  }
  template <ElementFieldOf Kind>
  QString& operator[](Kind field) {
    return Fields[static_cast<size_t>(field) - 1];
  }
  QRect Rect() const { return QRect(Left, Top, Width, Height); }

  bool operator==(const ElementRecord&) const = default;
};

// The numbers take the integer part of a decimal number ("12.7" is 12). A line with fewer than four
// numbers, or with text where a number belongs, is no element at all. Text after Field7 is ignored.
std::optional<ElementRecord> ParseElement(const QString& line);

// The inverse: every field in its place, empty ones included.
QString JoinElement(const ElementRecord& record);

// A sound mode (a button's, an input's): an empty or unreadable mode is 0.
int SoundMode(const QString& field);

// Colours are nine digits RRRGGGBBB.
QColor ParseColour(const QString& digits);

}  // namespace orvax
