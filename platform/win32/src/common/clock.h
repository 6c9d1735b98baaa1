// The clock behind GetTickCount, message times and timers: real milliseconds,
// or a virtual clock that moves only when told.
#pragma once

#include <cstdint>

namespace w32::clock {

void use_virtual(bool on);
bool is_virtual();
uint32_t now_ms();
void advance(uint32_t ms);

}  // namespace w32::clock
