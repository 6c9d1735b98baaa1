#include "common/clock.h"

#include <chrono>

namespace w32::clock {
namespace {

bool virtual_on = false;
uint32_t virtual_now = 0;

uint32_t real_now() {
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  // Start well above zero so that "time since" arithmetic never needs a sign.
  return 100000u + static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

}  // namespace

void use_virtual(bool on) {
  if (on && !virtual_on) virtual_now = real_now();
  virtual_on = on;
}
bool is_virtual() { return virtual_on; }
uint32_t now_ms() { return virtual_on ? virtual_now : real_now(); }
void advance(uint32_t ms) {
  if (virtual_on) virtual_now += ms;
}

}  // namespace w32::clock
