#pragma once
// What the shell reads of a layout file, section by section: each key, what its value holds, what
// the shell does without it and where its element must lie. The panels' own key lists give the
// names where they have them; the theme checker walks this table, and a test holds the generated
// Default theme to it, so that a key the shell starts to read cannot be forgotten here unnoticed.

#include <vector>

namespace orvax::theme_check {

// What a key's value is.
enum class Value {
  Text,
  Number,   // a whole number
  Flag,     // true or false
  Colour,   // RRRGGGBBB
  Picture,  // a .bmp, else a .png, of the theme folder
  Sound,    // a .wav of the theme folder
  Outline,  // a dialog's "x,y:x,y:..." shape
  Element,  // an element line
};

// What a field of an element line names.
enum class Field { Picture, Animation, Movie, Sound, Colour, Command };

struct FieldRule {
  int number;  // Field1 is 1
  Field kind;
};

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
  Value value;
  Need need;
  std::vector<FieldRule> fields = {};  // of an element line
  int first = 0;                       // a numbered set: key + first .. key + last
  int last = 0;
  int digits = 0;  // numbers written with leading zeros to this width ("drive01")
  Area area = Area::OfSection;
};

struct SectionRule {
  const char* section;
  Area area;  // where its elements lie
  std::vector<KeyRule> keys;
  // Words a dialog takes itself, beside those of the command table.
  std::vector<const char*> ownWords = {};
};

// Every section of a layout file the shell reads.
const std::vector<SectionRule>& ShellSections();

}  // namespace orvax::theme_check
