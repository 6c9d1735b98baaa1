// The large-brush test for every version line it knows.
#include <gtest/gtest.h>

#include "support/boot.h"
#include "win32_host.h"
#include "winapi/os_version.h"

namespace {

TEST(OsSupportsLargeBrush, FollowsThePlatformAndVersion) {
  testing_support::boot_headless();
  // The version changes before each call, so an answer remembered from 4.0 would fail on the 4.10
  // row. The last row has a platform id that matches no case: the result is 0 however high the
  // major version is.
  struct Case {
    DWORD platform, major, minor;
    BOOL large;
  } cases[] = {
      {VER_PLATFORM_WIN32_WINDOWS, 4, 0, 0},  {VER_PLATFORM_WIN32_WINDOWS, 4, 10, -1},
      {VER_PLATFORM_WIN32_WINDOWS, 4, 90, -1}, {VER_PLATFORM_WIN32_NT, 3, 51, 0},
      {VER_PLATFORM_WIN32_NT, 4, 0, -1},      {VER_PLATFORM_WIN32_NT, 5, 1, -1},
      {VER_PLATFORM_WIN32_NT, 10, 0, -1},     {VER_PLATFORM_WIN32s, 3, 11, 0},
      {7, 10, 0, 0},
  };
  for (const Case& c : cases) {
    Win32HostSetVersion(c.platform, c.major, c.minor, 0);
    EXPECT_EQ(m_API::OsSupportsLargeBrush(), c.large) << c.platform << " " << c.major << "." << c.minor;
  }
}

}  // namespace
