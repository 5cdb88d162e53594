// Where sections and keys stand in an INI file, for messages that point an editor at them.

#include <gtest/gtest.h>

#include <optional>

#include "ini/IniDocument.h"

namespace orvax {
namespace {

struct LineCase {
  const char* name;
  const char* file;
  const char* section;
  const char* key;  // nullptr: the section's header
  std::optional<int> line;
};

TEST(IniDocumentLines, CountFromOneAsTheReadFindsThem) {
  const LineCase cases[] = {
      {"Header", "; theme\n\n[A]\nk=v\n", "A", nullptr, 3},
      {"Key", "; theme\n\n[A]\nk=v\n", "a", "K", 4},
      {"EveryLineEnd", "[A]\r\nx=1\ry=2\nk=v", "A", "k", 4},
      {"FirstOfTwoKeys", "[A]\nk=1\nk=2\n", "A", "k", 2},
      {"FirstOfTwoSections", "[A]\nk=1\n[B]\n[A]\nk=2\n", "A", "k", 2},
      {"KeyOfALaterSectionOfTheSameName", "[A]\n[B]\n[A]\nk=2\n", "A", "k", std::nullopt},
      {"MissingSection", "[A]\nk=v\n", "B", nullptr, std::nullopt},
      {"MissingKey", "[A]\nk=v\n", "A", "j", std::nullopt},
  };
  for (const LineCase& c : cases) {
    const IniDocument ini = IniDocument::Parse(c.file);
    const QString section = QLatin1String(c.section);
    EXPECT_EQ(c.key ? ini.KeyLine(section, QLatin1String(c.key)) : ini.SectionLine(section), c.line) << c.name;
  }
}

TEST(IniDocumentLines, FollowKeysInsertedAbove) {
  IniDocument ini = IniDocument::Parse("[A]\na=1\n[B]\nb=1\n");
  ini.Set(QStringLiteral("A"), QStringLiteral("new"), QStringLiteral("2"));
  EXPECT_EQ(ini.KeyLine(QStringLiteral("A"), QStringLiteral("new")), 3);
  EXPECT_EQ(ini.SectionLine(QStringLiteral("B")), 4);
  EXPECT_EQ(ini.KeyLine(QStringLiteral("B"), QStringLiteral("b")), 5);
}

}  // namespace
}  // namespace orvax
