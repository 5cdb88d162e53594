/*
 * Locates the theme folder's files, reads layout and user values, dresses text controls from
 * element records and loads numbered buttons into a ButtonTable. Every path starts at the shell's
 * ProgramDir and ThemeDir. Button loading merges each theme element with the user's sound and
 * security keys for the same number, then hands it to the screen's place callback.
 */
#include "skin/Theme.h"

#include <QDir>
#include <QFileInfo>

#include "platform/PathResolver.h"
#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "shell/StartupKeys.h"
#include "skin/GeneralKeys.h"
#include "widgets/MultiLineList.h"
#include "widgets/StockDialogs.h"

namespace orvax {
namespace {

QString ThemeFolderFile(const Shell& shell, const QString& name, const QString& extension) {
  // ProgramDir + ThemeDir + "/" + name + extension, for example "<theme>/click.wav" for a sound
  // named "click".
  return ResolvePath(shell.ProgramDir + shell.ThemeDir + u'/' + name + extension);
}

}  // namespace

void ApplySoundOverride(ElementRecord& record, const QString& soundButton) {
  const QStringList parts = soundButton.split(u',');
  // Parts beyond the third are ignored: "a,b,1,x" sets hover "a", click "b", mode "1", while "a,b"
  // changes nothing.
  if (parts.size() < 3) return;
  record[ButtonField::HoverSound] = parts[0];
  record[ButtonField::ClickSound] = parts[1];
  record[ButtonField::SoundMode] = parts[2];
}

QString ThemeNamed(const QString& setting) {
  const QString defaultTheme = QLatin1String(startup_keys::kDefaultTheme);
  // Only the three layout widths are recognised: the default name plus 1024, in any letter case,
  // gives the default name, but plus 1280 is returned unchanged.
  for (const QSize& screen : kLayoutScreens) {
    if (setting.compare(defaultTheme + QString::number(screen.width()), Qt::CaseInsensitive) == 0) return defaultTheme;
  }
  return setting;
}

std::optional<QString> ThemeValue(Shell& shell, const QString& section, const QString& key) {
  return ReadIni(shell, section, key, shell.ThemeFile());
}

std::optional<QString> UserValue(Shell& shell, const QString& section, const QString& key) {
  return ReadIni(shell, section, key, shell.UserFile());
}

std::optional<ElementRecord> ThemeElement(Shell& shell, const QString& section, const QString& key) {
  const std::optional<QString> line = ThemeValue(shell, section, key);
  // An absent key and a line ParseElement rejects both give nothing.
  return line ? ParseElement(*line) : std::nullopt;
}

void StyleList(MultiLineList& list, const ElementRecord& record) {
  StyleControl(list, record);
  const QColor text = ParseColour(record[TextField::Colour]);
  const QColor back = ParseColour(record[TextField::BackColour]);
  list.SetBackColour(back);
  // The highlight takes text then background, the same pair StyleControl puts on Highlight and
  // HighlightedText.
  list.SetHighlightColours(text, back);
  list.SetFocusColour(text);
}

QColor FocusColour(Shell& shell) { return FocusColour(shell, QLatin1String(general_keys::kSection)); }

QColor FocusColour(Shell& shell, const QString& section) {
  const QString key = QLatin1String(general_keys::kFocusColour);
  std::optional<QString> colour = ThemeValue(shell, section, key);
  // The section's own key wins; GENERAL is read only when the section has none.
  if (!colour) colour = ThemeValue(shell, QLatin1String(general_keys::kSection), key);
  return colour ? ParseColour(*colour) : QColor(Qt::white);
}

QString MissingBackgroundMessage(const Shell& shell, const QString& message) {
  const QString layout = shell.ThemeFile();
  // The layout path is resolved first to tell a missing file apart from a file that only lacks the
  // key.
  const QString found = ResolvePath(layout);
  if (QFileInfo(found).isFile()) return message + u'\n' + QDir::toNativeSeparators(found);
  return QStringLiteral("The theme's layout file is missing:\n%1").arg(QDir::toNativeSeparators(layout));
}

void EndWithoutBackground(Shell& shell, const QString& message) {
  // The message is shown before EndProgram so it appears while the program is still running.
  shell.services.dialogs.Message(MissingBackgroundMessage(shell, message), shell.AppTitle, MessageIcon::Critical);
  shell.EndProgram(1);
}

QString ThemePicture(const Shell& shell, const QString& name) {
  return ResolvePicture(shell.ProgramDir + shell.ThemeDir + u'/' + name);
}
QString ThemeAnimation(const Shell& shell, const QString& name) { return ThemeFolderFile(shell, name, ".gif"); }
QString ThemeMovie(const Shell& shell, const QString& name) { return ThemeFolderFile(shell, name, ".avi"); }
QString ThemeSound(const Shell& shell, const QString& name) {
  // A name with a separator or ".." never reaches the resolver and gives an empty path.
  return IsPlainFileName(name) ? ThemeFolderFile(shell, name, ".wav") : QString();
}

bool IsPlainFileName(const QString& name) {
  return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QStringLiteral(".."));
}

