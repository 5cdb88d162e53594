#pragma once
// One panel on a bare program area: a window that holds the area, the dispatcher, the dialogs'
// words and the password gate, and no desktop and no other panel. The host answers as the main
// window does (Area, Commands, PanelOf), so a panel's tests read the same on either.

#include <QTest>
#include <QWidget>
#include <memory>

#include "app/Panels.h"
#include "commands/Dispatcher.h"
#include "commands/Panel.h"
#include "commands/ProgramArea.h"
#include "dialogs/DialogCommands.h"
#include "dialogs/PasswordPrompts.h"
#include "ini/DigitCode.h"
#include "support/ShellFixture.h"

namespace orvax::testing {

class PanelHost : public QWidget {
 public:
  explicit PanelHost(Shell& shell)
      : area_(new ProgramArea(shell, *this)),
        commands_(shell, *area_, ShellCommandTable()),
        dialogs_(shell, commands_),
        gate_(shell, commands_) {
    commands_.SetOwner(Owner::Dialogs, &dialogs_);
    commands_.SetSoundChooser(&dialogs_);
    commands_.SetPasswordGate(&gate_);
  }
  ~PanelHost() override { panel_.reset(); }

  void Add(std::unique_ptr<Panel> panel) {
    panel_ = std::move(panel);
    commands_.AddPanel(*panel_);
  }
  ProgramArea& Area() { return *area_; }
  Dispatcher& Commands() { return commands_; }
  Panel* PanelOf(Owner owner) const { return panel_ && panel_->Id() == owner ? panel_.get() : nullptr; }

 private:
  ProgramArea* area_;
  Dispatcher commands_;
  DialogCommands dialogs_;
  InputBoxPasswordGate gate_;
  std::unique_ptr<Panel> panel_;
};

// The panel P on a small theme: the window at (10,20), 800 by 600, the area at (100,50) of it.
template <typename P>
class PanelFixture : public ShellFixture {
 protected:
  // `sections` follows [GENERAL] in the layout file; `general` is added to GENERAL.
  void Start(const std::string& sections, const std::string& general = "") {
    WriteFile("Themes/Default1024.ini", "[GENERAL]\nbackground=back\nsize=10,20,800,600\nprogram=100,50,600,500\n" +
                                            general + "[DESKTOP]\n" + sections);
    shell.ThemeIni = QStringLiteral("Themes/Default1024");
    shell.ThemeDir = QStringLiteral("Themes/Default");
    WriteFile("user.ini", "[GENERAL]\npassword=" + EncodeDigits("pw").toStdString() + "\n");
    shell.Password = QStringLiteral("pw");
    form = std::make_unique<PanelHost>(shell);
    form->Add(std::make_unique<P>(shell, form->Area(), form->Commands()));
    form->setGeometry(10, 20, 800, 600);
    form->Area().Park(QRect(100, 50, 600, 500));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  // The name of the panel on show; "" for none.
  QString ShownPanelName() const {
    const Panel* shown = form->Commands().ShownPanel();
    return shown ? shown->Name() : QString();
  }

  std::unique_ptr<PanelHost> form;
};

}  // namespace orvax::testing
