#pragma once
// The icons of listed files: by the type their name tells, or a launcher's own, from the desktop's
// icon theme (Adwaita when the desktop names none), one lookup per type or icon.

#include <QHash>
#include <QIcon>
#include <QMimeDatabase>
#include <QString>

namespace orvax {

class FileIcons {
 public:
  FileIcons();
  QIcon Folder() const { return folder_; }
  // The file's contents are not read: the name decides.
  QIcon File(const QString& name);
  // A launcher's icon: a theme icon name or an absolute path; a program's icon when it has none or
  // the theme lacks it.
  QIcon Launcher(const QString& icon);
  // The style's picture for the way up.
  QIcon Parent() const { return parent_; }

 private:
  QMimeDatabase types_;
  QHash<QString, QIcon> byType_;
  QHash<QString, QIcon> byLauncherIcon_;
  QIcon folder_;
  QIcon file_;
  QIcon program_;
  QIcon parent_;
};

}  // namespace orvax