void StyleControl(QWidget& control, const ElementRecord& record) {
  control.setGeometry(record.Rect());
  QFont font(record[TextField::Font]);
  // Zero, a negative number or text that is not a number keeps the named font's default size.
  if (const double size = record[TextField::FontSize].toDouble(); size > 0) font.setPointSizeF(size);
  control.setFont(font);
  QPalette palette = control.palette();
  const QColor text = ParseColour(record[TextField::Colour]);
  const QColor back = ParseColour(record[TextField::BackColour]);
  // Text, WindowText and ButtonText all take the text colour, so labels, inputs and option
  // captions agree.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, text);
  }
  // Options and check boxes draw their indicators on the Button colour.
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, back);
  // The focus outline of options and check boxes, and selected text, in the text's colour: the
  // style's own dark highlight hides on a dark theme.
  palette.setColor(QPalette::Highlight, text);
  palette.setColor(QPalette::HighlightedText, back);
  control.setPalette(palette);
  // Without auto-fill the Window colour would not be painted behind the control.
  control.setAutoFillBackground(true);
}

void LoadButtons(Shell& shell, const QString& section, int maxNumber, ButtonTable& table,
                 const std::function<void(int index, int number, const ElementRecord& record)>& place) {
  LoadButtons(shell, section, QLatin1String(general_keys::kButton), maxNumber, table, place);
}

void LoadButtons(Shell& shell, const QString& section, const QString& kind, int maxNumber, ButtonTable& table,
                 const std::function<void(int index, int number, const ElementRecord& record)>& place) {
  // The table is refilled from entry 0 on each load; entries past the new count are left as they
  // were.
  table.count = 0;
  // Stops at maxNumber or when the table is full: with button1, button2 and button4 present and
  // maxNumber 5, entries 0, 1 and 2 hold numbers 1, 2 and 4.
  for (int n = 1; n <= maxNumber && table.count < table.Capacity(); ++n) {
    std::optional<ElementRecord> record = ThemeElement(shell, section, kind + QString::number(n));
    if (!record) continue;
    if (std::optional<QString> sounds =
            UserValue(shell, section, QLatin1String(general_keys::kUserSounds) + kind + QString::number(n))) {
      ApplySoundOverride(*record, *sounds);
    }
    // The entry is counted and its line stored before place runs, so the callback sees the table
    // already holding it.
    const int i = table.count++;
    table.Descriptor[static_cast<size_t>(i)] = JoinElement(*record);
    place(i, n, *record);
    // The security value is written after place and defaults to "0" when user.ini has none.
    table.SecFlag[static_cast<size_t>(i)] =
        UserValue(shell, section, QLatin1String(general_keys::kUserSecurity) + kind + QString::number(n))
            .value_or(QStringLiteral("0"));
  }
}

std::optional<QString> ButtonCaption(Shell& shell, const QString& section, const QString& kind, int number) {
  // Letter case is ignored, so "Button" also counts; any other kind has no caption.
  if (kind.compare(QLatin1String(general_keys::kButton), Qt::CaseInsensitive) != 0) return std::nullopt;
  std::optional<QString> caption =
      ThemeValue(shell, section, QLatin1String(general_keys::kCaption) + QString::number(number));
  // An empty caption counts as none.
  return caption && !caption->isEmpty() ? caption : std::nullopt;
}

}  // namespace orvax
