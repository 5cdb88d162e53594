#pragma once
// The time of day, behind an interface so tests can stop the clock.

#include <QDateTime>

namespace orvax {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime Now() const = 0;  // local time
};

class SystemClock : public Clock {
 public:
  QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

}  // namespace orvax
