// The organizer panel and its views. All are designed once for the 1024 screen, the panel
// in pixels from the program area's top-left corner and the view from the sub-view area's, and
// scaled like the desktop. On a wide screen the sub-view area takes the extra width, and each
// view gives it to its lists and texts.

#include <QPoint>
#include <array>
#include <span>
#include <vector>

#include "DialogPictures.h"
#include "OrganizerPictures.h"
#include "Palette.h"
#include "Sections.h"
#include "panels/organizer/OrganizerKeys.h"
#include "skin/GeneralKeys.h"

namespace orvax::theme {

namespace {

namespace names = orvax::organizer_keys;

// A key name of the organizer's sections, numbered when it is one of a kind.
QString Key(const char* name) { return QLatin1String(name); }
QString Key(const char* name, int number) { return QLatin1String(name) + QString::number(number); }

constexpr int kTextPoints = 10;
constexpr int kTitlePoints = 14;

// The panel on the design's 804x648 program area: a frame of two bands and a left column, the
// overview on the left, the sub-view area on the right, the views' buttons in a row above the
// foot and the close key at the end of the heading, where it leaves room for longer labels.
constexpr int kFrameColumn = 20;
const QRect kHeadingElbow(4, 4, 168, 90);
constexpr int kHeadingBar = 30;
const QRect kTitleGap(176, 4, 184, kHeadingBar);
const QRect kFootElbow(4, 558, 168, 86);
constexpr int kFootBar = 28;
const QRect kOverview(36, 46, 300, 518);
constexpr int kOverviewRim = 4;
const QRect kInlay(348, 46, 452, 518);
const QSize kPanelButton(122, kHeadingBar);
constexpr int kPanelButtonLeft = 36;
constexpr int kPanelButtonTop = 576;
constexpr int kPanelButtonPitch = 128;
const QPoint kCloseButton(678, 4);
// On a wide screen the overview and the first three view keys stay; the bands and the sub-view
// area grow, and the close key and the other view keys keep to the right edge.
const Stretch kPanelStretch{{0, {417}}};

const ButtonLook kViewButtons[] = {
    {"AGENDA", "PADDSHOWAGENDA", kAmber},     {"ADDRESSES", "PADDSHOWADDRESS", kAmber},
    {"CALENDAR", "PADDSHOWCALENDER", kAmber}, {"TO-DO", "PADDSHOWTODO", kAmber},
    {"LOG BOOK", "PADDSHOWLOGBOOK", kAmber},  {"NOTES", "PADDSHOWNOTES", kAmber},
};
const ButtonLook kCloseLook{"CLOSE", "EXPLORERHIDE", kAmber};

OrganizerFrame PanelFrame(const Layout& layout) {
  const int top = kHeadingElbow.top();
  const int foot = kFootElbow.bottom() + 1 - kFootBar;
  const Band heading{
      layout.ScaledElbow(kHeadingElbow, kFrameColumn, kHeadingBar, false),
      {layout.Scaled(QRect(364, top, 216, kHeadingBar)), layout.Scaled(QRect(584, top, 88, kHeadingBar))},
      layout.Scaled(kTitleGap),
      QRect()};
  const Band footBand{layout.ScaledElbow(kFootElbow, kFrameColumn, kFootBar, true),
                      {layout.Scaled(QRect(176, foot, 292, kFootBar)), layout.Scaled(QRect(472, foot, 88, kFootBar))},
                      layout.Scaled(QRect(564, foot, 200, kFootBar)),
                      layout.Scaled(QRect(768, foot, 32, kFootBar))};
  const int columnTop = kHeadingElbow.bottom() + 5;
  const int columnBottom = kFootElbow.top() - 4;
  const int columnBreak = 348;
  return {layout.ProgramArea().size(),
          heading,
          footBand,
          {layout.Scaled(QRect(4, columnTop, kFrameColumn, columnBreak - columnTop)),
           layout.Scaled(QRect(4, columnBreak + 4, kFrameColumn, columnBottom - columnBreak - 4))},
          layout.Scaled(kOverview.adjusted(-kOverviewRim, -kOverviewRim, kOverviewRim, kOverviewRim)),
          layout.Scaled(kInlay)};
}

std::vector<PlacedButton> PanelButtons() {
  std::vector<PlacedButton> buttons;
  for (int i = 0; i < int(std::size(kViewButtons)); ++i)
    buttons.push_back({QStringLiteral("button%1").arg(i + 1),
                       kViewButtons[i],
                       {kPanelButtonLeft + i * kPanelButtonPitch, kPanelButtonTop}});
  buttons.push_back({QStringLiteral("button%1").arg(buttons.size() + 1), kCloseLook, kCloseButton});
  return buttons;
}

// The agenda view on the design's 452x518 sub-view area. From the top: the title band with the
// list's PAST and PRESENT, the list, the begin and end times, the date, the kind, the weekdays,
// the priority, the text and the editing buttons.
constexpr QSize kAgendaButton(100, 28);
constexpr int kAgendaColumns[] = {12, 121, 230, 339};
// The editing keys stand clear of the frame's cut bottom corners.
constexpr int kAgendaButtonTop = 468;
// Keys on a view's top line end in its title band, clear of the frame's cut top-right corner: the
// rightmost ends where the frame's top edge starts to fall away.
constexpr int kBandKeysRight = 422;
constexpr int kBandKeyPitch = kAgendaColumns[1] - kAgendaColumns[0];
constexpr int BandKeyLeft(int fromRight) { return kBandKeysRight - kAgendaButton.width() - fromRight * kBandKeyPitch; }
constexpr int kBandKeyGap = 4;

const QRect kAgendaBand(8, 6, BandKeyLeft(1) - kBandKeyGap - 8, 28);
const QRect kAgendaTitleGap(28, 6, 104, 28);
const QRect kAgendaList(12, 44, 428, 156);
constexpr int kRowHeight = 24;
constexpr int kTimeTop = 210;
constexpr int kTimeRowHeight = 28;
constexpr int kDateTop = 248;
constexpr int kKindTop = 302;
constexpr int kDaysTop = 334;
constexpr int kPriorityTop = 366;
const QRect kAgendaText(12, 400, 428, 64);
const QRect kAgendaSpareInput(300, kKindTop, 140, kRowHeight);
constexpr int kListRim = 3;
constexpr int kValueRim = 2;
// On a wide screen the title band grows and its keys keep to the right edge; below it the list,
// the spare input and the text grow, and the values and their keys stay.
const Stretch kAgendaStretch{{0, {170}}, {40, {434}}};

// A value with its two arrow keys.
struct SteppedValue {
  const char* label;
  QRect box;
  const char* upCommand;
  const char* downCommand;
};

// Hours and minutes: the keys stand up above down at the value's right.
constexpr int kBeginLeft = 64;
constexpr int kEndLeft = 240;
constexpr int kMinuteOffset = 66;
const QSize kTimeArrow(20, 13);
constexpr int kTimeArrowGap = 4;

QRect TimeValue(int left) { return {left, kTimeTop + (kTimeRowHeight - kRowHeight) / 2, 30, kRowHeight}; }

const SteppedValue kTimes[] = {
    {"label1", TimeValue(kBeginLeft), "PADDAGENDABEGINHOURUP", "PADDAGENDABEGINHOURDOWN"},
    {"label2", TimeValue(kBeginLeft + kMinuteOffset), "PADDAGENDABEGINMINUP", "PADDAGENDABEGINMINDOWN"},
    {"label3", TimeValue(kEndLeft), "PADDAGENDAENDHOURUP", "PADDAGENDAENDHOURDOWN"},
    {"label4", TimeValue(kEndLeft + kMinuteOffset), "PADDAGENDAENDMINUP", "PADDAGENDAENDMINDOWN"},
};

// Day, month and year: the keys sit side by side under each value, on a tray of their own.
const SteppedValue kDates[] = {
    {"label5", {64, kDateTop, 30, kRowHeight}, "PADDAGENDADAYUP", "PADDAGENDADAYDOWN"},
    {"label6", {102, kDateTop, 112, kRowHeight}, "PADDAGENDAMONTHUP", "PADDAGENDAMONTHDOWN"},
    {"label7", {222, kDateTop, 50, kRowHeight}, "PADDAGENDAYEARUP", "PADDAGENDAYEARDOWN"},
};
const QRect kDateTray(58, kDateTop + kRowHeight + 2, 220, 18);
const QSize kDateArrow(18, 14);
constexpr int kDateArrowGap = 2;

const char* const kWeekdays[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
constexpr int kPriorities = 7;

QRect TimeArrow(const QRect& value, Arrow arrow) {
  const int top = arrow == Arrow::Up ? kTimeTop : kTimeTop + kTimeRowHeight - kTimeArrow.height();
  return {QPoint(value.right() + 1 + kTimeArrowGap, top), kTimeArrow};
}

// Relative to the tray.
QRect DateArrow(const QRect& value, Arrow arrow) {
  const int pairLeft = value.center().x() + 1 - kDateArrow.width() - kDateArrowGap / 2;
  const int left = arrow == Arrow::Up ? pairLeft : pairLeft + kDateArrow.width() + kDateArrowGap;
  return QRect(QPoint(left, 2), kDateArrow).translated(-kDateTray.left(), 0);
}

QRect Widened(const QRect& rect, int by) { return rect.adjusted(-by, -by, by, by); }

// The colon between a time's hour keys and its minutes.
QRect TimeColon(int hourLeft) {
  const int left = TimeArrow(TimeValue(hourLeft), Arrow::Up).right() + 1;
  return {left, kTimeTop, hourLeft + kMinuteOffset - left, kTimeRowHeight};
}

std::vector<PaintedWord> AgendaWords() {
  return {{{12, kTimeTop, 50, kTimeRowHeight}, QStringLiteral("BEGIN")},
          {TimeColon(kBeginLeft), QStringLiteral(":"), Qt::AlignHCenter},
          {{kEndLeft - 44, kTimeTop, 42, kTimeRowHeight}, QStringLiteral("END")},
          {TimeColon(kEndLeft), QStringLiteral(":"), Qt::AlignHCenter},
          {{12, kDateTop, 50, kRowHeight}, QStringLiteral("DATE")},
          {{12, kPriorityTop, 84, kRowHeight}, QStringLiteral("PRIORITY")}};
}

SubviewLook AgendaLook(const Layout& layout, const QSize& size) {
  SubviewLook look{size, kAmber, layout.Scaled(kAgendaBand), layout.Scaled(kAgendaTitleGap), {}, {}};
  for (const QRect& well : {kAgendaList, kAgendaText, kAgendaSpareInput})
    look.wells.push_back(layout.Scaled(Widened(well, kListRim)));
  for (const auto& values : {std::span<const SteppedValue>(kTimes), std::span<const SteppedValue>(kDates)})
    for (const SteppedValue& value : values) look.wells.push_back(layout.Scaled(Widened(value.box, kValueRim)));
  for (const PaintedWord& word : AgendaWords())
    look.words.push_back({layout.Scaled(word.box), word.text, word.alignment});
  return look;
}

void WriteOrganizer(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds) {
  const QString name = PerScreenName(QStringLiteral("organizer"), layout);
  ini.AddSection(Key(names::kPanelSection));
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(kAmber)));  // the keys' outline
  ini.AddKey(Key(names::kBackground), folder.SavePicture(name, OrganizerBackground(PanelFrame(layout), layout)));
  ini.AddKey(Key(names::kPanelTitle), TextLine(layout, kTitleGap.adjusted(8, 0, -8, 0), kTitlePoints, kConsoleBlack,
                                               QStringLiteral("ORGANIZER")));
  ini.AddKey(Key(names::kOverview), TextLine(layout, kOverview, kTextPoints, WellColour()));
  ini.AddKey(Key(names::kInlay), ElementLine(layout.Scaled(kInlay)));
  WriteButtonSet(ini, folder, layout, sounds, kPanelButton, PanelButtons(), name);
}

void WriteAgendaTexts(ThemeWriter& ini, const Layout& layout) {
  auto add = [&](const QString& key, const QRect& design, const QColor& background, const QString& caption = {}) {
    ini.AddKey(key, TextLine(layout, design, kTextPoints, background, caption));
  };
  ini.AddKey(Key(names::kSubviewTitle), TextLine(layout, kAgendaTitleGap.adjusted(6, 0, -4, 0), kTitlePoints,
                                                 kConsoleBlack, QStringLiteral("AGENDA")));
  for (const auto& values : {std::span<const SteppedValue>(kTimes), std::span<const SteppedValue>(kDates)})
    for (const SteppedValue& value : values) add(QString::fromLatin1(value.label), value.box, WellColour());
  for (int i = 0; i < kPriorities; ++i)
    add(Key(names::kAgendaPriority, i + 1), {100 + i * 46, kPriorityTop, 42, kRowHeight}, kConsoleBlack,
        QString::number(i + 1));
  for (int i = 0; i < int(std::size(kWeekdays)); ++i)
    add(Key(names::kAgendaWeekday, i), {12 + i * 60, kDaysTop, 56, kRowHeight}, kConsoleBlack,
        QString::fromLatin1(kWeekdays[i]));
  add(Key(names::kAgendaKind, 0), {12, kKindTop, 88, kRowHeight}, kConsoleBlack, QStringLiteral("DATED"));
  add(Key(names::kAgendaKind, 1), {104, kKindTop, 96, kRowHeight}, kConsoleBlack, QStringLiteral("WEEKLY"));
  add(Key(names::kSubviewList), kAgendaList, WellColour());
  add(Key(names::kAgendaSpareInput), kAgendaSpareInput, WellColour());
  add(Key(names::kAgendaText), kAgendaText, WellColour());
}

// The arrow keys of one kind share their two pictures.
struct ArrowKeys {
  ButtonPictures up;
  ButtonPictures down;
};

ArrowKeys SaveArrowKeys(const ThemeFolder& folder, const QString& name, const QSize& size, const QColor& colour) {
  auto save = [&](Arrow arrow, const QString& part) {
    return SaveButtonPictures(folder, name + part, ArrowButton(arrow, colour, false, size),
                              ArrowButton(arrow, colour, true, size));
  };
  return {save(Arrow::Up, QStringLiteral("up")), save(Arrow::Down, QStringLiteral("down"))};
}

// Each value's up key, then its down key, as `kind` + number from `first` on.
void WriteArrowKeys(ThemeWriter& ini, const Layout& layout, const ThemeSounds& sounds, const ArrowKeys& keys,
                    const QString& kind, int first, std::span<const SteppedValue> values,
                    QRect (*place)(const QRect& value, Arrow arrow)) {
  int number = first;
  for (const SteppedValue& value : values) {
    const QRect up = Placed(layout, place(value.box, Arrow::Up));
    const QRect down = Placed(layout, place(value.box, Arrow::Down));
    ini.AddKey(kind + QString::number(number++), ButtonLine(up, keys.up, QString::fromLatin1(value.upCommand), sounds));
    ini.AddKey(kind + QString::number(number++),
               ButtonLine(down, keys.down, QString::fromLatin1(value.downCommand), sounds));
  }
}

void WriteAgendaButtons(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                        const QString& name) {
  const int bottom = kAgendaButtonTop;
  const int top = kAgendaBand.top();
  const std::vector<PlacedButton> buttons{
      {Key(names::kButton, 1), {"NEW", "PADDAGENDANEW", kAmber}, {kAgendaColumns[0], bottom}},
      {Key(names::kButton, 2), {"SAVE", "PADDAGENDASAVE", kAmber}, {kAgendaColumns[1], bottom}},
      {Key(names::kButton, 3), {"DELETE", "PADDAGENDADEL", kCoral}, {kAgendaColumns[2], bottom}},
      {Key(names::kButton, 4), {"CANCEL", "PADDAGENDACANCEL", kAmber}, {kAgendaColumns[3], bottom}},
      {Key(names::kButton, 5), {"PAST", "PADDAGENDAPAST", kAmber}, {BandKeyLeft(1), top}},
      {Key(names::kButton, 6), {"PRESENT", "PADDAGENDAPRESENT", kAmber}, {BandKeyLeft(0), top}},
  };
  WriteButtonSet(ini, folder, layout, sounds, kAgendaButton, buttons, name);
  const QSize arrowSize = Placed(layout, QRect(QPoint(), kTimeArrow)).size();
  const ArrowKeys keys = SaveArrowKeys(folder, name + QStringLiteral("_time"), arrowSize, kAmber);
  WriteArrowKeys(ini, layout, sounds, keys, Key(names::kButton), int(buttons.size()) + 1, kTimes, TimeArrow);
}

void WriteDateKeys(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const ThemeSounds& sounds,
                   const QString& name) {
  const QRect tray = Placed(layout, kDateTray);
  const QString trayPicture = folder.SavePicture(name + QStringLiteral("_datetray"), KeyTray(tray.size(), kAmber));
  ini.AddKey(Key(names::kAgendaDateTray), ElementLine(tray, {trayPicture}));
  // The tray keeps its size, and its keys their places on it.
  const Layout onTray = layout.Stretched({});
  const QSize arrowSize = Placed(onTray, QRect(QPoint(), kDateArrow)).size();
  const ArrowKeys keys = SaveArrowKeys(folder, name + QStringLiteral("_date"), arrowSize, kAmber);
  WriteArrowKeys(ini, onTray, sounds, keys, Key(names::kAgendaDateKey), 1, kDates, DateArrow);
}

void WriteOrganizerAgenda(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const QSize& inlay,
                          const ThemeSounds& sounds) {
  const QString name = PerScreenName(QStringLiteral("agenda"), layout);
  ini.AddSection(Key(names::kAgendaSection));
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(kAmber)));
  ini.AddKey(Key(names::kBackground), folder.SavePicture(name, SubviewBackground(AgendaLook(layout, inlay))));
  WriteAgendaTexts(ini, layout);
  WriteAgendaButtons(ini, folder, layout, sounds, name);
  WriteDateKeys(ini, folder, layout, sounds, name);
}

