/*
 * Lets the user pick a wave file from the theme folder. The list fills on LoadElements, and
 * selecting a file copies its upper-cased name into Label1, which ACTIONPLAYWAVE plays. Label2
 * shows the shell's WaveHeader. The box stores no result itself: WAVEBOXOK handling reads Label1.
 */
#include "dialogs/frmWaveBox.h"

#include <QDir>

#include "commands/mod_Actions.h"
#include "platform/PathResolver.h"
#include "platform/Sound.h"
#include "shell/Shell.h"
#include "skin/mod_Sound.h"
#include "skin/mod_Theme.h"

namespace orvax {

frmWaveBox::frmWaveBox(Shell& shell, Dispatcher& commands)
    : DialogFrame(shell, commands, QStringLiteral("WAVEBOX"), 3),
      File1(new QListWidget(this)),
      Label1(new QLabel(this)),
      Label2(new QLabel(this)) {
  for (QWidget* control :
       {static_cast<QWidget*>(File1), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2)}) {
    control->hide();
    WatchMouse(control);
  }
  File1->setFrameShape(QFrame::NoFrame);
  // The choice follows the selection, not the current item: Qt makes the first file current when
  // the list takes the focus, which is no choice of the user's.
  connect(File1, &QListWidget::itemSelectionChanged, this, [this] { ShowChoice(); });
}

void frmWaveBox::ShowChoice() {
  const QList<QListWidgetItem*> chosen = File1->selectedItems();
  // First selected item only, and no selection empties the label; selecting "chime.wav" shows
  // "CHIME.WAV".
  Label1->setText(chosen.isEmpty() ? QString() : chosen.constFirst()->text().toUpper());
}

void frmWaveBox::LoadElements() {
  LoadButtonSlots(3);
  if (std::optional<ElementRecord> file = Element(QStringLiteral("file"))) {
    StyleControl(*File1, *file);
    File1->show();
  }
  if (std::optional<ElementRecord> label = Element(QStringLiteral("label1"))) {
    StyleControl(*Label1, *label);
    Label1->show();
  }
  if (std::optional<ElementRecord> label = Element(QStringLiteral("label2"))) {
    StyleControl(*Label2, *label);
    Label2->setText(shell_.WaveHeader);
    Label2->show();
  }
  ListThemeSounds();
}

void frmWaveBox::ListThemeSounds() {
  File1->clear();
  // Clearing Label1 with the list keeps a stale name from being played or taken.
  Label1->clear();
  const QDir folder(ResolvePath(shell_.ProgramDir + shell_.ThemeDir));
  File1->addItems(folder.entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void frmWaveBox::PlaySelected() {
  QString name = Label1->text();
  if (name.isEmpty()) return;
  // Only the upper-case extension is cut, matching the label; "CHIME.WAV" plays as "CHIME".
  if (name.endsWith(QStringLiteral(".WAV"))) name.chop(4);
  PlayWave(shell_, name, SoundService::kAsync);
}

void frmWaveBox::OnCommand(const QString& word) {
  if (word == u"ACTIONPLAYWAVE") {
    PlaySelected();
    return;
  }
  // A command such as WAVEBOXOK runs before accept, while the box is still open, so its handler
  // can still read Label1.
  if (word != u"ACTIONCLOSE") RunCommand(commands_, word);
  accept();
}

}  // namespace orvax
