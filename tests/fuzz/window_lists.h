// The windows of the screen, listed without sending any of them a message.
#pragma once

#include <windows.h>

#include <vector>

namespace fuzz {

std::vector<HWND> top_level_windows();
// Every window below window, depth first.
std::vector<HWND> windows_below(HWND window);

}  // namespace fuzz
