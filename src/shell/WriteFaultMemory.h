#pragma once
// What the user has been told about failed writes. A write the program makes on its own (a key
// typed in a day box, a page's history, the explorer's folder) can fail again at every key or page:
// each fault of a file is told once, and told again only after a write of that file has worked.

#include <QHash>
#include <QSet>
#include <QString>

namespace orvax {

class WriteFaultMemory {
 public:
  // True the first time `fault` of `file` comes up since the last write of `file` that worked.
  bool FirstTime(const QString& file, const QString& fault) {
    QSet<QString>& told = told_[file];
    if (told.contains(fault)) return false;
    told.insert(fault);
    return true;
  }
  // A write of `file` worked: its faults are news again when they come back.
  void Worked(const QString& file) {
    if (!told_.isEmpty()) told_.remove(file);
  }

 private:
  QHash<QString, QSet<QString>> told_;
};

}  // namespace orvax
