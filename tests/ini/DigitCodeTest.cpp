#include <gtest/gtest.h>

#include "ini/DigitCode.h"
#include "ini/Windows1252.h"

namespace orvax {
namespace {

TEST(DigitCode, EncodesThreeDigitsPerCharacter) {
  EXPECT_EQ(EncodeDigits("AB"), "065066");
  EXPECT_EQ(EncodeDigits("abc"), "097098099");
  EXPECT_EQ(EncodeDigits(""), "");
  EXPECT_EQ(EncodeDigits(QString::fromUtf8("\xE2\x82\xAC\xC3\xBF")), "128255");  // euro sign, y with diaeresis
}

TEST(DigitCode, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(EncodeDigits(QString::fromUtf8("\xE4\xB8\xAD")), "063");      // a CJK ideograph
  EXPECT_EQ(EncodeDigits(QString::fromUtf8("\xF0\x9F\x98\x80")), "063");  // one emoji, two UTF-16 units
}

// What a save names when it refuses a text: exactly the characters EncodeDigits turns into "?".
TEST(DigitCode, UnencodableCharactersAreTheOnesStoredAsQuestionMarks) {
  const struct {
    const char* name;
    QString text;
    int atMost;
    QString found;
  } cases[] = {
      {"NoneInThePage", QString::fromUtf8("caf\u00E9 \u20AC5 ?"), -1, ""},
      {"EachOnceInOrder", QString::fromUtf8("\u0141d\u017A \u0141 \u0151"), -1,
       QString::fromUtf8("\u0141\u017A\u0151")},
      {"TheFirstOnly", QString::fromUtf8("\u0141d\u017A"), 1, QString::fromUtf8("\u0141")},
      {"AWholeSurrogatePair", QString::fromUtf8("a\U0001F600"), 1, QString::fromUtf8("\U0001F600")},
      {"TheByteOrderMarkCharacter", QString::fromUtf8("80\n\uFEFF"), -1, QString(QChar(0xFEFF))},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnencodableCharacters(c.text, c.atMost), c.found) << c.name;
    EXPECT_EQ(DecodeDigits(EncodeDigits(c.text)) == c.text, c.found.isEmpty()) << c.name;
  }
}

TEST(DigitCode, EveryCodeRoundTrips) {
  QString all;
  for (int code = 0; code < 256; ++code) all.append(QChar(static_cast<char16_t>(Windows1252ToUnicode(code))));
  const QString encoded = EncodeDigits(all);
  ASSERT_EQ(encoded.size(), 768);
  for (int code = 0; code < 256; ++code) EXPECT_EQ(encoded.mid(code * 3, 3).toInt(), code);
  EXPECT_EQ(DecodeDigits(encoded), all);
}

TEST(DigitCode, DecodesGroupsByTheirLeadingDigits) {
  const struct {
    const char* digits;
    QString text;
  } cases[] = {
      {"065066", "AB"},
      {"06506", QString("A") + QChar(6)},  // a short last group reads the same way
      {"0656", QString("A") + QChar(6)},
      {"0", QString(QChar(0))},
      {"abc065", QString(QChar(0)) + "A"},  // no digits reads 0
      {"6x5", QString(QChar(6))},           // only the leading run counts
      {"999", "?"},                         // past the code page
      {"128", QString(QChar(0x20AC))},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeDigits(QString::fromLatin1(c.digits)), c.text) << c.digits;
    EXPECT_EQ(DecodeDigits(std::string_view(c.digits)), c.text) << c.digits << " as bytes";
  }
}

}  // namespace
}  // namespace orvax
