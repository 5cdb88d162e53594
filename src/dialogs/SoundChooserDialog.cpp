/*
 * Lets the user pick one of the theme folder's wave files. LoadElements styles and shows only the
 * controls the theme places, then fills the list. Selecting a file copies its upper-cased name
 * into the choice label, which PlaySelected plays and TakeChoice stores as the answer.
 */
#include "dialogs/SoundChooserDialog.h"

#include <QDir>

#include "commands/Dispatcher.h"
#include "dialogs/DialogKeys.h"
#include "platform/PathResolver.h"
#include "platform/Sound.h"
#include "shell/Shell.h"
#include "skin/Sounds.h"
#include "skin/Theme.h"

namespace orvax {

SoundChooserDialog::SoundChooserDialog(Shell& shell, Dispatcher& commands, QString heading)
    : DialogFrame(shell, commands, QLatin1String(dialog_keys::kWaveBoxSection), 3),
      soundFiles(new QListWidget(this)),
      choice(new QLabel(this)),
      header(new QLabel(this)),
      heading_(std::move(heading)) {
  // All three controls start hidden and appear only when LoadElements finds their theme elements.
  for (QWidget* control :
       {static_cast<QWidget*>(soundFiles), static_cast<QWidget*>(choice), static_cast<QWidget*>(header)}) {
    control->hide();
    WatchMouse(control);
  }
  setAccessibleName(QStringLiteral("Choose a sound"));
  soundFiles->setAccessibleName(QStringLiteral("Sounds"));
  choice->setAccessibleDescription(QStringLiteral("The chosen sound"));
  soundFiles->setFrameShape(QFrame::NoFrame);
  // The choice follows the selection, not the current item: Qt makes the first file current when
  // the list takes the focus, which is no choice of the user's.
  connect(soundFiles, &QListWidget::itemSelectionChanged, this, [this] { ShowChoice(); });
}

void SoundChooserDialog::ShowChoice() {
  const QList<QListWidgetItem*> chosen = soundFiles->selectedItems();
  // Only the first selected item counts, and no selection empties the label; selecting "bell.wav"
  // shows "BELL.WAV".
  choice->setText(chosen.isEmpty() ? QString() : chosen.constFirst()->text().toUpper());
}

void SoundChooserDialog::LoadElements() {
  LoadButtonSlots(3);
  if (std::optional<ElementRecord> file = Element(QLatin1String(dialog_keys::kWaveBoxFiles))) {
    StyleControl(*soundFiles, *file);
    soundFiles->show();
  }
  if (std::optional<ElementRecord> label = Element(QLatin1String(dialog_keys::kWaveBoxChoice))) {
    StyleControl(*choice, *label);
    choice->show();
  }
  if (std::optional<ElementRecord> label = Element(QLatin1String(dialog_keys::kWaveBoxHeading))) {
    StyleControl(*header, *label);
    header->setText(heading_);
    header->show();
  }
  ListThemeSounds();
}

void SoundChooserDialog::ListThemeSounds() {
  // Clearing the choice along with the list keeps a name from an earlier listing from being played
  // or taken.
  soundFiles->clear();
  choice->clear();
  const QDir folder(ResolvePath(shell_.ProgramDir + shell_.ThemeDir));
  soundFiles->addItems(folder.entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void SoundChooserDialog::TakeChoice() {
  // An empty label leaves any earlier answer as it was instead of resetting it.
  if (!choice->text().isEmpty()) chosen_ = choice->text();
}

void SoundChooserDialog::PlaySelected() {
  QString name = choice->text();
  if (name.isEmpty()) return;
  // The label is upper case, so only the upper-case extension is checked; "BELL.WAV" is played as
  // "BELL".
  if (name.endsWith(QStringLiteral(".WAV"))) name.chop(4);
  PlayWave(shell_, name, SoundService::kAsync);
}

void SoundChooserDialog::OnCommand(const QString& word) {
  // Playing keeps the dialog open. Every other word ends it, after running the command unless it
  // is the close word.
  if (word == u"ACTIONPLAYWAVE") {
    PlaySelected();
    return;
  }
  if (word != kCloseWord) RunCommand(commands_, word);
  accept();
}

}  // namespace orvax
