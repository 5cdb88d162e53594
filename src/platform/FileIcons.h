#pragma once
// The icons of listed files: by the type their name tells, or a launcher's own, from the desktop's
// icon theme (Adwaita when the desktop names none), one lookup per type or icon.

#include <QHash>
#include <QIcon>
#include <QMimeDatabase>
#include <QString>
#include <optional>

namespace orvax {

class FileIcons {
 public:
  FileIcons();
  QIcon Folder() const { return Stock().folder; }
  // The file's contents are not read: the name decides.
  QIcon File(const QString& name);
  // A launcher's icon: a theme icon name or an absolute path; a program's icon when it has none or
  // the theme lacks it.
  QIcon Launcher(const QString& icon);
  // The style's picture for the way up.
  QIcon Parent() const { return Stock().parent; }

 private:
  QMimeDatabase types_;
  QHash<QString, QIcon> byType_;
  QHash<QString, QIcon> byLauncherIcon_;
  struct StockIcons {
    QIcon folder;
    QIcon file;
    QIcon program;
    QIcon parent;
  };
  // Looked up at the first listing: reading the icon theme is no part of the desktop's first frame.
  const StockIcons& Stock() const;
  mutable std::optional<StockIcons> stock_;
};

}  // namespace orvax
