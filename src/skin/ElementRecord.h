#pragma once
// Element lines: "Left,Top,Width,Height,Field1,...,Field7", the one format in which themes place
// and dress every button, list, text field and picture.

#include <QColor>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

namespace orvax {

struct ElementRecord {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  std::array<QString, 7> Fields;  // Field1 is Fields[0]

  const QString& Field(int number) const { return Fields[static_cast<size_t>(number - 1)]; }
  QString& Field(int number) { return Fields[static_cast<size_t>(number - 1)]; }
  QRect Rect() const { return QRect(Left, Top, Width, Height); }

  bool operator==(const ElementRecord&) const = default;
};

// The numbers take the integer part of a decimal number ("12.7" is 12). A line with fewer than four
// numbers, or with text where a number belongs, is no element at all. Text after Field7 is ignored.
std::optional<ElementRecord> ParseElement(const QString& line);

// The inverse: every field in its place, empty ones included.
QString JoinElement(const ElementRecord& record);

// A button's sound mode (Field5): an empty or unreadable mode is 0.
int SoundMode(const QString& field);

// Colours are nine digits RRRGGGBBB.
QColor ParseColour(const QString& digits);

}  // namespace orvax
