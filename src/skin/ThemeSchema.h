#pragma once
// The words in which the shell's schema of a layout file is written: what a key's value holds,
// what each field of each kind of element line holds and is called, what the shell does without
// a key and where its element must lie. The schema itself lists every section (ShellSchema, in
// the application, which knows every panel); the theme checker walks it and the guide's
// reference is written from it.

#include <QStringList>
#include <vector>

#include "skin/ElementRecord.h"

namespace orvax::theme_schema {

// What a key's value, or an element line's field, holds.
enum class Holds {
  Text,
  Number,   // a whole number
  Flag,     // true or false
  Colour,   // RRRGGGBBB
  Picture,  // a .bmp, else a .png, of the theme folder
  Animation,
  Movie,
  Sound,        // a .wav of the theme folder
  Outline,      // a dialog's "x,y:x,y:..." shape
  ElementLine,  // an element line
  Font,         // a font family's name
  Mode,         // a sound mode
  Command,      // a command word
  Caption,      // a button's name, "&" before its Alt letter
};

struct FieldRule {
  int number;  // Field1 is 1
  Holds holds;
  const char* name;
};

// A kind of element line: its name in the guide and its fields by name.
struct ElementKind {
  const char* name;
  std::vector<FieldRule> fields;
};

const ElementKind& PlaceElement();  // a rectangle only
const ElementKind& ButtonElement();
const ElementKind& TextElement();
const ElementKind& InputElement();
const ElementKind& ListElement();
const ElementKind& SideListElement();
const ElementKind& OverviewElement();
const ElementKind& DayCellElement();
const ElementKind& PictureElement();
const ElementKind& AnimationElement();
const ElementKind& MovieElement();
const ElementKind& MeterElement();
const ElementKind& AlarmElement();
const ElementKind& ProgressElement();
const ElementKind& FileListElement();

// Without the key the shell ends (an error), goes on without it (a warning), or the key is one of
// a numbered set that may have gaps (nothing said).
enum class Need { Required, Expected, Optional };

// The rectangle an element's own rectangle must fit in.
enum class Area {
  OfSection,  // a key's own: that of its section
  Screen,     // the screen of the layout file
  Program,    // the program area, GENERAL "program"
  Inlay,      // the organizer's inlay, PADD "inlay"
  DateTray,   // the agenda's date tray, PADDAGENDA "modeback"
  Dialog,     // the dialog's background picture
  Free,       // placed by the shell (the explorer's drives) or of an unknown size
};

struct KeyRule {
  const char* key;  // the key, or the stem of a numbered set
  Holds value;
  Need need;
  const ElementKind* element = nullptr;  // of an element line
  int first = 0;                         // a numbered set: key + first .. key + last
  int last = 0;
  int digits = 0;  // numbers written with leading zeros to this width ("drive01")
  Area area = Area::OfSection;

  bool IsNumbered() const { return last > 0; }
  // The key, or every key of the set: "drive01" .. "drive26".
  QStringList Names() const;
};

// Keys of one line each, as the schema lists them.
KeyRule Plain(const char* key, Holds value, Need need);
KeyRule Element(const char* key, Need need, const ElementKind& kind, Area area = Area::OfSection);
KeyRule Numbered(const char* key, Need need, const ElementKind& kind, int first, int last, int digits = 0,
                 Area area = Area::OfSection);
KeyRule Buttons(const char* stem, int last);  // stem1 .. stem`last`, each optional
KeyRule Captions(int last);                   // caption1 .. caption`last` of button1 .., each optional
KeyRule Background();                         // a section's background picture, which the shell ends without

struct SectionRule {
  const char* section;
  Area area;  // where its elements lie
  std::vector<KeyRule> keys;
  // Words a dialog takes itself, beside those of the command table.
  std::vector<const char*> ownWords = {};
};

}  // namespace orvax::theme_schema
