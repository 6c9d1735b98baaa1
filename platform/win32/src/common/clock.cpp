#include "common/clock.h"

#include <time.h>

namespace w32::clock {
namespace {

bool virtual_on = false;
uint32_t virtual_now = 0;

// The monotonic clock as the kernel last ticked it: a few milliseconds coarse,
// finer than the tick count Win32 reports, and cheap enough to stamp every
// posted message, where the precise clock costs more than the post itself.
uint64_t coarse_ms() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
  return static_cast<uint64_t>(t.tv_sec) * 1000u + static_cast<uint64_t>(t.tv_nsec) / 1000000u;
}

uint32_t real_now() {
  static const uint64_t start = coarse_ms();
  // Start well above zero so that "time since" arithmetic never needs a sign.
  return 100000u + static_cast<uint32_t>(coarse_ms() - start);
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
