#pragma once
// The one main window: the desktop, the program area where panels appear, and the timers.

#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>

#include "platform/PictureBox.h"

namespace orvax {

class Shell;
class MediaDevice;

class frmMain : public QWidget {
  Q_OBJECT
 public:
  frmMain(Shell& shell, QString commandLine);

  // The load event: paints the desktop from the theme, starts the sounds, shows the window and
  // starts its timers. False when the program has to end (the user has been told why).
  bool Load();

  // The background sound's device; null when the platform has none.
  MediaDevice* MMControl1() const;

  PictureBox* picBack;
  std::array<PictureBox*, 10> picBut;
  AnimatedPicture* gif1;
  PictureBox* picProg;
  QPushButton* cmdfake;
  QTimer tmrMouse;
  QTimer tmrAgenda;

 private:
  // Restarts the background sound whenever it has played to its end.
  void MMControl1_Notify();

  Shell& shell_;
  QString commandLine_;
};

}  // namespace orvax
