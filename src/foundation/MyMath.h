// The random generator behind the letter draw, and small number helpers.
#pragma once

#include <cstdint>
#include <random>
#include <span>

class TMath final {
 public:
  // Seeds from the clock in whole seconds, once for the whole run.
  TMath();

  // Tests fix the seed so that a draw can be replayed.
  void Seed(std::uint32_t seed);
  // A uniform integer from 0 to 2147483647.
  int Random();

 private:
  std::mt19937 Generator;
};

extern TMath Math;

// An index from 0 to count - 1, chosen with probability proportional to its weight; an index of
// weight 0 is never chosen. -1 when no index qualifies (all weights 0, or count 0).
int GetWeightedRandomIndex(int count, const int* weights);
int GetWeightedRandomIndex(std::span<const int> weights);
// The same choice made with a random number of one's own, 0 to 2147483647: a sequence that must
// come out alike on every machine brings its own.
int GetWeightedIndex(std::span<const int> weights, int random);

// The fractional part with the sign of x: -1.25 gives -0.25.
double GetFraction(double x);
// The fractional part brought into [0, 1): -1.25 gives 0.75.
double GetPositiveFraction(double x);
