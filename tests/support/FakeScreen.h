#pragma once

#include "platform/ScreenService.h"

namespace orvax::testing {

// A screen of a chosen size, and a pointer the test places.
class FakeScreen : public ScreenService, public CursorService {
 public:
  QSize ScreenSize() const override { return size; }
  QRect WorkArea() const override { return workArea; }
  QPoint CursorPos() const override { return cursor; }

  QSize size{1024, 768};
  QRect workArea{0, 0, 1024, 740};
  QPoint cursor{-1000, -1000};
};

}  // namespace orvax::testing
