// What every probe shares: facts printed one a line as "name: value", windows
// named for the log, a message log, input at screen pixels and a pump that
// waits for input still on its way. Plain Win32 and the standard library
// only: the probes build against both our layer and the real headers.
#pragma once

#include <windows.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace probe {

inline void fact(const std::string& name, const std::string& value) {
  std::printf("%s: %s\n", name.c_str(), value.c_str());
  std::fflush(stdout);
}
inline void fact(const std::string& name, long long value) { fact(name, std::to_string(value)); }

inline std::string text(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}
inline std::string text(POINT p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }
inline std::string hex(unsigned long value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%06lx", value);
  return buffer;
}

// Window names for the facts; handles differ between implementations.
inline std::map<HWND, std::string>& names() {
  static std::map<HWND, std::string> all;
  return all;
}
inline std::string name_of(HWND window) {
  if (!window) return "none";
  auto found = names().find(window);
  return found == names().end() ? "other" : found->second;
}

// The messages a probe follows, each with its name; the others are not logged.
struct Watched {
  UINT message;
  const char* name;
};
inline std::vector<Watched>& watched() {
  static std::vector<Watched> all;
  return all;
}
inline std::vector<std::string>& log() {
  static std::vector<std::string> lines;
  return lines;
}
inline void note(HWND window, UINT message, const std::string& detail = "") {
  for (const Watched& w : watched())
    if (w.message == message) log().push_back(name_of(window) + " " + w.name + (detail.empty() ? "" : " " + detail));
}
// The log as one line, emptied.
inline std::string take_log() {
  std::string all;
  for (const std::string& line : log()) all += (all.empty() ? "" : ", ") + line;
  log().clear();
  return all.empty() ? "nothing" : all;
}

// A class whose procedure logs what the probe watches; others may answer
// messages first through the handler.
using Handler = LRESULT (*)(HWND, UINT, WPARAM, LPARAM, bool& handled);
inline std::map<HWND, Handler>& handlers() {
  static std::map<HWND, Handler> all;
  return all;
}
inline LRESULT CALLBACK logging_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  note(window, message);
  auto found = handlers().find(window);
  if (found != handlers().end()) {
    bool handled = false;
    LRESULT result = found->second(window, message, wparam, lparam, handled);
    if (handled) return result;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}
inline const char* register_class(const char* name, UINT style = 0, HBRUSH background = nullptr) {
  WNDCLASSA cls{};
  cls.style = style;
  cls.lpfnWndProc = logging_proc;
  cls.hInstance = GetModuleHandleA(nullptr);
  cls.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  cls.hbrBackground = background ? background : reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  cls.lpszClassName = name;
  RegisterClassA(&cls);
  return name;
}
inline HWND make(const std::string& name, const char* cls, DWORD style, int x, int y, int w, int h,
                 HWND parent = nullptr, DWORD ex_style = 0, const char* title = "") {
  HWND window = CreateWindowExA(ex_style, cls, title, style, x, y, w, h, parent, nullptr, GetModuleHandleA(nullptr),
                                nullptr);
  names()[window] = name;
  return window;
}

// Takes out and handles every message, then waits a little for input that is
// still on its way and takes that too.
inline void pump() {
  MSG msg;
  for (int quiet = 0; quiet < 3;) {
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      quiet = 0;
    } else {
      Sleep(15);
      ++quiet;
    }
  }
}

// A shown top-level window of its own class with the keyboard focus, its
// messages going to handler: where the keys and menus of a probe go.
inline HWND focused_window(const std::string& name, const char* class_name, int w, int h, Handler handler) {
  HWND top = make(name, register_class(class_name), WS_POPUP | WS_VISIBLE, 100, 100, w, h);
  handlers()[top] = handler;
  SetForegroundWindow(top);
  SetFocus(top);
  pump();
  return top;
}

inline void send(INPUT input) { SendInput(1, &input, sizeof input); }
inline void mouse_to(int x, int y) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = (x * 65536 + GetSystemMetrics(SM_CXSCREEN) - 1) / GetSystemMetrics(SM_CXSCREEN);
  in.mi.dy = (y * 65536 + GetSystemMetrics(SM_CYSCREEN) - 1) / GetSystemMetrics(SM_CYSCREEN);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  send(in);
}
inline void button(bool down) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  send(in);
}
inline void click(int x, int y) {
  mouse_to(x, y);
  button(true);
  button(false);
}
inline void key(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  send(in);
}

// What was drawn reaches the screen before it is read: a Windows that keeps
// a window's picture apart shows it when its thread looks at the queue.
inline COLORREF screen_pixel(int x, int y) {
  GdiFlush();
  MSG none;
  PeekMessageA(&none, nullptr, WM_APP + 0x3FFF, WM_APP + 0x3FFF, PM_NOREMOVE);
  Sleep(30);
  HDC dc = GetDC(nullptr);
  COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(nullptr, dc);
  return c;
}

}  // namespace probe
