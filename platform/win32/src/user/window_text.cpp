// A window's text goes through its procedure: WM_SETTEXT, WM_GETTEXT and
// WM_GETTEXTLENGTH, which DefWindowProcA answers from the stored text.
#include "user/send.h"
#include "user/window_table.h"

using namespace w32;

BOOL WINAPI SetWindowTextA(HWND hwnd, LPCSTR text) {
  Window* w = window_or_error(hwnd);
  if (!w) return FALSE;
  return send(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0;
}

int WINAPI GetWindowTextA(HWND hwnd, LPSTR buffer, int size) {
  if (buffer && size > 0) buffer[0] = '\0';
  Window* w = window_or_error(hwnd);
  if (!w) return 0;
  if (!buffer || size <= 0) return 0;
  LRESULT n = send(w, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer));
  if (n < 0) n = 0;
  if (n >= size) n = size - 1;
  buffer[n] = '\0';
  return static_cast<int>(n);
}

int WINAPI GetWindowTextLengthA(HWND hwnd) {
  Window* w = window_or_error(hwnd);
  if (!w) return 0;
  return static_cast<int>(send(w, WM_GETTEXTLENGTH, 0, 0));
}
