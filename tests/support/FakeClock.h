#pragma once

#include "platform/Clock.h"

namespace orvax::testing {

// A clock that shows what the test sets.
class FakeClock : public Clock {
 public:
  QDateTime Now() const override { return now; }
  QDateTime now{QDate(2026, 12, 9), QTime(10, 30, 15)};  // a Wednesday
};

}  // namespace orvax::testing
