// The address of a window procedure as the pointer-sized integer that
// GWLP_WNDPROC and the window-class record take.
#pragma once

#include <windows.h>

namespace m_API {

inline LONG_PTR FuncPtrToLong(WNDPROC procedure) {
  return reinterpret_cast<LONG_PTR>(procedure);
}

}  // namespace m_API