// The record views on the same 452x518 area: the agenda's title band, a list below it, their own
// inputs, and the editing keys along the foot.
struct ViewText {
  QString key;
  QRect box;
  QString caption = {};  // what a screen reader calls the input: the word painted beside it
};

// Longer titles than the agenda's: the band reaches to the last column of keys, or across the
// calendar, whose title carries the month's name too.
const QRect kViewBand(8, 6, 320, 28);
const QRect kTodoBand(8, 6, BandKeyLeft(0) - kBandKeyGap - 8, 28);
const QRect kViewTitleGap(28, 6, 196, 28);
const QRect kCalendarBand(8, 6, 436, 28);
const QRect kCalendarTitleGap(28, 6, 300, 28);

struct ViewDesign {
  const char* section;
  const char* picture;
  const char* title;
  QRect list;  // none for the calendar
  std::vector<ViewText> texts;
  std::vector<PaintedWord> words;
  std::vector<PlacedButton> buttons;  // in the editing keys' size
  std::vector<PlacedButton> smallKeys;
  // Where the view takes a wide screen's extra width: the band grows and its keys keep to the
  // right edge; below it the lists and texts grow.
  Stretch stretch;
  QRect band = kViewBand;
  QRect titleGap = kViewTitleGap;
  // The calendar's day cell, from its day box's corner: the number and the outline come and go
  // with the box, so a month shows only its own days. None for the other views, whose texts sit
  // in wells of the background.
  QRect dayCell = {};
};

