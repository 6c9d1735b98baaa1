// Where the screen's window goes: a program with no setting stays headless
// without a display, and the window never reaches past the desktop, so its
// caption stays on it at every zoom.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/platform.h"
#include "screen/window_place.h"
#include "win32_host.h"
#include "windows.h"

namespace {

using w32::screen::Area;
using w32::screen::FrameEdges;

TEST(ScreenChoice, AProgramWithoutADisplayRunsHeadless) {
  unsetenv("WIN32_SCREEN");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  ASSERT_NE(GetDesktopWindow(), nullptr);
  EXPECT_EQ(w32::boot_options().backend, WIN32_HOST_HEADLESS);
  Win32HostReset();
}

TEST(WindowPlace, TheWindowAndItsCaptionStayOnTheDesktop) {
  const FrameEdges frame{30, 2, 2, 2};
  const struct {
    Area usable;
    int scale;
    Area expected;
  } cases[] = {
      // Room to spare: centred below the caption.
      {{0, 0, 2560, 1600}, 1, {768, 430, 1024, 768}},
      {{0, 0, 2560, 1600}, 2, {256, 46, 2048, 1536}},
      // Too large at the zoom asked for: as large as the desktop allows, caption on it.
      {{0, 0, 1920, 1080}, 2, {2, 30, 1916, 1048}},
      {{100, 40, 1280, 700}, 8, {102, 70, 1276, 668}},
      // A desktop smaller than the screen itself.
      {{0, 0, 800, 600}, 1, {2, 30, 796, 568}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.usable.width << "x" << c.usable.height << " at " << c.scale);
    const Area place = w32::screen::place_window(1024, 768, c.scale, c.usable, frame);
    EXPECT_EQ(place.x, c.expected.x);
    EXPECT_EQ(place.y, c.expected.y);
    EXPECT_EQ(place.width, c.expected.width);
    EXPECT_EQ(place.height, c.expected.height);
    EXPECT_GE(place.y - frame.top, c.usable.y) << "the caption is on the desktop";
  }
}

TEST(WindowPlace, TheFittingZoomLeavesRoomForTheCaption) {
  const FrameEdges frame{30, 0, 0, 0};
  EXPECT_EQ(w32::screen::fitting_scale(1024, 768, {0, 0, 3840, 2160}, frame), 2);
  EXPECT_EQ(w32::screen::fitting_scale(1024, 768, {0, 0, 2560, 1566}, frame), 2);
  EXPECT_EQ(w32::screen::fitting_scale(1024, 768, {0, 0, 2560, 1565}, frame), 1);
  EXPECT_EQ(w32::screen::fitting_scale(1024, 768, {0, 0, 800, 600}, frame), 1);
  EXPECT_EQ(w32::screen::fitting_scale(100, 100, {0, 0, 4000, 4000}, frame), 8);
}

}  // namespace
