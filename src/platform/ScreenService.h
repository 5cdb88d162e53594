#pragma once
// The screen the shell covers.

#include <QRect>
#include <QSize>

namespace orvax {

class ScreenService {
 public:
  virtual ~ScreenService() = default;
  virtual QSize ScreenSize() const = 0;  // pixels
  virtual QRect WorkArea() const = 0;    // the screen less the desktop's panels
};

// The primary screen as Qt sees it.
class QtScreenService : public ScreenService {
 public:
  QSize ScreenSize() const override;
  QRect WorkArea() const override;
};

}  // namespace orvax
