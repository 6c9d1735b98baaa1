// The grid: pitch clamping, the brush kept per pitch, and the dots on the
// screen in the container's ForeColor on its BackColor.
#include <gtest/gtest.h>

#include "container_form.h"
#include "engine/engine.h"
#include "engine/grid/grid.h"
#include "engine/properties.h"
#include "engine_probe.h"
#include "win32_host.h"

namespace engine_test {
namespace {

using namespace m_Tolvane;

// Checks the grid both by the pixels that reach the screen and by the properties and GDI objects
// the setters leave behind. Pixel reads the screen itself, so a painting has to be finished before
// it is called; ShowGrid pumps messages for that reason. Tests that look for dots attach pic1
// first, because an unattached window stores its grid settings but does not paint them.
class GridTest : public EngineTest {
 protected:
  COLORREF Pixel(int x, int y) { return ScreenPixel(ScreenPoint(pic1(), {x, y})); }

  // Every pixel of the client square [0, extent) x [0, extent): a dot where
  // both coordinates are one less than a multiple of the pitch.
  void ExpectDots(LONG pitch, int extent) {
    int wrong = 0;
    for (int y = 0; y < extent; ++y) {
      for (int x = 0; x < extent; ++x) {
        const bool dot = (x + 1) % pitch == 0 && (y + 1) % pitch == 0;
        // For pitch 8 the dots fall on 7, 15, 23 and so on. The count goes up only on a mismatch,
        // and only the first five are printed, so a wholly wrong grid does not flood the log.
        if (Pixel(x, y) != (dot ? kPicFore : kPicBack) && ++wrong <= 5) {
          ADD_FAILURE() << "pitch " << pitch << " pixel " << x << "," << y << " " << std::hex << Pixel(x, y);
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  void ShowGrid(LONG pitch) {
    // The pitch comes first, since showing a grid that has none would set pitch 8. A clamped value
    // comes back only into this function's own copy.
    SetGridSize(form().pic1, pitch);
    SetShowGrid(form().pic1, -1);
    Pump();
  }
};

TEST_F(GridTest, DotsForPitchThreeAndEight) {
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  ShowGrid(3);
  ExpectDots(3, 40);
  ShowGrid(8);
  ExpectDots(8, 100);
}

TEST_F(GridTest, DotsForPitch256) {
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  ShowGrid(256);
  EXPECT_EQ(Pixel(255, 255), kPicFore);
  // The dot's four neighbours, points sharing just one coordinate with it, and 7,7, where a grid
  // of pitch 8 would have a dot.
  for (POINT p : {POINT{254, 255}, POINT{256, 255}, POINT{255, 254}, POINT{255, 256}, POINT{0, 0},
                  POINT{7, 7}, POINT{255, 0}, POINT{0, 255}}) {
    EXPECT_EQ(Pixel(p.x, p.y), kPicBack) << p.x << "," << p.y;
  }
}

TEST_F(GridTest, RepaintAfterInvalidationDrawsTheGridAgain) {
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  ShowGrid(8);
  InvalidateRect(pic1(), nullptr, TRUE);
  UpdateWindow(pic1());
  ExpectDots(8, 40);
}

TEST_F(GridTest, EveryErasePathPaintsTheDots) {
  struct Case {
    const char* path;
    void (*redraw)(HWND);
  } cases[] = {
      {"RDW_ERASENOW", [](HWND h) { RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW); }},
      {"UpdateWindow", [](HWND h) { InvalidateRect(h, nullptr, TRUE); UpdateWindow(h); }},
      {"RDW_UPDATENOW", [](HWND h) { RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }},
      {"queue", [](HWND h) { InvalidateRect(h, nullptr, TRUE); }},
  };
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  ShowGrid(8);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const HDC dc = GetDC(pic1());
    const RECT all{0, 0, 40, 40};
    // Blacks out the dots ShowGrid has already painted, so that only the redraw under test can
    // bring them back.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(pic1(), dc);
    c.redraw(pic1());
    // Needed by the queue case, which only invalidates, and by RDW_ERASENOW, which leaves WM_PAINT
    // for the message loop.
    Pump();
    ExpectDots(8, 40);
  }
}

TEST_F(GridTest, HidingTheGridGivesTheContainerItsOwnBackground) {
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  ShowGrid(8);
  SetShowGrid(form().pic1, 0);
  Pump();
  EXPECT_EQ(PropOf(pic1(), Prop::ShowGrid), 0);
  EXPECT_NE(PropOf(pic1(), Prop::GridBrush), 0) << "the brush is kept";
  EXPECT_EQ(Pixel(7, 7), kPicBack);
}

TEST_F(GridTest, GridSetBeforeAttachingIsPaintedOnceAttached) {
  ShowGrid(8);
  EXPECT_EQ(Pixel(7, 7), kPicBack);
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  // The test asks for the repaint itself and does not rely on attaching to cause one.
  InvalidateRect(pic1(), nullptr, TRUE);
  UpdateWindow(pic1());
  EXPECT_EQ(Pixel(7, 7), kPicFore);
}

// The pitch is held to 3 through 256, but to at most 8 on the Windows 9x platform and on NT 3.51:
// there 20 becomes 8 while 5 stays.
TEST_F(GridTest, SizeIsClampedAndTheCallerSeesThePitchUsed) {
  struct Case {
    LONG asked;
    DWORD platform, major, minor;
    LONG used;
  } cases[] = {
      {0, VER_PLATFORM_WIN32_NT, 10, 0, 3},    {-5, VER_PLATFORM_WIN32_NT, 10, 0, 3},
      {1, VER_PLATFORM_WIN32_NT, 10, 0, 3},    {1000, VER_PLATFORM_WIN32_NT, 10, 0, 256},
      {20, VER_PLATFORM_WIN32_NT, 10, 0, 20},  {20, VER_PLATFORM_WIN32_WINDOWS, 4, 0, 8},
      {20, VER_PLATFORM_WIN32_NT, 3, 51, 8},   {5, VER_PLATFORM_WIN32_WINDOWS, 4, 0, 5},
      {256, VER_PLATFORM_WIN32_NT, 4, 0, 256}, {3, VER_PLATFORM_WIN32_NT, 4, 0, 3},
  };
  for (const Case& c : cases) {
    Win32HostSetVersion(c.platform, c.major, c.minor, 0);
    LONG size = c.asked;
    SetGridSize(form().pic1, size);
    EXPECT_EQ(size, c.used) << c.asked;
    EXPECT_EQ(PropOf(pic1(), Prop::GridSize), c.used) << c.asked;
    EXPECT_NE(PropOf(pic1(), Prop::GridBrush), 0);
  }
}

TEST_F(GridTest, ObjectsWithoutAWindowAreLeftAlone) {
  const Counters before = CountNow();
  LONG size = 1000;
  SetGridSize(form().label, size);
  SetGridSize(nullptr, size);
  SetShowGrid(form().label, -1);
  SetSnapToGrid(nullptr, -1);
  // For a real window 1000 would have come back as 256, so the objects are turned away before any
  // clamping.
  EXPECT_EQ(size, 1000);
  EXPECT_EQ(CountNow(), before);
}

TEST_F(GridTest, ShowGridWithoutAPitchSetsPitchEight) {
  for (BOOL flag : {-1, 0}) {
    // Each flag gets its own picture box, as the first call leaves a pitch behind. Even hiding
    // sets pitch 8 and makes the brush, and -1 is stored as 1.
    SetShowGrid(flag ? form().pic1 : form().pic2, flag);
    const HWND w = flag ? pic1() : pic2();
    EXPECT_EQ(PropOf(w, Prop::GridSize), 8);
    EXPECT_NE(PropOf(w, Prop::GridBrush), 0);
    EXPECT_NE(PropOf(w, Prop::GridBrushBMP), 0);
    EXPECT_EQ(PropOf(w, Prop::ShowGrid), flag ? 1 : 0);
  }
}

// Any nonzero flag is stored as 1. Unlike SetShowGrid, this neither picks a pitch nor makes a
// brush.
TEST_F(GridTest, SnapToGridOnlyStoresTheFlag) {
  SetSnapToGrid(form().pic1, 7);
  EXPECT_EQ(PropOf(pic1(), Prop::SnapToGrid), 1);
  EXPECT_EQ(PropOf(pic1(), Prop::GridSize), 0);
  EXPECT_EQ(PropOf(pic1(), Prop::GridBrush), 0);
  SetSnapToGrid(form().pic1, 0);
  EXPECT_EQ(PropOf(pic1(), Prop::SnapToGrid), 0);
}

TEST_F(GridTest, OneBrushAndBitmapPerPitchAndNoneAfterDetaching) {
  const int brushes = Win32HostCount(WIN32_COUNT_BRUSHES);
  const int bitmaps = Win32HostCount(WIN32_COUNT_BITMAPS);
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  for (LONG pitch : {4, 16, 17, 8}) {
    ShowGrid(pitch);
    InvalidateRect(pic1(), nullptr, TRUE);
    UpdateWindow(pic1());
    // One more than before attaching, whatever the round: a pitch change that kept the old brush
    // would show two on the second pass, and a repaint that made its own would show here too.
    EXPECT_EQ(Win32HostCount(WIN32_COUNT_BRUSHES), brushes + 1) << pitch;
    EXPECT_EQ(Win32HostCount(WIN32_COUNT_BITMAPS), bitmaps + 1) << pitch;
  }
  DetachContainer(form().pic1);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_BRUSHES), brushes);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_BITMAPS), bitmaps);
}

