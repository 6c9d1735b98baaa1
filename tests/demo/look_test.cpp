// What a person sees of Picture1's icon and of an added Wiblet.
#include <gtest/gtest.h>

#include "demo/forms/picture1_icon.h"
#include "demo_fixture.h"

namespace demo_test {
namespace {

using Look = DemoTest;

// Reads the screen and not a window's own DC, so a test sees whatever lies on top at that point.
COLORREF screen_pixel(POINT p) {
  HDC screen = GetDC(nullptr);
  COLORREF colour = GetPixel(screen, p.x, p.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

// Alpha is dropped and the byte order turns round: 0xFF4080C0 becomes RGB(0x40, 0x80, 0xC0),
// stored as 0x00C08040.
COLORREF as_colorref(std::uint32_t argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

TEST_F(Look, Picture1ShowsItsIconAtItsOwnSize) {
  HWND picture = window("Picture1");
  RECT r = screen_rect(picture);
  EXPECT_EQ(r.right - r.left, 32);
  EXPECT_EQ(r.bottom - r.top, 32);
  forms::Picture icon = demo::picture1_icon();
  ASSERT_EQ(icon.pixels.size(), 32u * 32u);
  int opaque = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      std::uint32_t pixel = icon.pixels[static_cast<size_t>(y * 32 + x)];
      // Fully transparent pixels show the background, so they have no expected colour. Any other
      // alpha must appear unblended.
      if ((pixel >> 24) == 0) continue;
      ++opaque;
      ASSERT_EQ(screen_pixel(client_point(picture, x, y)), as_colorref(pixel)) << x << "," << y;
    }
  }
  // Guards against an icon so empty that the loop compares almost nothing; 800 of the 1024 pixels
  // must be exceeded.
  EXPECT_GT(opaque, 800);
}

TEST_F(Look, AWibletShowsItsNameOnARaisedPanelAndItsLampSwitches) {
  click(centre(window("Command3")));
  pause();
  forms::Control& wiblet = control("Wiblet0");
  HWND w = wiblet.hwnd();
  char text[32] = {};
  GetWindowTextA(w, text, sizeof text);
  EXPECT_STREQ(text, "Wiblet0");
  RECT client;
  GetClientRect(w, &client);
  EXPECT_EQ(screen_pixel(client_point(w, client.right - 4, 3)), RGB(214, 236, 230));  // face
  EXPECT_EQ(screen_pixel(client_point(w, 0, 0)), GetSysColor(COLOR_3DLIGHT));        // raised edge, light side

  POINT lamp = client_point(w, 2 + 4 + 6, client.bottom / 2);
  // The unlit colour is sampled before the click, at the very point that is clicked and read
  // again.
  COLORREF off = screen_pixel(lamp);
  EXPECT_EQ(wiblet.property("Lit"), forms::Value(false));
  click(lamp);
  EXPECT_EQ(wiblet.property("Lit"), forms::Value(true));
  EXPECT_NE(screen_pixel(lamp), off);
  EXPECT_EQ(screen_pixel(lamp), RGB(64, 232, 96));

  // The click left the lamp on, so this is a real change. An integer 0 is accepted and reads back
  // as the boolean false, whereas a string throws.
  wiblet.set_property("Lit", forms::Value(std::int32_t{0}));
  EXPECT_EQ(wiblet.property("Lit"), forms::Value(false));
  EXPECT_THROW(wiblet.set_property("Lit", forms::Value(std::string("on"))), forms::PropertyError);
}

}  // namespace
}  // namespace demo_test
