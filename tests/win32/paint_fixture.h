// Windows for the painting tests: one class whose procedure logs every message,
// paints its client area in the window's own colour and lets a test answer
// messages itself; pumping, screen pixels and mouse gestures.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "windows.h"

namespace paint_test {

struct Logged {
  HWND hwnd;
  UINT message;
  WPARAM wparam;
};

using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

class PaintTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A window of the test class; its WM_PAINT fills what is invalid with colour.
  HWND create(DWORD style, RECT rect, COLORREF colour, HWND parent = nullptr, DWORD ex_style = 0);
  // Answers the window's messages before the logging procedure paints or
  // passes them to DefWindowProcA; std::nullopt lets them go on.
  void handle(HWND hwnd, Handler handler) { handlers_[hwnd] = std::move(handler); }

  void pump();
  void clear_log() { log_.clear(); }
  int count(HWND hwnd, UINT message) const;
  // Messages of these kinds in the order they came, others left out.
  std::vector<Logged> only(std::vector<UINT> messages) const;

  static COLORREF pixel(int x, int y);

  // Mouse input at screen pixels, queued by SendInput.
  static void mouse_move(int x, int y);
  static void mouse_down(int x, int y);
  static void mouse_up(int x, int y);

  static std::map<HWND, COLORREF> colours_;
  static std::map<HWND, Handler> handlers_;
  static std::vector<Logged> log_;

 private:
  static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
};

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// Fills rect (logical pixels of dc) with a solid brush of colour.
void fill(HDC dc, const RECT& rect, COLORREF colour);
// Fills the client area of hwnd through GetDC.
void fill_client(HWND hwnd, COLORREF colour);
// Fills rect (client pixels of hwnd) through GetDC.
void fill_rect(HWND hwnd, RECT rect, COLORREF colour);

// "(left, top, right, bottom)", so that rectangles compare with readable failures.
std::string text(const RECT& rect);
// The update rectangle, "none" without an update region.
std::string update_rect(HWND hwnd);

}  // namespace paint_test
