#include "ui/ApplicationIcon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon ApplicationIcon() {
  // Drawn here rather than left to an icon-engine plugin, which a system may lack.
  QSvgRenderer picture(QStringLiteral(":/Corvelline.svg"));
  QIcon icon;
  if (!picture.isValid())
    return icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.render(&painter);
    painter.end();
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}
