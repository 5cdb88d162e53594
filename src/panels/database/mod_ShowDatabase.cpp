/*
 * Runs the database panel on the program area's shared controls, reached through area_. The
 * constructor binds each word to a member. Show reads the theme, places the controls, slides the
 * area in, marks the panel current and then loads every category before returning. The words act
 * only while CurrentPanel names this panel. Listings and searches store EntryRefs in shown_, whose
 * indices are the result rows' item data, and LoadDatabaseItem follows them back to the cached
 * entry.
 */
#include "panels/database/mod_ShowDatabase.h"

#include <QCoreApplication>
#include <QMovie>

#include "commands/ProgramArea.h"
#include "panels/database/DatabaseKeys.h"
#include "platform/PictureBox.h"
#include "platform/Sound.h"
#include "shell/Shell.h"
#include "skin/mod_Sound.h"
#include "skin/mod_Theme.h"

namespace orvax {
namespace {

const QString kDatabase = QLatin1String(database_keys::kSection);

// Word names in category order, one per category.
constexpr const char* kCategoryWords[database_keys::kCategoryCount] = {
    "DATABASECATEGORY1", "DATABASECATEGORY2", "DATABASECATEGORY3", "DATABASECATEGORY4",
    "DATABASECATEGORY5", "DATABASECATEGORY6", "DATABASECATEGORY7", "DATABASECATEGORY8"};

// Paints the box at once, since the panel's work that follows keeps the event loop waiting. A box
// shown a moment ago lays its text out through events posted to it and its viewport: they go first.
void PaintNow(QPlainTextEdit& box) {
  QCoreApplication::sendPostedEvents(&box);
  QCoreApplication::sendPostedEvents(box.viewport());
  box.repaint();
}

// A picture's rectangle in the middle of `place`, scaled down to fit it when larger.
QRect CentredInside(const QSize& picture, const QRect& place) {
  QRect shown(QPoint(), FitInside(picture, place.size()));
  shown.moveCenter(place.center());
  return shown;
}

}  // namespace

DatabasePanel::DatabasePanel(Shell& shell, ProgramArea& area) : shell_(shell), area_(area) {
  std::vector<Word> words = {
      {"DATABASESHOW", [this](const Command&) { Show(); }},
      {"DATABASEHIDE", [this](const Command&) { Hide(); }},
      {"DATABASECLEAR", [this](const Command&) { ClearSearch(); }},
      {"DATABASESEARCH", [this](const Command&) { SearchDatabase(); }},
      {"DATABASELOADITEM", [this](const Command&) { LoadDatabaseItem(); }},
  };
  // ShowCategory receives the command's code rather than the word's place in kCategoryWords;
  // ListCategory lists nothing for a code outside 0 .. 7.
  for (const char* word : kCategoryWords) words.push_back({word, [this](const Command& c) { ShowCategory(c.code); }});
  SetWords(std::move(words));
}

// The panel counts as shown only while the shell's current panel name equals Name().
bool DatabasePanel::Shown() const { return shell_.CurrentPanel == Name(); }

void DatabasePanel::Hide() { area_.HideGenericPanel(); }

void DatabasePanel::Show() {
  const DatabaseLayout layout = ReadDatabaseLayout(shell_);
  // Without a background line Show ends there, before any control, cache or panel state changes.
  if (!layout.background) {
    EndWithoutBackground(shell_, QStringLiteral("Background not available in ini file"));
    return;
  }
  area_.picProg->LoadPicture(ThemePicture(shell_, *layout.background));
  area_.progBut->Load(kDatabase, QLatin1String(database_keys::kButton), database_keys::kButtonCount);
  // Emptied here and filled only at the end of Show; shown_ goes with them since it refers into
  // them.
  caches_ = {};
  shown_.clear();
  if (const auto& text = layout.text) {
    StyleControl(*area_.txtBox1, *text);
    area_.txtBox1->setPlainText(QStringLiteral("Loading Database, please wait"));
    area_.txtBox1->show();
  }
  // Emptied so that a theme without image1 leaves no start picture from an earlier show;
  // ShowPicture({}) then shows the Start kind.
  startPicture_.clear();
  if (const auto& picture = layout.startPicture) {
    startPicture_ = ThemePicture(shell_, picture->Field(1));
    picturePlace_ = picture->Rect();
    ShowPicture({});
  }
  if (const auto& movie = layout.entryMovie) moviePlace_ = movie->Rect();
  if (const auto& movie = layout.decorMovie) {
    area_.gifProg2->setGeometry(movie->Rect());
    area_.gifProg2->LoadAnimation(ThemeAnimation(shell_, movie->Field(1)));
    area_.gifProg2->show();
  }
  if (const auto& list = layout.list) area_.lstBox->Place(0, *list);
  if (const auto& input = layout.input) area_.txtInput->Place(0, *input);
  meterFullWidth_ = 0;
  if (const auto& meter = layout.meter) {
    // A negative theme width is clamped to 0.
    meterFullWidth_ = std::max(0, meter->Width);
    area_.picMeter1->setGeometry(meter->Rect());
    area_.picMeter1->SetBackColor(ParseColour(meter->Field(1)));
    area_.picMeter1->show();
  }
  // CurrentPanel is set after the slide, so Shown() holds from here on, while the load below still
  // runs inside Show.
  area_.SlideIn();
  shell_.CurrentPanel = Name();
  // Paints "Loading Database" before LoadCategories blocks the event loop.
  PaintNow(*area_.txtBox1);
  caches_ = LoadCategories(shell_.ProgramDir);
  area_.txtBox1->setPlainText(QStringLiteral("Database loaded, waiting for command"));
  PaintNow(*area_.txtBox1);
}

void DatabasePanel::ShowListing(Listing listing, const DatabaseSounds& sounds) {
  shown_ = std::move(listing.entries);
  // Taken before the rows are moved into the list.
  const bool found = !listing.rows.empty();
  (*area_.lstBox)[0]->SetRows(std::move(listing.rows));
  PlayWave(shell_, found ? sounds.found : sounds.none, SoundService::kAsync);
}

void DatabasePanel::ShowCategory(int category) {
  if (!Shown()) return;
  ShowListing(ListCategory(caches_, category), ReadDatabaseSounds(shell_));
}

void DatabasePanel::SearchDatabase() {
  if (!Shown()) return;
  const DatabaseSounds sounds = ReadDatabaseSounds(shell_);
  const QString term = (*area_.txtInput)[0]->text();
  // An empty term only plays the "none" sound and leaves the list and shown_ as they were.
  if (term.isEmpty()) {
    PlayWave(shell_, sounds.none, SoundService::kAsync);
    return;
  }
  (*area_.lstBox)[0]->Clear();
  shown_.clear();
  // The meter restarts at one pixel wide. The call after SearchCaches passes zero totals, which
  // MeterWidth treats as full.
  area_.picMeter1->resize(1, area_.picMeter1->height());
  Listing listing = SearchCaches(caches_, term, [this](qint64 done, qint64 total) { UpdateSearchMeter(done, total); });
  // An empty database has no entry to move the meter: the search still ends at full width.
  UpdateSearchMeter(0, 0);
  ShowListing(std::move(listing), sounds);
}

void DatabasePanel::UpdateSearchMeter(qint64 done, qint64 total) {
  const int width = MeterWidth(meterFullWidth_, done, total);
  // Repaints only when the width actually changes, not after every entry.
  if (width == area_.picMeter1->width()) return;
  area_.picMeter1->resize(width, area_.picMeter1->height());
  area_.picMeter1->repaint();
}

void DatabasePanel::LoadDatabaseItem() {
  if (!Shown()) return;
  const ListBox& list = *(*area_.lstBox)[0];
  const int row = list.SelectedIndex();
  if (row < 0) return;
  // Item data indexes shown_, so it is checked against shown_'s size before it picks a cache
  // entry.
  const int shown = list.ItemData(row);
  if (shown < 0 || shown >= static_cast<int>(shown_.size())) return;
  const OpenedEntry opened = OpenEntry(shell_.ProgramDir, EntryAt(caches_, shown_[static_cast<size_t>(shown)]));
  area_.txtBox1->setPlainText(ShownEntryText(opened));
  ShowPicture(opened.picture);
  // Plays only when sounds are on, a sound service exists and the entry has a ".wav" companion.
  if (shell_.PlaySounds && shell_.services.sound != nullptr && !opened.sound.isEmpty())
    shell_.services.sound->Play(opened.sound, SoundService::kAsync);
}

void DatabasePanel::ShowPicture(const EntryPicture& picture) {
  // The animation is sized from its current frame, centred and scaled down into moviePlace_, and
  // the still picture is hidden.
  if (picture.kind == PictureKind::Animation) {
    area_.gifProg1->LoadAnimation(picture.file);
    if (QMovie* movie = area_.gifProg1->Movie()) {
      const QRect shown = CentredInside(movie->currentImage().size(), moviePlace_);
      area_.gifProg1->setGeometry(shown);
      movie->setScaledSize(shown.size());
    }
    area_.gifProg1->show();
    area_.imgProg1->hide();
    return;
  }
  // The animation is stopped, not only hidden, before a still or the start picture takes its
  // place.
  if (QMovie* movie = area_.gifProg1->Movie()) movie->stop();
  area_.gifProg1->hide();
  const QString file = picture.kind == PictureKind::Still ? picture.file : startPicture_;
  const QPixmap pixmap = ReadPicture(file);
  // A theme without a start picture leaves the place empty.
  if (pixmap.isNull()) {
    area_.imgProg1->clear();
    area_.imgProg1->hide();
    return;
  }
  // Centred in picturePlace_ and scaled down only when larger, keeping proportions.
  const QRect shown = CentredInside(pixmap.size(), picturePlace_);
  area_.imgProg1->setGeometry(shown);
  area_.imgProg1->setPixmap(pixmap.scaled(shown.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  area_.imgProg1->show();
}

void DatabasePanel::ClearSearch() {
  if (!Shown()) return;
  QLineEdit& input = *(*area_.txtInput)[0];
  // Only the input is emptied and focused; the result list and shown_ keep the last listing.
  input.clear();
  input.setFocus();
}

}  // namespace orvax
