// Window handles as the host sees them: signed 32-bit values (Win32 keeps
// the significant bits of a handle in the low 32 even on 64-bit systems).
#pragma once

#include <windows.h>

#include <cstdint>

namespace forms::detail {

inline std::int32_t handle_value(HWND window) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window));
}

}  // namespace forms::detail
