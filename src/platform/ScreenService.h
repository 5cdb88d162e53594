#pragma once
// The screen the shell covers.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace orvax {

class ScreenService {
 public:
  virtual ~ScreenService() = default;
  virtual QSize ScreenSize() const = 0;  // pixels
  virtual QRect WorkArea() const = 0;    // the screen less the desktop's panels
  // Where the layout's top-left corner sits on the screen: elsewhere than the corner only when a
  // layout smaller than the screen is centred on it.
  virtual QPoint LayoutOrigin() const { return {}; }
  // The real screen in device pixels: what the user's monitor is, whatever size the layout has.
  virtual QSize DevicePixels() const { return ScreenSize(); }
  // True when the user named this screen's size for this run (on the command line): it then wins
  // over the size a settings file names.
  virtual bool SizeGiven() const { return false; }
};

// A screen of a size the user gave: the shell runs in a window of that size.
class GivenSizeScreen : public ScreenService {
 public:
  explicit GivenSizeScreen(QSize size) : size_(size) {}
  QSize ScreenSize() const override { return size_; }
  QRect WorkArea() const override { return QRect(QPoint(), size_); }
  bool SizeGiven() const override { return true; }

 private:
  QSize size_;
};

// Where the mouse pointer is: polled by the hover feedback, so tests can place it.
class CursorService {
 public:
  virtual ~CursorService() = default;
  virtual QPoint CursorPos() const = 0;  // screen pixels
};

// The primary screen and the pointer as Qt sees them.
class QtScreenService : public ScreenService, public CursorService {
 public:
  QSize ScreenSize() const override;
  QRect WorkArea() const override;
  QSize DevicePixels() const override;
  QPoint CursorPos() const override;
};

}  // namespace orvax
