/*
 * Parses and rebuilds element lines: four leading integers, then up to seven text fields. Also
 * reads sound modes and nine-digit colours.
 */
#include "skin/ElementRecord.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace orvax {
namespace {

std::optional<int> IntegerPart(const QString& text) {
  bool ok = false;
  const double number = text.trimmed().toDouble(&ok);
  // Refuses text that does not parse, infinities and NaN, then truncates toward zero: "12.7" gives
  // 12, "-3.9" gives -3; whole parts outside the int range are refused too.
  if (!ok || !std::isfinite(number)) return std::nullopt;
  const double whole = std::trunc(number);
  if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(whole);
}

}  // namespace

std::optional<ElementRecord> ParseElement(const QString& line) {
  const QStringList parts = line.split(u',');
  if (parts.size() < 4) return std::nullopt;
  ElementRecord record;
  int* numbers[] = {&record.Left, &record.Top, &record.Width, &record.Height};
  for (int i = 0; i < 4; ++i) {
    const std::optional<int> value = IntegerPart(parts[i]);
    if (!value) return std::nullopt;
    *numbers[i] = *value;
  }
  // Parts after the eleventh are ignored, and fields the line does not reach stay empty.
  for (qsizetype i = 4; i < parts.size() && i < 11; ++i) record.Fields[static_cast<size_t>(i - 4)] = parts[i];
  return record;
}

QString JoinElement(const ElementRecord& record) {
  QStringList parts = {QString::number(record.Left), QString::number(record.Top), QString::number(record.Width),
                       QString::number(record.Height)};
  for (const QString& field : record.Fields) parts << field;
  return parts.join(u',');
}

int SoundMode(const QString& field) { return IntegerPart(field).value_or(0); }

QColor ParseColour(const QString& digits) {
  int channels[3] = {0, 0, 0};
  for (int c = 0; c < 3; ++c) {
    // Each three-digit group is clamped to 0..255, and a missing or unreadable group reads as 0:
    // "255128000" is (255,128,0), and "999" is (255,0,0).
    const int value = digits.mid(c * 3, 3).toInt();
    channels[c] = std::clamp(value, 0, 255);
  }
  return QColor(channels[0], channels[1], channels[2]);
}

}  // namespace orvax
