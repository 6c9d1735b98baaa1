// Booleans as the host passes and receives them: true is -1, false is 0, and
// any non-zero value counts as true. Flags kept in window properties are 1 or 0
// instead (see the engine's property helpers).
#pragma once

#include <windows.h>

namespace m_API {

inline constexpr BOOL HostTrue = -1;
inline constexpr BOOL HostFalse = 0;

inline constexpr BOOL HostBool(bool value) { return value ? HostTrue : HostFalse; }

}  // namespace m_API
