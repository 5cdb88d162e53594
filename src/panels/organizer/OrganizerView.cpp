#include "panels/organizer/OrganizerView.h"

#include "dialogs/RequesterDialog.h"

namespace orvax {

bool OrganizerView::ConfirmDelete() const {
  return ShowRequester(context_.shell, context_.commands, QStringLiteral("1\r\nDelete current item?"), 1) == 1;
}

void OrganizerView::TellRefusal(const QString& refusal) const {
  ShowRequester(context_.shell, context_.commands, refusal, 10);
}

}  // namespace orvax
