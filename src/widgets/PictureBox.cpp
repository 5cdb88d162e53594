#include "widgets/PictureBox.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QBitmap>
#include <QBuffer>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/RegularFile.h"
#include "widgets/FirstFrame.h"
#include "widgets/PictureCache.h"

namespace orvax {

namespace {

// A control fresh from the form is neither lit (white) nor normal (black).
const QColor kDesignedColour(0xC0, 0xC0, 0xC0);

// A picture that takes the focus is a button to a screen reader too, and its press action clicks it.
// The click comes after the reply: a press that opens a modal dialog would otherwise hold the screen
// reader's call, and the reader with it, until the dialog closed.
class PictureButtonAccess : public QAccessibleWidget {
 public:
  explicit PictureButtonAccess(PictureBox* box) : QAccessibleWidget(box, QAccessible::Button) {}
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action != pressAction()) return;
    PictureBox* box = Box();
    QTimer::singleShot(0, box, [box] { emit box->clicked(); });
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    const QKeySequence keys = Box()->Accelerator();
    if (action != pressAction() || keys.isEmpty()) return {};
    return {keys.toString(QKeySequence::NativeText)};
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Accelerator) return Box()->Accelerator().toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(kind);
  }

 private:
  PictureBox* Box() const { return static_cast<PictureBox*>(widget()); }
};

// How many widgets hold `widget`.
int Depth(const QWidget* widget) {
  int depth = 0;
  for (const QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget()) ++depth;
  return depth;
}

QAccessibleInterface* PictureButtonAccessFor(const QString& className, QObject* object) {
  auto* box = className == QLatin1String("orvax::PictureBox") ? qobject_cast<PictureBox*>(object) : nullptr;
  return box != nullptr && box->focusPolicy() != Qt::NoFocus ? new PictureButtonAccess(box) : nullptr;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QLabel(parent), backColor_(kDesignedColour) {
  static const bool accessible = (QAccessible::installFactory(&PictureButtonAccessFor), true);
  Q_UNUSED(accessible);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAutoFillBackground(true);
  setMouseTracking(true);
  SetBackColor(backColor_);
  connect(&repeat_, &QTimer::timeout, this, [this] {
    // A dialog that a click opened takes the mouse and the keys: the release never comes here.
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != window()) {
      repeat_.stop();
      return;
    }
    repeat_.setInterval(kRepeatIntervalMs);
    emit clicked();
  });
}

void PictureBox::SetAutoRepeat(bool repeat) {
  autoRepeat_ = repeat;
  if (!repeat) repeat_.stop();
}

void PictureBox::SetAccelerator(const QKeySequence& keys) {
  if (accelerator_ == nullptr) {
    if (keys.isEmpty()) return;
    accelerator_ = new QShortcut(this);
    accelerator_->setContext(Qt::WindowShortcut);
    connect(accelerator_, &QShortcut::activated, this, &PictureBox::clicked);
    connect(accelerator_, &QShortcut::activatedAmbiguously, this, &PictureBox::ClickDeepestSharing);
  }
  accelerator_->setKey(keys);
}

QKeySequence PictureBox::Accelerator() const { return accelerator_ != nullptr ? accelerator_->key() : QKeySequence(); }

void PictureBox::ClickDeepestSharing() {
  PictureBox* deepest = this;
  for (PictureBox* other : window()->findChildren<PictureBox*>()) {
    if (other->Accelerator() == Accelerator() && other->isVisible() && other->isEnabled() &&
        Depth(other) > Depth(deepest))
      deepest = other;
  }
  emit deepest->clicked();
}

void PictureBox::Press() {
  if (!autoRepeat_) return;
  repeat_.start(kRepeatDelayMs);
  emit clicked();
}

// A repeating button has clicked already when it was pressed.
void PictureBox::Release(bool click) {
  repeat_.stop();
  if (click && !autoRepeat_) emit clicked();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Press();
}

// Enter and Space press a button that takes the focus; held keys repeat through our own timer.
bool PictureBox::Activates(const QKeyEvent& event) const {
  const int key = event.key();
  return focusPolicy() != Qt::NoFocus && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
  if (!Activates(*event)) {
    QLabel::keyPressEvent(event);
  } else if (!event->isAutoRepeat()) {
    keyHeld_ = true;
    Press();
  }
}

// Only the release of a key pressed here clicks: a key that closed one dialog is let go over the
// button of the next, which must not answer it unseen.
void PictureBox::keyReleaseEvent(QKeyEvent* event) {
  if (!Activates(*event)) {
    QLabel::keyReleaseEvent(event);
  } else if (!event->isAutoRepeat()) {
    Release(std::exchange(keyHeld_, false));
  }
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
  repeat_.stop();
  keyHeld_ = false;
  QLabel::focusOutEvent(event);
}

