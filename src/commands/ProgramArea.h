#pragma once
// The program area: one region of the main window in which one panel at a time is shown, with the
// controls the panels share. It slides in from beyond the right edge and back out. Panels reach
// the main window only through it; each panel makes its own controls inside its background at its
// first show.

#include <QLabel>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "skin/ButtonFamily.h"
#include "skin/Hover.h"
#include "widgets/MovieControl.h"
#include "widgets/MultiLineList.h"
#include "widgets/PictureBox.h"

namespace orvax {

class Shell;

// The pause between two steps of a slide: the theme's "timeAnimations" in milliseconds, kept
// within what a slide can take, so a garbage value cannot stall the shell.
inline constexpr int kLongestSlidePauseMs = 200;
int SlidePause(int timeAnimations);

// Stops a panel's movie and hides it.
void HideMovie(AnimatedPicture& picture);

class ProgramArea : public QObject {
  Q_OBJECT
 public:
  // Builds the area's controls inside `window`, hidden.
  ProgramArea(Shell& shell, QWidget& window);

  // The main window: the parent and the centre of the dialogs.
  QWidget& Window() const { return window_; }

  // Puts the area at its theme place, then beyond the window's right edge until a panel slides
  // it in; the focus parking button goes far off the window.
  void Park(const QRect& place);

  // Hides and empties every shared control of the area.
  void ClearProgramArea();
  // Moves the area to its theme position in 100-pixel steps; with animations on, each step is
  // seen (pending events run and the shell pauses TimeAnimations milliseconds between steps).
  void SlideIn();
  // Moves it back beyond the right edge and hides it.
  void SlideOut();

  // A read-only text box in the panel, hidden, for texts of several megabytes. A panel makes its
  // own at its first show: the first text control loads the font database.
  QPlainTextEdit* MakeTextBox();

  // Takes the keyboard focus away from the panel's inputs. A list keeps it: the keyboard walks a
  // list and uses its entries one after the other.
  void ParkFocus();

  AnimatedButtons AnimatedButtonFamily();
  // Puts a panel's own key family right after the panel keys on the Tab way, ahead of whatever was
  // made in between.
  void FollowPanelButtons(const ButtonFamily& family);

  PictureBox* panelBackground;
  ButtonFamily* panelButtons;  // 21 panel buttons, entries in the shell's PanelButtons
  std::array<MovieControl*, 6> animatedButtons;
  // The animated buttons' states (2 lit by the pointer, 0 at rest, 1 held by their panel).
  std::array<qint16, 6> animatedButtonStates{};
  std::array<QLabel*, 6> labels;
  PictureBox* highlightPicture;
  MultiLineList* highlightList;  // the highlight list, shared by the panels
  QPushButton* focusParking;

 private:
  void Slide(int direction);

  Shell& shell_;
  QWidget& window_;
};

}  // namespace orvax
