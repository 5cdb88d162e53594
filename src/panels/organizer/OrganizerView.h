#pragma once
// A view of the organizer: one kind of organizer data, opened inside the panel's sub-view area.
// The panel shows one view at a time, lets a view's words act only while it is shown, and hands
// it a click in the record list.

#include <QString>
#include <vector>

#include "commands/Panel.h"

namespace orvax {

struct AgendaWeek;
class Dispatcher;
class ProgramArea;
class Shell;
class SubviewArea;
class OrganizerView;

// What a view asks of the panel that shows it.
class OrganizerViewHost {
 public:
  virtual bool Shows(const OrganizerView& view) const = 0;
  // Stored data changed: the panel's overview is built again.
  virtual void BuildOverview() = 0;
  // The agenda changed: the week list is computed again.
  virtual void RebuildWeek() = 0;
  virtual const AgendaWeek& Week() const = 0;

 protected:
  ~OrganizerViewHost() = default;
};

// What the panel hands each of its views.
struct OrganizerViewContext {
  Shell& shell;
  Dispatcher& commands;
  ProgramArea& area;
  SubviewArea& subview;
  OrganizerViewHost& host;
};

class OrganizerView {
 public:
  explicit OrganizerView(const OrganizerViewContext& context) : context_(context) {}
  virtual ~OrganizerView() = default;
  OrganizerView(const OrganizerView&) = delete;
  OrganizerView& operator=(const OrganizerView&) = delete;

  // Lays the view out from its theme section and shows its data; false when the section has no
  // background, which ends the program.
  virtual bool Open() = 0;
  // A click on a line of the record list; `index` is the line's record (-1 for none).
  virtual void ListClick(int /*index*/) {}

 protected:
  Shell& shell() const { return context_.shell; }
  ProgramArea& area() const { return context_.area; }
  SubviewArea& subview() const { return context_.subview; }
  OrganizerViewHost& host() const { return context_.host; }
  bool Shown() const { return context_.host.Shows(*this); }

  // The requester's question before a record goes; true when the user agrees.
  bool ConfirmDelete() const;
  // Tells why a record was not stored.
  void TellRefusal(const QString& refusal) const;

 private:
  OrganizerViewContext context_;
};

}  // namespace orvax
