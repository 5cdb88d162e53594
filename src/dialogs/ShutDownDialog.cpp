/*
 * Builds the shutdown dialog: five theme button slots, plus a movie control that is placed and
 * started only when the theme defines the movie element. Every command word goes to CloseOrRun.
 */
#include "dialogs/ShutDownDialog.h"

#include "dialogs/DialogKeys.h"
#include "shell/Shell.h"
#include "skin/Theme.h"

namespace orvax {

ShutDownDialog::ShutDownDialog(Shell& shell, Dispatcher& commands)
    : DialogFrame(shell, commands, QLatin1String(dialog_keys::kShutDownSection), 5), movie(new MovieControl(this)) {
  setAccessibleName(QStringLiteral("Shut down"));
  movie->hide();
  WatchMouse(movie);
}

void ShutDownDialog::LoadElements() {
  LoadButtonSlots(5);
  FocusButton(QString::fromUtf16(kCloseWord));
  // Close and hide first, so a reload without the movie element leaves no earlier movie showing.
  movie->Close();
  movie->hide();
  if (std::optional<ElementRecord> place = Element(QLatin1String(dialog_keys::kShutDownMovie))) {
    movie->SetAutoPlay(true);
    movie->Open(ThemeMovie(shell_, (*place)[MediaField::File]));
    movie->setGeometry(place->Rect());
    movie->show();
  }
}

void ShutDownDialog::OnCommand(const QString& word) { CloseOrRun(word); }

}  // namespace orvax