void PictureBox::hideEvent(QHideEvent* event) {
  repeat_.stop();
  QLabel::hideEvent(event);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  const QPixmap picture = pixmap();
  if (picture.isNull()) QLabel::paintEvent(event);
  QPainter painter(this);
  if (!picture.isNull()) {
    // On a screen scaled by a fraction the picture is drawn smoothly, not in uneven blocks; by a
    // whole factor each pixel becomes a crisp square.
    const qreal scale = devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != std::floor(scale));
    painter.drawPixmap(0, 0, picture);
  }
  if (!hasFocus()) return;
  painter.setPen(QPen(focusColour_, 2));
  const QPainterPath shape = KeyShape(picture);
  if (shape.isEmpty()) {
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
  } else {
    painter.drawPath(shape);
  }
}

// A key drawn on a plain ground (a chamfered key on black) or with see-through corners is outlined
// along its edge; a picture that fills its box is outlined along the box. Worked out once per
// picture, when the key first has the focus.
QPainterPath PictureBox::KeyShape(const QPixmap& picture) {
  if (picture.isNull()) return {};
  if (picture.cacheKey() == shapeOf_) return shape_;
  shapeOf_ = picture.cacheKey();
  const QImage image = picture.toImage();
  const QImage mask = image.hasAlphaChannel() ? image.createAlphaMask() : image.createHeuristicMask();
  const QRegion key(QBitmap::fromImage(mask));
  const QRect box = rect().adjusted(1, 1, -1, -1);
  shape_ = QPainterPath();
  if (!key.isEmpty() && !QRegion(picture.rect()).subtracted(key).isEmpty()) {
    shape_.addRegion(key.intersected(box));
    shape_ = shape_.simplified();
  }
  return shape_;
}

void PictureBox::LoadPicture(const QString& file) {
  pictureFile_ = file;
  setPixmap(CachedPicture(file));
}

void PictureBox::SetBackColor(const QColor& colour) {
  backColor_ = colour;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, colour);
  setPalette(palette);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Release(rect().contains(event->position().toPoint()));
}

namespace {

constexpr qint64 kCachedAnimationBytes = 16 << 20;

// The memory all frames of the animation take decoded; unknown counts as too much.
qint64 DecodedBytes(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  const QImageReader reader(&buffer, PictureFormat(bytes));
  const QSize size = reader.size();
  if (!size.isValid()) return std::numeric_limits<qint64>::max();
  return qint64(size.width()) * size.height() * 4 * std::max(1, reader.imageCount());
}

}  // namespace

AnimatedPicture::AnimatedPicture(QWidget* parent) : QWidget(parent) {}

void AnimatedPicture::Unload() {
  update();  // the new animation replaces the old one whole
  movie_.reset();
  keptFrame_ = QPixmap();
  animation_.close();
  animation_.setData(QByteArray());
  ++loads_;
}

void AnimatedPicture::LoadAnimation(const QString& file) {
  Unload();
  FileContents contents = ReadRegularFile(file, read_limits::kPicture);
  animation_.setData(std::move(contents.bytes));
  if (contents.Read()) movie_ = std::make_unique<QMovie>(&animation_, PictureFormat(animation_.data()));
  if (!movie_ || !movie_->isValid()) {
    movie_.reset();
    FrameChanged();
    return;
  }
  // An animation that fits in a few megabytes (the theme's own do) is decoded once and replayed from
  // memory, so an idle desktop does not decode; a large one from the user's files decodes as it plays.
  if (DecodedBytes(animation_.data()) <= kCachedAnimationBytes) movie_->setCacheMode(QMovie::CacheAll);
  connect(movie_.get(), &QMovie::updated, this, qOverload<const QRect&>(&QWidget::update));
  connect(movie_.get(), &QMovie::frameChanged, this, &AnimatedPicture::FrameChanged);
  movie_->start();
}

void AnimatedPicture::LoadAnimationAfterFirstFrame(const QString& file) {
  const KeptFirstFrame keptFrame(file);
  std::optional<QImage> kept = keptFrame.Find();
  if (!kept) {
    LoadAnimation(file);
    if (movie_) keptFrame.Keep(movie_->currentImage());
    return;
  }
  Unload();
  keptFrame_ = QPixmap::fromImage(*std::move(kept));
  FrameChanged();
  AfterFirstFrame(*this, [this, file, load = loads_] {
    if (load == loads_) LoadAnimation(file);
  });
}

QPixmap AnimatedPicture::Frame() const { return movie_ ? movie_->currentPixmap() : keptFrame_; }

void AnimatedPicture::FrameChanged() {
  const QPixmap frame = Frame();
  const bool covers = !frame.isNull() && !frame.hasAlphaChannel() && frame.rect().contains(rect());
  if (covers == testAttribute(Qt::WA_OpaquePaintEvent)) return;
  setAttribute(Qt::WA_OpaquePaintEvent, covers);
  update();  // where a frame no longer covers the control, what lies beneath shows again
}

void AnimatedPicture::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FrameChanged();
}

void AnimatedPicture::paintEvent(QPaintEvent* /*event*/) {
  const QPixmap frame = Frame();
  if (frame.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, frame);
}

}  // namespace orvax
