#pragma once
// The views that edit a list of stored records one at a time: the address book, the to-do list,
// the log book and the notes. Each has a word for a new record, one that takes back the edit, a
// save and a delete.

#include "panels/organizer/OrganizerStore.h"
#include "panels/organizer/OrganizerView.h"

namespace orvax {

class RecordView : public OrganizerView {
 public:
  // Where a view's records live and what of the sub-view area it uses.
  struct Shape {
    const char* themeSection;
    QString storedSection;
    int lineInputs;
    int multiInput;  // the multi-line input's key number; 0 for none
  };
  struct EditorWords {
    const char* renew;
    const char* cancel;
    const char* save;
    const char* remove;
  };

  RecordView(const OrganizerViewContext& context, Shape shape);

  // Lays the view out, loads its records, lists them and empties the editor.
  bool Open() override;
  // Shows the clicked record and puts the focus where its editing starts.
  void ListClick(int index) override;

 protected:
  // Where the theme lays out the view; the log book places its stamp from it.
  virtual bool Load();
  virtual void FillList() = 0;
  // Shows record `index` in the editor; a negative index empties it and the selection.
  virtual void ShowRecord(int index) = 0;
  // The editor's record stored over the selected one, or as a new one.
  virtual void Save() = 0;
  // The editor holds nothing to delete: the input that names a record is empty.
  virtual bool EditorEmpty() = 0;
  // The input that takes the focus after a list click.
  virtual QWidget* FirstInput() = 0;

  // The words every record view has, with their handlers, declared for the view type `View`.
  template <class View>
  static std::vector<WordOf<View>> EditorWordsOf(const EditorWords& words) {
    return {{words.renew, &RecordView::Renew},
            {words.cancel, &RecordView::Cancel},
            {words.save, &RecordView::Save},
            {words.remove, &RecordView::Delete}};
  }
  // An empty editor and no selection.
  void Renew();
  // The selected record shown again, the edits dropped.
  void Cancel();
  // The save cycle's write and the view's reload; a refusal leaves the editor as it is.
  // `keepUnchanged`: an unchanged record is not written again.
  void SaveEntry(const QString& entry, bool keepUnchanged);
  // The delete cycle with its question, when a line is selected and the editor is not empty.
  void Delete();

  const Shape shape_;
  RecordList records_;
};

}  // namespace orvax
