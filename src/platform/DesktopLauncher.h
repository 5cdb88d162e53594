#pragma once
// Desktop launchers (".desktop" files): which of them may run, and how a listing shows them.

#include <QString>
#include <optional>

namespace orvax {

// Whether the desktops would run `path` when it is opened: a regular ".desktop" file that the
// user may execute, or one inside the user's or the system's applications folders. Any other
// launcher is only a document: a file that arrived from elsewhere must not run by a double click.
bool IsTrustedLauncher(const QString& path);

// How a launcher is shown: its name in the user's language and its icon, a theme icon name or an
// absolute path ("" for none).
struct LauncherLook {
  QString name;
  QString icon;
};

// The look of the desktop entry at `path`; nothing when it is no regular, readable desktop entry
// of reasonable size, or names nothing.
std::optional<LauncherLook> ReadLauncherLook(const QString& path);

}  // namespace orvax
