/*
 * Builds the schema's vocabulary: one fixed description per kind of element line, and helpers that
 * make key rules. Each element function builds a function-local static on its first call and then
 * always returns that object, so KeyRule's element pointer stays valid for the whole run. Field
 * numbers come from each kind's field enum; the vector order is only the order in which the fields
 * are listed. Names expands a numbered rule into its key names.
 */
#include "skin/ThemeSchema.h"

#include "skin/GeneralKeys.h"

namespace orvax::theme_schema {
namespace {

template <ElementFieldOf Kind>
FieldRule Named(Kind field, Holds holds, const char* name) {
  // The enum value becomes the field number, so the rule follows the field's position in the line
  // whatever order it is listed in.
  return {static_cast<int>(field), holds, name};
}

// The font, size and colours every text-like element begins with.
template <ElementFieldOf Kind>
std::vector<FieldRule> Dressed(std::vector<FieldRule> more) {
  // Font, size, text colour and background colour always come first, followed by the kind's own
  // fields in the order given.
  std::vector<FieldRule> fields = {
      Named(Kind::Font, Holds::Font, "font"), Named(Kind::FontSize, Holds::Number, "font size"),
      Named(Kind::Colour, Holds::Colour, "text colour"), Named(Kind::BackColour, Holds::Colour, "background colour")};
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

}  // namespace

const ElementKind& PlaceElement() {
  // No fields: only the rectangle is checked.
  static const ElementKind kind{"place", {}};
  return kind;
}

const ElementKind& ButtonElement() {
  // The sound fields come after the two pictures; the user's sound override replaces hover, click
  // and mode as one set.
  static const ElementKind kind{"button",
                                {Named(ButtonField::NormalPicture, Holds::Picture, "normal picture"),
                                 Named(ButtonField::LitPicture, Holds::Picture, "lit picture"),
                                 Named(ButtonField::HoverSound, Holds::Sound, "hover sound"),
                                 Named(ButtonField::ClickSound, Holds::Sound, "click sound"),
                                 Named(ButtonField::SoundMode, Holds::Mode, "sound mode"),
                                 Named(ButtonField::Command, Holds::Command, "command")}};
  return kind;
}

const ElementKind& TextElement() {
  // A label's or an option's text; what a screen reader calls an entry field.
  static const ElementKind kind{"text", Dressed<TextField>({Named(TextField::Caption, Holds::Text, "caption")})};
  return kind;
}

const ElementKind& InputElement() {
  // The input's Enter runs the command field, with its sound and mode given first.
  static const ElementKind kind{"input", Dressed<InputField>({Named(InputField::Sound, Holds::Sound, "enter sound"),
                                                              Named(InputField::SoundMode, Holds::Mode, "sound mode"),
                                                              Named(InputField::Command, Holds::Command, "command")})};
  return kind;
}

const ElementKind& ListElement() {
  static const ElementKind kind{"list", Dressed<ListField>({Named(ListField::Command, Holds::Command, "command")})};
  return kind;
}

const ElementKind& SideListElement() {
  // Lists its fields without the shared prefix; the selected colours come before the plain ones.
  static const ElementKind kind{
      "side list",
      {Named(SideListField::Font, Holds::Font, "font"), Named(SideListField::FontSize, Holds::Number, "font size"),
       Named(SideListField::LitBackColour, Holds::Colour, "selected background colour"),
       Named(SideListField::LitColour, Holds::Colour, "selected text colour"),
       Named(SideListField::Colour, Holds::Colour, "text colour"),
       Named(SideListField::BackColour, Holds::Colour, "background colour")}};
  return kind;
}

const ElementKind& OverviewElement() {
  // The overview kind lists its selected background before the plain background, and adds a
  // heading colour.
  static const ElementKind kind{
      "overview",
      {Named(OverviewField::Font, Holds::Font, "font"), Named(OverviewField::FontSize, Holds::Number, "font size"),
       Named(OverviewField::Colour, Holds::Colour, "text colour"),
       Named(OverviewField::LitBackColour, Holds::Colour, "selected background colour"),
       Named(OverviewField::BackColour, Holds::Colour, "background colour"),
       Named(OverviewField::LitColour, Holds::Colour, "selected text colour"),
       Named(OverviewField::HeadingColour, Holds::Colour, "heading colour")}};
  return kind;
}

const ElementKind& DayCellElement() {
  static const ElementKind kind{
      "day cell", Dressed<DayCellField>({Named(DayCellField::BorderColour, Holds::Colour, "outline colour")})};
  return kind;
}

const ElementKind& PictureElement() {
  // Picture, animation and movie share MediaField::File and differ only in what the field holds.
  static const ElementKind kind{"picture", {Named(MediaField::File, Holds::Picture, "picture")}};
  return kind;
}

const ElementKind& AnimationElement() {
  static const ElementKind kind{"animation", {Named(MediaField::File, Holds::Animation, "animation")}};
  return kind;
}

const ElementKind& MovieElement() {
  static const ElementKind kind{"movie", {Named(MediaField::File, Holds::Movie, "movie")}};
  return kind;
}

const ElementKind& MeterElement() {
  static const ElementKind kind{"meter",
                                {Named(MeterField::Movie, Holds::Movie, "movie"),
                                 Named(MeterField::BackColour, Holds::Colour, "background colour")}};
  return kind;
}

const ElementKind& AlarmElement() {
  static const ElementKind kind{
      "signal",
      {Named(AlarmField::Movie, Holds::Movie, "movie"), Named(AlarmField::Sound, Holds::Sound, "alarm sound")}};
  return kind;
}

const ElementKind& ProgressElement() {
  static const ElementKind kind{"progress", {Named(ProgressField::BackColour, Holds::Colour, "background colour")}};
  return kind;
}

const ElementKind& FileListElement() {
  static const ElementKind kind{"file list",
                                {Named(FileListField::BackColour, Holds::Colour, "background colour"),
                                 Named(FileListField::Colour, Holds::Colour, "text colour")}};
  return kind;
}

QStringList KeyRule::Names() const {
  // A plain key gives just itself.
  if (!IsNumbered()) return {QLatin1String(key)};
  QStringList names;
  for (int number = first; number <= last; ++number)
    names << QLatin1String(key) + QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0'));
  return names;
}

// The element stays null and the range stays 0, so the rule is neither an element line nor
// numbered.
KeyRule Plain(const char* key, Holds value, Need need) { return {.key = key, .value = value, .need = need}; }

KeyRule Element(const char* key, Need need, const ElementKind& kind, Area area) {
  // The value is always ElementLine, pointing at the kind's static description.
  return {.key = key, .value = Holds::ElementLine, .need = need, .element = &kind, .area = area};
}

KeyRule Numbered(const char* key, Need need, const ElementKind& kind, int first, int last, int digits, Area area) {
  // A last of 0 leaves the rule unnumbered even though first and digits are set.
  KeyRule rule = Element(key, need, kind, area);
  rule.first = first;
  rule.last = last;
  rule.digits = digits;
  return rule;
}

// Optional because a numbered set may have gaps; the numbers are written without padding.
KeyRule Buttons(const char* stem, int last) { return Numbered(stem, Need::Optional, ButtonElement(), 1, last); }

KeyRule Captions(int last) {
  // Captions hold plain text, not element lines, so no element kind is attached.
  return {.key = general_keys::kCaption, .value = Holds::Caption, .need = Need::Optional, .first = 1, .last = last};
}

// Required: without its background the shell ends the program.
KeyRule Background() { return Plain(general_keys::kBackground, Holds::Picture, Need::Required); }

}  // namespace orvax::theme_schema
