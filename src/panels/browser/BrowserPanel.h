#pragma once
// The browser panel: a web control placed in the themed screen, with an address field, a status
// line, a busy animation and two side boxes that share the highlight list: the visited addresses
// and the links of the Favorites folder. Every page that loads is recorded in user.ini.

#include <memory>

#include "commands/Panel.h"
#include "platform/FolderListing.h"
#include "platform/WebBrowser.h"
#include "skin/TextFamilies.h"
#include "widgets/PictureBox.h"

namespace orvax {

class Shell;
class ProgramArea;
class Dispatcher;
class FavoriteDialog;

class BrowserPanel : public Panel {
 public:
  static constexpr Owner kOwner = Owner::Browser;
  static std::vector<Command> Words();

  BrowserPanel(Shell& shell, ProgramArea& area, Dispatcher& commands);
  ~BrowserPanel() override;

  QString Name() const override { return QStringLiteral("BROWSER"); }
  Owner Id() const override { return kOwner; }
  std::vector<ButtonFamily*> HoverFamilies() const override;
  // A click in the open side box: a visited address, or a link or folder of the links box.
  void ListClick() override;

  // The web control; null until the first show, or when the shell has no maker for one.
  WebBrowser* webView() const { return web_.get(); }
  bool HistoryBoxShown() const { return historyShown_; }
  bool LinksBoxShown() const { return linksShown_; }
  // The folder the links box lists, a clean path under the Favorites folder it opened on.
  const QString& LinksFolder() const { return linksFolder_; }
  // The address field; null before the first show.
  QLineEdit* AddressField() const { return address_ ? (*address_)[0] : nullptr; }
  // The favorite dialog while it is open.
  FavoriteDialog* OpenFavoriteDialog() const { return favorite_; }

  // Records a visited address (see HistoryWrites) and refreshes an open history box.
  void AddHistory(const QString& address);

 private:
  // Makes the web control at the first show and sends it to the home page at every show.
  bool LayOut() override;
  // Closes a side box and hides the page view, the address and the busy movie.
  void Clear() override;
  void MakeControls();
  // Every address the control is sent to passes here: text that makes no browsable address does
  // nothing.
  void Navigate(const QString& text);
  // The address configured under `key` (user.ini over the theme), else `fallback`.
  void NavigateConfigured(const char* key, const QString& fallback);
  void MakeWebBrowser();
  void PlaceWebBrowser(const char* key);
  void RunBusyMovie(bool run);
  void OnDocumentComplete(bool ok);
  // Prints the page shown, with the web control in the keyboard focus.
  void Print();

  void ToggleHistoryBox();
  void ToggleLinksBox();
  void ShowSideBox(const char* backKey, const char* boxKey, const QString& name);
  void CloseSideBox();
  void FillHistoryList();
  void OpenHistoryEntry();
  void FillLinksList(const QString& folder);
  void OpenLink();

  void ShowFavoriteDialog();
  void NewFavoriteFolder();

  std::unique_ptr<WebBrowser> web_;
  AnimatedPicture* busyMovie_ = nullptr;  // runs while a page loads
  InputFamily* address_ = nullptr;        // one input: the address shown or typed
  bool historyShown_ = false;
  bool linksShown_ = false;
  QString navigateSound_;
  std::vector<ListedItem> links_;  // the links box's lines, in order
  QString linksRoot_;
  QString linksFolder_;
  FavoriteDialog* favorite_ = nullptr;
};

}  // namespace orvax
