#pragma once
// Agenda records for the organizer's benchmarks: many of them, spread over a year.

#include <QString>
#include <QStringList>
#include <vector>

#include "panels/organizer/OrganizerStore.h"

namespace orvax::bench {

// A dated agenda entry: begin, end, a 40-character text, kind, priority, seven weekday flags.
inline QString AgendaRecord(int i, QChar textFill) {
  const QString day = QStringLiteral("2024%1%2").arg(1 + i % 12, 2, 10, QChar('0')).arg(1 + i % 28, 2, 10, QChar('0'));
  const QString hour = QStringLiteral("%1").arg(i % 24, 2, 10, QChar('0'));
  const QStringList fields{
      day + hour + "00", day + hour + "30", QString(40, textFill), "0", "3", "0", "0", "0", "0", "0", "0", "0"};
  return fields.join(orvax::kFieldSeparator) + orvax::kFieldSeparator;
}

inline orvax::RecordList Agenda(int count, QChar textFill) {
  std::vector<orvax::RecordEntry> entries;
  entries.reserve(count);
  for (int i = 0; i < count; ++i) entries.push_back({AgendaRecord(i, textFill), i});
  orvax::RecordList list;
  list.Assign(std::move(entries));
  return list;
}

}  // namespace orvax::bench