TEST_F(GridTest, BrushBitmapHasOneSetPixelAtItsTopLeft) {
  for (LONG pitch : {3, 16, 17, 256}) {
    const auto [brush, bitmap] = CreateGridBrush(pitch);
    ASSERT_NE(brush, nullptr);
    BITMAP info{};
    ASSERT_EQ(GetObjectA(bitmap, sizeof(info), &info), static_cast<int>(sizeof(info)));
    EXPECT_EQ(info.bmWidth, pitch);
    EXPECT_EQ(info.bmHeight, pitch);
    EXPECT_EQ(info.bmBitsPixel, 1);
    // Rows of a one-bit bitmap are padded to 16 bits: pitch 16 takes 2 bytes, 17 takes 4, 256
    // takes 32.
    EXPECT_EQ(info.bmWidthBytes, 2 * ((pitch + 15) / 16));
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    int set = 0;
    for (int y = 0; y < pitch; ++y) {
      for (int x = 0; x < pitch; ++x) set += GetPixel(dc, x, y) == RGB(255, 255, 255);
    }
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255)) << pitch;
    // The set pixel is at 0,0 while the screen shows dots at pitch - 1, so painting has to shift
    // the brush origin by one pixel up and left.
    EXPECT_EQ(set, 1) << pitch;
    // GDI does not delete a bitmap still selected into a DC, so it is taken out first. The caller
    // of CreateGridBrush owns both objects and deletes both.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(brush);
    DeleteObject(bitmap);
  }
}

}  // namespace
}  // namespace engine_test