const QSize kSmallKey(66, 24);

// Views of one list and its texts; views of two columns, which grow alike.
const Stretch kTextStretch{{0, {260}}, {40, {434}}};
const Stretch kTwoColumnStretch{{0, {260}}, {40, {200, 434}}};

// NEW, SAVE, DELETE and CANCEL with the view's four commands in that order.
using EditingCommands = std::array<const char*, 4>;

std::vector<PlacedButton> EditingKeys(const EditingCommands& commands, int firstNumber) {
  const char* const labels[] = {"NEW", "SAVE", "DELETE", "CANCEL"};
  std::vector<PlacedButton> keys;
  for (int i = 0; i < 4; ++i) {
    keys.push_back({Key(names::kButton, firstNumber + i),
                    {labels[i], commands[static_cast<size_t>(i)], i == 2 ? kCoral : kAmber},
                    {kAgendaColumns[i], kAgendaButtonTop}});
  }
  return keys;
}

ViewDesign TodoDesign() {
  std::vector<PlacedButton> buttons{
      {Key(names::kButton, 1), {"DONE", "PADDTODODONE", kAmber}, {BandKeyLeft(0), kTodoBand.top()}}};
  for (PlacedButton& key : EditingKeys({"PADDTODONEW", "PADDTODOSAVE", "PADDTODODEL", "PADDTODOCANCEL"}, 2))
    buttons.push_back(key);
  return {names::kTodoSection,
          "todo",
          "TO-DO",
          {12, 44, 428, 250},
          {{Key(names::kInput, 1), {12, 306, 428, 158}, QStringLiteral("To-do")}},
          {},
          buttons,
          {},
          kTextStretch,
          kTodoBand};
}

