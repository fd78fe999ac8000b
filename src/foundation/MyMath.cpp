#include "foundation/MyMath.h"

#include <cmath>
#include <ctime>

TMath Math;

TMath::TMath() {
  Seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

void TMath::Seed(std::uint32_t seed) {
  Generator.seed(seed);
}

int TMath::Random() {
  return static_cast<int>(Generator() >> 1);
}

namespace {

// Sums wrap around as 32-bit integers do, so that odd weights from a file cannot overflow.
int WrappingAdd(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

int GetWeightedRandomIndex(int count, const int* weights) {
  int sum = 0;
  for (int i = 0; i < count; ++i)
    sum = WrappingAdd(sum, weights[i]);
  const int r = sum != 0 ? Math.Random() % sum : 0;
  int total = 0;
  for (int i = 0; i < count; ++i) {
    total = WrappingAdd(total, weights[i]);
    if (total > r)
      return i;
  }
  return -1;
}

int GetWeightedRandomIndex(std::span<const int> weights) {
  return GetWeightedRandomIndex(static_cast<int>(weights.size()), weights.data());
}

double GetFraction(double x) {
  double whole = 0;
  return std::modf(x, &whole);
}

double GetPositiveFraction(double x) {
  const double fraction = GetFraction(x);
  if (fraction >= 0)
    return fraction;
  // A tiny negative fraction plus 1 would round up to 1 itself.
  const double shifted = fraction + 1;
  return shifted < 1 ? shifted : std::nextafter(1.0, 0.0);
}
