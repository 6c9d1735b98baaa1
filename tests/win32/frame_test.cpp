// Window frames: borders, the client edge, the caption in active and inactive
// colours, its close button, and moving a window by its caption.
#include "paint_fixture.h"
#include "user/frame_metrics.h"

namespace paint_test {
namespace {

// Finds the caption and the close button with the same w32::frame functions for drawing checks and
// for clicks, starting from the window's current rectangle. The helpers pass kCaptioned and no
// extended style, so they fit windows made by captioned() and would give wrong places for other
// styles.
class Frame : public PaintTest {
 protected:
  static constexpr DWORD kCaptioned = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;

  HWND captioned(RECT rect) {
    HWND hwnd = create(kCaptioned, rect, kRed);
    // The frame has to be painted before a test reads its pixels.
    pump();
    return hwnd;
  }
  static RECT caption_of(HWND hwnd) {
    RECT window;
    GetWindowRect(hwnd, &window);
    return w32::frame::caption_rect(window, kCaptioned, 0);
  }
  static RECT close_button_of(HWND hwnd) {
    RECT window;
    GetWindowRect(hwnd, &window);
    return w32::frame::close_button_rect(window, kCaptioned, 0);
  }
  // A pixel of the bar between the text and the close button.
  static COLORREF bar_pixel(HWND hwnd) {
    const RECT button = close_button_of(hwnd);
    return pixel(button.left - 6, caption_of(hwnd).top + 1);
  }
  static bool caption_shows(HWND hwnd, COLORREF colour) {
    // The scan stops at the close button, so the colours of its cross and edges cannot pass for
    // caption text. It looks for the exact colour, and one matching pixel is enough.
    const RECT caption = caption_of(hwnd), button = close_button_of(hwnd);
    for (int y = caption.top; y < caption.bottom; ++y)
      for (int x = caption.left; x < button.left; ++x)
        if (pixel(x, y) == colour) return true;
    return false;
  }
  static bool button_shows(HWND hwnd, COLORREF colour) {
    const RECT button = close_button_of(hwnd);
    // Two pixels are left out on every side to keep the raised edges out, so a match comes from
    // the button's face or its cross.
    for (int y = button.top + 2; y < button.bottom - 2; ++y)
      for (int x = button.left + 2; x < button.right - 2; ++x)
        if (pixel(x, y) == colour) return true;
    return false;
  }
  static POINT centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
};

TEST_F(Frame, BordersHaveTheClassicLook) {
  struct Probe {
    int x, y;  // window pixels; negative counts from the right or bottom edge
    // An index for GetSysColor, not a colour value; it is looked up when the pixel is compared.
    int colour;
  };
  struct Case {
    const char* name;
    DWORD style, ex_style;
    std::vector<Probe> probes;
  } cases[] = {
      {"border", WS_BORDER, 0, {{0, 0, COLOR_WINDOWFRAME}, {-1, -1, COLOR_WINDOWFRAME}}},
      {"client edge",
       0,
       WS_EX_CLIENTEDGE,
       {{0, 0, COLOR_3DSHADOW}, {1, 1, COLOR_3DDKSHADOW}, {-1, -1, COLOR_3DHILIGHT}, {-2, -2, COLOR_3DLIGHT}}},
      {"dialog frame",
       WS_DLGFRAME,
       0,
       {{0, 0, COLOR_3DLIGHT}, {1, 1, COLOR_3DHILIGHT}, {2, 2, COLOR_3DFACE}, {-1, -1, COLOR_3DDKSHADOW},
        {-2, -2, COLOR_3DSHADOW}, {-3, -3, COLOR_3DFACE}}},
  };
  // WS_CLIPCHILDREN keeps the parent's yellow background from being painted over the child's
  // frame.
  HWND parent = create(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, RECT{100, 100, 400, 300}, kYellow);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND child = create(WS_CHILD | WS_VISIBLE | c.style, RECT{20, 20, 120, 100}, kBlue, parent, c.ex_style);
    pump();
    RECT window;
    GetWindowRect(child, &window);
    for (const Probe& p : c.probes) {
      // Right and bottom edges are exclusive, so -1 is the last pixel inside. The child covers
      // (120, 120) to (220, 200) on the screen, and probe (-1, -1) reads (219, 199).
      const int x = p.x >= 0 ? window.left + p.x : window.right + p.x;
      const int y = p.y >= 0 ? window.top + p.y : window.bottom + p.y;
      EXPECT_EQ(pixel(x, y), GetSysColor(p.colour)) << p.x << ", " << p.y;
    }
    // The first client pixel must already be blue, which shows that the frame reaches no further
    // in than the client area starts.
    POINT inside{0, 0};
    ClientToScreen(child, &inside);
    EXPECT_EQ(pixel(inside.x, inside.y), kBlue);
    // Each case puts its child in the same place, so the old one has to go before the next is
    // drawn.
    DestroyWindow(child);
  }
}

TEST_F(Frame, CaptionShowsActiveAndInactiveColours) {
  HWND first = captioned(RECT{100, 100, 400, 300});
  // Creating a visible top-level window is expected to activate it, and the colour checks below
  // rest on that.
  ASSERT_EQ(GetActiveWindow(), first);
  EXPECT_EQ(bar_pixel(first), GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_TRUE(caption_shows(first, GetSysColor(COLOR_CAPTIONTEXT)));

  // Placed beside the first window without overlap, so both captions stay visible to the pixel
  // reads.
  HWND second = captioned(RECT{500, 100, 800, 300});
  SetActiveWindow(second);
  pump();
  EXPECT_EQ(bar_pixel(first), GetSysColor(COLOR_INACTIVECAPTION));
  EXPECT_TRUE(caption_shows(first, GetSysColor(COLOR_INACTIVECAPTIONTEXT)));
  // The text has to be redrawn in full: a single pixel left in the active text colour would be
  // found.
  EXPECT_FALSE(caption_shows(first, GetSysColor(COLOR_CAPTIONTEXT)));
  EXPECT_EQ(bar_pixel(second), GetSysColor(COLOR_ACTIVECAPTION));

  SetActiveWindow(first);
  pump();
  EXPECT_EQ(bar_pixel(first), GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(bar_pixel(second), GetSysColor(COLOR_INACTIVECAPTION));
}

TEST_F(Frame, CaptionShowsANewTextAtOnce) {
  HWND hwnd = captioned(RECT{100, 100, 400, 300});
  const COLORREF text_colour = GetSysColor(COLOR_CAPTIONTEXT);
  ASSERT_TRUE(caption_shows(hwnd, text_colour));
  // There is no pump before the next check, so the caption must be repainted within the call
  // itself. With an empty title, no pixel of the text colour may remain.
  SetWindowTextA(hwnd, "");
  EXPECT_FALSE(caption_shows(hwnd, text_colour));
  SetWindowTextA(hwnd, "Another title");
  EXPECT_TRUE(caption_shows(hwnd, text_colour));
}

TEST_F(Frame, CloseButtonIsARaisedButtonWithACross) {
  HWND hwnd = captioned(RECT{100, 100, 400, 300});
  const RECT button = close_button_of(hwnd);
  // Light at the top left and dark at the bottom right make the button look raised; a pressed one
  // would not have the light corner.
  EXPECT_EQ(pixel(button.left, button.top), GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(pixel(button.right - 1, button.bottom - 1), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_TRUE(button_shows(hwnd, GetSysColor(COLOR_BTNTEXT)));
  EXPECT_TRUE(button_shows(hwnd, GetSysColor(COLOR_3DFACE)));
}

TEST_F(Frame, ClickingTheCloseButtonClosesTheWindow) {
  HWND hwnd = captioned(RECT{100, 100, 400, 300});
  // Worked out before the click, because the window's rectangle is gone once it has closed.
  const POINT p = centre(close_button_of(hwnd));
  clear_log();
  mouse_down(p.x, p.y);
  mouse_up(p.x, p.y);
  pump();
  EXPECT_FALSE(IsWindow(hwnd));
  const std::vector<Logged> seen = only({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].message, static_cast<UINT>(WM_SYSCOMMAND));
  // Windows uses the low four bits of a WM_SYSCOMMAND wParam itself, so they are masked off before
  // comparing.
  EXPECT_EQ(seen[0].wparam & 0xFFF0, static_cast<WPARAM>(SC_CLOSE));
  EXPECT_EQ(seen[1].message, static_cast<UINT>(WM_CLOSE));
  EXPECT_EQ(seen[2].message, static_cast<UINT>(WM_DESTROY));
}

TEST_F(Frame, ReleasingOffTheCloseButtonKeepsTheWindow) {
  HWND hwnd = captioned(RECT{100, 100, 400, 300});
  const RECT button = close_button_of(hwnd);
  const POINT p = centre(button);
  mouse_down(p.x, p.y);
  // Forty pixels to the left is off the button but still at the caption's height, so releasing
  // there has to cancel the press.
  mouse_move(p.x - 40, p.y);
  mouse_up(p.x - 40, p.y);
  pump();
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_EQ(count(hwnd, WM_CLOSE), 0);
  EXPECT_EQ(pixel(button.left, button.top), GetSysColor(COLOR_3DLIGHT));  // drawn up again
}

TEST_F(Frame, DraggingTheCaptionMovesTheWindow) {
  HWND hwnd = captioned(RECT{100, 100, 400, 300});
  const RECT caption = caption_of(hwnd);
  const POINT p{caption.left + 40, caption.top + 5};
  clear_log();
  mouse_down(p.x, p.y);
  mouse_move(p.x + 30, p.y + 10);
  // Moves count from where the press began and do not add up: the window ends 60 right and 40
  // down, so (100, 100) becomes (160, 140), not 90 and 50 further on.
  mouse_move(p.x + 60, p.y + 40);
  mouse_up(p.x + 60, p.y + 40);
  pump();
  RECT moved;
  GetWindowRect(hwnd, &moved);
  EXPECT_EQ(text(moved), "(160, 140, 460, 340)");
  EXPECT_EQ(GetCapture(), nullptr);
  // The whole drag is one move, however many mouse messages it takes.
  EXPECT_EQ(count(hwnd, WM_ENTERSIZEMOVE), 1);
  EXPECT_EQ(count(hwnd, WM_EXITSIZEMOVE), 1);
  // The point (120, 120) lay in the old rectangle but is outside the new one, so the desktop must
  // show again; (200, 200) lies in both.
  EXPECT_EQ(pixel(120, 120), GetSysColor(COLOR_DESKTOP));  // left behind
  EXPECT_EQ(pixel(200, 200), kRed);
  EXPECT_EQ(bar_pixel(hwnd), GetSysColor(COLOR_ACTIVECAPTION));
}

TEST_F(Frame, EscapePutsTheDraggedWindowBack) {
  HWND hwnd = captioned(RECT{100, 100, 400, 300});
  const RECT caption = caption_of(hwnd);
  const POINT p{caption.left + 40, caption.top + 5};
  mouse_down(p.x, p.y);
  mouse_move(p.x + 60, p.y + 40);
  INPUT keys[2]{};
  keys[0].type = keys[1].type = INPUT_KEYBOARD;
  keys[0].ki.wVk = keys[1].ki.wVk = VK_ESCAPE;
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  // Escape goes down and up while the mouse button is still held, since it cancels a drag in
  // progress; the release that follows must not drop the window at the new place.
  SendInput(2, keys, sizeof(INPUT));
  mouse_up(p.x + 60, p.y + 40);
  pump();
  RECT window;
  GetWindowRect(hwnd, &window);
  EXPECT_EQ(text(window), "(100, 100, 400, 300)");
  EXPECT_EQ(pixel(200, 200), kRed);
  // The point (430, 320) was inside the dragged rectangle, (160, 140) to (460, 340), but lies
  // outside the original, so no trace of the drag may be left there.
  EXPECT_EQ(pixel(430, 320), GetSysColor(COLOR_DESKTOP));
}

}  // namespace
}  // namespace paint_test
