#pragma once
// The design of the Default theme, read from the design files the tool carries: one file per part
// of the desktop, whose sections group what belongs together and whose keys name places, sizes,
// colours and words in the pixels of the design screen. A wrong or missing value stops the drawing
// with the file, the group and the key, so a theme is never drawn from half a design.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "Layout.h"

namespace orvax {
class IniDocument;
}

namespace orvax::theme {

// One value of a group, in the order of the file.
struct DesignEntry {
  QString key;
  QString value;
};

struct DesignPlace {
  QString key;
  QRect rect;
};

class DesignGroup {
 public:
  DesignGroup(std::shared_ptr<const IniDocument> file, QString fileName, QString group);

  bool Has(const QString& key) const;
  QString Text(const QString& key) const;
  int Number(const QString& key) const;
  QPoint Point(const QString& key) const;              // left,top
  QSize Size(const QString& key) const;                // width,height
  QRect Rect(const QString& key) const;                // left,top,width,height
  std::vector<QRect> Rects(const QString& key) const;  // rectangles apart by "|"; none when empty
  QColor Colour(const QString& key) const;             // a colour's name of the palette
  Stretch StretchOf(const QString& key) const;         // rows apart by "|", each "top: seam seam"
  // Every key of a group of rectangles, in the order of the file.
  std::vector<DesignPlace> Places() const;
  // Every key but those named in `except`.
  std::vector<DesignEntry> Entries(const QStringList& except = {}) const;

  // A value's comma-separated fields, trimmed, for values of several kinds; Fail names the value.
  QStringList Fields(const QString& key) const;
  [[noreturn]] void Fail(const QString& key, const QString& problem) const;

 private:
  std::shared_ptr<const IniDocument> file_;
  QString fileName_;
  QString group_;
};

class DesignFile {
 public:
  // The design file `name`.ini; throws std::runtime_error when the tool does not carry it.
  static DesignFile Load(const QString& name);

  DesignGroup Group(const QString& group) const;
  bool HasGroup(const QString& group) const;

 private:
  DesignFile(std::shared_ptr<const IniDocument> file, QString fileName);
  std::shared_ptr<const IniDocument> file_;
  QString fileName_;
};

// Parsers of the fields of a value, for groups whose values hold several: each throws through
// `group.Fail` with `key` on a field that does not parse.
int NumberField(const DesignGroup& group, const QString& key, const QString& field);
QColor ColourField(const DesignGroup& group, const QString& key, const QString& field);
// The rectangle in fields `first` to `first` + 3.
QRect RectFields(const DesignGroup& group, const QString& key, const QStringList& fields, int first = 0);

}  // namespace orvax::theme
