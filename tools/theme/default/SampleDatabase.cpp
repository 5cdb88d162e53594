// The sample database: short invented articles in every category, written as UTF-8 with a few
// accented words, each with a picture of its own plain colour and a short sound of its own.

#include <QDir>
#include <QFile>
#include <stdexcept>
#include <vector>

#include "DatabasePictures.h"
#include "DatabaseSections.h"
#include "Tones.h"
#include "panels/database/DatabaseKeys.h"

namespace orvax::theme {

namespace {

// The size the entry pictures are drawn at: the picture place of the 1024 layout. Smaller
// screens scale them down.
const QSize kPictureSize(204, 152);

// The kind picks the saver in WriteEntry: Gif saves a movie, Bmp a still picture, and None saves
// neither, so that entry gets only its text and possibly its sound.
enum class Picture { Gif, Bmp, None };

// WriteEntry saves the text as `file` plus ".txt" in the category folder, and the picture and
// sound under the bare `file` name, so one name ties the three together.
struct SampleEntry {
  const char* file;  // without ".txt"
  // UTF-8 bytes written to the file unchanged; each sample starts with its heading line.
  const char* text;
  // The fill of the entry's picture; the default colour of an entry without a picture is never
  // used.
  QColor colour;
  Picture picture;
  // The first of two notes; the second is a fifth above it (times 1.5), so 440 Hz also gives 660
  // Hz. Only positive values make a sound.
  double toneHz;  // 0: no sound
};

struct SampleCategory {
  // A vector, so categories may hold different counts of entries; here each holds two or three.
  std::vector<SampleEntry> entries;
};

// In the order of the categories.
const SampleCategory kSample[database_keys::kCategoryCount] = {
    {{{"charter",
       "Charter of the Federation\n"
       "Signed at Port \xC3\x89lan by the eleven founding worlds, the charter binds its members to mutual aid, open "
       "trade and the peaceful exploration of space.\n"
       "Amendments need the assent of two thirds of the member worlds.\n",
       {40, 90, 170},
       Picture::Gif,
       523.25},
      {"council",
       "High Council\n"
       "Nine delegates meet each season in the crystal hall of N\xC3\xA9r\xC3\xA9"
       "e to settle disputes between "
       "member worlds.\n"
       "Its sessions are open to every citizen who asks for a seat.\n",
       {120, 40, 150},
       Picture::Bmp,
       587.33}}},
    {{{"rim",
       "The Outer Rim\n"
       "A sparse belt of old stars where the trade lanes thin out. Navigators call its dust clouds the Veil.\n",
       {150, 80, 30},
       Picture::Gif,
       659.25},
      {"corona",
       "Corona Cluster\n"
       "A dense knot of young blue suns; its radiation storms make long jumps perilous for a fortnight at a time.\n",
       {30, 140, 200},
       Picture::Bmp,
       698.46},
      {"beacon",
       "Beacon Quasar\n"
       "The brightest lighthouse of the galaxy, used as a fixed point by every star chart since the first survey.\n",
       {210, 200, 60},
       Picture::Gif,
       783.99}}},
    {{{"survey",
       "First Deep Survey\n"
       "Three scout ships charted four hundred systems in six years and came home with a map that is still in "
       "use.\n",
       {60, 150, 90},
       Picture::Gif,
       880.0},
      {"contact",
       "Contact at Th\xC3\xA9"
       "a Station\n"
       "The first meeting with the Velari was held in silence: both crews drew diagrams until a shared number "
       "system emerged.\n",
       {170, 60, 60},
       Picture::Bmp,
       987.77}}},
    {{{"marchand",
       "Captain Aur\xC3\xA9lie Marchand\n"
       "Commander of the survey ship Meridian for twelve years, known for her patience and her collection of "
       "antique compasses.\n",
       {90, 60, 130},
       Picture::Bmp,
       1046.5},
      {"okafor",
       "Chief Engineer Okafor\n"
       "Rebuilt the Kestrel's drive in deep space with parts from two wrecked freighters.\n",
       {40, 110, 110},
       Picture::Gif,
       0}}},
    {{{"kestrel",
       "Kestrel class scout\n"
       "A light, fast ship with a crew of six, built for long surveys far from any port.\n",
       {200, 110, 40},
       Picture::Gif,
       1174.7},
      {"meridian",
       "Survey ship Meridian\n"
       "A long-range research vessel with laboratories on four decks and a garden in its core.\n",
       {70, 120, 60},
       Picture::Bmp,
       1318.5}}},
    {{{"warpcore",
       "Warp core\n"
       "The heart of every starship: a contained reaction that folds space ahead of the hull. Its caf\xC3\xA9-sized "
       "control room is the quietest place aboard.\n",
       {30, 170, 170},
       Picture::Gif,
       440.0},
      {"replicator",
       "Replicator\n"
       "Assembles food and spare parts from stored patterns; crews joke that nothing it makes tastes quite right.\n",
       {},
       Picture::None,
       493.88}}},
    {{{"command",
       "Command uniform\n"
       "Dark red with a gold collar bar, worn by officers on the bridge.\n",
       {140, 30, 40},
       Picture::Bmp,
       554.37},
      {"science",
       "Science uniform\n"
       "Deep blue with a silver collar bar, worn by researchers and medical staff.\n",
       {30, 60, 150},
       Picture::Gif,
       622.25}}},
    {{{"velari",
       "The Velari\n"
       "Tall, slow-speaking people of a tidally locked world who measure time by the tides of their twilight "
       "sea.\n",
       {100, 160, 200},
       Picture::Gif,
       739.99},
      {"threnn",
       "The Threnn\n"
       "Hive builders of the Corona Cluster whose songs carry across whole star systems.\n",
       {160, 150, 50},
       Picture::Bmp,
       830.61}}},
};

// The folder of a category as the start-up creates it: "Database/Federation".
QString CategoryFolder(const QString& programDir, int category) {
  // category must lie in [0, kCategoryCount), which the loop in WriteSampleDatabase keeps; the key
  // is read as Latin-1.
  QString name = QLatin1String(database_keys::kCategories[size_t(category)]);
  // Only the first character is raised: a key "federation" becomes "Federation".
  name[0] = name[0].toUpper();
  // No trailing slash: WriteEntry adds '/' before the file name.
  return programDir + QStringLiteral("/Database/") + name;
}

// QFile::write(const char*) writes the bytes up to the terminator without converting them, so
// accented letters stay UTF-8. Truncate lets a rerun replace a longer older article instead of
// leaving its tail.
void WriteText(const QString& path, const char* text) {
  QFile file(path);
  // A failed open or a write that returns -1 throws with the path, so the caller can report which
  // file could not be written.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) < 0)
    throw std::runtime_error("cannot write " + path.toStdString());
}

// The upper-cased file name, e.g. "charter" gives "CHARTER", passed with the colour to the picture
// drawers.
QString Mark(const char* file) { return QString::fromLatin1(file).toUpper(); }

// `folder` is expected to be the ThemeFolder built from the same `path`, as WriteSampleDatabase
// does, so the text and the media sit under one category.
void WriteEntry(const ThemeFolder& folder, const QString& path, const SampleEntry& entry) {
  const QString name = QString::fromLatin1(entry.file);
  WriteText(path + QLatin1Char('/') + name + QStringLiteral(".txt"), entry.text);
  // Gif and Bmp exclude each other, so an entry gets at most one picture.
  if (entry.picture == Picture::Gif) folder.SaveMovie(name, EntryMovie(kPictureSize, entry.colour, Mark(entry.file)));
  if (entry.picture == Picture::Bmp)
    folder.SavePicture(name, EntryPicture(kPictureSize, entry.colour, Mark(entry.file)));
  // An entry with toneHz 0 has no sound file.
  if (entry.toneHz > 0)
    folder.SaveSound(name, RenderNotes({{entry.toneHz, 0, 0.25, 0.35}, {entry.toneHz * 1.5, 0.12, 0.3, 0.3}}, 0.45));
}

}  // namespace

// Category i of kSample goes to the folder of key i, so kSample must follow the order of
// database_keys::kCategories. The first failing write throws and stops the walk, and the files
// written before it stay.
void WriteSampleDatabase(const QString& programDir) {
  for (int category = 0; category < database_keys::kCategoryCount; ++category) {
    const QString path = CategoryFolder(programDir, category);
    // One ThemeFolder per category, shared by all of its entries.
    const ThemeFolder folder(path);
    for (const SampleEntry& entry : kSample[category].entries) WriteEntry(folder, path, entry);
  }
}

}  // namespace orvax::theme
