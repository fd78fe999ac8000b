#include "foundation/MyMath.h"

#include <algorithm>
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

int WeightsSum(std::span<const int> weights) {
  int sum = 0;
  for (const int weight : weights)
    sum = WrappingAdd(sum, weight);
  return sum;
}

}  // namespace

int GetWeightedRandomIndex(int count, const int* weights) {
  return GetWeightedRandomIndex(std::span(weights, static_cast<std::size_t>(std::max(count, 0))));
}

// The generator is asked only when there is something to choose from, as it always was: a
// seeded game draws the same letters as before.
int GetWeightedRandomIndex(std::span<const int> weights) {
  return GetWeightedIndex(weights, WeightsSum(weights) != 0 ? Math.Random() : 0);
}

int GetWeightedIndex(std::span<const int> weights, int random) {
  const int sum = WeightsSum(weights);
  const int r = sum != 0 ? random % sum : 0;
  int total = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    total = WrappingAdd(total, weights[i]);
    if (total > r)
      return static_cast<int>(i);
  }
  return -1;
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
