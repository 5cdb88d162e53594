#pragma once
// The user's well-known folders: where the quick-folder buttons lead, where the browser keeps its
// favorites, and where opened documents are remembered.

#include <QString>

namespace orvax {

class ShellFolders {
 public:
  virtual ~ShellFolders() = default;
  virtual QString StartMenu() const = 0;
  virtual QString Desktop() const = 0;
  // Created when missing; "" when it cannot be.
  virtual QString Favorites() const = 0;
  virtual QString Recent() const = 0;
  // Leaves a symbolic link to the document in the Recent folder, named like the document; a
  // link of that name left earlier is replaced. Returns whether the link is there.
  virtual bool RememberDocument(const QString& path) = 0;
};

// The XDG user folders: Start Menu is the user's applications folder, Favorites and Recent lie
// in the shell's own data folder.
class XdgShellFolders : public ShellFolders {
 public:
  QString StartMenu() const override;
  QString Desktop() const override;
  QString Favorites() const override;
  QString Recent() const override;
  bool RememberDocument(const QString& path) override;
};

// The shell's own folder in the user's data folder ($XDG_DATA_HOME/orvax-terminal).
QString ShellDataFolder();

}  // namespace orvax
