/*
 * Reads the design files bundled as Qt resources under :/design/ and turns their values into the
 * whole numbers, points, sizes, rects, colours and stretch rows the theme drawer uses. A
 * DesignFile parses one file once and shares the parsed document with each DesignGroup it hands
 * out, so a group stays usable after its DesignFile is gone. Every typed reader goes through Text
 * or Fields. Any missing or malformed value ends in Fail, which throws std::runtime_error naming
 * the file, group and key, so drawing stops at the first problem in a design.
 */
#include "DesignFile.h"

#include <QFile>
#include <map>
#include <stdexcept>

#include "DialogPictures.h"
#include "Palette.h"
#include "ini/IniDocument.h"

namespace orvax::theme {

namespace {

// The palette by the names the design files use.
QColor NamedColour(const QString& name, bool* known) {
  // The table is built on the first call; names are matched after toLower, so "Signal Green" and
  // "signal green" both find the same colour.
  static const std::map<QString, QColor> kColours{{QStringLiteral("black"), kConsoleBlack},
                                                  {QStringLiteral("readout"), kReadout},
                                                  {QStringLiteral("amber"), kAmber},
                                                  {QStringLiteral("lilac"), kLilac},
                                                  {QStringLiteral("sky"), kSky},
                                                  {QStringLiteral("teal"), kTeal},
                                                  {QStringLiteral("lime"), kLime},
                                                  {QStringLiteral("rose"), kRose},
                                                  {QStringLiteral("gold"), kGold},
                                                  {QStringLiteral("coral"), kCoral},
                                                  {QStringLiteral("signal green"), kSignalGreen},
                                                  {QStringLiteral("signal yellow"), kSignalYellow},
                                                  {QStringLiteral("signal red"), kSignalRed},
                                                  {QStringLiteral("well"), WellColour()},
                                                  {QStringLiteral("pure black"), QColor(Qt::black)}};
  const auto found = kColours.find(name.toLower());
  *known = found != kColours.end();
  // An unknown name gives an invalid QColor with *known false, which ColourField turns into a
  // failure.
  return *known ? found->second : QColor();
}

}  // namespace

DesignGroup::DesignGroup(std::shared_ptr<const IniDocument> file, QString fileName, QString group)
    : file_(std::move(file)), fileName_(std::move(fileName)), group_(std::move(group)) {}

void DesignGroup::Fail(const QString& key, const QString& problem) const {
  // The message reads like "design desktop.ini [buttons] key: problem". Because Fail always
  // throws, each caller can use the value right after the check.
  throw std::runtime_error(QStringLiteral("design %1 [%2] %3: %4").arg(fileName_, group_, key, problem).toStdString());
}

// Unlike Text, Has never fails on a missing key.
bool DesignGroup::Has(const QString& key) const { return file_->Value(group_, key).has_value(); }

QString DesignGroup::Text(const QString& key) const {
  const std::optional<QString> value = file_->Value(group_, key);
  if (!value) Fail(key, QStringLiteral("missing"));
  // Fail has thrown when the value is missing, so it is never read empty here.
  return *value;
}

QStringList DesignGroup::Fields(const QString& key) const {
  // No field can hold a comma: "10, 20" becomes the two fields "10" and "20".
  QStringList fields = Text(key).split(QLatin1Char(','));
  for (QString& field : fields) field = field.trimmed();
  return fields;
}

int NumberField(const DesignGroup& group, const QString& key, const QString& field) {
  bool ok = false;
  // toInt refuses an empty field and text such as "12px", and either fails with the field quoted.
  const int number = field.toInt(&ok);
  if (!ok) group.Fail(key, QStringLiteral("\"%1\" is not a whole number").arg(field));
  return number;
}

QColor ColourField(const DesignGroup& group, const QString& key, const QString& field) {
  bool known = false;
  const QColor colour = NamedColour(field, &known);
  if (!known) group.Fail(key, QStringLiteral("\"%1\" is not a colour of the palette").arg(field));
  return colour;
}

QRect RectFields(const DesignGroup& group, const QString& key, const QStringList& fields, int first) {
  // `first` skips leading fields, so with first = 1, the fields "name, 0, 0, 10, 10" give the rect
  // at 0,0 sized 10x10.
  if (fields.size() < first + 4) group.Fail(key, QStringLiteral("needs left, top, width and height"));
  return {NumberField(group, key, fields[first]), NumberField(group, key, fields[first + 1]),
          NumberField(group, key, fields[first + 2]), NumberField(group, key, fields[first + 3])};
}

// The whole value is trimmed and must be one whole number.
int DesignGroup::Number(const QString& key) const { return NumberField(*this, key, Text(key).trimmed()); }

QPoint DesignGroup::Point(const QString& key) const {
  const QStringList fields = Fields(key);
  if (fields.size() != 2) Fail(key, QStringLiteral("needs left and top"));
  return {NumberField(*this, key, fields[0]), NumberField(*this, key, fields[1])};
}

QSize DesignGroup::Size(const QString& key) const {
  const QStringList fields = Fields(key);
  if (fields.size() != 2) Fail(key, QStringLiteral("needs width and height"));
  return {NumberField(*this, key, fields[0]), NumberField(*this, key, fields[1])};
}

QRect DesignGroup::Rect(const QString& key) const {
  const QStringList fields = Fields(key);
  // Exactly four fields are needed here, no more and no fewer.
  if (fields.size() != 4) Fail(key, QStringLiteral("needs left, top, width and height"));
  return RectFields(*this, key, fields);
}

std::vector<QRect> DesignGroup::Rects(const QString& key) const {
  std::vector<QRect> rects;
  // Parts are split on '|' and empty parts are skipped: "0,0,10,10 | 20,0,10,10|" gives two rects,
  // and an empty value gives none.
  for (const QString& part : Text(key).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    QStringList fields = part.split(QLatin1Char(','));
    for (QString& field : fields) field = field.trimmed();
    if (fields.size() != 4) Fail(key, QStringLiteral("\"%1\" is not left, top, width, height").arg(part.trimmed()));
    rects.push_back(RectFields(*this, key, fields));
  }
  return rects;
}

QColor DesignGroup::Colour(const QString& key) const { return ColourField(*this, key, Text(key).trimmed()); }

Stretch DesignGroup::StretchOf(const QString& key) const {
  Stretch stretch;
  // Empty rows are not skipped, so a stray '|' fails for lack of a colon. "40: 100 300" gives a
  // row at top 40 with seams 100 and 300; "40:" gives a row with no seams.
  for (const QString& row : Text(key).split(QLatin1Char('|'))) {
    const qsizetype colon = row.indexOf(QLatin1Char(':'));
    if (colon < 0) Fail(key, QStringLiteral("\"%1\" is not \"top: seams\"").arg(row.trimmed()));
    StretchRow stretchRow{NumberField(*this, key, row.left(colon).trimmed()), {}};
    for (const QString& seam : row.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
      stretchRow.seams.push_back(NumberField(*this, key, seam));
    stretch.push_back(std::move(stretchRow));
  }
  return stretch;
}

std::vector<DesignEntry> DesignGroup::Entries(const QStringList& except) const {
  std::vector<DesignEntry> entries;
  // VisitKeys reports whether the group exists at all; keys in `except` are left out whatever
  // their letter case.
  const bool found = file_->VisitKeys(group_, [&](std::string_view name, const IniDocument::SectionValue& value) {
    const QString key = QString::fromUtf8(name.data(), qsizetype(name.size()));
    if (!except.contains(key, Qt::CaseInsensitive)) entries.push_back({key, value.Text()});
  });
  if (!found) Fail(QStringLiteral("*"), QStringLiteral("no such group"));
  return entries;
}

std::vector<DesignPlace> DesignGroup::Places() const {
  std::vector<DesignPlace> places;
  // Every key of the group must be a rect of exactly four fields.
  for (const DesignEntry& entry : Entries()) places.push_back({entry.key, Rect(entry.key)});
  return places;
}

DesignFile::DesignFile(std::shared_ptr<const IniDocument> file, QString fileName)
    : file_(std::move(file)), fileName_(std::move(fileName)) {}

DesignFile DesignFile::Load(const QString& name) {
  const QString fileName = name + QStringLiteral(".ini");
  QFile file(QStringLiteral(":/design/") + fileName);
  // Design files come only from the program's resources, so a missing file is a build fault,
  // reported by its name.
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no design file " + fileName.toStdString());
  const QByteArray bytes = file.readAll();
  return {std::make_shared<const IniDocument>(IniDocument::Parse(std::string_view(bytes.constData(), bytes.size()))),
          fileName};
}

// A group exists when its section header line is found.
bool DesignFile::HasGroup(const QString& group) const { return file_->SectionLine(group).has_value(); }

// The group is not checked here. A missing group fails only when one of its keys is read, or when
// Entries is called.
DesignGroup DesignFile::Group(const QString& group) const { return {file_, fileName_, group}; }

}  // namespace orvax::theme
