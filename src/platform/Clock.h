#pragma once
// The time of day, behind an interface so tests can stop the clock.

#include <QDateTime>
#include <utility>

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

// A clock stopped at one moment: what it shows is the same in every run.
class FixedClock : public Clock {
 public:
  explicit FixedClock(QDateTime at) : at_(std::move(at)) {}
  QDateTime Now() const override { return at_; }

 private:
  QDateTime at_;
};

}  // namespace orvax
