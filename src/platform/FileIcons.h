#pragma once
// The icons of listed files: by the type their name tells, from the desktop's icon theme (Adwaita
// when the desktop names none), one lookup per type.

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
  // The style's picture for the way up.
  QIcon Parent() const { return parent_; }

 private:
  QMimeDatabase types_;
  QHash<QString, QIcon> byType_;
  QIcon folder_;
  QIcon file_;
  QIcon parent_;
};

}  // namespace orvax
