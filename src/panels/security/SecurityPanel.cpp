/*
 * Runs the security panel's widgets. On layout it places the background, the movies, the buttons
 * and the overview, then fills the overview from the theme file and user.ini through the
 * SecuritySettings functions. A click on an overview item loads that entry into labels 2 to 6 and
 * the editor keys. The panel's words change those labels, and a save turns them into user.ini
 * edits, rebuilds the overview and reselects the same entry. sortedKeys_ holds the entries, and
 * each overview item's data is its index there, so items and entries stay linked even when a line
 * is skipped.
 */
#include "panels/security/SecurityPanel.h"

#include <QMovie>
#include <QUtf8StringView>

#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "commands/SoundChooser.h"
#include "dialogs/PasswordPrompts.h"
#include "dialogs/RequesterDialog.h"
#include "ini/Windows1252.h"
#include "platform/PathResolver.h"
#include "platform/RegularFile.h"
#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "skin/GeneralKeys.h"
#include "skin/Theme.h"

namespace orvax {
namespace {

// The theme file as the INI store reads it: UTF-8 when it is valid UTF-8, else the ANSI code page.
QString ThemeText(const Shell& shell) {
  // The read is capped at the INI size limit. The bytes are judged as one whole, so a file with a
  // single invalid UTF-8 sequence is decoded as ANSI throughout.
  const FileContents file = ReadRegularFile(ResolvePath(shell.ThemeFile()), read_limits::kIniFile);
  const QByteArray& bytes = file.bytes;
  if (QUtf8StringView(bytes).isValidUtf8()) return QString::fromUtf8(bytes);
  return DecodeWindows1252(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

SectionKeyLookup UserLookupOf(Shell& shell) {
  // The shell is captured by reference, so the returned lookup is only good while the shell lives.
  return [&shell](const QString& section, const QString& key) { return UserValue(shell, section, key); };
}

}  // namespace

void SecureSecurityKeys(Shell& shell) {
  // Only buttons whose command is the show word and which have no security key in user.ini yield
  // edits. When there are none, nothing is written, and a flag the user has set to 0 stays as it
  // is.
  const std::vector<IniEdit> edits = SecurityKeyEdits(ThemeButtonLines(ThemeText(shell)), UserLookupOf(shell));
  if (!edits.empty()) WriteIniBatch(shell, edits, shell.UserFile());
}

// The letter of a word names the label it changes: the switches of value 3, 4 and 5, the sounds of
// value 1 and 2.
std::vector<Command> SecurityPanel::Words() {
  // Each helper binds a label number into a command, so toggle(3) becomes a command that calls
  // Toggle(3) on the panel it is given.
  const auto toggle = [](int label) { return [label](SecurityPanel& p) { p.Toggle(label); }; };
  const auto clear = [](int label) { return [label](SecurityPanel& p) { p.Clear(label); }; };
  const auto load = [](int label) { return [label](SecurityPanel& p) { p.LoadSound(label); }; };
  return Declare<SecurityPanel>(
      {{kShowWord, &SecurityPanel::Show, WordRole::ShowsPanel},
       {"SECURITYCHANGEA", toggle(3)},
       {"SECURITYCHANGEB", toggle(4)},
       {"SECURITYCHANGEC", toggle(5)},
       {"SECURITYCLEARA", clear(1)},
       {"SECURITYCLEARB", clear(2)},
       {"SECURITYLOADA", load(1)},
       {"SECURITYLOADB", load(2)},
       {"SECURITYSAVE", &SecurityPanel::Save},
       {"SECURITYCANCEL", &SecurityPanel::Cancel},
       {"SECURITYPASSWORD", [](SecurityPanel& p) { ChangePassword(p.shell_, p.commands_); }}});
}

SecurityPanel::SecurityPanel(Shell& shell, ProgramArea& area, Dispatcher& commands)
    : Panel(shell, area, commands),
      editorButtons_(new ButtonFamily(shell, editorKeys_, area.panelBackground, kEditorButtons)) {
  // The editor keys are wired to the dispatcher and to the area's panel-button handling here,
  // once; LayOut later loads their theme elements.
  commands.Connect(*editorButtons_);
  area.FollowPanelButtons(*editorButtons_);
  // Both movie pictures exist from the start but stay hidden until ShowMovies finds a theme
  // element for them.
  for (AnimatedPicture*& movie : animations) {
    movie = new AnimatedPicture(area.panelBackground);
    movie->hide();
  }
}

bool SecurityPanel::LayOut() {
  // Without a background the layout reports failure at once, and none of the later steps run.
  if (!LoadBackground(ThemeValue(shell_, kSecuritySection, QLatin1String(general_keys::kBackground)),
                      QStringLiteral("Background not available in ini file")))
    return false;
  ShowMovies();
  area_.panelButtons->Load(kSecuritySection, QLatin1String(general_keys::kButton), security_keys::kButtonCount);
  // StyleOverview runs before BuildOverview, which fills the list styled here and adds the text
  // and heading colours.
  StyleOverview();
  for (int i = 0; i < int(area_.labels.size()); ++i) {
    QLabel& label = *area_.labels[static_cast<size_t>(i)];
    if (std::optional<ElementRecord> record =
            ThemeElement(shell_, kSecuritySection, QLatin1String(security_keys::kLabel) + QString::number(i + 1))) {
      StyleControl(label, *record);
    }
    // Label 1 holds the entry's multi-line report; labels 2 to 6 hold single values.
    label.setAlignment(Qt::AlignLeft | (i == 0 ? Qt::AlignTop : Qt::AlignVCenter));  // the entry's text runs down
  }
  editorButtons_->Load(kSecuritySection, QLatin1String(security_keys::kEditorButton), kEditorButtons);
  BuildOverview();
  // -1 leaves the editor empty and hidden until an item is clicked.
  LoadEntry(-1);
  return true;
}

void SecurityPanel::ShowMovies() {
  for (int i = 0; i < int(animations.size()); ++i) {
    AnimatedPicture& movie = *animations[static_cast<size_t>(i)];
    const std::optional<ElementRecord> record =
        ThemeElement(shell_, kSecuritySection, QLatin1String(security_keys::kMovie) + QString::number(i + 1));
    // A movie with no theme element is skipped and stays hidden.
    if (!record) continue;
    movie.setGeometry(record->Rect());
    movie.LoadAnimation(ThemeAnimation(shell_, (*record)[MediaField::File]));
    movie.show();
  }
}

// The overview's own kind of element line: its colours, the selected item's and each heading's.
void SecurityPanel::StyleOverview() {
  const std::optional<ElementRecord> overview =
      ThemeElement(shell_, kSecuritySection, QLatin1String(security_keys::kOverview));
  if (!overview) return;
  MultiLineList& list = *area_.highlightList;
  list.setAccessibleName(QStringLiteral("Overview"));  // the browser's boxes are named for theirs
  area_.highlightPicture->setGeometry(overview->Rect());
  StyleControl(list, *overview);
  // The picture takes the element's rectangle, while the list is set at (0,0) with the element's
  // width and height.
  list.setGeometry(0, 0, overview->Width, overview->Height);
  list.SetBackColour(ParseColour((*overview)[OverviewField::BackColour]));
  list.SetHighlightColours(ParseColour((*overview)[OverviewField::LitBackColour]),
                           ParseColour((*overview)[OverviewField::LitColour]));
  list.show();
  area_.highlightPicture->show();
}

void SecurityPanel::Clear() {
  editorButtons_->HideAll();
  for (AnimatedPicture* movie : animations) {
    // A picture with no movie loaded is only hidden.
    if (QMovie* playing = movie->Movie()) playing->stop();
    movie->hide();
  }
}

SectionKeyLookup SecurityPanel::UserLookup() const { return UserLookupOf(shell_); }

void SecurityPanel::BuildOverview() {
  const SectionKeyLookup user = UserLookup();
  const GeneralSettings general = ReadGeneralSettings(
      shell_.AppTitle, [this](const QString& key) { return UserValue(shell_, kGeneralSection, key); },
      [this](const QString& key) { return ThemeValue(shell_, kGeneralSection, key); });
  // The theme file is read again on every rebuild, so after a save the overview pairs the theme's
  // current button lines with the user.ini just written.
  sortedKeys_ = OverviewEntries(ThemeButtonLines(ThemeText(shell_)), general, user);

  MultiLineList& list = *area_.highlightList;
  list.Clear();
  const std::optional<ElementRecord> overview =
      ThemeElement(shell_, kSecuritySection, QLatin1String(security_keys::kOverview));
  if (overview) list.SetForeColour(ParseColour((*overview)[OverviewField::Colour]));
  // Item data stores the entry's index in sortedKeys_. Item numbers and entry indices drift apart
  // once a line is skipped, which is why SelectedEntry and ItemOf go through the data.
  for (int i = 0; i < sortedKeys_.size(); ++i) {
    const std::optional<OverviewEntry> entry = ParseEntry(sortedKeys_[i], user);
    if (!entry) continue;  // a line the buttons' loader would skip as well
    const int item = list.AddItem(ReportText(*entry));
    list.SetItemData(item, i);
    // Each item's first line, its heading, gets the heading colour; the other lines keep the fore
    // colour.
    if (overview) list.SetLineColour(item, 0, ParseColour((*overview)[OverviewField::HeadingColour]));
  }
}

std::optional<OverviewEntry> SecurityPanel::SelectedEntry() const {
  const MultiLineList& list = *area_.highlightList;
  const int item = list.SelectedIndex();
  // No selection, or item data outside sortedKeys_, gives nothing. The entry is parsed afresh each
  // time with the current user lookup, so sound overrides follow user.ini as it is now.
  if (item < 0) return std::nullopt;
  const int index = list.ItemData(item);
  if (index < 0 || index >= sortedKeys_.size()) return std::nullopt;
  return ParseEntry(sortedKeys_[index], UserLookup());
}

void SecurityPanel::LoadEntry(int index) {
  // Everything is hidden first, so moving from the general entry (five values) to a button leaves
  // no stale label or key showing.
  for (QLabel* label : area_.labels) label->hide();
  editorButtons_->HideAll();
  MultiLineList& list = *area_.highlightList;
  // The index is set first and then read back through the list. An index the list does not hold
  // therefore ends as no selection and an empty editor.
  list.SetSelectedIndex(index);
  const std::optional<OverviewEntry> entry = SelectedEntry();
  if (!entry) {
    list.SetSelectedIndex(-1);
    return;
  }
  const EditorView view = EditorFor(*entry);
  // The report joins its lines with CR; the label needs LF to break them.
  area_.labels[0]->setText(list.ItemText(list.SelectedIndex()).replace(u'\r', u'\n'));
  area_.labels[0]->show();
  // A button shows labels 2 to 5 (hover, click, mode, flag). The general entry also shows label 6
  // (taskbar visible).
  const int shownValues = view.showsFifth ? 5 : 4;
  // All five texts are set even when label 6 stays hidden, so Save always reads five values.
  for (int i = 0; i < 5; ++i) area_.labels[static_cast<size_t>(i + 1)]->setText(view.values[static_cast<size_t>(i)]);
  for (int i = 1; i <= shownValues; ++i) area_.labels[static_cast<size_t>(i)]->show();
  for (int special : view.specials) {
    // Editor key numbers are 1-based; any number beyond the table's count is left hidden.
    if (special - 1 < editorKeys_.count) (*editorButtons_)[special - 1]->show();
  }
}

void SecurityPanel::ListClick() {
  LoadEntry(area_.highlightList->SelectedIndex());
  area_.ParkFocus();
}

void SecurityPanel::Toggle(int label) {
  QLabel& value = *area_.labels[static_cast<size_t>(label)];
  // Only 0/1 and YES/NO captions change; a sound name in the label stays as it is.
  value.setText(Toggled(value.text()));
}

// NONE is later saved as the sound name NONE, since SoundName keeps text with no dot whole.
void SecurityPanel::Clear(int label) { area_.labels[static_cast<size_t>(label)]->setText(QStringLiteral("NONE")); }

// Without a sound chooser there is no choice to make.
void SecurityPanel::LoadSound(int label) {
  SoundChooser* chooser = commands_.Chooser();
  if (chooser == nullptr) return;
  // When the chooser gives nothing, the label stays unchanged.
  if (const std::optional<QString> chosen = chooser->ChooseSound())
    area_.labels[static_cast<size_t>(label)]->setText(*chosen);
}

// A refused name or a failed write keeps the edits in the labels, so the user can mend them.
void SecurityPanel::Save() {
  const std::optional<OverviewEntry> entry = SelectedEntry();
  if (!entry) return;
  std::array<QString, 5> labels;
  // Labels 2 to 6 become labels[0] to labels[4], the order SaveEdits expects. For a button the
  // fifth is empty.
  for (int i = 0; i < 5; ++i) labels[static_cast<size_t>(i)] = area_.labels[static_cast<size_t>(i + 1)]->text();
  const SaveResult result = SaveEdits(*entry, labels);
  if (result.refused) {
    Ask(shell_, commands_, Notice{.text = *result.refused, .severity = Severity::Warning});
    return;
  }
  // All edits go to user.ini in one batch. A failure is reported by the notice below.
  if (!WriteIniBatch(shell_, result.edits, shell_.UserFile(), WriteFailure::ToldByCaller)) {
    Ask(shell_, commands_, Notice{.text = QStringLiteral("Settings NOT saved"), .severity = Severity::Warning});
    return;
  }
  BuildOverview();
  // The rebuild can move the entry, because its flag sorts before its line: saving a button's flag
  // from 0 to 1 puts it after that section's 0-flag buttons. So the entry is found again by
  // section and key, and then its item by item data. A -1 at either step empties the editor.
  LoadEntry(ItemOf(EntryIndex(sortedKeys_, entry->section, entry->key)));
}

int SecurityPanel::ItemOf(int entryIndex) const {
  const MultiLineList& list = *area_.highlightList;
  for (int item = 0; item < list.Count(); ++item) {
    // The first item whose data matches wins.
    if (list.ItemData(item) == entryIndex) return item;
  }
  return -1;
}

void SecurityPanel::Cancel() {
  // Reloading the selected item discards unsaved label edits by reading the values back from
  // sortedKeys_ and user.ini. With no selection nothing happens.
  const int item = area_.highlightList->SelectedIndex();
  if (item >= 0) LoadEntry(item);
}

}  // namespace orvax
