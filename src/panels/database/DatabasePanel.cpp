/*
 * Runs the database panel's words against its own controls. Words declares the commands, and
 * LayOut rereads the theme at each show, makes the controls only once and empties the caches.
 * AfterSlideIn then fills the caches while painting status text around the blocking load. A
 * listing or search stores its EntryRefs in shown_, and each result row's item data is an index
 * into shown_. LoadDatabaseItem follows the selected row back through shown_ to the cached entry,
 * then shows its text, picture and sound.
 */
#include "panels/database/DatabasePanel.h"

#include <QCoreApplication>
#include <QMovie>

#include "commands/Dispatcher.h"
#include "commands/ProgramArea.h"
#include "panels/database/DatabaseKeys.h"
#include "platform/Sound.h"
#include "shell/Shell.h"
#include "skin/Sounds.h"
#include "skin/Theme.h"
#include "widgets/PictureBox.h"
#include "widgets/PictureCache.h"

namespace orvax {
namespace {

const QString kDatabase = QLatin1String(database_keys::kSection);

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

std::vector<Command> DatabasePanel::Words() {
  std::vector<WordOf<DatabasePanel>> words = {
      {"DATABASESHOW", &DatabasePanel::Show, WordRole::ShowsPanel},
      {"DATABASEHIDE", &DatabasePanel::Hide, WordRole::HidesPanel},
      {"DATABASECLEAR", &DatabasePanel::ClearSearch},
      {"DATABASESEARCH", &DatabasePanel::SearchDatabase},
      {"DATABASELOADITEM", &DatabasePanel::LoadDatabaseItem},
  };
  // DATABASECATEGORY1 .. DATABASECATEGORY8 map to categories 0 .. 7; the lambda captures the index
  // by value, so each word keeps its own number.
  for (int category = 0; category < database_keys::kCategoryCount; ++category) {
    words.push_back({"DATABASECATEGORY" + QByteArray::number(category + 1),
                     [category](DatabasePanel& p) { p.ShowCategory(category); }});
  }
  return Declare(std::move(words));
}

DatabasePanel::DatabasePanel(Shell& shell, ProgramArea& area, Dispatcher& commands) : Panel(shell, area, commands) {}

bool DatabasePanel::LayOut() {
  const DatabaseLayout layout = ReadDatabaseLayout(shell_);
  // When LoadBackground fails, LayOut returns false before any control is made, placed or styled.
  if (!LoadBackground(layout.background, QStringLiteral("Background not available in ini file"))) return false;
  // Controls are made on the first show only; later shows restyle and replace the same widgets.
  if (!page_) page_ = MakeControls();
  area_.panelButtons->Load(kDatabase, QLatin1String(database_keys::kButton), database_keys::kButtonCount);
  // The caches stay empty until AfterSlideIn loads them, so a listing or search before then finds
  // nothing.
  caches_ = {};
  // shown_ holds references into the caches, so it is emptied with them.
  shown_.clear();
  if (const auto& text = layout.text) {
    StyleControl(*page_->text, *text);
    page_->text->setPlainText(QStringLiteral("Loading Database, please wait"));
    page_->text->show();
  }
  // Emptied first so that a theme without image1 does not keep the start picture of a previous
  // show.
  startPicture_.clear();
  if (const auto& picture = layout.startPicture) {
    startPicture_ = ThemePicture(shell_, (*picture)[MediaField::File]);
    picturePlace_ = picture->Rect();
    // An empty EntryPicture has kind Start, so this puts the theme's start picture in its place.
    ShowPicture({});
  }
  if (const auto& movie = layout.entryMovie) moviePlace_ = movie->Rect();
  if (const auto& movie = layout.decorMovie) {
    page_->decoration->setGeometry(movie->Rect());
    page_->decoration->LoadAnimation(ThemeAnimation(shell_, (*movie)[MediaField::File]));
    page_->decoration->show();
  }
  if (const auto& list = layout.list) page_->results->Place(0, *list);
  if (const auto& input = layout.input) page_->search->Place(0, *input);
  // Reset so that a theme without meter1 gives MeterWidth a full width of 0.
  meterFullWidth_ = 0;
  if (const auto& meter = layout.meter) {
    meterFullWidth_ = std::max(0, meter->Width);
    page_->searchMeter->setGeometry(meter->Rect());
    page_->searchMeter->SetBackColor(ParseColour((*meter)[ProgressField::BackColour]));
    page_->searchMeter->show();
  }
  return true;
}

// The text lies over the pictures and the meter, as the theme draws them.
DatabasePanel::Controls DatabasePanel::MakeControls() {
  QWidget* panel = area_.panelBackground;
  Controls made{};
  made.picture = new PictureBox(panel);
  made.picture->setAutoFillBackground(false);  // a still picture smaller than its place leaves the panel seen
  made.movie = new AnimatedPicture(panel);
  made.decoration = new AnimatedPicture(panel);
  made.searchMeter = new PictureBox(panel);
  // Every picture control stays hidden until the layout or an opened entry shows it.
  for (QWidget* control : std::initializer_list<QWidget*>{made.picture, made.movie, made.decoration, made.searchMeter})
    control->hide();
  made.text = area_.MakeTextBox();
  made.text->setAccessibleName(QStringLiteral("Entry"));
  made.results = new ListFamily(panel, 1);
  (*made.results)[0]->setAccessibleName(QStringLiteral("Entries"));
  made.search = new InputFamily(panel, 1);
  (*made.search)[0]->setAccessibleName(QStringLiteral("Search words"));
  // A click in the list and Enter in the input run the theme's words for those controls through
  // the dispatcher.
  commands_.Connect(*made.results, ClickList);
  commands_.Connect(*made.search, EnterInInput);
  // From the words searched for, Tab goes on to what they found, then to the entry opened.
  QWidget::setTabOrder((*made.search)[0], (*made.results)[0]);
  QWidget::setTabOrder((*made.results)[0], made.text);
  return made;
}

void DatabasePanel::Clear() {
  HideMovie(*page_->movie);
  HideMovie(*page_->decoration);
  // The pixmaps are dropped as well as hidden, so the next show starts with no stale picture.
  for (PictureBox* still : {page_->picture, page_->searchMeter}) {
    still->clear();
    still->hide();
  }
  page_->results->HideAll();
  page_->search->HideAll();
  page_->text->clear();
  page_->text->hide();
}

void DatabasePanel::AfterSlideIn() {
  // Paints "Loading Database" now, because LoadCategories below holds the event loop until every
  // file is read.
  PaintNow(*page_->text);
  caches_ = LoadCategories(shell_.ProgramDir);
  page_->text->setPlainText(QStringLiteral("Database loaded, waiting for command"));
  PaintNow(*page_->text);
}

void DatabasePanel::ShowListing(Listing listing, const DatabaseSounds& sounds) {
  shown_ = std::move(listing.entries);
  // Taken before the rows are moved into the list.
  const bool found = !listing.rows.empty();
  (*page_->results)[0]->SetRows(std::move(listing.rows));
  PlayWave(shell_, found ? sounds.found : sounds.none, SoundService::kAsync);
}

void DatabasePanel::ShowCategory(int category) {
  if (!Shown()) return;
  ShowListing(ListCategory(caches_, category), ReadDatabaseSounds(shell_));
}

void DatabasePanel::SearchDatabase() {
  if (!Shown()) return;
  const DatabaseSounds sounds = ReadDatabaseSounds(shell_);
  const QString term = (*page_->search)[0]->text();
  // An empty term only plays the "none" sound; the list, shown_ and the meter keep what they had.
  if (term.isEmpty()) {
    PlayWave(shell_, sounds.none, SoundService::kAsync);
    return;
  }
  (*page_->results)[0]->Clear();
  shown_.clear();
  // The meter starts at one pixel wide, then grows through the callback after each entry.
  page_->searchMeter->resize(1, page_->searchMeter->height());
  Listing listing = SearchCaches(caches_, term, [this](qint64 done, qint64 total) { UpdateSearchMeter(done, total); });
  // An empty database has no entry to move the meter: the search still ends at full width.
  UpdateSearchMeter(0, 0);
  ShowListing(std::move(listing), sounds);
}

void DatabasePanel::UpdateSearchMeter(qint64 done, qint64 total) {
  const int width = MeterWidth(meterFullWidth_, done, total);
  // Repaints only when the width changes. For example, a 200-pixel meter over 10000 entries
  // changes about 200 times, not 10000.
  if (width == page_->searchMeter->width()) return;
  page_->searchMeter->resize(width, page_->searchMeter->height());
  page_->searchMeter->repaint();
}

void DatabasePanel::LoadDatabaseItem() {
  if (!Shown()) return;
  const ListBox& list = *(*page_->results)[0];
  const int row = list.SelectedIndex();
  // No selected row: nothing opens.
  if (row < 0) return;
  // Item data indexes shown_, not a cache, and is checked against shown_'s size before use.
  const int shown = list.ItemData(row);
  if (shown < 0 || shown >= static_cast<int>(shown_.size())) return;
  const OpenedEntry opened = OpenEntry(shell_.ProgramDir, EntryAt(caches_, shown_[static_cast<size_t>(shown)]));
  page_->text->setPlainText(ShownEntryText(opened));
  ShowPicture(opened.picture);
  // Plays only when sounds are on, a sound service exists and the entry has a ".wav" companion.
  if (shell_.PlaySounds && shell_.services.sound != nullptr && !opened.sound.isEmpty())
    shell_.services.sound->Play(opened.sound, SoundService::kAsync);
}

void DatabasePanel::ShowPicture(const EntryPicture& picture) {
  // The animation is sized from its current frame, centred and scaled down into moviePlace_, and
  // the still picture is hidden.
  if (picture.kind == PictureKind::Animation) {
    page_->movie->LoadAnimation(picture.file);
    if (QMovie* movie = page_->movie->Movie()) {
      const QRect shown = CentredInside(movie->currentImage().size(), moviePlace_);
      page_->movie->setGeometry(shown);
      // Makes every frame play at the fitted size, not only the geometry.
      movie->setScaledSize(shown.size());
    }
    page_->movie->show();
    page_->picture->hide();
    return;
  }
  HideMovie(*page_->movie);
  // A Still uses its own file; the Start kind uses the theme's start picture.
  const QString file = picture.kind == PictureKind::Still ? picture.file : startPicture_;
  const QPixmap pixmap = ReadPicture(file);
  // A theme without a start picture leaves the place empty.
  if (pixmap.isNull()) {
    page_->picture->clear();
    page_->picture->hide();
    return;
  }
  // For example, a 400x200 picture in a 200x200 place at (10,10) keeps its proportions at 200x100
  // and lands at (10,60).
  const QRect shown = CentredInside(pixmap.size(), picturePlace_);
  page_->picture->setGeometry(shown);
  // Scaled to the fitted rectangle, so a smaller picture keeps its own size.
  page_->picture->setPixmap(pixmap.scaled(shown.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  page_->picture->show();
}

void DatabasePanel::ClearSearch() {
  if (!Shown()) return;
  QLineEdit& input = *(*page_->search)[0];
  // Only the input is emptied and focused; the result list and shown_ keep the last listing.
  input.clear();
  input.setFocus();
}

}  // namespace orvax
