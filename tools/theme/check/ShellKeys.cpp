/*
 * Builds the table of every section the shell reads from a layout file, with each key's value
 * kind, need, element fields, numbered range and the area its element must fit in. Small builders
 * (Buttons, Background, Dialog, OrganizerView) stamp out the shapes that repeat, so that all
 * dialogs and all organizer views start with the same keys. BuildSections assembles the whole
 * list, and ShellSections builds it once on first call and hands every caller the same vector. The
 * shared field lists such as kButtonFields are copied into each KeyRule that names them.
 */
#include "ShellKeys.h"

#include "panels/browser/BrowserKeys.h"
#include "panels/database/DatabaseKeys.h"
#include "panels/engineering/EngineeringKeys.h"
#include "panels/explorer/ExplorerKeys.h"
#include "panels/organizer/OrganizerKeys.h"

namespace orvax::theme_check {
namespace {

using enum Value;
using enum Need;

// The fields each kind of control reads.
const std::vector<FieldRule> kButtonFields = {
    {1, Field::Picture}, {2, Field::Picture}, {3, Field::Sound}, {4, Field::Sound}, {6, Field::Command}};
// Text elements have rules only for Field3 and Field4, both colours; Field1 and Field2 get no rule
// and so are not checked.
const std::vector<FieldRule> kTextFields = {{3, Field::Colour}, {4, Field::Colour}};
// An input is a text element plus a sound at Field5 and a command word at Field7; Field6 has no
// rule.
const std::vector<FieldRule> kInputFields = {
    {3, Field::Colour}, {4, Field::Colour}, {5, Field::Sound}, {7, Field::Command}};
// A list has the two colours of a text element, with its command word at Field5.
const std::vector<FieldRule> kListFields = {{3, Field::Colour}, {4, Field::Colour}, {5, Field::Command}};
// A plain picture element names its picture in Field1.
const std::vector<FieldRule> kPictureAt = {{1, Field::Picture}};
// An animated element names its animation in Field1.
const std::vector<FieldRule> kAnimationAt = {{1, Field::Animation}};
// Used by the engineering meters and mutes: a movie in Field1 with a colour in Field2.
const std::vector<FieldRule> kMovieOnColour = {{1, Field::Movie}, {2, Field::Colour}};
// Used by the browser's history and links boxes: four colours, Field3 through Field6.
const std::vector<FieldRule> kSideList = {
    {3, Field::Colour}, {4, Field::Colour}, {5, Field::Colour}, {6, Field::Colour}};

// A numbered, optional set: for example, Buttons("button", 9) stands for button1 through button9,
// each with the button fields. Each key is optional because a set may leave gaps, and a missing
// one is then not reported.
KeyRule Buttons(const char* stem, int last) {
  return {.key = stem, .value = Element, .need = Optional, .fields = kButtonFields, .first = 1, .last = last};
}

// Required, so a layout without a section's background is an error, not a warning.
KeyRule Background() { return {"background", Picture, Required}; }

// A dialog's frame: its background, its outline and its buttons.
SectionRule Dialog(const char* section, int buttons, std::vector<KeyRule> keys, std::vector<const char*> ownWords) {
  // Inserted at the front, so every dialog lists background, outline and buttons ahead of its own
  // keys.
  keys.insert(keys.begin(), {Background(), {"layout", Outline, Expected}, Buttons("button", buttons)});
  // Every dialog accepts ACTIONCLOSE as a command word, in addition to words the caller passes
  // such as ACTIONOK.
  ownWords.push_back("ACTIONCLOSE");
  // Area::Dialog makes the dialog's elements fit inside its background picture, not the screen.
  return {section, Area::Dialog, std::move(keys), std::move(ownWords)};
}

// An organizer view opened in the inlay: its background, title, list, inputs and buttons.
SectionRule OrganizerView(const char* section, Need list, int inputs, std::vector<KeyRule> more = {}) {
  // The inputs are numbered from 1 to `inputs`, the buttons are a fixed set of 14, and only the
  // list's need varies (the calendar's list is optional).
  std::vector<KeyRule> keys = {Background(),
                               {organizer_keys::kSubviewTitle, Element, Expected, kTextFields},
                               {organizer_keys::kSubviewList, Element, list, kTextFields},
                               {.key = organizer_keys::kInput,
                                .value = Element,
                                .need = Expected,
                                .fields = kTextFields,
                                .first = 1,
                                .last = inputs},
                               Buttons(organizer_keys::kButton, 14)};
  // Extra keys come after the common ones, as with the log view's stamp.
  keys.insert(keys.end(), more.begin(), more.end());
  // No own words are passed, so the command fields of an organizer view may only name words from
  // the shell's command table.
  return {section, Area::Inlay, std::move(keys)};
}

// The positional form {key, value, need, fields} is used where range, digits and area keep their
// defaults. The designated form is used where a numbered range or another area is set, for example
// the agenda's weekday set 0..6, its kind set 0..1, and its date keys measured against the date
// tray instead of the inlay.
std::vector<SectionRule> BuildSections() {
  namespace organizer = organizer_keys;
  namespace db = database_keys;
  namespace ex = explorer_keys;
  namespace eng = engineering_keys;
  namespace web = browser_keys;
  // Sections are listed in a fixed order, and any code that walks this list meets them in that
  // order.
  return {
      {"GENERAL",
       Area::Screen,
       {{"title", Text, Expected},
        Background(),
        {"playSounds", Flag, Expected},
        {"playbacksound", Flag, Expected},
        {"backsound", Sound, Expected},
        {"startup", Sound, Expected},
        {"playAnimations", Flag, Expected},
        {"timeAnimations", Number, Expected},
        {"program", Element, Expected},
        {"focuscolour", Colour, Expected},
        {"size", Element, Optional},
        {"taskbarvisible", Flag, Optional},
        {"taskbarheight", Number, Optional}}},
      {"DESKTOP",
       Area::Screen,
       {{"desktopmovie1", Element, Expected, kAnimationAt},
        {"screensize", Element, Optional, kTextFields},
        Buttons("button", 9)}},

      {organizer::kPanelSection,
       Area::Program,
       {Background(),
        {organizer::kPanelTitle, Element, Expected, kTextFields},
        {organizer::kOverview, Element, Expected, kTextFields},
        {organizer::kInlay, Element, Expected},
        Buttons(organizer::kButton, 20)}},
      {organizer::kAgendaSection,
       Area::Inlay,
       {Background(),
        {organizer::kSubviewTitle, Element, Expected, kTextFields},
        {organizer::kSubviewList, Element, Expected, kTextFields},
        {.key = organizer::kAgendaLabel,
         .value = Element,
         .need = Expected,
         .fields = kTextFields,
         .first = 1,
         .last = 7},
        {.key = organizer::kAgendaPriority,
         .value = Element,
         .need = Expected,
         .fields = kTextFields,
         .first = 1,
         .last = 7},
        {.key = organizer::kAgendaWeekday,
         .value = Element,
         .need = Expected,
         .fields = kTextFields,
         .first = 0,
         .last = 6},
        {.key = organizer::kAgendaKind,
         .value = Element,
         .need = Expected,
         .fields = kTextFields,
         .first = 0,
         .last = 1},
        {organizer::kAgendaDateTray, Element, Expected, kPictureAt},
        {.key = organizer::kAgendaDateKey,
         .value = Element,
         .need = Optional,
         .fields = kButtonFields,
         .first = 1,
         .last = 6,
         .area = Area::DateTray},
        {organizer::kAgendaSpareInput, Element, Expected, kTextFields},
        {organizer::kAgendaText, Element, Expected, kTextFields},
        Buttons(organizer::kButton, 14)}},
      OrganizerView(organizer::kAddressSection, Expected, 17),
      OrganizerView(organizer::kCalendarSection, Optional, 31),
      OrganizerView(organizer::kTodoSection, Expected, 1),
      OrganizerView(organizer::kLogSection, Expected, 1, {{organizer::kLogStamp, Element, Expected, kTextFields}}),
      OrganizerView(organizer::kNotesSection, Expected, 2),

      {db::kSection,
       Area::Program,
       {Background(),
        Buttons(db::kButton, db::kButtonCount),
        {db::kText, Element, Expected, kTextFields},
        {db::kStartPicture, Element, Expected, kPictureAt},
        {db::kEntryMovie, Element, Expected},
        {db::kDecorMovie, Element, Expected, kAnimationAt},
        {db::kList, Element, Expected, kListFields},
        {db::kInput, Element, Expected, kInputFields},
        {db::kMeter, Element, Expected, {{1, Field::Colour}}},
        {db::kSoundFound, Sound, Expected},
        {db::kSoundNone, Sound, Expected}}},

      {ex::kSection,
       Area::Program,
       {Background(),
        {ex::kDriveX, Number, Required},
        {ex::kDriveY, Number, Required},
        {ex::kDriveDirection, Text, Expected},
        {ex::kRunSound, Sound, Expected},
        Buttons(ex::kButton, ex::kButtonCount),
        // The shell lines the drives up from driveX, driveY: only their sizes are the theme's.
        {.key = ex::kDrive,
         .value = Element,
         .need = Optional,
         .fields = kButtonFields,
         .first = 1,
         .last = ex::kDriveCount,
         .digits = 2,
         .area = Area::Free},
        {ex::kPathLabel, Element, Expected, kTextFields},
        {ex::kFileList, Element, Expected, {{1, Field::Colour}, {2, Field::Colour}}},
        {ex::kCargoList, Element, Expected, {{1, Field::Colour}, {2, Field::Colour}}}}},

      {eng::kSection,
       Area::Program,
       {Background(),
        Buttons(eng::kButton, eng::kButtonCount),
        {eng::kText, Element, Expected, kTextFields},
        {eng::kMovie1, Element, Expected, kAnimationAt},
        {eng::kMovie2, Element, Expected, kAnimationAt},
        {.key = eng::kMeter,
         .value = Element,
         .need = Expected,
         .fields = kMovieOnColour,
         .first = 1,
         .last = eng::kMeterCount},
        {.key = eng::kMute,
         .value = Element,
         .need = Expected,
         .fields = kMovieOnColour,
         .first = 1,
         .last = eng::kMuteCount}}},

      {web::kSection,
       Area::Program,
       {Background(),
        {web::kNavigateSound, Sound, Expected},
        Buttons(web::kButton, web::kButtonCount),
        {web::kBusyMovie, Element, Expected, kAnimationAt},
        {web::kView, Element, Expected},
        {web::kSmallView, Element, Expected},
        {web::kAddress, Element, Expected, kInputFields},
        {web::kStatus, Element, Expected, kTextFields},
        {web::kHistoryBack, Element, Expected, kPictureAt},
        {web::kHistoryBox, Element, Expected, kSideList},
        {web::kLinksBack, Element, Expected, kPictureAt},
        {web::kLinksBox, Element, Expected, kSideList},
        {web::kHomePage, Text, Optional},
        {web::kSearchPage, Text, Optional},
        {web::kSupportPage, Text, Optional}}},

      {"SECURITY",
       Area::Program,
       {Background(),
        {.key = "movie", .value = Element, .need = Expected, .fields = kAnimationAt, .first = 1, .last = 2},
        Buttons("button", 10),
        Buttons("special", 9),
        {"overview",
         Element,
         Expected,
         {{3, Field::Colour}, {4, Field::Colour}, {5, Field::Colour}, {6, Field::Colour}, {7, Field::Colour}}},
        {.key = "label", .value = Element, .need = Expected, .fields = kTextFields, .first = 1, .last = 6},
        // The password gate's sounds.
        {"inputstart", Sound, Expected},
        {"inputok", Sound, Expected},
        {"inputfail", Sound, Expected}}},

      Dialog("REQUESTER", 3,
             {{"moviegreen", Element, Expected, {{1, Field::Movie}, {2, Field::Sound}}},
              {"movieyellow", Element, Expected, {{1, Field::Movie}, {2, Field::Sound}}},
              {"moviered", Element, Expected, {{1, Field::Movie}, {2, Field::Sound}}},
              {"label1", Element, Expected, kTextFields}},
             {"ACTIONOK"}),
      Dialog("INPUTBOX", 2, {{"label1", Element, Expected, kTextFields}, {"input1", Element, Expected, kTextFields}},
             {"ACTIONOK"}),
      Dialog("WAVEBOX", 3,
             {{"headerreg", Text, Expected},
              {"file", Element, Expected, kTextFields},
              {"label1", Element, Expected, kTextFields},
              {"label2", Element, Expected, kTextFields}},
             {"ACTIONPLAYWAVE"}),
      Dialog("SHUTDOWN", 5, {{"movie1", Element, Expected, {{1, Field::Movie}}}}, {}),
      Dialog(
          ex::kDragSection, 5,
          {{ex::kDragSource, Element, Expected, kTextFields}, {ex::kDragDestination, Element, Expected, kTextFields}},
          {}),
      Dialog(web::kFavoriteSection, web::kFavoriteButtonCount,
             {{web::kFavoriteCaption, Element, Expected, kTextFields},
              {web::kFavoriteFolders, Element, Expected, kTextFields},
              {web::kFavoriteName, Element, Expected, kTextFields}},
             {"FAVORITEOK"}),
      // The about box draws its own picture: no background, and no size known before it is drawn.
      {"ABOUT", Area::Free, {{"layout", Outline, Expected}, Buttons("button", 5)}, {"ACTIONCLOSE"}},
  };
}

}  // namespace

// The vector is built once, on the first call, and the reference stays valid for the rest of the
// program.
const std::vector<SectionRule>& ShellSections() {
  // A function-local static, so C++ guarantees a single initialisation even when the first calls
  // come from several threads at once.
  static const std::vector<SectionRule> sections = BuildSections();
  return sections;
}

}  // namespace orvax::theme_check
