#pragma once
// The database panel: an encyclopedia over the text files of eight category folders. Showing it
// loads every entry into memory; the user lists a category, searches all of them for words, or
// opens an entry with its picture and its sound.

#include <QPlainTextEdit>
#include <optional>

#include "commands/Panel.h"
#include "panels/database/DatabaseData.h"
#include "panels/database/DatabaseLayout.h"
#include "skin/TextFamilies.h"
#include "widgets/PictureBox.h"

namespace orvax {

class Shell;
class ProgramArea;
class Dispatcher;

class DatabasePanel : public Panel {
 public:
  static constexpr Owner kOwner = Owner::Database;
  static std::vector<Command> Words();

  DatabasePanel(Shell& shell, ProgramArea& area, Dispatcher& commands);

  QString Name() const override { return QStringLiteral("DATABASE"); }
  QWidget* KeyboardStart() const override { return page_ ? (*page_->search)[0] : nullptr; }
  Owner Id() const override { return kOwner; }

  // The panel's own controls, made at its first show.
  struct Controls {
    QPlainTextEdit* text;         // the entry opened, or what the panel is doing
    ListFamily* results;          // one list: the entries listed or found
    InputFamily* search;          // one input: the words searched for
    PictureBox* picture;          // the entry's still picture, or the theme's start picture
    AnimatedPicture* movie;       // the entry's animation
    AnimatedPicture* decoration;  // the theme's movie of the panel
    PictureBox* searchMeter;      // grows while a search runs
  };
  // Null before the first show.
  const Controls* Page() const { return page_ ? &*page_ : nullptr; }

  // What the panel holds between its words.
  const DatabaseCaches& Caches() const { return caches_; }
  // lstDir9: the entries the result list shows, in category order.
  const std::vector<EntryRef>& ShownEntries() const { return shown_; }

 private:
  bool LayOut() override;
  void Clear() override;
  Controls MakeControls();
  // Loads every category; the text box tells the user while the load runs.
  void AfterSlideIn() override;
  // The words below act only while the panel is on show.
  void ShowCategory(int category);
  void SearchDatabase();
  void LoadDatabaseItem();
  void ClearSearch();
  // Fills the result list and plays whether anything was found.
  void ShowListing(Listing listing, const DatabaseSounds& sounds);
  void UpdateSearchMeter(qint64 done, qint64 total);
  void ShowPicture(const EntryPicture& picture);

  std::optional<Controls> page_;
  DatabaseCaches caches_;
  std::vector<EntryRef> shown_;
  int meterFullWidth_ = 0;
  QString startPicture_;  // the file image1 shows at start
  // Where the theme puts the still picture and the entry's animation; each is shown in the middle
  // of its place, scaled down only when it is larger.
  QRect picturePlace_;
  QRect moviePlace_;
};

}  // namespace orvax
