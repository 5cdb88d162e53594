#include "commands/CommandTable.h"

namespace orvax {
namespace {

Command Fwd(const char* word, Owner owner, int code = 0) { return {word, owner, Op::Forward, code}; }
Command Show(const char* word, Owner owner, const char* panel) { return {word, owner, Op::ShowPanel, 0, panel}; }
Command Hide(const char* word, Owner owner) { return {word, owner, Op::HidePanel}; }
Command Mode(const char* word, const char* mode) { return {word, Owner::Organizer, Op::ShowOrganizerMode, 0, mode}; }

std::vector<Command> BuildTable() {
  const Owner B = Owner::Browser, D = Owner::Database, E = Owner::Explorer, O = Owner::Organizer, S = Owner::Security,
              G = Owner::Engineering;
  std::vector<Command> t = {
      Fwd("ABOUTSHOW", Owner::Dialogs),
      {"ACTIONEXIT", Owner::Shell, Op::Exit},
      // The dialogs own the session requests: a request nobody takes is told in the requester.
      Fwd("ACTIONREBOOT", Owner::Dialogs),
      Fwd("ACTIONRELOGON", Owner::Dialogs),
      Fwd("ACTIONSHUTDOWN", Owner::Dialogs),
      Fwd("BROWSERADD", B, 8),
      Hide("BROWSEREXIT", B),
      Fwd("BROWSERHISTORY", B, 9),
      Fwd("BROWSERHOME", B, 5),
      Fwd("BROWSERLINKS", B, 7),
      Fwd("BROWSERNAVIGATE", B),
      Fwd("BROWSERNEXT", B, 1),
      Fwd("BROWSERPREV", B, 0),
      Fwd("BROWSERPRINT", B, 4),
      Fwd("BROWSERRELOAD", B, 2),
      Fwd("BROWSERSCREEN", B, 11),
      Fwd("BROWSERSEARCH", B, 6),
      Show("BROWSERSHOW", B, "BROWSER"),
      Fwd("BROWSERSTOP", B, 3),
      Fwd("BROWSERSUPPORT", B, 10),
  };
  const std::pair<const char*, int> applets[] = {
      {"CPLADDREMOVE", 2}, {"CPLDATETIME", 3},    {"CPLDISPLAY", 4}, {"CPLFONTS", 5},     {"CPLINTERNET", 6},
      {"CPLJOYSTICK", 7},  {"CPLKEYBOARD", 8},    {"CPLMODEM", 9},   {"CPLMOUSE", 10},    {"CPLMULTIMEDIA", 11},
      {"CPLNETWERK", 12},  {"CPLNEWHARDWARE", 1}, {"CPLODBC", 0},    {"CPLPASSWORD", 13}, {"CPLPOWER", 14},
      {"CPLPRINTER", 15},  {"CPLREGIONAL", 16},   {"CPLSOUNDS", 17}, {"CPLSYSTEM", 18},   {"CPLTELEPHONE", 19}};
  for (const auto& [word, code] : applets) t.push_back(Fwd(word, G, code));

  static const char* const kCategories[] = {"DATABASECATEGORY1", "DATABASECATEGORY2", "DATABASECATEGORY3",
                                            "DATABASECATEGORY4", "DATABASECATEGORY5", "DATABASECATEGORY6",
                                            "DATABASECATEGORY7", "DATABASECATEGORY8"};
  for (int i = 0; i < 8; ++i) t.push_back(Fwd(kCategories[i], D, i));
  t.insert(t.end(), {Fwd("DATABASECLEAR", D), Hide("DATABASEHIDE", D), Fwd("DATABASELOADITEM", D),
                     Fwd("DATABASESEARCH", D), Show("DATABASESHOW", D, "DATABASE"),
                     Show("ENGINEERINGSHOW", G, "ENGINEERING"), Fwd("EXPLORERCLEAR", E), Fwd("EXPLORERDESKTOP", E, 2),
                     Fwd("EXPLORERDRAGCOPY", E), Fwd("EXPLORERDRAGMOVE", E), Fwd("EXPLORERDRAGSHORTCUT", E)});
  static const char* const kDrives[] = {
      "EXPLORERDRIVE01", "EXPLORERDRIVE02", "EXPLORERDRIVE03", "EXPLORERDRIVE04", "EXPLORERDRIVE05", "EXPLORERDRIVE06",
      "EXPLORERDRIVE07", "EXPLORERDRIVE08", "EXPLORERDRIVE09", "EXPLORERDRIVE10", "EXPLORERDRIVE11", "EXPLORERDRIVE12",
      "EXPLORERDRIVE13", "EXPLORERDRIVE14", "EXPLORERDRIVE15", "EXPLORERDRIVE16", "EXPLORERDRIVE17", "EXPLORERDRIVE18",
      "EXPLORERDRIVE19", "EXPLORERDRIVE20", "EXPLORERDRIVE21", "EXPLORERDRIVE22", "EXPLORERDRIVE23", "EXPLORERDRIVE24",
      "EXPLORERDRIVE25", "EXPLORERDRIVE26"};
  for (int i = 0; i < 26; ++i) t.push_back(Fwd(kDrives[i], E, 'A' + i));  // the drive letter's code
  t.insert(t.end(), {Fwd("EXPLOREREMPTY", E),
                     Fwd("EXPLORERFAVORITES", E, 3),
                     Hide("EXPLORERHIDE", E),
                     Fwd("EXPLORERHISTORY", E, 4),
                     Fwd("EXPLORERPROGRAMS", E, 1),
                     Fwd("EXPLORERQUICK", E, 0),
                     Show("EXPLORERSHOW", E, "EXPLORER"),
                     Fwd("FAVORITENEW", B),
                     {"LOCKTERMINAL", Owner::Shell, Op::LockTerminal},
                     Fwd("PADDADDRESSCANCEL", O),
                     Fwd("PADDADDRESSDEL", O),
                     Fwd("PADDADDRESSNEW", O),
                     Fwd("PADDADDRESSSAVE", O),
                     Mode("PADDSHOWADDRESS", "ADR"),
                     Mode("PADDSHOWAGENDA", "AGE"),
                     Mode("PADDSHOWCALENDER", "CAL"),
                     Mode("PADDSHOWLOGBOOK", "LOG"),
                     Mode("PADDSHOWNOTES", "NOT"),
                     Mode("PADDSHOWTODO", "TOD")});
  static const char* const kAgenda[] = {
      "PADDAGENDABEGINHOURDOWN", "PADDAGENDABEGINHOURUP", "PADDAGENDABEGINMINDOWN", "PADDAGENDABEGINMINUP",
      "PADDAGENDACANCEL",        "PADDAGENDADAYUP",       "PADDAGENDADAYDOWN",      "PADDAGENDADEL",
      "PADDAGENDAENDHOURDOWN",   "PADDAGENDAENDHOURUP",   "PADDAGENDAENDMINDOWN",   "PADDAGENDAENDMINUP",
      "PADDAGENDANEW",           "PADDAGENDAMONTHUP",     "PADDAGENDAMONTHDOWN",    "PADDAGENDAPAST",
      "PADDAGENDAPRESENT",       "PADDAGENDASAVE",        "PADDAGENDAYEARUP",       "PADDAGENDAYEARDOWN"};
  for (const char* word : kAgenda) t.push_back(Fwd(word, O));
  const std::pair<const char*, int> months[] = {{"PADDCALAPR", 4},  {"PADDCALAUG", 8},  {"PADDCALDEC", 12},
                                                {"PADDCALFEB", 2},  {"PADDCALJAN", 1},  {"PADDCALJUL", 7},
                                                {"PADDCALJUN", 6},  {"PADDCALMAR", 3},  {"PADDCALMAY", 5},
                                                {"PADDCALNOV", 11}, {"PADDCALOCT", 10}, {"PADDCALSEP", 9}};
  for (const auto& [word, month] : months) t.push_back(Fwd(word, O, month));
  static const char* const kRecords[] = {"PADDLOGCANCEL", "PADDLOGDEL", "PADDLOGNEW", "PADDLOGSAVE",
                                         "PADDNOTCANCEL", "PADDNOTDEL", "PADDNOTNEW", "PADDNOTSAVE"};
  for (const char* word : kRecords) t.push_back(Fwd(word, O));
  t.push_back(Show("PADDSHOW", O, "PADD"));
  static const char* const kTodo[] = {"PADDTODOCANCEL", "PADDTODODEL", "PADDTODODONE", "PADDTODONEW", "PADDTODOSAVE"};
  for (const char* word : kTodo) t.push_back(Fwd(word, O));
  t.insert(t.end(), {Fwd("SECURITYCANCEL", S), Fwd("SECURITYCHANGEA", S, 0), Fwd("SECURITYCHANGEB", S, 1),
                     Fwd("SECURITYCHANGEC", S, 2), Fwd("SECURITYCLEARA", S, 0), Fwd("SECURITYCLEARB", S, 1),
                     Fwd("SECURITYLOADA", S, 0), Fwd("SECURITYLOADB", S, 1), Fwd("SECURITYPASSWORD", S),
                     Fwd("SECURITYSAVE", S), Show("SECURITYSHOW", S, "SECURITY"), Fwd("SHUTDOWNSHOW", Owner::Dialogs),
                     Fwd("WAVEBOXOK", Owner::Dialogs)});
  return t;
}

}  // namespace

const std::vector<Command>& CommandTable() {
  static const std::vector<Command> table = BuildTable();
  return table;
}

const Command* FindCommand(const QString& word) {
  const QByteArray upper = word.toUpper().toLatin1();
  if (upper.isEmpty()) return nullptr;
  for (const Command& command : CommandTable()) {
    if (upper == command.word) return &command;
  }
  return nullptr;
}

bool StepsAValue(const QString& word) {
  const Command* command = FindCommand(word);
  if (command == nullptr) return false;
  const QLatin1String name(command->word);
  return name.endsWith(QLatin1String("UP")) || name.endsWith(QLatin1String("DOWN"));
}

}  // namespace orvax
