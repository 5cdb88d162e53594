#pragma once
// The dialog a drop on the file list opens: where the file comes from, where it would go, and the
// buttons that copy, move or link it. Its words go to the dispatcher; the explorer closes it
// when one of them has run.

#include <QLabel>

#include "dialogs/DialogFrame.h"

namespace orvax {

class DragDropDialog : public DialogFrame {
  Q_OBJECT
 public:
  DragDropDialog(Shell& shell, Dispatcher& commands, QString source, QString destination);

  QLabel* sourceLabel;
  QLabel* destinationLabel;

 protected:
  void LoadElements() override;
  void OnCommand(const QString& word) override;

 private:
  const QString source_;
  const QString destination_;
};

}  // namespace orvax
