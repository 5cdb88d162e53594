#pragma once
// The organizer panel: its main screen with the overview of every kind of organizer data, the
// views that open inside it one at a time, and the agenda's alarms.

#include <QTimer>

#include "commands/Panel.h"
#include "panels/organizer/AddressView.h"
#include "panels/organizer/Agenda.h"
#include "panels/organizer/AgendaView.h"
#include "panels/organizer/CalendarView.h"
#include "panels/organizer/LogBookView.h"
#include "panels/organizer/NotesView.h"
#include "panels/organizer/OrganizerView.h"
#include "panels/organizer/SubviewArea.h"
#include "panels/organizer/TodoView.h"

namespace orvax {

class Shell;
class Dispatcher;
class ProgramArea;

class OrganizerPanel : public Panel, private OrganizerViewHost {
 public:
  static constexpr Owner kOwner = Owner::Organizer;
  // PADDSHOW, the words that open the views, and each view's own words.
  static std::vector<Command> Words();

  OrganizerPanel(Shell& shell, ProgramArea& area, Dispatcher& commands);

  QString Name() const override { return QStringLiteral("PADD"); }
  Owner Id() const override { return kOwner; }
  // The sub-view's buttons, while a view is shown.
  std::vector<ButtonFamily*> HoverFamilies() const override;
  // A click in the overview opens the view of the clicked line's section.
  void ListClick() override;
  // The agenda's alarm scan runs from the window's first show on.
  void Start() override {
    RebuildWeek();
    alarmTimer.start();
  }

  // Fills the overview list from the week list and padd.ini.
  void BuildOverview() override;
  // Hides the view shown and the sub-view area: none is shown.
  void CloseView();
  // The view shown; none on the main screen alone.
  const OrganizerView* ShownView() const { return shown_; }
  // Whether the view shown is a `View`.
  template <class View>
  bool ViewShown() const {
    return dynamic_cast<const View*>(shown_) != nullptr;
  }

  // The agenda's alarm scan on every tick of the agenda timer.
  void AgendaTick();
  // Recomputes the week list (at start-up, after changes and after alarms).
  void RebuildWeek() override;
  const AgendaWeek& Week() const override { return week_; }

  SubviewArea subview;
  QTimer alarmTimer;
  QTimer waitTimer;

 private:
  // The main screen: background, buttons, title, overview and an empty sub-view area.
  bool LayOut() override;
  // Hides the sub-view area when a view is shown; the view stays the one shown until the next show.
  void Clear() override;
  bool Shows(const OrganizerView& view) const override { return shown_ == &view; }
  // Opens `view` unless it is shown; the view on show goes first.
  void ShowView(OrganizerView& view);
  // A click in the sub-view's record list goes to the view shown.
  void RecordListClick();
  // `opener` opens the view `view`; the view's own words act only while it is shown: a theme button
  // elsewhere must not write one kind's editor into another kind's section.
  template <class View>
  static void Add(std::vector<WordOf<OrganizerPanel>>& words, const char* opener, View OrganizerPanel::*view,
                  std::vector<WordOf<View>> viewWords) {
    words.push_back({opener, [view](OrganizerPanel& panel) { panel.ShowView(panel.*view); }});
    for (WordOf<View>& word : viewWords) {
      words.push_back({std::move(word.word), [view, run = std::move(word.run)](OrganizerPanel& panel) {
                         if (panel.shown_ == &(panel.*view)) run(panel.*view);
                       }});
    }
  }

  OrganizerViewContext context_{shell_, commands_, area_, subview, *this};
  AgendaView agenda_{context_};
  AddressView addresses_{context_};
  CalendarView calendar_{context_};
  TodoView todo_{context_};
  LogBookView logBook_{context_};
  NotesView notes_{context_};
  OrganizerView* shown_ = nullptr;
  AgendaWeek week_;
  QDate weekBuiltOn_;
};

}  // namespace orvax
