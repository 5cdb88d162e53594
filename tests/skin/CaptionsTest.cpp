// A button's caption, its name for a screen reader and the letter that presses it with Alt.

#include <gtest/gtest.h>

#include "skin/Captions.h"
#include "support/QtPrinters.h"

namespace orvax {
namespace {

TEST(CaptionsTest, TheMarkBeforeALetterMarksItAndIsNotSaid) {
  const struct {
    const char* text;
    const char* name;
    std::optional<QChar> marked;
  } cases[] = {
      {"Sa&ve", "Save", QChar(u'V')},
      {"&organizer", "organizer", QChar(u'O')},
      {"Salt && pepper", "Salt & pepper", std::nullopt},
      {"&&&Back", "&Back", QChar(u'B')},
      {"&1 first", "1 first", std::nullopt},  // digits are the desktop's
      {"Close&", "Close&", std::nullopt},
      {"&Yes &No", "Yes No", QChar(u'Y')},  // the first mark counts
      {"", "", std::nullopt},
  };
  for (const auto& c : cases) {
    const Caption caption = ParseCaption(QString::fromUtf8(c.text));
    EXPECT_EQ(caption.name, QString::fromUtf8(c.name)) << c.text;
    EXPECT_EQ(caption.marked, c.marked) << c.text;
  }
}

TEST(CaptionsTest, MarkedLettersComeFirstThenEachNameTakesItsFirstFreeLetter) {
  const std::vector<Caption> captions = {
      {"Agenda", std::nullopt},     // A
      {"Addresses", std::nullopt},  // A and D are taken: R
      {"Save", QChar(u'D')},        // marks D: the Addresses key cannot take it
      {"Close", QChar(u'D')},       // marks D too, too late: C by its name
      {"Calendar", std::nullopt},   // A, C and D taken, then L
      {"1 2 3", std::nullopt},      // no letter at all
      {"", std::nullopt},
  };
  const std::vector<std::optional<QChar>> expected = {QChar(u'A'), QChar(u'R'),  QChar(u'D'), QChar(u'C'),
                                                      QChar(u'L'), std::nullopt, std::nullopt};
  EXPECT_EQ(AssignAccelerators(captions), expected);
}

}  // namespace
}  // namespace orvax