ViewDesign LogDesign() {
  return {names::kLogSection,
          "logbook",
          "LOG BOOK",
          {12, 44, 428, 230},
          {{Key(names::kLogStamp), {76, 286, 200, kRowHeight}},
           {Key(names::kInput, 1), {12, 320, 428, 144}, QStringLiteral("Log entry")}},
          {{{12, 286, 60, kRowHeight}, QStringLiteral("STAMP")}},
          EditingKeys({"PADDLOGNEW", "PADDLOGSAVE", "PADDLOGDEL", "PADDLOGCANCEL"}, 1),
          {},
          kTextStretch};
}

ViewDesign NotesDesign() {
  return {names::kNotesSection,
          "notes",
          "NOTES",
          {12, 44, 428, 190},
          {{Key(names::kInput, 1), {76, 246, 364, kRowHeight}, QStringLiteral("Title")},
           {Key(names::kInput, 2), {12, 280, 428, 184}, QStringLiteral("Note")}},
          {{{12, 246, 60, kRowHeight}, QStringLiteral("TITLE")}},
          EditingKeys({"PADDNOTNEW", "PADDNOTSAVE", "PADDNOTDEL", "PADDNOTCANCEL"}, 1),
          {},
          kTextStretch};
}

// Sixteen captioned inputs in two columns of eight, the notes below them.
ViewDesign AddressDesign() {
  const char* const captions[] = {"Name",  "First name", "Company", "Street",  "Postcode", "State",
                                  "City",  "District",   "Country", "Fax",     "Mobile",   "Pager",
                                  "Phone", "E-mail",     "Web",     "Birthday"};
  ViewDesign design{names::kAddressSection,
                    "address",
                    "ADDRESSES",
                    {12, 44, 428, 112},
                    {},
                    {},
                    EditingKeys({"PADDADDRESSNEW", "PADDADDRESSSAVE", "PADDADDRESSDEL", "PADDADDRESSCANCEL"}, 1),
                    {},
                    kTwoColumnStretch};
  constexpr int kTop = 166;
  constexpr int kPitch = 26;
  for (int i = 0; i < 16; ++i) {
    const int left = i < 8 ? 12 : 232;
    const int top = kTop + (i % 8) * kPitch;
    const QString caption = QString::fromLatin1(captions[i]);
    design.words.push_back({{left, top, 76, 22}, caption.toUpper()});
    design.texts.push_back({Key(names::kInput, i + 1), {left + 80, top, 128, 22}, caption});
  }
  design.texts.push_back({Key(names::kInput, 17), {12, kTop + 8 * kPitch + 4, 428, 88}, QStringLiteral("Notes")});
  return design;
}

