/*
 * Builds the Markdown theme reference from the shell's schema and command table. It writes a table
 * of element-line kinds and their fields, one part per schema section listing its keys, and a
 * table of command words grouped by owner. The switch helpers turn schema enum values into the
 * words of table cells; Row and Header make the pipe-table lines.
 */
#include "ThemeReference.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "app/Panels.h"
#include "app/ShellSchema.h"

namespace orvax::theme {
namespace {

using namespace theme_schema;

// Field numbers index the kinds table's columns 1 to kMostFields; column 0 holds the kind's name.
constexpr int kMostFields = 7;

QString HoldsName(Holds holds) {
  switch (holds) {
    case Holds::Text:
      return QStringLiteral("text");
    case Holds::Number:
      return QStringLiteral("whole number");
    case Holds::Flag:
      return QStringLiteral("true or false");
    case Holds::Colour:
      return QStringLiteral("colour RRRGGGBBB");
    case Holds::Picture:
      return QStringLiteral("picture (.bmp, else .png)");
    case Holds::Animation:
      return QStringLiteral("animation (.gif)");
    case Holds::Movie:
      return QStringLiteral("movie (.avi)");
    case Holds::Sound:
      return QStringLiteral("sound (.wav)");
    case Holds::Outline:
      return QStringLiteral("outline x,y:x,y:...");
    case Holds::ElementLine:
      return QStringLiteral("element line");
    case Holds::Font:
      return QStringLiteral("font family");
    case Holds::Mode:
      return QStringLiteral("0 waits for the sound, 1 plays on");
    case Holds::Command:
      return QStringLiteral("command word");
    case Holds::Caption:
      return QStringLiteral("a button's name, \"&\" before its Alt letter");
  }
  // Reached only for a value outside the enumerators; the cell is then empty.
  return {};
}

QString NeedText(Need need) {
  switch (need) {
    case Need::Required:
      return QStringLiteral("required: the shell ends without it");
    case Need::Expected:
      return QStringLiteral("expected: the shell goes on without it");
    case Need::Optional:
      return QStringLiteral("optional");
  }
  return {};
}

QString AreaText(Area area) {
  switch (area) {
    case Area::Screen:
      return QStringLiteral("the screen");
    case Area::Program:
      return QStringLiteral("the program area (GENERAL program)");
    case Area::Inlay:
      return QStringLiteral("the organizer's inlay (PADD inlay)");
    case Area::DateTray:
      return QStringLiteral("the agenda's date tray (PADDAGENDA modeback)");
    case Area::Dialog:
      return QStringLiteral("the dialog's background picture");
    case Area::Free:
      return QStringLiteral("where the shell places them");
    // OfSection has no text: a key with it lies in its section's area, and Section adds no suffix
    // for it.
    case Area::OfSection:
      break;
  }
  return {};
}

QString OwnerName(Owner owner) {
  switch (owner) {
    case Owner::Shell:
      return QStringLiteral("the shell");
    case Owner::Dialogs:
      return QStringLiteral("the dialogs");
    case Owner::Browser:
      return QStringLiteral("the browser panel");
    case Owner::Database:
      return QStringLiteral("the database panel");
    case Owner::Engineering:
      return QStringLiteral("the engineering panel");
    case Owner::Explorer:
      return QStringLiteral("the explorer panel");
    case Owner::Organizer:
      return QStringLiteral("the organizer panel");
    case Owner::Security:
      return QStringLiteral("the security panel");
  }
  return {};
}

QString Row(const QStringList& cells) {
  return QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |\n");
}

// Example: Header({"a","b"}) gives "| a | b |\n| --- | --- |\n".
QString Header(const QStringList& cells) { return Row(cells) + Row(QStringList(cells.size(), QStringLiteral("---"))); }

QString KeyText(const KeyRule& rule) {
  const QStringList names = rule.Names();
  // A rule covering several names shows the first and last: names {A1, A2, A3} show "A1 … A3".
  return names.size() == 1 ? names.front() : names.front() + QStringLiteral(" … ") + names.back();
}

// Every kind of element line the schema uses, in the order it first uses them.
std::vector<const ElementKind*> KindsInUse() {
  std::vector<const ElementKind*> kinds;
  for (const SectionRule& section : ShellSchema())
    for (const KeyRule& rule : section.keys)
      if (rule.element && std::ranges::find(kinds, rule.element) == kinds.end()) kinds.push_back(rule.element);
  return kinds;
}

QString ElementKinds() {
  QStringList columns = {QStringLiteral("kind")};
  for (int field = 1; field <= kMostFields; ++field) columns << QStringLiteral("Field%1").arg(field);
  QString text = Header(columns);
  for (const ElementKind* kind : KindsInUse()) {
    // Cells start empty, so fields a kind lacks leave blank columns and every row has kMostFields
    // + 1 cells.
    QStringList cells(kMostFields + 1, QString());
    cells[0] = QLatin1String(kind->name);
    for (const FieldRule& field : kind->fields)
      cells[field.number] = QStringLiteral("%1: %2").arg(QLatin1String(field.name), HoldsName(field.holds));
    text += Row(cells);
  }
  return text;
}

QString Section(const SectionRule& section) {
  QString text = QStringLiteral("### [%1]\n\nElements lie inside %2.\n\n")
                     .arg(QLatin1String(section.section), AreaText(section.area));
  text += Header({QStringLiteral("key"), QStringLiteral("value"), QStringLiteral("without it")});
  for (const KeyRule& rule : section.keys) {
    QString value = HoldsName(rule.value);
    // An element kind replaces the plain type name, since the kind says what the line holds.
    if (rule.element) value = QStringLiteral("element line: %1").arg(QLatin1String(rule.element->name));
    // Added only when a key's area differs from its section's, telling where its element must lie.
    if (rule.area != Area::OfSection) value += QStringLiteral(", inside %1").arg(AreaText(rule.area));
    text += Row({KeyText(rule), value, NeedText(rule.need)});
  }
  if (!section.ownWords.empty()) {
    QStringList words;
    for (const char* word : section.ownWords) words << QLatin1String(word);
    text += QStringLiteral("\nIts buttons also take its own words: %1.\n").arg(words.join(QStringLiteral(", ")));
  }
  // The trailing newline leaves a blank line before the next section's heading.
  return text + u'\n';
}

QString CommandWords() {
  QString text = Header({QStringLiteral("owner"), QStringLiteral("words")});
  std::vector<Owner> owners;
  for (const Command& command : ShellCommandTable().Commands())
    if (std::ranges::find(owners, command.owner) == owners.end()) owners.push_back(command.owner);
  for (Owner owner : owners) {
    QStringList words;
    // Each owner's row rescans the whole table, so its words keep the table's order.
    for (const Command& command : ShellCommandTable().Commands())
      if (command.owner == owner) words << QString::fromLatin1(command.word);
    text += Row({OwnerName(owner), words.join(QStringLiteral(", "))});
  }
  return text;
}

}  // namespace

QString ThemeReference() {
  QString text = QStringLiteral(
      "# Theme reference\n\n"
      "Written at build time from the shell's own declarations by orvax-theme-reference; a test fails\n"
      "when this file differs from what they say. The guide, themes.md, tells how to use it.\n\n"
      "## Element lines\n\n"
      "An element line is `Left,Top,Width,Height,Field1,...,Field7`: a rectangle, then fields whose\n"
      "meaning depends on the kind of element the key is. Empty fields keep their commas.\n\n");
  text += ElementKinds();
  text += QStringLiteral("\n## Sections and keys\n\n");
  for (const SectionRule& section : ShellSchema()) text += Section(section);
  text += QStringLiteral(
      "## Command words\n\nA button's, an input's or a list's command field takes one of these words.\n\n");
  // The command words table comes last, after the heading and text above.
  return text + CommandWords();
}

}  // namespace orvax::theme
