// The text of a window as a std::string.
#pragma once

#include <windows.h>

#include <string>

namespace forms::detail {

std::string window_text(HWND window);

}  // namespace forms::detail
