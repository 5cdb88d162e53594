// Where sections and keys stand in an INI file, for messages that point an editor at them.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// A whole section read at once finds what single reads find, after edits too: keys set into a
// section followed by another, a section added at the end, a value rewritten.
TEST(IniDocumentSections, VisitTheKeysSingleReadsFind) {
  IniDocument document = IniDocument::Parse("[A]\nk=1\n; note\nK=dup\n[B]\nm=2\n[A]\ndead=3\n");
  document.Set("A", "n", "4");
  document.Set("C", "p", "5");
  document.Set("A", "k", "6");
  for (const char* section : {"A", "b", "C", "D"}) {
    std::vector<std::pair<std::string, QString>> visited;
    const bool found = document.VisitKeys(section, [&](std::string_view name, const IniDocument::SectionValue& value) {
      visited.emplace_back(name, value.Text());
    });
    std::vector<std::pair<std::string, QString>> expected;
    for (const char* key : {"k", "n", "m", "p", "dead"}) {
      if (const std::optional<QString> value = document.Value(section, key)) expected.emplace_back(key, *value);
    }
    std::sort(visited.begin(), visited.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, std::string_view(section) != "D") << section;
    EXPECT_EQ(visited, expected) << section;
  }
}

}  // namespace
}  // namespace orvax
