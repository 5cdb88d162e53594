#pragma once

#include "platform/ScreenService.h"

namespace orvax::testing {

class FakeScreen : public ScreenService {
 public:
  QSize ScreenSize() const override { return size; }
  QRect WorkArea() const override { return workArea; }

  QSize size{1024, 768};
  QRect workArea{0, 0, 1024, 740};
};

}  // namespace orvax::testing
