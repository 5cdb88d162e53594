#pragma once
// Agenda records for the organizer's benchmarks: many of them, over the fortnight around a given
// day, so that about half fall in that day's week, which the organizer lists on opening.

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "panels/organizer/OrganizerStore.h"

namespace orvax::bench {

// A dated agenda entry: begin, end, a 40-character text, kind, priority, seven weekday flags.
inline QString AgendaRecord(int i, QChar textFill, QDate around) {
  const QString day = around.addDays(i % 15 - 7).toString(QStringLiteral("yyyyMMdd"));
  const QString hour = QStringLiteral("%1").arg(i % 24, 2, 10, QChar('0'));
  const QStringList fields{
      day + hour + "00", day + hour + "30", QString(40, textFill), "0", "3", "0", "0", "0", "0", "0", "0", "0"};
  return fields.join(orvax::kFieldSeparator) + orvax::kFieldSeparator;
}

inline orvax::RecordList Agenda(int count, QChar textFill, QDate around) {
  std::vector<orvax::RecordEntry> entries;
  entries.reserve(count);
  for (int i = 0; i < count; ++i) entries.push_back({AgendaRecord(i, textFill, around), i});
  orvax::RecordList list;
  list.Assign(std::move(entries));
  return list;
}

}  // namespace orvax::bench
