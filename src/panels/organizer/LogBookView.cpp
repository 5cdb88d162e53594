#include "panels/organizer/LogBookView.h"

#include <algorithm>

#include "panels/organizer/OrganizerControls.h"
#include "panels/organizer/OrganizerKeys.h"
#include "panels/organizer/OrganizerText.h"
#include "panels/organizer/RecordTexts.h"
#include "panels/organizer/SubviewArea.h"
#include "shell/Shell.h"

namespace orvax {
namespace {

// Wrapping an entry to the list's width measures it letter by letter, which over thousands of
// entries was most of the time of opening the log book. The first batch fills the list's first
// screens at once; the older entries follow a batch per turn of the event loop, so the list can be
// scrolled and clicked meanwhile.
constexpr int kFirstListed = 100;
constexpr int kListedPerTurn = 400;

}  // namespace

LogBookView::LogBookView(const OrganizerViewContext& context)
    : RecordView(context, {organizer_keys::kLogSection, kLogSection, 0, 1}) {
  listRest_.setInterval(0);
  QObject::connect(&listRest_, &QTimer::timeout, [this] {
    if (Shown()) ListEntries(kListedPerTurn);
    if (!Shown() || nextToList_ < 0) listRest_.stop();
  });
}

std::vector<WordOf<LogBookView>> LogBookView::Words() {
  return EditorWordsOf<LogBookView>({"PADDLOGNEW", "PADDLOGCANCEL", "PADDLOGSAVE", "PADDLOGDEL"});
}

bool LogBookView::Load() {
  const std::optional<RecordViewLayout> layout =
      subview().LoadRecordView(QLatin1String(shape_.themeSection), shape_.lineInputs, shape_.multiInput);
  if (!layout) return false;
  Place(*Stamp(), layout->stamp);
  return true;
}

void LogBookView::FillList() {
  subview().recordList->Clear();
  nextToList_ = records_.Count() - 1;
  ListEntries(kFirstListed);
  if (nextToList_ >= 0) listRest_.start();
}

void LogBookView::ListEntries(int count) {
  MultiLineList& list = *subview().recordList;
  const QFontMetrics metrics = list.fontMetrics();
  const TextWidth measure = [&metrics](QStringView text) {
    return text.size() == 1 ? metrics.horizontalAdvance(text[0]) : metrics.horizontalAdvance(text.toString());
  };
  const int width = list.width();
  const int last = std::max(nextToList_ - count, -1);
  for (; nextToList_ > last; --nextToList_) {
    const QString entry = records_.At(nextToList_);
    if (entry.isEmpty()) continue;
    AddListLine(list, LogListLines(entry, width, measure).join(u'\r'), kEntryColour, nextToList_);
  }
}

void LogBookView::ShowRecord(int index) {
  const QString entry = records_.At(index);
  if (index < 0) subview().recordList->SetSelectedIndex(-1);
  Stamp()->setText(LogStampLabel(entry));
  ShowRecordText(*subview().textInput(), entry.isEmpty() ? QString() : LogText(entry));
}

void LogBookView::Save() {
  const QString text = RecordText(*subview().textInput());
  if (text.isEmpty()) return;
  const QString label = Stamp()->text();
  const QString entry = label.isEmpty() ? LogRecord(shell().Now(), text) : StampOfLabel(label) + u'\r' + text;
  SaveEntry(entry, true);
}

bool LogBookView::EditorEmpty() { return RecordText(*subview().textInput()).isEmpty(); }

QWidget* LogBookView::FirstInput() { return subview().textInput(); }

QLabel* LogBookView::Stamp() const { return subview().labels[1]; }

}  // namespace orvax
