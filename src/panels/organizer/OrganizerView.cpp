/*
 * Two requesters every organizer view shares: the delete question, where only a confirmed answer
 * agrees, and a warning that tells why a record was refused.
 */
#include "panels/organizer/OrganizerView.h"

#include "dialogs/RequesterDialog.h"

namespace orvax {

bool OrganizerView::ConfirmDelete() const {
  const Notice question{
      .text = QStringLiteral("Delete current item?"), .severity = Severity::Caution, .buttons = Buttons::YesNo};
  return Ask(context_.shell, context_.commands, question) == Answer::Confirmed;
}

void OrganizerView::TellRefusal(const QString& refusal) const {
  Ask(context_.shell, context_.commands, Notice{.text = refusal, .severity = Severity::Warning});
}

}  // namespace orvax
