#pragma once
// The browser panel's and the favorite dialog's theme sections: the panel reads them, the theme
// generator writes them and its tests check them, all from this one list.

namespace orvax::browser_keys {

inline constexpr char kSection[] = "BROWSER";
// The word of a new favorite folder: the browser carries it out, and the favorite dialog shows the
// folder again after it.
inline constexpr char kNewFavoriteFolder[] = "FAVORITENEW";

inline constexpr char kBackground[] = "background";
inline constexpr char kNavigateSound[] = "navigate";  // played when a page has loaded
inline constexpr char kButton[] = "button";           // button1 .. button20
inline constexpr int kButtonCount = 20;
inline constexpr char kBusyMovie[] = "movie1";  // runs while a page loads
inline constexpr char kView[] = "webbrowser";
inline constexpr char kSmallView[] = "webbrowsersmall";  // beside an open side box
inline constexpr char kAddress[] = "input1";             // its word runs on Enter
inline constexpr char kStatus[] = "label1";
inline constexpr char kHistoryBack[] = "historyback";
inline constexpr char kHistoryBox[] = "historybox";
inline constexpr char kLinksBack[] = "linksback";
inline constexpr char kLinksBox[] = "linksbox";

// Addresses, user.ini [BROWSER] over the theme's.
inline constexpr char kHomePage[] = "homepage";
inline constexpr char kSearchPage[] = "searchpage";
inline constexpr char kSupportPage[] = "supportpage";
// The visited addresses in user.ini [BROWSER]: "history"1 the newest .. "history"100.
inline constexpr char kHistory[] = "history";

inline constexpr char kFavoriteSection[] = "FAVORITE";
inline constexpr int kFavoriteButtonCount = 3;
inline constexpr char kFavoriteFolders[] = "directory";
inline constexpr char kFavoriteCaption[] = "label1";
inline constexpr char kFavoriteName[] = "input1";

}  // namespace orvax::browser_keys
