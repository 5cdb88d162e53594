#include "dialogs/ShutDownDialog.h"

#include "shell/Shell.h"
#include "skin/Theme.h"

namespace orvax {

ShutDownDialog::ShutDownDialog(Shell& shell, Dispatcher& commands)
    : DialogFrame(shell, commands, QStringLiteral("SHUTDOWN"), 5), movie(new MovieControl(this)) {
  movie->hide();
  WatchMouse(movie);
}

void ShutDownDialog::LoadElements() {
  LoadButtonSlots(5);
  FocusButton(QString::fromUtf16(kCloseWord));
  movie->Close();
  movie->hide();
  if (std::optional<ElementRecord> place = Element(QStringLiteral("movie1"))) {
    movie->SetAutoPlay(true);
    movie->Open(ThemeMovie(shell_, place->Field(1)));
    movie->setGeometry(place->Rect());
    movie->show();
  }
}

void ShutDownDialog::OnCommand(const QString& word) { CloseOrRun(word); }

}  // namespace orvax
