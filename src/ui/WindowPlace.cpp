#include "ui/WindowPlace.h"

#include <algorithm>
#include <cmath>

namespace {

// The double nearest 0.95 lies just below it, so a side that is a multiple of 20 gives one
// pixel less than 19/20 of it (949 for 1000). That only holds for the exact product: rounded to
// a double, 1000 * 0.95 is 950. The rounding error, which fma gives exactly, tells whether the
// rounded product went up across a whole number.
int NinetyFivePercent(int side) {
  constexpr double Factor = 0.95;
  const double rounded = side * Factor;
  const double error = std::fma(side, Factor, -rounded);
  double whole = std::floor(rounded);
  if (whole == rounded && error < 0)
    whole -= 1;
  return static_cast<int>(whole);
}

}  // namespace

QRect MainWindowPlace(QSize workArea) {
  const int width = std::max(MinMainWindowSize.width(), NinetyFivePercent(workArea.width()));
  const int height = std::max(MinMainWindowSize.height(), NinetyFivePercent(workArea.height()));
  return {(workArea.width() - width) / 2, (workArea.height() - height) / 2, width, height};
}
