// Draws the game's SVG icon as a square PNG picture of the given size.
// Usage: MakeIcon ICON.svg SIZE PICTURE.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "Usage: MakeIcon ICON.svg SIZE PICTURE.png\n");
    return 2;
  }
  // No screen is needed to draw into a picture.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QSvgRenderer icon(QString::fromLocal8Bit(argv[1]));
  const int size = std::atoi(argv[2]);
  if (!icon.isValid() || size < 1 || size > 4096) {
    std::fprintf(stderr, "MakeIcon: cannot draw %s at size %s\n", argv[1], argv[2]);
    return 1;
  }
  QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  icon.render(&painter);
  painter.end();
  if (!picture.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "MakeIcon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
