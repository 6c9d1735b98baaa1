/*
 * Writes the desktop's windows as indented text. One enumeration gathers the top-level windows, a
 * second gathers the descendants of each, and a window's indent comes from walking up its parents,
 * not from the enumeration. The details are read when a line is built, so a window may have
 * changed since it was collected.
 */
#include "demo/app/window_tree.h"

#include <winapi/handle_value.h>

#include <vector>

namespace demo {
namespace {

// Escaping keeps a window to one line and its fields readable: the title a"b is written as "a\"b",
// and a line break in a title becomes \n.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

std::string class_of(HWND window) {
  // Zeroed first, so that a failed call yields an empty name.
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string text_of(HWND window) {
  int length = GetWindowTextLengthA(window);
  if (length <= 0) return {};
  // One character more than the length, for the terminator the call writes. The resize then cuts
  // the string to what was really copied, which can be less than the length announced.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), length + 1)));
  return text;
}

bool is_child(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0; }

int depth_of(HWND window) {
  int depth = 0;
  // For a window without WS_CHILD, GetParent can return its owner, so the style is tested before
  // each step up. A button in a picture box on a form has depth 2 and is indented by four blanks.
  while (is_child(window)) {
    HWND parent = GetParent(window);
    if (!parent) break;
    window = parent;
    ++depth;
  }
  return depth;
}

// Appends to the vector whose address the caller passed as list; TRUE keeps the enumeration going.
BOOL CALLBACK collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

std::string rect_text(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// The client area in screen pixels.
RECT client_on_screen(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  // The rectangle is mapped as two points, its top left and bottom right corners; the null target
  // means the screen.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

}  // namespace

std::string window_line(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  HWND parent = is_child(window) ? GetParent(window) : nullptr;
  return "hwnd=" + std::to_string(m_API::HandleValue(window)) + " class=" + quoted(class_of(window)) +
         " text=" + quoted(text_of(window)) + " rect=" + rect_text(r) + " client=" + rect_text(client_on_screen(window)) +
         " parent=" + std::to_string(m_API::HandleValue(parent));
}

std::string window_tree_text() {
  std::vector<HWND> top_level;
  EnumWindows(collect, reinterpret_cast<LPARAM>(&top_level));
  std::string out;
  for (HWND top : top_level) {
    // EnumChildWindows leaves out the window it is given, so the list starts with it. It reaches
    // grandchildren by itself, so no recursion is needed.
    std::vector<HWND> windows{top};
    EnumChildWindows(top, collect, reinterpret_cast<LPARAM>(&windows));
    for (HWND window : windows) out += std::string(2 * static_cast<size_t>(depth_of(window)), ' ') + window_line(window) + "\n";
  }
  return out;
}

}  // namespace demo
