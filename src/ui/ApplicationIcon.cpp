#include "ui/ApplicationIcon.h"

#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <cstdint>

// The icon's pixels, drawn from its SVG when the program is built (tools/MakeIcon.cpp).
extern const int IconPictureCount;
extern const int IconPictureSizes[];
extern const std::uint32_t* const IconPictures[];

namespace {

constexpr int FirstShowLargestSize = 64;

// Gives every picture of the icon it wraps, but lists only the sizes up to Largest.
class TFewSizesListed final : public QIconEngine {
 public:
  TFewSizesListed(QIcon pictures, int largest) : Pictures(std::move(pictures)), Largest(largest) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Pictures.paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Pictures.actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Pictures.pixmap(size, 1.0, mode, state);
  }
  // The size asked for is in device pixels already.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
    return Pictures.pixmap(size, 1.0, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    QList<QSize> sizes = Pictures.availableSizes(mode, state);
    sizes.removeIf([this](const QSize& size) { return size.width() > Largest; });
    return sizes;
  }
  bool isNull() override { return Pictures.isNull(); }
  QIconEngine* clone() const override { return new TFewSizesListed(Pictures, Largest); }

 private:
  QIcon Pictures;
  int Largest;
};

}  // namespace

QIcon ApplicationIcon() {
  // Drawn when the program is built rather than at every start or by an icon-engine plugin,
  // which a system may lack. The pictures keep the format the window manager is handed, so
  // neither the icon nor the window converts them again.
  QIcon icon;
  for (int n = 0; n < IconPictureCount; ++n) {
    const int size = IconPictureSizes[n];
    const QImage image(reinterpret_cast<const uchar*>(IconPictures[n]), size, size,
                       size * static_cast<qsizetype>(sizeof(std::uint32_t)),
                       QImage::Format_ARGB32);
    icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
  }
  return icon;
}

QIcon ApplicationIconForFirstShow() {
  return QIcon(new TFewSizesListed(ApplicationIcon(), FirstShowLargestSize));
}
