// The yardstick for the shell's start-up and idle figures: a bare Qt program that shows the same
// background picture frameless at the same size, and, when given one, plays the same animation.
// Usage: orvax-bare-desktop PICTURE WIDTHxHEIGHT [ANIMATION X Y]

#include <QApplication>
#include <QLabel>
#include <QMovie>
#include <QPixmap>

#include "widgets/FirstFrame.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  const QStringList size = QString::fromLocal8Bit(argv[2]).split(u'x');
  if (size.size() != 2) return 2;
  QLabel window(nullptr, Qt::FramelessWindowHint);
  window.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  window.setGeometry(0, 0, size[0].toInt(), size[1].toInt());
  window.setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
  QLabel animation(&window);
  QMovie movie;
  if (argc >= 6) {
    movie.setFileName(QString::fromLocal8Bit(argv[3]));
    animation.setMovie(&movie);
    animation.move(QString::fromLocal8Bit(argv[4]).toInt(), QString::fromLocal8Bit(argv[5]).toInt());
    movie.start();
    animation.adjustSize();
  }
  orvax::ReportFirstFrameWhenAsked(window);
  window.show();
  return app.exec();
}
