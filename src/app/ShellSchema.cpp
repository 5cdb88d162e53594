/*
 * Describes every theme section the shell reads: each SectionRule gives the section's name, the
 * area it is laid out in, its key rules and, for some sections, the words it owns. Two helpers add
 * the keys that a family of sections shares. Dialog prepends a dialog's frame keys and adds
 * ACTIONCLOSE to its words. OrganizerView builds an organizer inlay view around its own count of
 * inputs. BuildSections writes the whole list once, and ShellSchema keeps it in a static for every
 * caller.
 */
#include "app/ShellSchema.h"

#include "dialogs/DialogKeys.h"
#include "panels/browser/BrowserKeys.h"
#include "panels/database/DatabaseKeys.h"
#include "panels/engineering/EngineeringKeys.h"
#include "panels/explorer/ExplorerKeys.h"
#include "panels/organizer/OrganizerKeys.h"
#include "panels/security/SecurityKeys.h"
#include "skin/GeneralKeys.h"

namespace orvax {
namespace {

using namespace theme_schema;
using enum Holds;
using enum Need;

// The outline of the section's focused key, over GENERAL's.
KeyRule FocusColour() { return Plain(general_keys::kFocusColour, Holds::Colour, Need::Optional); }

// A dialog's frame: its background, its outline and its buttons.
SectionRule Dialog(const char* section, int buttons, std::vector<KeyRule> keys, std::vector<const char*> ownWords) {
  // The frame's keys go before the section's own, so each dialog's rules begin with background,
  // focus colour and layout outline. Then come `buttons` buttons under GENERAL's button key and as
  // many captions. The requester's 3 puts three buttons and three captions ahead of its signals
  // and text.
  keys.insert(keys.begin(), {Background(), FocusColour(), Plain(dialog_keys::kLayout, Outline, Expected),
                             Buttons(general_keys::kButton, buttons), Captions(buttons)});
  // Every dialog made here owns ACTIONCLOSE after the words it names. The requester ends with
  // ACTIONOK, ACTIONCLOSE, and the shut-down box has ACTIONCLOSE alone. The about box is written
  // out by hand and lists ACTIONCLOSE itself.
  ownWords.push_back("ACTIONCLOSE");
  // Every section made here is laid out as Area::Dialog.
  return {section, Area::Dialog, std::move(keys), std::move(ownWords)};
}

// An organizer view opened in the inlay: its background, title, list, inputs and buttons.
SectionRule OrganizerView(const char* section, Need list, int inputs, std::vector<KeyRule> more = {}) {
  namespace organizer = organizer_keys;
  // The views differ in three ways: whether their list is required, how many inputs they number
  // from 1, and the extra keys in `more`. The addresses have 17 inputs, the calendar 31, to-dos
  // and the log 1, and notes 2. All of them share fourteen organizer buttons and fourteen
  // captions.
  std::vector<KeyRule> keys = {Background(),
                               FocusColour(),
                               Element(organizer::kSubviewTitle, Expected, TextElement()),
                               Element(organizer::kSubviewList, list, TextElement()),
                               Numbered(organizer::kInput, Expected, TextElement(), 1, inputs),
                               Buttons(organizer::kButton, 14),
                               Captions(14)};
  // Extra keys follow the common ones, as the calendar's day cell and the log's stamp do.
  keys.insert(keys.end(), more.begin(), more.end());
  // No owned words are given, so the rule's fourth member keeps its default.
  return {section, Area::Inlay, std::move(keys)};
}

// The list runs in this order: the two screen sections, GENERAL and the desktop; the organizer's
// panel, its agenda view and its other views; the database, explorer, engineering, browser and
// security program sections; the six dialogs; and the about box. Keys are marked Required,
// Expected or Optional; in the explorer, driveX and driveY are the Required ones. The two numbers
// after a numbered key's element give its range, so the agenda's weekdays run 0 to 6 and its
// labels 1 to 7. The agenda's date keys, the calendar's day cell and the explorer's drives name
// their own area.
std::vector<SectionRule> BuildSections() {
  namespace organizer = organizer_keys;
  namespace db = database_keys;
  namespace ex = explorer_keys;
  namespace eng = engineering_keys;
  namespace web = browser_keys;
  namespace general = general_keys;
  namespace security = security_keys;
  namespace dialog = dialog_keys;
  // clang-format off
  return {
      {general::kSection, Area::Screen, {
          Plain(general::kTitle, Text, Expected),
          Background(),
          Plain(general::kPlaySounds, Flag, Expected),
          Plain(general::kPlayBackSound, Flag, Expected),
          Plain(general::kBackSound, Sound, Expected),
          Plain(general::kStartupSound, Sound, Expected),
          Plain(general::kPlayAnimations, Flag, Expected),
          Plain(general::kTimeAnimations, Number, Expected),
          Element(general::kProgram, Expected, PlaceElement()),
          Plain(general::kFocusColour, Colour, Expected),
          Element(general::kSize, Optional, PlaceElement()),
          Plain(general::kTaskbarVisible, Flag, Optional),
          Plain(general::kTaskbarHeight, Number, Optional)}},
      {general::kDesktopSection, Area::Screen, {
          Element(general::kDesktopMovie, Expected, AnimationElement()),
          Element(general::kScreenSize, Optional, TextElement()),
          Buttons(general::kButton, general::kDesktopButtonCount),
          Captions(general::kDesktopButtonCount)}},

      {organizer::kPanelSection, Area::Program, {
          Background(),
          FocusColour(),
          Element(organizer::kPanelTitle, Expected, TextElement()),
          Element(organizer::kOverview, Expected, TextElement()),
          Element(organizer::kInlay, Expected, PlaceElement()),
          Buttons(organizer::kButton, 20),
          Captions(20)}},
      {organizer::kAgendaSection, Area::Inlay, {
          Background(),
          FocusColour(),
          Element(organizer::kSubviewTitle, Expected, TextElement()),
          Element(organizer::kSubviewList, Expected, TextElement()),
          Numbered(organizer::kAgendaLabel, Expected, TextElement(), 1, 7),
          Numbered(organizer::kAgendaPriority, Expected, TextElement(), 1, 7),
          Numbered(organizer::kAgendaWeekday, Expected, TextElement(), 0, 6),
          Numbered(organizer::kAgendaKind, Expected, TextElement(), 0, 1),
          Element(organizer::kAgendaDateTray, Expected, PictureElement()),
          Numbered(organizer::kAgendaDateKey, Optional, ButtonElement(), 1, 6, 0, Area::DateTray),
          Element(organizer::kAgendaSpareInput, Expected, TextElement()),
          Element(organizer::kAgendaText, Expected, TextElement()),
          Buttons(organizer::kButton, 14),
          Captions(14)}},
      OrganizerView(organizer::kAddressSection, Expected, 17),
      // A day cell is placed from its day box's corner.
      OrganizerView(organizer::kCalendarSection, Optional, 31, {
          Element(organizer::kCalendarDayCell, Optional, DayCellElement(), Area::Free)}),
      OrganizerView(organizer::kTodoSection, Expected, 1),
      OrganizerView(organizer::kLogSection, Expected, 1, {
          Element(organizer::kLogStamp, Expected, TextElement())}),
      OrganizerView(organizer::kNotesSection, Expected, 2),

      {db::kSection, Area::Program, {
          Background(),
          FocusColour(),
          Buttons(db::kButton, db::kButtonCount),
          Captions(db::kButtonCount),
          Element(db::kText, Expected, TextElement()),
          Element(db::kStartPicture, Expected, PictureElement()),
          Element(db::kEntryMovie, Expected, PlaceElement()),
          Element(db::kDecorMovie, Expected, AnimationElement()),
          Element(db::kList, Expected, ListElement()),
          Element(db::kInput, Expected, InputElement()),
          Element(db::kMeter, Expected, ProgressElement()),
          Plain(db::kSoundFound, Sound, Expected),
          Plain(db::kSoundNone, Sound, Expected)}},

      {ex::kSection, Area::Program, {
          Background(),
          FocusColour(),
          Plain(ex::kDriveX, Number, Required),
          Plain(ex::kDriveY, Number, Required),
          Plain(ex::kDriveDirection, Text, Expected),
          Plain(ex::kRunSound, Sound, Expected),
          Buttons(ex::kButton, ex::kButtonCount),
          Captions(ex::kButtonCount),
          // The shell lines the drives up from driveX, driveY: only their sizes are the theme's.
          Numbered(ex::kDrive, Optional, ButtonElement(), 1, ex::kDriveCount, 2, Area::Free),
          Element(ex::kPathLabel, Expected, TextElement()),
          Element(ex::kFileList, Expected, FileListElement()),
          Element(ex::kCargoList, Expected, FileListElement())}},

      {eng::kSection, Area::Program, {
          Background(),
          FocusColour(),
          Buttons(eng::kButton, eng::kButtonCount),
          Captions(eng::kButtonCount),
          Element(eng::kText, Expected, TextElement()),
          Element(eng::kMovie1, Expected, AnimationElement()),
          Element(eng::kMovie2, Expected, AnimationElement()),
          Numbered(eng::kMeter, Expected, MeterElement(), 1, eng::kMeterCount),
          Numbered(eng::kMute, Expected, MeterElement(), 1, eng::kMuteCount)}},

      {web::kSection, Area::Program, {
          Background(),
          FocusColour(),
          Plain(web::kNavigateSound, Sound, Expected),
          Buttons(web::kButton, web::kButtonCount),
          Captions(web::kButtonCount),
          Element(web::kBusyMovie, Expected, AnimationElement()),
          Element(web::kView, Expected, PlaceElement()),
          Element(web::kSmallView, Expected, PlaceElement()),
          Element(web::kAddress, Expected, InputElement()),
          Element(web::kStatus, Expected, TextElement()),
          Element(web::kHistoryBack, Expected, PictureElement()),
          Element(web::kHistoryBox, Expected, SideListElement()),
          Element(web::kLinksBack, Expected, PictureElement()),
          Element(web::kLinksBox, Expected, SideListElement()),
          Plain(web::kHomePage, Text, Optional),
          Plain(web::kSearchPage, Text, Optional),
          Plain(web::kSupportPage, Text, Optional)}},

      {security::kSection, Area::Program, {
          Background(),
          FocusColour(),
          Numbered(security::kMovie, Expected, AnimationElement(), 1, security::kMovieCount),
          Buttons(general::kButton, security::kButtonCount),
          Captions(security::kButtonCount),
          Buttons(security::kEditorButton, security::kEditorButtonCount),
          Element(security::kOverview, Expected, OverviewElement()),
          Numbered(security::kLabel, Expected, TextElement(), 1, 6),
          // The password gate's sounds.
          Plain(dialog::kGateStart, Sound, Expected),
          Plain(dialog::kGateRight, Sound, Expected),
          Plain(dialog::kGateWrong, Sound, Expected)}},

      Dialog(dialog::kRequesterSection, 3, {
          Element(dialog::kSignalGreen, Expected, AlarmElement()),
          Element(dialog::kSignalYellow, Expected, AlarmElement()),
          Element(dialog::kSignalRed, Expected, AlarmElement()),
          Element(dialog::kRequesterText, Expected, TextElement())},
          {"ACTIONOK"}),
      Dialog(dialog::kInputBoxSection, 2, {
          Element(dialog::kInputBoxText, Expected, TextElement()),
          Element(dialog::kInputBoxEntry, Expected, TextElement())},
          {"ACTIONOK"}),
      Dialog(dialog::kWaveBoxSection, 3, {
          Plain(dialog::kWaveBoxHeader, Text, Expected),
          Element(dialog::kWaveBoxFiles, Expected, TextElement()),
          Element(dialog::kWaveBoxChoice, Expected, TextElement()),
          Element(dialog::kWaveBoxHeading, Expected, TextElement())},
          {"ACTIONPLAYWAVE"}),
      Dialog(dialog::kShutDownSection, 5, {
          Element(dialog::kShutDownMovie, Expected, MovieElement())},
          {}),
      Dialog(ex::kDragSection, 5, {
          Element(ex::kDragSource, Expected, TextElement()),
          Element(ex::kDragDestination, Expected, TextElement())},
          {}),
      Dialog(web::kFavoriteSection, web::kFavoriteButtonCount, {
          Element(web::kFavoriteCaption, Expected, TextElement()),
          Element(web::kFavoriteFolders, Expected, TextElement()),
          Element(web::kFavoriteName, Expected, TextElement())},
          {"FAVORITEOK"}),
      // The about box draws its own picture: no background, and no size known before it is drawn.
      {dialog::kAboutSection, Area::Free, {
          Plain(dialog::kLayout, Outline, Expected),
          Buttons(general::kButton, 5),
          Captions(5)},
          {"ACTIONCLOSE"}},
  };
  // clang-format on
}

}  // namespace

// Built on the first call, which C++ runs only once even across threads. Every caller gets a
// reference to the same vector for the rest of the program.
const std::vector<theme_schema::SectionRule>& ShellSchema() {
  static const std::vector<theme_schema::SectionRule> sections = BuildSections();
  return sections;
}

}  // namespace orvax
