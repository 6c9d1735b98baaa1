// The two signed 16-bit words of a mouse message's lParam. Positions left of
// or above the client area (possible under capture) come out negative.
#pragma once

#include <windows.h>

namespace m_API {

SHORT LoWordOf(LONG value);
SHORT HiWordOf(LONG value);
LONG GetXFromLParam(LPARAM lParam);
LONG GetYFromLParam(LPARAM lParam);

}  // namespace m_API
