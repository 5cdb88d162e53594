/*
 * The organizer panel owns the SubviewArea that all its views share, and keeps at most one view
 * current in shown_. ShowView closes the current view before opening the next, and a view becomes
 * current only if its Open succeeds. BuildOverview fills the main list from the cached week, the
 * calendar notes of the next ten days, the open to-do items and the section counts. A click in
 * that list runs the open word of the heading above the clicked line. Alarms are checked by
 * alarmTimer every half second. Once alarms have been asked, waitTimer holds off the ticks for the
 * delay MsToNextMinute gives.
 */
#include "panels/organizer/OrganizerPanel.h"

#include <ranges>

#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "dialogs/RequesterDialog.h"
#include "panels/organizer/OrganizerControls.h"
#include "panels/organizer/OrganizerKeys.h"
#include "panels/organizer/OrganizerLayout.h"
#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "skin/Theme.h"

namespace orvax {
namespace {

const QString kOrganizerSection = QLatin1String(organizer_keys::kPanelSection);

// The words that open the views.
constexpr const char* kOpenAgenda = "PADDSHOWAGENDA";
constexpr const char* kOpenAddresses = "PADDSHOWADDRESS";
constexpr const char* kOpenCalendar = "PADDSHOWCALENDER";
constexpr const char* kOpenTodo = "PADDSHOWTODO";
constexpr const char* kOpenLogBook = "PADDSHOWLOGBOOK";
constexpr const char* kOpenNotes = "PADDSHOWNOTES";

// The overview's section headings and the words that open their views.
struct Heading {
  const char* word;
  const char* command;
};
constexpr Heading kHeadings[] = {{"AGENDA", kOpenAgenda},       {"CALENDER", kOpenCalendar}, {"TODO", kOpenTodo},
                                 {"ADDRESSES", kOpenAddresses}, {"LOG-BOOK", kOpenLogBook},  {"NOTES", kOpenNotes}};

QString HeadingLine(const char* word, int count) {
  return QStringLiteral("%1  (%2)").arg(QLatin1String(word)).arg(count);
}

struct OverviewLine {
  QString text;
  QColor colour;
  bool counted;
};

// A heading with the count of its counted lines, then the lines.
void AddSection(MultiLineList& list, const char* word, const std::vector<OverviewLine>& lines) {
  // Lines marked as not counted, such as the agenda's day lines, are left out of the heading's
  // number.
  const auto count = std::ranges::count_if(lines, [](const OverviewLine& line) { return line.counted; });
  AddListLine(list, HeadingLine(word, static_cast<int>(count)), kHeadingColour);
  for (const OverviewLine& line : lines) AddListLine(list, line.text, line.colour);
}

}  // namespace

OrganizerPanel::OrganizerPanel(Shell& shell, ProgramArea& area, Dispatcher& commands)
    : Panel(shell, area, commands), subview(shell, commands, *area.panelBackground) {
  QWidget* inlay = subview.area;
  // A click in the shared record list goes to whichever view is current, through RecordListClick.
  QObject::connect(subview.recordList, &MultiLineList::itemClicked, inlay, [this] { RecordListClick(); });
  waitTimer.setSingleShot(true);
  // The single-shot wait ends by restarting the half-second alarm ticks.
  QObject::connect(&waitTimer, &QTimer::timeout, inlay, [this] { alarmTimer.start(); });
  alarmTimer.setInterval(500);
  QObject::connect(&alarmTimer, &QTimer::timeout, inlay, [this] { AgendaTick(); });
}

std::vector<Command> OrganizerPanel::Words() {
  std::vector<WordOf<OrganizerPanel>> words = {{"PADDSHOW", &OrganizerPanel::Show, WordRole::ShowsPanel}};
  Add(words, kOpenAgenda, &OrganizerPanel::agenda_, AgendaView::Words());
  Add(words, kOpenAddresses, &OrganizerPanel::addresses_, AddressView::Words());
  Add(words, kOpenCalendar, &OrganizerPanel::calendar_, CalendarView::Words());
  Add(words, kOpenTodo, &OrganizerPanel::todo_, TodoView::Words());
  Add(words, kOpenLogBook, &OrganizerPanel::logBook_, LogBookView::Words());
  Add(words, kOpenNotes, &OrganizerPanel::notes_, NotesView::Words());
  return Declare(std::move(words));
}

std::vector<ButtonFamily*> OrganizerPanel::HoverFamilies() const {
  // Without a current view, the sub-view's buttons and date keys take no hover.
  if (shown_ == nullptr) return {};
  return {subview.buttons, subview.dateKeys};
}

void OrganizerPanel::ShowView(OrganizerView& view) {
  // Showing the view that is already current does nothing, so its editor keeps its state.
  if (shown_ == &view) return;
  if (shown_ != nullptr) CloseView();
  // If Open fails, no view is current, because the previous one was already closed.
  if (!view.Open()) return;
  subview.area->show();
  // repaint paints the area at once, rather than waiting for the event loop.
  subview.area->repaint();
  shown_ = &view;
}

void OrganizerPanel::CloseView() {
  subview.HideControls();
  subview.area->hide();
  shown_ = nullptr;
}

void OrganizerPanel::Clear() {
  // Only the area is hidden; shown_ stays set until LayOut's CloseView clears it.
  if (shown_ != nullptr) subview.area->hide();
}

bool OrganizerPanel::LayOut() {
  const OrganizerPanelLayout layout = ReadOrganizerPanelLayout(shell_);
  // If the background is missing, the function returns before the previous view is closed.
  if (!LoadBackground(layout.background, QStringLiteral("Background not available in INI-file"))) return false;
  // A generic hide (the close button's word) leaves the last view in the area.
  CloseView();
  area_.panelButtons->Load(kOrganizerSection, QLatin1String(organizer_keys::kButton), 20);
  Dress(*area_.labels[0], layout.title);
  if (const std::optional<ElementRecord>& overview = layout.overview) {
    area_.highlightPicture->setGeometry(overview->Rect());
    StyleList(*area_.highlightList, *overview);
    area_.highlightList->setAccessibleName(QStringLiteral("Overview"));  // the browser's boxes are named for theirs
    // The list takes the overview's size at the origin of its parent, while the picture takes the
    // whole rectangle.
    area_.highlightList->setGeometry(0, 0, overview->Width, overview->Height);
    area_.highlightList->show();
    area_.highlightPicture->show();
  }
  if (layout.inlay) subview.area->setGeometry(layout.inlay->Rect());
  BuildOverview();
  return true;
}

void OrganizerPanel::BuildOverview() {
  MultiLineList& list = *area_.highlightList;
  const QDateTime now = shell_.Now();
  list.Clear();

  std::vector<OverviewLine> agenda;
  for (const auto& line : week_.withHeadings) {
    // A line holding the field separator is an agenda record and is counted. Any other non-empty
    // line is a day heading, indented and not counted. Empty lines are dropped.
    if (line.text.contains(kFieldSeparator)) {
      agenda.push_back({AgendaEntryLine(ParseAgendaRecord(line.text, now)), kEntryColour, true});
    } else if (!line.text.isEmpty()) {
      agenda.push_back({QStringLiteral("  ") + line.text, kDayColour, false});
    }
  }
  AddSection(list, "AGENDA", agenda);

  std::vector<OverviewLine> calendar;
  // This covers today and the nine days after it. addDays crosses month ends: from the 28th of
  // January, k = 5 reads the note for month 2, day 2.
  for (int k = 0; k < 10; ++k) {
    const QDate day = now.date().addDays(k);
    const QString note = ReadCalendarDay(shell_, day.month(), day.day());
    if (!note.isEmpty()) {
      calendar.push_back(
          {QStringLiteral("  %1 %2").arg(day.toString(QStringLiteral("yyyyMM.dd")), note), kEntryColour, true});
    }
  }
  AddSection(list, "CALENDER", calendar);

  // Open to-do items in the order they are stored.
  std::vector<OverviewLine> open;
  for (const RecordEntry& item : ReadStoredSection(shell_, QStringLiteral("TODO"))) {
    // Only items beginning with '0' are listed. mid(2) drops their first two characters, and
    // section keeps the text up to the first '\r'.
    if (item.text.startsWith(u'0'))
      open.push_back({QStringLiteral("  ") + item.text.mid(2).section(u'\r', 0, 0), kEntryColour, true});
  }
  AddSection(list, "TODO", open);

  // These three sections show only their counts, with no lines beneath them.
  AddListLine(list, HeadingLine("ADDRESSES", SectionCount(shell_, QStringLiteral("BOOK"))), kHeadingColour);
  AddListLine(list, HeadingLine("LOG-BOOK", SectionCount(shell_, QStringLiteral("LOG"))), kHeadingColour);
  AddListLine(list, HeadingLine("NOTES", SectionCount(shell_, QStringLiteral("NOTES"))), kHeadingColour);
}

void OrganizerPanel::ListClick() {
  MultiLineList& list = *area_.highlightList;
  int line = list.SelectedIndex();
  if (line < 0) return;
  while (line >= 0 && list.ItemText(line).startsWith(u' ')) --line;
  // The selection is cleared whatever was clicked, so the next click on the same line is seen
  // again.
  list.SetSelectedIndex(-1);
  area_.ParkFocus();
  // The index is -1 when no heading lies above the clicked line.
  if (line < 0) return;
  const QString heading = list.ItemText(line);
  for (const Heading& h : kHeadings) {
    if (heading.startsWith(QLatin1String(h.word))) {
      RunCommand(commands_, QLatin1String(h.command));
      return;
    }
  }
}

void OrganizerPanel::RecordListClick() {
  const int index = subview.SelectedRecordOrNone();
  area_.ParkFocus();
  if (shown_ != nullptr) shown_->ListClick(index);
}

// ---- Alarms

void OrganizerPanel::RebuildWeek() {
  orvax::RebuildWeek(shell_, week_);
  // The date is kept so that AgendaTick can tell when midnight has passed.
  weekBuiltOn_ = shell_.Now().date();
}

void OrganizerPanel::AgendaTick() {
  // The timer is stopped first, and each path below chooses how ticking resumes.
  alarmTimer.stop();
  const QDateTime now = shell_.Now();
  // The week moves on at midnight even without a change to the agenda.
  if (now.date() != weekBuiltOn_) {
    RebuildWeek();
    // The overview is rebuilt only while the panel is shown.
    if (Shown()) BuildOverview();
  }
  const std::vector<Notice> alarms = DueAlarms(week_, now);
  for (const Notice& alarm : alarms) Ask(shell_, commands_, alarm);
  if (alarms.empty()) {
    // With nothing due, the half-second ticks carry on.
    alarmTimer.start();
    return;
  }
  // After alarms, waitTimer delays the next tick by the time MsToNextMinute gives; its timeout
  // then restarts alarmTimer.
  waitTimer.start(MsToNextMinute(shell_.Now()));
  RebuildWeek();
}

}  // namespace orvax
