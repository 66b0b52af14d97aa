// The chains' own random draws (prop cadence, the Sort shuffle, the princess's idle icons),
// kept apart from the level model's generator so that looks never change a level's balls, and
// reseeded per level so that a replay sees the same draws.
#pragma once

#include <cstdint>
#include <random>

class DragonRandom {
 public:
  static void Seed(uint32_t seed) { engine() = std::mt19937(seed); }
  // Uniform in min..max, both included.
  static int Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max)(engine());
  }

 private:
  static std::mt19937& engine() {
    static std::mt19937 e(12345u);
    return e;
  }
};
