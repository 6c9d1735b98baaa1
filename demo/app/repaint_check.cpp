/*
 * Compares two captures of the screen, one before and one after this process's visible top-level
 * windows are made to repaint. The window list is taken once, ahead of the first capture, and
 * serves both for the repaint and for the mask that limits the comparison to those windows'
 * rectangles. Both captures use the same width and height, so one index names the same pixel in
 * both and in the mask.
 */
#include "demo/app/repaint_check.h"

#include <algorithm>
#include <vector>

namespace demo {
namespace {

std::vector<HWND> own_shown_top_level_windows() {
  struct Found {
    DWORD process;
    std::vector<HWND> windows;
  } found{GetCurrentProcessId(), {}};
  // The callback captures nothing, as it must convert to a plain function pointer, so the list
  // travels through the LPARAM. Returning TRUE keeps the enumeration going.
  EnumWindows(
      [](HWND window, LPARAM lparam) -> BOOL {
        auto* list = reinterpret_cast<Found*>(lparam);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == list->process && IsWindowVisible(window)) list->windows.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found.windows;
}

// The screen's pixels as 0x00RRGGBB, row after row. A Win32 that keeps a
// window's picture apart shows it once the thread has looked at its queue.
std::vector<DWORD> capture_screen(int width, int height) {
  // GDI batches a thread's drawing calls, so what is still pending has to reach the screen before
  // it is copied.
  GdiFlush();
  MSG none;
  // The filter admits a single message number and PM_NOREMOVE leaves even that one queued, so no
  // posted message is lost to the capture.
  PeekMessageA(&none, nullptr, WM_APP + 0x3FFF, WM_APP + 0x3FFF, PM_NOREMOVE);
  Sleep(50);
  std::vector<DWORD> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  // At 32 bits a pixel a row needs no padding, which lets the bits be read below as one flat array
  // of width * height values.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(nullptr);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC memory = CreateCompatibleDC(screen);
  if (bitmap && memory && bits) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const DWORD* rows = static_cast<const DWORD*>(bits);
    // The top byte carries no colour in this format and could differ between captures, so it is
    // cleared.
    std::transform(rows, rows + pixels.size(), pixels.begin(), [](DWORD p) { return p & 0x00FFFFFF; });
    // A bitmap cannot be deleted while it is selected into a device context.
    SelectObject(memory, old);
  }
  if (memory) DeleteDC(memory);
  if (bitmap) DeleteObject(bitmap);
  ReleaseDC(nullptr, screen);
  return pixels;
}

}  // namespace

std::vector<DWORD> screen_pixels() {
  return capture_screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

std::string full_repaint_check() {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  const std::vector<HWND> windows = own_shown_top_level_windows();
  const std::vector<DWORD> before = capture_screen(width, height);
  for (HWND window : windows)
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const std::vector<DWORD> after = capture_screen(width, height);

  // Only the windows' own pixels count: whatever else is on the screen may change.
  std::vector<bool> ours(before.size(), false);
  const RECT screen{0, 0, width, height};
  for (HWND window : windows) {
    RECT r{};
    GetWindowRect(window, &r);
    // Clipping keeps the fill inside the mask. A window wholly off the screen becomes an empty
    // rectangle and marks nothing.
    IntersectRect(&r, &r, &screen);
    for (int y = r.top; y < r.bottom; ++y)
      std::fill_n(ours.begin() + static_cast<long>(y) * width + r.left, r.right - r.left, true);
  }
  long differing = 0;
  // Starts inside out so that the first differing pixel sets all four sides. Right and bottom are
  // exclusive: a single pixel at (5,7) gives (5,7)-(6,8).
  RECT where{width, height, 0, 0};
  for (size_t i = 0; i < before.size(); ++i) {
    if (!ours[i] || before[i] == after[i]) continue;
    ++differing;
    const LONG x = static_cast<LONG>(i % static_cast<size_t>(width)), y = static_cast<LONG>(i / static_cast<size_t>(width));
    where = RECT{std::min(where.left, x), std::min(where.top, y), std::max(where.right, x + 1),
                 std::max(where.bottom, y + 1)};
  }
  std::string text = "screen after a full repaint: ";
  if (differing == 0) return text + "same";
  return text + std::to_string(differing) + " pixels differ within (" + std::to_string(where.left) + "," +
         std::to_string(where.top) + ")-(" + std::to_string(where.right) + "," + std::to_string(where.bottom) + ")";
}

}  // namespace demo
