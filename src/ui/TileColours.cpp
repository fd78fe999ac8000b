#include "ui/TileColours.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second) {
  const double one = RelativeLuminance(first);
  const double two = RelativeLuminance(second);
  return (std::max(one, two) + 0.05) / (std::min(one, two) + 0.05);
}

QColor PlacedCellColour(const QPalette& palette) {
  const QColor fixed = palette.color(QPalette::Button);
  const bool light = RelativeLuminance(fixed) > 0.18;
  // Amber, like a wooden tile; walked darker or lighter until it stands apart enough, with a
  // little to spare.
  constexpr int Hue = 38;
  constexpr int Saturation = 190;
  int lightness = light ? 110 : 150;
  QColor tile = QColor::fromHsl(Hue, Saturation, lightness).toRgb();
  while (ContrastRatio(tile, fixed) < PlacedCellContrast + 0.2 && lightness > 0 &&
         lightness < 255) {
    lightness += light ? -4 : 4;
    tile = QColor::fromHsl(Hue, Saturation, std::clamp(lightness, 0, 255)).toRgb();
  }
  // As the screen shows it, eight bits a channel.
  return QColor::fromRgb(tile.rgb());
}

QColor LetterColourOn(const QColor& background) {
  return ContrastRatio(background, Qt::black) >= ContrastRatio(background, Qt::white)
             ? QColor(Qt::black)
             : QColor(Qt::white);
}

QColor DimmedHighlight(const QPalette& palette) {
  const QColor highlight = palette.color(QPalette::Highlight).toRgb();
  const QColor cell = palette.color(QPalette::Button).toRgb();
  const auto mix = [](int one, int two) { return (one * 2 + two * 3) / 5; };
  return QColor(mix(highlight.red(), cell.red()), mix(highlight.green(), cell.green()),
                mix(highlight.blue(), cell.blue()));
}
