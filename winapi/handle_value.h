// Window handles carry signed 32-bit values, on a 64-bit build too; these two
// conversions are exact for every handle value.
#pragma once

#include <windows.h>

namespace m_API {

inline LONG HandleValue(HWND window) {
  return static_cast<LONG>(reinterpret_cast<LONG_PTR>(window));
}

inline HWND HandleFromValue(LONG value) {
  return reinterpret_cast<HWND>(static_cast<LONG_PTR>(value));
}

}  // namespace m_API
