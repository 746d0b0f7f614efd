// The seeded random source of the game: repeatable for a given seed.
#pragma once

#include <cstdint>
#include <random>

namespace hw {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }

  // An integer in [lo, hi); lo when the range is empty.
  int range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
  }
  // A float in [lo, hi].
  float range(float lo, float hi) {
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(gen_);
  }

 private:
  std::mt19937_64 gen_;
};

}  // namespace hw
