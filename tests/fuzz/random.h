// A small seeded generator whose sequence is the same on every machine and
// library, so that a seed names one run for good.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // low to high, both included.
  int between(int low, int high) {
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
  }
  // True about per_mille times in a thousand.
  bool chance(int per_mille) { return between(0, 999) < per_mille; }
  template <class T>
  const T& pick(const std::vector<T>& items) {
    return items[static_cast<size_t>(between(0, static_cast<int>(items.size()) - 1))];
  }
  // Printable characters, blanks included.
  std::string text(int max_length) {
    std::string result(static_cast<size_t>(between(0, max_length)), ' ');
    for (char& c : result) c = static_cast<char>(between(0x20, 0x7E));
    return result;
  }

 private:
  std::uint64_t state_;
};

}  // namespace fuzz
