/*
 * Turns a command word into a readable name for its button. A fixed table names the known words,
 * drive keys are named by their letter, and any other word falls back to itself in lower case with
 * a capital first letter. ReadableName is the only entry point, and the table is built once on
 * first use.
 */
#include "commands/WordNames.h"

#include <QHash>

namespace orvax {
namespace {

// The words on the keys of the desktop, the dialogs and the panels.
const QHash<QString, QString>& Names() {
  // A function-local static builds the table on the first call and reuses it afterwards. Its keys
  // are upper case to match the upper-casing in ReadableName.
  static const QHash<QString, QString> names = {
      {"PADDSHOW", "Organizer"},
      {"EXPLORERSHOW", "Explorer"},
      {"BROWSERSHOW", "Browser"},
      {"DATABASESHOW", "Database"},
      {"ENGINEERINGSHOW", "Engineering"},
      {"SECURITYSHOW", "Security"},
      {"SHUTDOWNSHOW", "Shut down"},
      {"ABOUTSHOW", "About"},
      {"ACTIONEXIT", "Exit"},
      {"ACTIONCLOSE", "Close"},
      {"ACTIONOK", "OK"},
      {"ACTIONSHUTDOWN", "Shut down"},
      {"ACTIONREBOOT", "Restart"},
      {"ACTIONRELOGON", "Log off"},
      {"LOCKTERMINAL", "Lock terminal"},
      {"WAVEBOXOK", "OK"},
      {"PADDHIDE", "Close"},
      {"EXPLORERHIDE", "Close"},
      {"DATABASEHIDE", "Close"},
      {"BROWSEREXIT", "Close"},
      {"AGENDA", "Agenda"},
      {"ADDRESSES", "Addresses"},
      {"CALENDER", "Calendar"},
      {"TODO", "To-do list"},
      {"NOTES", "Notes"},
      {"PADDSHOWAGENDA", "Agenda"},
      {"PADDSHOWADDRESS", "Addresses"},
      {"PADDSHOWCALENDER", "Calendar"},
      {"PADDSHOWTODO", "To-do list"},
      {"PADDSHOWLOGBOOK", "Log book"},
      {"PADDSHOWNOTES", "Notes"},
      {"PADDADDRESSNEW", "New address"},
      {"PADDADDRESSSAVE", "Save address"},
      {"PADDAGENDANEW", "New appointment"},
      {"PADDAGENDASAVE", "Save appointment"},
      {"PADDAGENDADEL", "Delete appointment"},
      {"PADDAGENDACANCEL", "Cancel"},
      {"PADDLOGNEW", "New log entry"},
      {"PADDLOGSAVE", "Save log entry"},
      {"PADDNOTNEW", "New note"},
      {"PADDNOTSAVE", "Save note"},
      {"PADDTODONEW", "New to-do"},
      {"PADDTODOSAVE", "Save to-do"},
      {"PADDTODODONE", "To-do done"},
      {"EXPLORERQUICK", "Quick folder"},
      {"EXPLORERPROGRAMS", "Programs"},
      {"EXPLORERDESKTOP", "Desktop"},
      {"EXPLORERFAVORITES", "Favorites"},
      {"EXPLORERHISTORY", "Recent documents"},
      {"EXPLORERCLEAR", "Clear cargo bay"},
      {"EXPLOREREMPTY", "Empty cargo bay"},
      {"EXPLORERDRAGCOPY", "Copy"},
      {"EXPLORERDRAGMOVE", "Move"},
      {"EXPLORERDRAGSHORTCUT", "Link"},
      {"DATABASESEARCH", "Search"},
      {"DATABASECLEAR", "Clear"},
      {"BROWSERPREV", "Back"},
      {"BROWSERNEXT", "Forward"},
      {"BROWSERHOME", "Home page"},
      {"BROWSERRELOAD", "Reload"},
      {"BROWSERSTOP", "Stop"},
      {"BROWSERPRINT", "Print"},
      {"BROWSERSEARCH", "Search page"},
      {"BROWSERHISTORY", "History"},
      {"BROWSERLINKS", "Links"},
      {"BROWSERADD", "Add favorite"},
      {"BROWSERNAVIGATE", "Go"},
      {"SECURITYSAVE", "Save"},
      {"SECURITYCANCEL", "Cancel"},
      {"SECURITYPASSWORD", "Change password"},
  };
  return names;
}

}  // namespace

QString ReadableName(const QString& word) {
  // Surrounding spaces and case are dropped first, so " paddshow " finds PADDSHOW.
  const QString upper = word.trimmed().toUpper();
  if (const auto found = Names().constFind(upper); found != Names().constEnd()) return *found;
  // EXPLORERDRIVE03: the drive key of C:.
  static const QString drive = QStringLiteral("EXPLORERDRIVE");
  // The number after the prefix, from 1 to 26, picks the letter: 14 gives 'A' + 13, which is N. A
  // bad number, an out-of-range number or text after the digits makes toInt give 0 or a value
  // outside that range, so the word falls through to the generic name.
  if (const int number = upper.mid(drive.size()).toInt(); upper.startsWith(drive) && number >= 1 && number <= 26)
    return QStringLiteral("Drive %1:").arg(QChar(u'A' + number - 1));
  // As a fallback, MYWORD becomes Myword. An empty or all-space word returns empty before front()
  // is reached, since front() on an empty string would be undefined.
  const QString lower = upper.toLower();
  return lower.isEmpty() ? lower : lower.front().toUpper() + lower.mid(1);
}

}  // namespace orvax
