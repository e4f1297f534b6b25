// The random source of the game, seedable so that tests repeat.
#pragma once

#include <cstdint>
#include <random>

namespace kit {

class Random {
  public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    // A seed from the system's entropy source, for a real run.
    static std::uint32_t freshSeed() { return std::random_device{}(); }

    // A whole number from 0 to bound - 1, each equally likely.
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(engine_); }

    // A source of its own, seeded from this one: what is drawn from either
    // leaves the other's sequence alone.
    Random split() { return Random(engine_()); }

  private:
    std::mt19937 engine_;
};

} // namespace kit