// Twelve month keys, then the days in two columns, each box in a cell with its number before it.
ViewDesign CalendarDesign() {
  const char* const months[][2] = {{"JAN", "PADDCALJAN"}, {"FEB", "PADDCALFEB"}, {"MAR", "PADDCALMAR"},
                                   {"APR", "PADDCALAPR"}, {"MAY", "PADDCALMAY"}, {"JUN", "PADDCALJUN"},
                                   {"JUL", "PADDCALJUL"}, {"AUG", "PADDCALAUG"}, {"SEP", "PADDCALSEP"},
                                   {"OCT", "PADDCALOCT"}, {"NOV", "PADDCALNOV"}, {"DEC", "PADDCALDEC"}};
  ViewDesign design{names::kCalendarSection,
                    "calendar",
                    "CALENDAR",
                    QRect(),
                    {},
                    {},
                    {},
                    {},
                    {{0, {380}}, kTwoColumnStretch.back()},
                    kCalendarBand,
                    kCalendarTitleGap,
                    QRect(-32, -1, 210, 24)};
  for (int i = 0; i < 12; ++i)
    design.smallKeys.push_back(
        {Key(names::kButton, i + 1), {months[i][0], months[i][1], kAmber}, {12 + (i % 6) * 72, 42 + (i / 6) * 28}});
  constexpr int kTop = 100;
  constexpr int kPitch = 25;
  for (int day = 1; day <= 31; ++day) {
    const int left = day <= 16 ? 12 : 232;
    const int top = kTop + ((day - 1) % 16) * kPitch;
    design.texts.push_back({Key(names::kInput, day), {left + 32, top, 176, 22}, QStringLiteral("Day %1").arg(day)});
  }
  return design;
}

