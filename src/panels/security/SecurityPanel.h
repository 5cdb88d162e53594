#pragma once
// The security panel: an overview of every button of the theme with its sounds and password flag,
// and of the general settings, and the editor that changes and saves them in user.ini.

#include <QStringList>
#include <array>

#include "commands/Panel.h"
#include "panels/security/SecurityKeys.h"
#include "panels/security/SecuritySettings.h"
#include "shell/ButtonTable.h"
#include "widgets/PictureBox.h"

namespace orvax {

class Shell;
class Dispatcher;
class ProgramArea;

// Secures the keys of the theme that open this panel, where user.ini does not say otherwise.
void SecureSecurityKeys(Shell& shell);

class SecurityPanel : public Panel {
 public:
  static constexpr Owner kOwner = Owner::Security;
  static std::vector<Command> Words();
  static constexpr int kEditorButtons = security_keys::kEditorButtonCount;

  SecurityPanel(Shell& shell, ProgramArea& area, Dispatcher& commands);

  QString Name() const override { return kSecuritySection; }
  Owner Id() const override { return kOwner; }
  std::vector<ButtonFamily*> HoverFamilies() const override { return {editorButtons_}; }
  const ButtonFamily& EditorButtons() const { return *editorButtons_; }
  // A click on an overview item loads it into the editor.
  void ListClick() override;

  // Rebuilds lstSorted1 and the overview from the theme file and user.ini.
  void BuildOverview();
  // Loads overview item `index` into the editor and selects it; -1 empties and hides the editor.
  void LoadEntry(int index);
  // The hidden sorted list behind the overview.
  const QStringList& Sorted() const { return sortedKeys_; }

  std::array<AnimatedPicture*, security_keys::kMovieCount> animations;

 private:
  // Background, movies, buttons, overview, labels and the editor's buttons; then the overview
  // with no entry loaded.
  bool LayOut() override;
  // Stops and hides the movies.
  void Clear() override;
  void Toggle(int label);
  void Clear(int label);
  void LoadSound(int label);
  void Save();
  void Cancel();
  std::optional<OverviewEntry> SelectedEntry() const;
  // The overview item showing lstSorted1 entry `entryIndex`; -1 for none.
  int ItemOf(int entryIndex) const;
  SectionKeyLookup UserLookup() const;
  void StyleOverview();
  void ShowMovies();

  QStringList sortedKeys_;
  // The editor's keys (switch, clear, load a sound) for the entry loaded.
  ButtonTable editorKeys_{kEditorButtons};
  ButtonFamily* editorButtons_;
};

}  // namespace orvax
