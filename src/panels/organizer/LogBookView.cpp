#include "panels/organizer/LogBookView.h"

#include "panels/organizer/OrganizerControls.h"
#include "panels/organizer/OrganizerKeys.h"
#include "panels/organizer/OrganizerText.h"
#include "panels/organizer/RecordTexts.h"
#include "panels/organizer/SubviewArea.h"
#include "shell/Shell.h"

namespace orvax {

LogBookView::LogBookView(const OrganizerViewContext& context)
    : RecordView(context, {organizer_keys::kLogSection, kLogSection, 0, 1}) {}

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
  MultiLineList& list = *subview().recordList;
  list.Clear();
  const QFontMetrics metrics = list.fontMetrics();
  const TextWidth measure = [&metrics](QStringView text) {
    return text.size() == 1 ? metrics.horizontalAdvance(text[0]) : metrics.horizontalAdvance(text.toString());
  };
  const int width = list.width();
  for (int i = records_.Count() - 1; i >= 0; --i) {
    const QString entry = records_.At(i);
    if (entry.isEmpty()) continue;
    AddListLine(list, LogListLines(entry, width, measure).join(u'\r'), kEntryColour, i);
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