// The calendar's day cell on this screen, from its day box's corner: it grows with the boxes.
QRect DayCell(const Layout& layout, const ViewDesign& design) {
  const QRect firstDay = design.texts.front().box;
  return layout.Scaled(design.dayCell.translated(firstDay.topLeft())).translated(-layout.Scaled(firstDay).topLeft());
}

void WriteView(ThemeWriter& ini, const ThemeFolder& folder, const Layout& layout, const QSize& inlay,
               const ThemeSounds& sounds, const ViewDesign& design) {
  const QString name = PerScreenName(QLatin1String(design.picture), layout);
  SubviewLook look{inlay, kAmber, layout.Scaled(design.band), layout.Scaled(design.titleGap), {}, {}};
  if (!design.list.isNull()) look.wells.push_back(layout.Scaled(Widened(design.list, kListRim)));
  if (design.dayCell.isNull()) {
    for (const ViewText& text : design.texts) look.wells.push_back(layout.Scaled(Widened(text.box, kValueRim)));
  }
  for (const PaintedWord& word : design.words)
    look.words.push_back({layout.Scaled(word.box), word.text, word.alignment});
  ini.AddSection(QLatin1String(design.section));
  ini.AddKey(QLatin1String(general_keys::kFocusColour), ColourText(Lit(kAmber)));
  ini.AddKey(Key(names::kBackground), folder.SavePicture(name, SubviewBackground(look)));
  ini.AddKey(Key(names::kSubviewTitle), TextLine(layout, design.titleGap.adjusted(6, 0, -4, 0), kTitlePoints,
                                                 kConsoleBlack, QLatin1String(design.title)));
  if (!design.list.isNull())
    ini.AddKey(Key(names::kSubviewList), TextLine(layout, design.list, kTextPoints, WellColour()));
  for (const ViewText& text : design.texts)
    ini.AddKey(text.key, TextLine(layout, text.box, kTextPoints, WellColour(), text.caption));
  if (!design.dayCell.isNull()) {
    ini.AddKey(Key(names::kCalendarDayCell),
               ElementLine(DayCell(layout, design),
                           {kTextFont, QString::number(layout.Scaled(kTextPoints)), ColourText(kAmber),
                            ColourText(kConsoleBlack), ColourText(Scaled(kAmber, 0.6))}));
  }
  if (!design.buttons.empty()) WriteButtonSet(ini, folder, layout, sounds, kAgendaButton, design.buttons, name);
  if (!design.smallKeys.empty())
    WriteButtonSet(ini, folder, layout, sounds, kSmallKey, design.smallKeys, name + QStringLiteral("_key"));
}

}  // namespace

void WriteOrganizerSections(ThemeWriter& ini, const ThemeFolder& folder, const Layout& screen,
                            const ThemeSounds& sounds) {
  const Layout panel = screen.Stretched(kPanelStretch);
  const QSize inlay = panel.Scaled(kInlay).size();
  WriteOrganizer(ini, folder, panel, sounds);
  WriteOrganizerAgenda(ini, folder, screen.Stretched(kAgendaStretch), inlay, sounds);
  for (const ViewDesign& design : {AddressDesign(), CalendarDesign(), TodoDesign(), LogDesign(), NotesDesign()})
    WriteView(ini, folder, screen.Stretched(design.stretch), inlay, sounds, design);
}

}  // namespace orvax::theme
