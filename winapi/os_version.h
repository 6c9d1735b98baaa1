// Whether the system draws pattern brushes larger than 8 by 8 pixels:
// Windows 98 and later on the 9x line, NT 4.0 and later on the NT line.
#pragma once

#include <windows.h>

namespace m_API {

BOOL OsSupportsLargeBrush();

}  // namespace m_API
