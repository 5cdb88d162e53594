// Element lines and colours: a line that parses joins back to a line that parses to the same
// element, and any colour text gives a valid colour, nine digits RRRGGGBBB the channels they name.
//
// Input: one element line or colour text (UTF-8).

#include <QColor>
#include <QRegularExpression>
#include <algorithm>

#include "FuzzInput.h"
#include "skin/ElementRecord.h"

using orvax::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

  if (const std::optional<orvax::ElementRecord> element = orvax::ParseElement(text)) {
    Require(orvax::ParseElement(orvax::JoinElement(*element)) == element, "a joined element parses back to itself");
    orvax::SoundMode((*element)[orvax::ButtonField::SoundMode]);
  }

  const QColor colour = orvax::ParseColour(text);
  Require(colour.isValid(), "every colour text gives a colour");
  static const QRegularExpression nineDigits(QStringLiteral("^[0-9]{9}$"));
  if (nineDigits.match(text).hasMatch()) {
    const int channels[3] = {colour.red(), colour.green(), colour.blue()};
    for (int c = 0; c < 3; ++c)
      Require(channels[c] == std::min(text.mid(c * 3, 3).toInt(), 255), "RRRGGGBBB gives each channel, at most 255");
  }
  return 0;
}
