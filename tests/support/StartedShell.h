#pragma once
// A main window started on a small theme: the desktop at (10,20), 800 by 600.

#include <QTest>
#include <memory>

#include "app/MainWindow.h"
#include "ini/DigitCode.h"
#include "panels/organizer/OrganizerPanel.h"
#include "support/ShellFixture.h"

namespace orvax::testing {

class StartedShell : public ShellFixture {
 protected:
  // `desktop` is the DESKTOP section's body; `general` is added to GENERAL.
  void Start(const std::string& desktop, const std::string& general = "") {
    WriteFile("Themes/Default1024.ini", "[GENERAL]\nbackground=back\nsize=10,20,800,600\nprogram=100,50,600,500\n" +
                                            general + "[DESKTOP]\n" + desktop);
    WriteFile("user.ini", "[GENERAL]\npassword=" + EncodeDigits("pw").toStdString() + "\n");
    form = std::make_unique<MainWindow>(shell, dir.Path(""));
    ASSERT_TRUE(form->Load());
    // What waits for the first frame (the panels' timers, the sounds) has started before the test.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->Started(); }));
    form->hoverTimer.stop();  // the test ticks it
    sound.calls.clear();
  }

  // The name of the panel on show; "" for none.
  QString ShownPanelName() const {
    const Panel* shown = form->Commands().ShownPanel();
    return shown ? shown->Name() : QString();
  }

  OrganizerPanel& Organizer() { return static_cast<OrganizerPanel&>(*form->PanelOf(Owner::Organizer)); }

  std::unique_ptr<MainWindow> form;
};

}  // namespace orvax::testing
