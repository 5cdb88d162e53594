// The organizer's sections in padd.ini: any file gives a week list and record lists; every loaded
// entry goes through its view's editor and back unchanged; an entry is saved exactly when the file
// can give it back as it is, and then it is in the list and in the file, as typed; a deleted one is
// gone from both.
//
// Input: padd.ini, then NUL-separated texts: a to-do, a note's title and text, a log entry, an
// agenda entry and the seventeen address inputs, for the entries saved.

#include <QTemporaryDir>
#include <fstream>

#include "FuzzInput.h"
#include "ini/DigitCode.h"
#include "panels/organizer/Agenda.h"
#include "panels/organizer/OrganizerStore.h"
#include "panels/organizer/RecordTexts.h"
#include "shell/Shell.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"

using namespace orvax;
using orvax::fuzz::FuzzInput;
using orvax::fuzz::Require;

namespace {

enum Text { kTodo, kNoteTitle, kNoteText, kLog, kAgenda, kFirstAddressInput };

// A section's list as a fresh load reads it from the file.
std::vector<QString> Reloaded(Shell& shell, const QString& section) {
  RecordList list;
  LoadSection(shell, section, list);
  std::vector<QString> texts;
  for (const RecordEntry& entry : list) texts.push_back(entry.text);
  return texts;
}

bool SameTexts(const RecordList& list, const std::vector<QString>& texts) {
  return std::equal(list.begin(), list.end(), texts.begin(), texts.end(),
                    [](const RecordEntry& entry, const QString& text) { return entry.text == text; });
}

int IndexOf(const RecordList& list, const QString& text) {
  for (int i = 0; i < list.Count(); ++i)
    if (list.At(i) == text) return i;
  return -1;
}

// A save is refused for a limit of the store, or for a character the file cannot hold, and then
// only when the entry has one.
void RequireRefusalHolds(SaveOutcome saved, const QString& record) {
  switch (saved) {
    case SaveOutcome::TooLong:
    case SaveOutcome::TooMany:
      return;
    case SaveOutcome::Unstorable:
      Require(!UnencodableCharacters(record).isEmpty(), "an entry is refused for its characters only when it has one");
      return;
    default:
      Require(false, "a save is refused only for what the store cannot hold");
  }
}

void RequireEditorsKeepEntries(const QString& section, const QString& entry) {
  if (section == kBookSection) {
    const AddressInputs inputs = AddressInputsOf(entry);
    Require(AddressInputsOf(BookEntry(AddressRecord(inputs))) == inputs, "address inputs survive their record");
    AddressListItem(entry);
  } else if (section == kTodoSection) {
    const QString again = TodoEntry(!IsOpenTodo(entry), TodoText(entry));
    Require(IsOpenTodo(again) == IsOpenTodo(entry) && TodoText(again) == TodoText(entry),
            "a to-do survives its editor");
  } else if (section == kNotesSection) {
    const QString again = NoteEntry(NoteTitle(entry), NoteText(entry));
    Require(NoteText(again) == NoteText(entry), "a note's text survives its editor");
  } else {
    LogListLines(entry, 200, [](QStringView text) { return int(text.size()) * 7; });
    LogStampLabel(entry);
  }
}

// Saves `entry` as a new one, then deletes it: list and file agree after each step.
void RequireSaveAndDelete(Shell& shell, const QString& section, const QString& entry) {
  RecordList records;
  LoadSection(shell, section, records);
  const int before = records.Count();
  const SaveOutcome saved = SaveRecord(shell, section, records, std::nullopt, entry, false);
  if (saved != SaveOutcome::Written) {
    RequireRefusalHolds(saved, entry);
    return;
  }
  Require(UnencodableCharacters(entry).isEmpty(), "only what the file can give back is saved");
  Require(records.Count() == before + 1 && SameTexts(records, Reloaded(shell, section)),
          "a saved entry is one more in the list, as the file reads");
  const int index = IndexOf(records, entry);
  Require(index >= 0, "the saved entry is listed as typed");
  Require(DeleteRecord(shell, section, records, index), "a delete writes");
  Require(records.Count() == before && SameTexts(records, Reloaded(shell, section)),
          "a deleted entry is gone from the list and the file");
}

void RequireAgendaSaveAndDelete(Shell& shell, const QString& text) {
  AgendaWeek week;
  RebuildWeek(shell, week);
  RecordList records;
  FillAgendaList(shell, week, true, records);
  AgendaEditor editor = EditorFor(QString(), shell.Now());
  editor.text = StripSeparators(text);
  const QString record = BuildAgendaRecord(editor);
  const SaveOutcome saved = SaveAgendaEntry(shell, records, std::nullopt, record);
  if (saved != SaveOutcome::Written) {
    RequireRefusalHolds(saved, record);
    return;
  }
  RebuildWeek(shell, week);
  FillAgendaList(shell, week, true, records);
  const int index = IndexOf(records, record);
  Require(index >= 0, "a saved agenda entry of the coming hour is listed as typed");
  DeleteAgendaEntry(shell, records, records.At(index));
  RebuildWeek(shell, week);
  FillAgendaList(shell, week, true, records);
  Require(IndexOf(records, record) < 0, "a deleted agenda entry is gone");
}

void RequireAgendaEditorKeepsRecords(Shell& shell) {
  AgendaWeek week;
  RebuildWeek(shell, week);
  DueAlarms(week, shell.Now());
  for (const bool present : {true, false}) {
    RecordList records;
    FillAgendaList(shell, week, present, records);
    for (const RecordEntry& entry : records) {
      AgendaEntryLine(ParseAgendaRecord(StoredForm(entry.text), shell.Now()));
      const QString built = BuildAgendaRecord(EditorFor(entry.text, shell.Now()));
      Require(BuildAgendaRecord(EditorFor(built, shell.Now())) == built,
              "an edited agenda record builds back to itself");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QTemporaryDir dir;
  const FuzzInput input(data, size);
  testing::FakeDialogs dialogs;
  testing::FakeClock clock;
  Shell shell{{.dialogs = dialogs, .clock = &clock}};
  shell.ProgramDir = dir.path() + u'/';
  const std::string padd = shell.OrganizerFile().toStdString();
  std::remove(padd.c_str());
  std::ofstream(padd, std::ios::binary) << input.file;

  RequireAgendaEditorKeepsRecords(shell);
  for (const QString& section : {kBookSection, kTodoSection, kLogSection, kNotesSection}) {
    RecordList records;
    LoadSection(shell, section, records);
    for (const RecordEntry& entry : records) RequireEditorsKeepEntries(section, entry.text);
  }

  AddressInputs address;
  for (int i = 0; i < kAddressInputs; ++i) address[size_t(i)] = StripSeparators(input.Text(kFirstAddressInput + i));
  RequireSaveAndDelete(shell, kBookSection, BookEntry(AddressRecord(address)));
  RequireSaveAndDelete(shell, kTodoSection, TodoEntry(false, StripSeparators(input.Text(kTodo))));
  RequireSaveAndDelete(shell, kNotesSection,
                       NoteEntry(StripSeparators(input.Text(kNoteTitle)), StripSeparators(input.Text(kNoteText))));
  RequireSaveAndDelete(shell, kLogSection, LogRecord(clock.now, input.Text(kLog)));
  RequireAgendaSaveAndDelete(shell, input.Text(kAgenda));
  return 0;
}
