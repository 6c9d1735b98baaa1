// A window's class name and text as strings of at most 255 characters; an
// invalid window gives the empty string.
#pragma once

#include <windows.h>

#include <string>

namespace m_API {

std::string GetWindowClassName(HWND window);
std::string GetWindowTextString(HWND window);

}  // namespace m_API
