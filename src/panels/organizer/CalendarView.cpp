#include "panels/organizer/CalendarView.h"

#include <QEvent>
#include <QLocale>

#include "panels/organizer/OrganizerKeys.h"
#include "panels/organizer/RecordTexts.h"
#include "shell/Shell.h"
#include "skin/Theme.h"

namespace orvax {
namespace {

constexpr int kDayBoxes = SubviewArea::kLineInputs;

// Tells of every key released in a watched control.
class KeyReleases : public QObject {
 public:
  KeyReleases(QObject* parent, std::function<void(QObject*)> released)
      : QObject(parent), released_(std::move(released)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease) released_(watched);
    return false;
  }

 private:
  std::function<void(QObject*)> released_;
};

}  // namespace

CalendarView::CalendarView(const OrganizerViewContext& context) : OrganizerView(context) {}

std::vector<WordOf<CalendarView>> CalendarView::Words() {
  std::vector<WordOf<CalendarView>> words;
  int month = 0;
  for (const char* word : {"PADDCALJAN", "PADDCALFEB", "PADDCALMAR", "PADDCALAPR", "PADDCALMAY", "PADDCALJUN",
                           "PADDCALJUL", "PADDCALAUG", "PADDCALSEP", "PADDCALOCT", "PADDCALNOV", "PADDCALDEC"}) {
    words.push_back({word, [month = ++month](CalendarView& view) { view.ShowMonth(month); }});
  }
  return words;
}

bool CalendarView::Open() {
  if (!subview().LoadRecordView(QLatin1String(organizer_keys::kCalendarSection), kDayBoxes, 0)) return false;
  if (!watchingDays_) WatchDays();
  caption_ = subview().labels[0]->text();
  PlaceDayCells();
  ShowMonth(shell().Now().date().month());
  return true;
}

// The boxes are watched from the calendar's first opening on; the other views use some of them
// too, and a box's edit is a day's only while the calendar is shown.
void CalendarView::WatchDays() {
  watchingDays_ = true;
  QWidget* area = subview().area;
  auto* releases = new KeyReleases(area, [this](QObject* box) {
    for (int i = 0; i < kDayBoxes; ++i) {
      if (subview().lineInput(i) == box) DayEdited(i);
    }
  });
  for (int i = 0; i < kDayBoxes; ++i) {
    QLineEdit* box = subview().lineInput(i);
    box->installEventFilter(releases);
    // A paste with the mouse or a drop changes the note without a key.
    QObject::connect(box, &QLineEdit::textEdited, area, [this, i] { DayEdited(i); });
  }
}

void CalendarView::PlaceDayCells() {
  const std::optional<ElementRecord> cell = ThemeElement(shell(), QLatin1String(organizer_keys::kCalendarSection),
                                                         QLatin1String(organizer_keys::kCalendarDayCell));
  dayCellsPlaced_ = cell.has_value();
  if (!cell) return;
  const QString look =
      QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; padding-left: 2px; }")
          .arg(ParseColour((*cell)[DayCellField::Colour]).name(), ParseColour((*cell)[DayCellField::BackColour]).name(),
               ParseColour((*cell)[DayCellField::BorderColour]).name());
  for (int i = 0; i < kDayBoxes; ++i) {
    QLabel*& day = dayCells_[static_cast<size_t>(i)];
    if (day == nullptr) day = new QLabel(QString::number(i + 1), subview().area);
    StyleControl(*day, *cell);
    day->setStyleSheet(look);
    day->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    day->setGeometry(cell->Rect().translated(subview().lineInput(i)->pos()));
    day->lower();
  }
}

void CalendarView::ShowMonth(int month) {
  const int days = MonthLength(month);
  month_ = month;
  for (int i = 0; i < kDayBoxes; ++i) {
    QLineEdit& box = *subview().lineInput(i);
    const bool shown = i < days && subview().LinePlaced(i);
    box.setText(i < days ? ReadCalendarDay(shell(), month, i + 1) : QString());
    box.setVisible(shown);
    if (dayCellsPlaced_) dayCells_[static_cast<size_t>(i)]->setVisible(shown);
  }
  subview().labels[0]->setText(caption_ + u' ' + QLocale::system().monthName(month));
}

void CalendarView::DayEdited(int box) {
  if (!Shown() || box >= MonthLength(month_)) return;
  const QString note = StripSeparators(subview().lineInput(box)->text());
  // A refused or failed write leaves the box as typed, and the next key tries again. Each fault is
  // told once (WriteIni tells a failed write), so no key brings another message: not even Return
  // or Escape closing the last one.
  const SaveOutcome outcome = SaveCalendarDay(shell(), month_, box + 1, note);
  if (outcome == SaveOutcome::Written) host().BuildOverview();
  if (outcome == SaveOutcome::TooLong || outcome == SaveOutcome::Unstorable) {
    const QString refusal = SaveRefusal(outcome, note).value_or(QString());
    if (shell().WriteFaultsTold.FirstTime(shell().OrganizerFile(), refusal)) TellRefusal(refusal);
  }
}

}  // namespace orvax
