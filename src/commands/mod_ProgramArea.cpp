/*
 * Manages the program area picProg, where one panel at a time is shown. SwitchPanel picks a hide
 * based on the name in CurrentPanel; the generic hide empties the area's controls, slides picProg
 * out and clears CurrentPanel. Slide moves picProg in 100-pixel steps in the given direction, and
 * SlideIn and SlideOut decide around it when the area is visible.
 */
#include "commands/mod_ProgramArea.h"

#include <QCoreApplication>
#include <QThread>

#include "core/Shell.h"
#include "core/frmMain.h"
#include "panels/organizer/mod_ShowPadd.h"
#include "platform/MultiLineList.h"

namespace orvax {
namespace {

constexpr int kSlideStep = 100;  // pixels

// One more step than fits in the window, so "out" is always beyond the right edge.
int SlideSteps(const frmMain& form) { return form.width() / kSlideStep + 1; }

// Example: a form 1024 pixels wide gives 1024 / 100 + 1 = 11 steps, 1100 pixels in all. With
// animations off, the moves run without processing events, so only the final position is ever
// painted.
void Slide(Shell& shell, frmMain& form, int direction) {
  for (int step = 0; step < SlideSteps(form); ++step) {
    form.picProg->move(form.picProg->x() + direction * kSlideStep, form.picProg->y());
    if (shell.PlayAnimations) {
      QCoreApplication::processEvents();
      QThread::msleep(static_cast<unsigned long>(shell.TimeAnimations));
    }
  }
}

}  // namespace

void SwitchPanel(Shell& shell, frmMain& form) {
  const QString& panel = shell.CurrentPanel;
  // Any other name, the empty one included, hides nothing.
  if (panel == u"PADD") {
    HideOrganizerPanel(shell, form);
  } else if (panel == u"BROWSER" || panel == u"DATABASE" || panel == u"ENGINEERING" || panel == u"EXPLORER" ||
             panel == u"SECURITY") {
    HideGenericPanel(shell, form);
  }
}

void HideGenericPanel(Shell& shell, frmMain& form) {
  ClearProgramArea(form);
  SlideOut(shell, form);
  shell.CurrentPanel.clear();
}

void HideOrganizerPanel(Shell& shell, frmMain& form) {
  // The organizer's picture is hidden only while a mode is set.
  if (!shell.PaddMode.isEmpty()) form.picPADD->hide();
  HideGenericPanel(shell, form);
}

void HidePadd(Shell& shell, frmMain& form) {
  static const QString kModes[] = {"ADR", "AGE", "CAL", "LOG", "NOT", "TOD"};
  // A PaddMode outside these six leaves the organizer's controls as they are.
  if (std::ranges::find(kModes, shell.PaddMode) == std::end(kModes)) return;
  form.Organizer().HideSubviewControls();
  form.picPADD->hide();
}

void ShowPadd(frmMain& form) {
  form.picPADD->show();
  form.picPADD->repaint();
}

void ClearProgramArea(frmMain& form) {
  form.TimerProgs.stop();
  for (PictureBox* button : form.progBut) button->hide();
  for (MovieControl* button : form.aniButton) button->hide();
  for (QLabel* label : form.txtLabel) {
    label->clear();
    label->hide();
  }
  form.lstHiLi->Clear();
  form.picHiLi->hide();
}

void SlideIn(Shell& shell, frmMain& form) {
  // With animations on, the area is shown before it moves so that the slide can be seen; without
  // them it appears only after the last step.
  if (shell.PlayAnimations) form.picProg->show();
  Slide(shell, form, -1);
  form.picProg->show();
  form.picProg->repaint();
}

void SlideOut(Shell& shell, frmMain& form) {
  // Without animations the area is hidden before it moves, so the slide is never seen.
  if (!shell.PlayAnimations) form.picProg->hide();
  Slide(shell, form, +1);
  form.picProg->hide();
}

}  // namespace orvax
