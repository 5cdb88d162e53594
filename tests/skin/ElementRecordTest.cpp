/*
 * Checks ParseElement, which reads a comma-separated line into a rectangle of four integers and
 * seven text fields. It also checks that JoinElement writes a record back so that it parses to the
 * same record, and how SoundMode and ParseColour read field text.
 */
#include <gtest/gtest.h>

#include "skin/ElementRecord.h"

namespace orvax {
namespace {

TEST(ElementRecord, ParsesNumbersAndFields) {
  const struct {
    const char* line;
    // The rectangle's four numbers are x, y, width and height.
    std::optional<std::array<int, 4>> rect;  // nullopt: no element
    std::array<const char*, 7> fields;
  } cases[] = {
      {"10,20,30,40", {{10, 20, 30, 40}}, {"", "", "", "", "", "", ""}},
      {"10,20,30,40,a,b,,d,1,X", {{10, 20, 30, 40}}, {"a", "b", "", "d", "1", "X", ""}},
      {"1,2,3,4,a,b,c,d,e,f,g,h", {{1, 2, 3, 4}}, {"a", "b", "c", "d", "e", "f", "g"}},
      {"12.7,-3.9,0.5,8", {{12, -3, 0, 8}}, {"", "", "", "", "", "", ""}},  // integer part
      {" 5, 6 ,7,8,pic", {{5, 6, 7, 8}}, {"pic", "", "", "", "", "", ""}},
      {"10,20,30", std::nullopt, {}},
      {"10,20,30,", std::nullopt, {}},
      {"10,x,30,40", std::nullopt, {}},
      {"", std::nullopt, {}},
      {"99999999999,0,1,1", std::nullopt, {}},
  };
  for (const auto& c : cases) {
    const std::optional<ElementRecord> record = ParseElement(c.line);
    // Fatal here, because the checks below dereference the record.
    ASSERT_EQ(record.has_value(), c.rect.has_value()) << c.line;
    if (!record) continue;
    EXPECT_EQ(record->Rect(), QRect((*c.rect)[0], (*c.rect)[1], (*c.rect)[2], (*c.rect)[3])) << c.line;
    // Fields missing from the line read as empty, and any past the seventh are dropped.
    for (size_t f = 0; f < 7; ++f) EXPECT_EQ(record->Fields[f], c.fields[f]) << c.line << " Field" << f + 1;
  }
}

TEST(ElementRecord, JoinKeepsEveryFieldInPlace) {
  const ElementRecord record = *ParseElement("10,20,30,40,a,b,,d,1,X");
  // All seven fields are written, so the empty seventh leaves a trailing comma.
  EXPECT_EQ(JoinElement(record), "10,20,30,40,a,b,,d,1,X,");
  EXPECT_EQ(ParseElement(JoinElement(record)), record);
}

TEST(ElementRecord, SoundModeAndColour) {
  EXPECT_EQ(SoundMode(""), 0);
  EXPECT_EQ(SoundMode("1"), 1);
  EXPECT_EQ(SoundMode("junk"), 0);
  // Nine digits are three per channel; 999 clamps to 255 and an empty string gives black.
  EXPECT_EQ(ParseColour("255128000"), QColor(255, 128, 0));
  EXPECT_EQ(ParseColour("999000010"), QColor(255, 0, 10));
  EXPECT_EQ(ParseColour(""), QColor(0, 0, 0));
}

}  // namespace
}  // namespace orvax
