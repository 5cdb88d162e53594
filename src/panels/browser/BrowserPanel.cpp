/*
 * Drives the browser panel: its commands, its layout from the theme's BROWSER section, the web
 * control's signals and the two side boxes. LayOut runs at every show: it makes the busy movie and
 * address field once and the web control once, then sends the control to the home page. Clear
 * hides them again. Each finished page updates the address field and is written to the user's
 * history through HistoryWrites. The history and links boxes share the area's highlight picture
 * and list, historyShown_ and linksShown_ say which one ListClick serves, and favorite_ reaches
 * the favorite dialog while it is modal.
 */
#include "panels/browser/BrowserPanel.h"

#include <QMovie>

#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "panels/browser/BrowserData.h"
#include "panels/browser/BrowserKeys.h"
#include "panels/browser/FavoriteDialog.h"
#include "platform/ShellFolders.h"
#include "platform/Sound.h"
#include "platform/WebAddress.h"
#include "shell/IniAccess.h"
#include "shell/Shell.h"
#include "skin/Sounds.h"
#include "skin/Theme.h"
#include "widgets/KeyHooks.h"
#include "widgets/StockDialogs.h"

namespace orvax {
namespace {

using namespace browser_keys;

const QString kBrowser = QLatin1String(kSection);
const QString kBlankPage = QStringLiteral("about:blank");
// This is the fallback for BROWSERSEARCH when neither user.ini nor the theme names a search page.
const QString kWebSearchPage = QStringLiteral("https://duckduckgo.com/");

std::optional<ElementRecord> Element(Shell& shell, const char* key) {
  return ThemeElement(shell, kBrowser, QLatin1String(key));
}

// The side box's list, dressed by its own kind of element line.
void DressSideList(MultiLineList& list, const ElementRecord& record) {
  QFont font(record[SideListField::Font]);
  if (const double size = record[SideListField::FontSize].toDouble(); size > 0) font.setPointSizeF(size);
  list.setFont(font);
  list.SetHighlightColours(ParseColour(record[SideListField::LitBackColour]),
                           ParseColour(record[SideListField::LitColour]));
  list.SetForeColour(ParseColour(record[SideListField::Colour]));
  list.SetBackColour(ParseColour(record[SideListField::BackColour]));
}

}  // namespace

// The browser's words act only while it is on show; those about the page also need the web control.
std::vector<Command> BrowserPanel::Words() {
  using Handler = std::function<void(BrowserPanel&)>;
  // The wrappers check at run time, not when the words are declared. shown needs only the panel on
  // show; page also needs a web control; step calls a WebBrowser member through a pointer to
  // member; open navigates to a configured address.
  const auto shown = [](Handler run) {
    return [run](BrowserPanel& p) {
      if (p.Shown()) run(p);
    };
  };
  const auto page = [](Handler run) {
    return [run](BrowserPanel& p) {
      if (p.Shown() && p.web_) run(p);
    };
  };
  const auto step = [page](void (WebBrowser::*move)()) {
    return page([move](BrowserPanel& p) { (p.web_.get()->*move)(); });
  };
  const auto open = [shown](const char* key, const QString& fallback) {
    return shown([key, fallback](BrowserPanel& p) { p.NavigateConfigured(key, fallback); });
  };
  return Declare<BrowserPanel>({
      {"BROWSERSHOW", &BrowserPanel::Show, WordRole::ShowsPanel},
      {"BROWSEREXIT", &BrowserPanel::Hide, WordRole::HidesPanel},
      {"BROWSERNAVIGATE", shown([](BrowserPanel& p) { p.Navigate((*p.address_)[0]->text()); })},
      {browser_keys::kNewFavoriteFolder, &BrowserPanel::NewFavoriteFolder},
      {"BROWSERPREV", step(&WebBrowser::GoBack)},
      {"BROWSERNEXT", step(&WebBrowser::GoForward)},
      {"BROWSERRELOAD", step(&WebBrowser::Refresh)},
      {"BROWSERSTOP", step(&WebBrowser::Stop)},
      {"BROWSERPRINT", page(&BrowserPanel::Print)},
      {"BROWSERADD", page(&BrowserPanel::ShowFavoriteDialog)},
      {"BROWSERHOME", open(kHomePage, kBlankPage)},
      {"BROWSERSEARCH", open(kSearchPage, kWebSearchPage)},
      {"BROWSERSUPPORT", open(kSupportPage, kBlankPage)},
      {"BROWSERLINKS", shown(&BrowserPanel::ToggleLinksBox)},
      {"BROWSERHISTORY", shown(&BrowserPanel::ToggleHistoryBox)},
      {"BROWSERSCREEN", shown([](BrowserPanel& p) {
         p.shell_.services.dialogs.Message(QStringLiteral("Under construction"), p.shell_.AppTitle,
                                           MessageIcon::Information);
       })},
  });
}

BrowserPanel::BrowserPanel(Shell& shell, ProgramArea& area, Dispatcher& commands) : Panel(shell, area, commands) {}

BrowserPanel::~BrowserPanel() = default;

std::vector<ButtonFamily*> BrowserPanel::HoverFamilies() const { return {area_.panelButtons}; }

bool BrowserPanel::LayOut() {
  if (!LoadBackground(ThemeValue(shell_, kBrowser, QLatin1String(kBackground)),
                      QStringLiteral("Background not available in ini file")))
    return false;
  // busyMovie_ stays null until the first show, so the controls are made once.
  if (busyMovie_ == nullptr) MakeControls();
  // Both side boxes start closed at every show.
  historyShown_ = linksShown_ = false;
  // A theme without a navigate sound keeps the sound set by an earlier show.
  if (std::optional<QString> sound = ThemeValue(shell_, kBrowser, QLatin1String(kNavigateSound)))
    navigateSound_ = *sound;
  if (std::optional<ElementRecord> movie = Element(shell_, kBusyMovie)) {
    busyMovie_->setGeometry(movie->Rect());
    busyMovie_->LoadAnimation(ThemeAnimation(shell_, (*movie)[MediaField::File]));
    // The animation waits stopped until the control reports that a download has begun.
    if (QMovie* busy = busyMovie_->Movie()) busy->stop();
    busyMovie_->show();
  }
  area_.panelButtons->Load(kBrowser, QLatin1String(kButton), kButtonCount);
  // MakeWebBrowser returns at once when the control exists, so later shows only place and show it
  // again.
  MakeWebBrowser();
  PlaceWebBrowser(kView);
  if (std::optional<ElementRecord> input = Element(shell_, kAddress)) address_->Place(0, *input);
  if (std::optional<ElementRecord> label = Element(shell_, kStatus)) {
    StyleControl(*area_.labels[0], *label);
    area_.labels[0]->show();
  }
  // Every show starts at the home page: user.ini's homepage, else the theme's, else a blank page.
  NavigateConfigured(kHomePage, kBlankPage);
  return true;
}

void BrowserPanel::MakeControls() {
  busyMovie_ = new AnimatedPicture(area_.panelBackground);
  busyMovie_->hide();
  address_ = new InputFamily(area_.panelBackground, 1);
  (*address_)[0]->setAccessibleName(QStringLiteral("Address"));
  commands_.Connect(*address_, EnterInInput);
  SelectAllOnClick(*(*address_)[0]);
}

void BrowserPanel::Clear() {
  if (linksShown_ || historyShown_) CloseSideBox();
  if (web_) web_->View().hide();
  HideMovie(*busyMovie_);
  address_->HideAll();
}

// The control goes on loading while the panel is away: the status line, the busy movie and the
// address field are left alone then.
void BrowserPanel::MakeWebBrowser() {
  // A failed Make leaves web_ null, so the next show tries again.
  if (web_ || shell_.services.web == nullptr) return;
  web_ = shell_.services.web->Make(*area_.panelBackground);
  if (!web_) return;  // no web library installed: the panel shows no pages
  WebBrowser* web = web_.get();
  // The page keeps the keys it is given; Escape still hides the panel.
  OnEscapeWithin(web->View(), [this] {
    if (Shown()) Hide();
  });
  // Each connection uses the control as its context, so it ends when the control is destroyed.
  QObject::connect(web, &WebBrowser::StatusTextChange, web, [this](const QString& text) {
    if (Shown()) area_.labels[0]->setText(text + ' ');
  });
  QObject::connect(web, &WebBrowser::DownloadBegin, web, [this] { RunBusyMovie(true); });
  QObject::connect(web, &WebBrowser::DownloadComplete, web, [this] { RunBusyMovie(false); });
  QObject::connect(web, &WebBrowser::BeforeNavigate, web, [this](const QUrl& url) {
    if (Shown()) (*address_)[0]->setText(StoredAddress(url));
  });
  QObject::connect(web, &WebBrowser::DocumentComplete, web, [this](bool ok) { OnDocumentComplete(ok); });
}

void BrowserPanel::RunBusyMovie(bool run) {
  QMovie* busy = busyMovie_->Movie();
  // A hidden panel, or a theme without a busy movie, does nothing here.
  if (!Shown() || busy == nullptr) return;
  if (run) {
    busy->start();
  } else {
    busy->stop();
  }
}

void BrowserPanel::PlaceWebBrowser(const char* key) {
  if (!web_) return;
  // Without a theme element, the control keeps its last geometry but is still shown.
  if (std::optional<ElementRecord> place = Element(shell_, key)) web_->View().setGeometry(place->Rect());
  web_->View().show();
}

void BrowserPanel::OnDocumentComplete(bool ok) {
  // The history is recorded even while the panel is hidden, since loading goes on. Only a load
  // reported as failed is left out.
  const QString location = StoredAddress(web_->LocationURL());
  if (Shown()) {
    PlayWave(shell_, navigateSound_, SoundService::kAsync);
    (*address_)[0]->setText(location);
  }
  if (ok) AddHistory(location);
}

void BrowserPanel::Navigate(const QString& text) {
  if (!web_) return;
  if (const std::optional<QUrl> url = BrowsableAddress(text)) web_->Navigate(*url);
}

void BrowserPanel::NavigateConfigured(const char* key, const QString& fallback) {
  const QString name = QLatin1String(key);
  // user.ini wins over the theme, and the theme over the fallback. With no searchpage in either,
  // BROWSERSEARCH opens the web search page.
  Navigate(UserValue(shell_, kBrowser, name).value_or(ThemeValue(shell_, kBrowser, name).value_or(fallback)));
}

void BrowserPanel::Print() {
  web_->View().setFocus();
  web_->Print();
}

void BrowserPanel::ToggleHistoryBox() {
  // The flag is read before closing because CloseSideBox clears both flags. An open history box is
  // thus closed, and an open links box is swapped for the history box.
  const bool open = historyShown_;
  if (linksShown_ || historyShown_) CloseSideBox();
  if (open) return;
  ShowSideBox(kHistoryBack, kHistoryBox, QStringLiteral("History"));
  historyShown_ = true;
  FillHistoryList();
}

void BrowserPanel::ToggleLinksBox() {
  const bool open = linksShown_;
  if (linksShown_ || historyShown_) CloseSideBox();
  if (open) return;
  ShowSideBox(kLinksBack, kLinksBox, QStringLiteral("Links"));
  linksShown_ = true;
  // The root is read again at each opening; without a folders service it is empty.
  linksRoot_ = shell_.services.folders ? shell_.services.folders->Favorites() : QString();
  FillLinksList(linksRoot_);
}

void BrowserPanel::ShowSideBox(const char* backKey, const char* boxKey, const QString& name) {
  PlaceWebBrowser(kSmallView);
  const std::optional<ElementRecord> back = Element(shell_, backKey);
  const std::optional<ElementRecord> box = Element(shell_, boxKey);
  // With a back picture, the picture takes its own rectangle. With only a list element, the
  // picture takes the list's rectangle, so the list sits at its corner.
  if (back) {
    area_.highlightPicture->setGeometry(back->Rect());
    area_.highlightPicture->LoadPicture(ThemePicture(shell_, (*back)[MediaField::File]));
  } else if (box) {
    area_.highlightPicture->setGeometry(box->Rect());
  }
  if (box) {
    DressSideList(*area_.highlightList, *box);
    area_.highlightList->setAccessibleName(name);
    // The list is placed relative to the highlight picture, so the theme's rectangle is shifted by
    // the picture's position.
    area_.highlightList->setGeometry(box->Rect().translated(-area_.highlightPicture->pos()));
    area_.highlightList->show();
  }
  area_.highlightPicture->show();
}

void BrowserPanel::CloseSideBox() {
  area_.highlightPicture->hide();
  PlaceWebBrowser(kView);
  if (busyMovie_ == nullptr) MakeControls();
  historyShown_ = linksShown_ = false;
}

void BrowserPanel::AddHistory(const QString& address) {
  StoredHistory stored;
  // All hundred keys are read each time, a missing one as nullopt, because HistoryWrites needs to
  // know which keys exist in order to blank stale ones.
  for (int n = 1; n <= kHistorySize; ++n)
    stored[static_cast<size_t>(n - 1)] = UserValue(shell_, kBrowser, QLatin1String(kHistory) + QString::number(n));
  const std::vector<IniEdit> edits = HistoryWrites(stored, address);
  if (edits.empty()) return;
  // All the edits go to user.ini in one batch, so the whole shifted list is written together.
  WriteIniBatch(shell_, edits, shell_.UserFile());
  if (historyShown_) FillHistoryList();
}

void BrowserPanel::FillHistoryList() {
  MultiLineList& list = *area_.highlightList;
  list.Clear();
  for (int n = 1; n <= kHistorySize; ++n) {
    if (std::optional<QString> address = UserValue(shell_, kBrowser, QLatin1String(kHistory) + QString::number(n)))
      list.AddItem(*address);
  }
}

void BrowserPanel::OpenHistoryEntry() {
  const MultiLineList& list = *area_.highlightList;
  Navigate(list.ItemText(list.SelectedIndex()));
  area_.ParkFocus();
}

void BrowserPanel::FillLinksList(const QString& folder) {
  // A folder deleted while the box showed it lists the Favorites folder instead.
  ExplorerListing listing = ListExplorerFolder({folder, linksRoot_}, linksRoot_);
  // listing.folder may differ from the folder asked for. links_ and the list rows are kept in the
  // same order, so a selected row is an index into links_.
  linksFolder_ = listing.folder;
  links_ = std::move(listing.items);
  MultiLineList& list = *area_.highlightList;
  list.Clear();
  for (const ListedItem& item : links_) list.AddItem(LinkLine(item));
  area_.ParkFocus();
}

void BrowserPanel::OpenLink() {
  const int row = area_.highlightList->SelectedIndex();
  if (row < 0 || row >= static_cast<int>(links_.size())) return;
  // The item is copied, not referenced, because FillLinksList replaces links_ and a reference
  // would no longer be valid.
  const ListedItem item = links_[static_cast<size_t>(row)];
  switch (item.kind) {
    case ListedItem::Back:
      FillLinksList(ParentFolder(linksFolder_));
      break;
    case ListedItem::Folder:
      FillLinksList(ChildPath(linksFolder_, item.entry.name));
      break;
    case ListedItem::File:
      // Only Internet shortcut files navigate; any other file does nothing.
      if (IsShortcutFile(item.entry)) Navigate(ReadShortcutUrl(ChildPath(linksFolder_, item.entry.name)));
      break;
  }
  area_.ParkFocus();
}

void BrowserPanel::ListClick() {
  if (historyShown_) {
    OpenHistoryEntry();
  } else if (linksShown_) {
    OpenLink();
  }
}

void BrowserPanel::ShowFavoriteDialog() {
  const QString root = shell_.services.folders ? shell_.services.folders->Favorites() : QString();
  // Without a Favorites folder, no dialog opens.
  if (root.isEmpty()) return;
  FavoriteDialog dialog(shell_, commands_, root, StoredAddress(web_->LocationURL()), web_->LocationName());
  // favorite_ points at this stack dialog only while ShowModal runs. The FAVORITENEW word, which
  // the dialog sends through the dispatcher, therefore reaches a live dialog.
  favorite_ = &dialog;
  dialog.ShowModal();
  favorite_ = nullptr;
}

void BrowserPanel::NewFavoriteFolder() {
  // Outside the modal dialog, the word does nothing.
  if (favorite_) favorite_->NewFavoriteFolder();
}

}  // namespace orvax
