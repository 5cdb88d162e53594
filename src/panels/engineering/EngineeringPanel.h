#pragma once
// The engineering panel: a report about this machine, level meters and mute buttons over the
// mixer control mixer, and the words that open the desktop's settings tools.

#include <QObject>
#include <array>
#include <memory>

#include "commands/Panel.h"
#include "panels/engineering/Meters.h"
#include "panels/engineering/SettingsTools.h"

namespace orvax {

class Shell;
class ProgramArea;

class EngineeringPanel : public Panel {
 public:
  static constexpr Owner kOwner = Owner::Engineering;
  static std::vector<Command> Words();

  EngineeringPanel(Shell& shell, ProgramArea& area);
  ~EngineeringPanel() override;

  QString Name() const override { return QStringLiteral("ENGINEERING"); }
  Owner Id() const override { return kOwner; }
  // Lays the panel out, shows the meters of the lines mixer names (or says that there is no mixer),
  // starts their refresh, slides the area in and writes the report line by line.
  void Show() override;
  void Hide() override;

  // Brings every shown meter and mute button up to the mixer, redrawing only what changed; a
  // mute button lit by the pointer is left to the hover. Says "No mixer" while no line reads above 0.
  void RefreshMeters();
  // A press, drag or release on meter `meter` at `at` (the meter's own coordinates) with `buttons`
  // held: with the left button, sets the level there.
  void MeterMouse(Qt::MouseButtons buttons, int meter, QPoint at);
  // Switches the mute of button `button` (0-5); the next refresh shows it.
  void MuteClick(int button);
  // Starts the desktop's settings tool for `applet`; tells the user when there is none or it does
  // not start.
  void OpenApplet(Applet applet);

 private:
  bool Shown() const;
  void PlaceMovies();
  void ShowMetersOfPresentLines();
  bool PlaceNoMixerNote();
  void Tell(const QString& text);
  void WriteSystemReport();

  Shell& shell_;
  ProgramArea& area_;
  // The frame each meter shows; -1 forces the next refresh to draw it.
  std::array<int, kMeterCount> shownFrame_{};
  std::unique_ptr<QObject> mouseFilter_;
};

}  // namespace orvax
