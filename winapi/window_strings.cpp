/*
 * Both getters pass their Win32 ANSI call to one helper that owns the buffer.
 */
#include "winapi/window_strings.h"

namespace m_API {

namespace {

// Includes the terminating null, so a 300-byte title is cut to 255.
constexpr int BufferSize = 256;

using StringReader = int(WINAPI*)(HWND, LPSTR, int);

std::string ReadWindowString(HWND window, StringReader read) {
  char buffer[BufferSize] = {};
  const int length = read(window, buffer, BufferSize);
  // Without the check, a negative length would cast to a huge size.
  return std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}

}  // namespace

std::string GetWindowClassName(HWND window) { return ReadWindowString(window, GetClassNameA); }

std::string GetWindowTextString(HWND window) { return ReadWindowString(window, GetWindowTextA); }

}  // namespace m_API
