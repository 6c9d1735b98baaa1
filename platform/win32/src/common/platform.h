// Boot and reset of the whole layer. Every API entry point calls
// ensure_booted() so that a plain Win32 program needs no setup call.
#pragma once

#include "win32_host.h"

namespace w32 {

// Booted, or booting right now.
extern bool boot_begun;
void boot_from_environment();

// Inline, so that the check costs the hot paths no more than one load.
inline void ensure_booted() {
  if (!boot_begun) boot_from_environment();
}
bool is_booted();
const Win32HostBootOptions& boot_options();

// Implemented by each subsystem; called in this order by boot and in reverse by reset.
namespace screen {
bool start(const Win32HostBootOptions& options);
void stop();
}  // namespace screen
namespace gdi {
void start();
void reset();
}  // namespace gdi
namespace user {
void start();
void reset();
}  // namespace user

}  // namespace w32
