// The kernel32 pieces: version, module, ticks, time of day and strings.
#include <cstring>

#include "user_fixture.h"

namespace testing_support {
namespace {

using KernelTest = UserTest;

// The size field must be set before the call, as it tells which structure the caller has. A size
// of 12 fits none and makes the call fail.
TEST_F(KernelTest, VersionDefaultsToModernNtAndCanBeSet) {
  // Five DWORDs and 128 characters: 20 + 128 = 148.
  static_assert(sizeof(OSVERSIONINFOA) == 148);
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(GetVersionExA(&info));
  EXPECT_EQ(info.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
  EXPECT_EQ(info.dwMajorVersion, 10u);
  Win32HostSetVersion(VER_PLATFORM_WIN32_WINDOWS, 4, 10, 2222);
  ASSERT_TRUE(GetVersionExA(&info));
  EXPECT_EQ(info.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_WINDOWS));
  EXPECT_EQ(info.dwMinorVersion, 10u);
  info.dwOSVersionInfoSize = 12;
  EXPECT_FALSE(GetVersionExA(&info));
}

// Sleep moves the same clock, so 1234 + 10 gives 1244. Only differences are compared, so the
// starting tick does not matter.
TEST_F(KernelTest, TickCountFollowsTheVirtualClock) {
  DWORD t = GetTickCount();
  Win32HostAdvanceClock(1234);
  EXPECT_EQ(GetTickCount() - t, 1234u);
  Sleep(10);
  EXPECT_EQ(GetTickCount() - t, 1244u);
  EXPECT_NE(GetModuleHandleA(nullptr), nullptr);
}

// A null format asks for the default layout, which the flags then change.
struct TimeCase {
  WORD hour, minute, second;
  DWORD flags;
  const char* format;
  const char* expected;
};

TEST_F(KernelTest, TimeFormats) {
  const TimeCase cases[] = {
      {14, 5, 9, 0, nullptr, "2:05:09 PM"},
      {0, 30, 0, 0, nullptr, "12:30:00 AM"},
      {14, 5, 9, TIME_NOSECONDS, nullptr, "2:05 PM"},
      {14, 5, 9, TIME_FORCE24HOURFORMAT, nullptr, "14:05:09"},
      {9, 5, 9, 0, "HH'h'mm", "09h05"},
      {9, 5, 9, TIME_NOTIMEMARKER, nullptr, "9:05:09"},
  };
  for (const TimeCase& c : cases) {
    SYSTEMTIME st{};
    st.wHour = c.hour;
    st.wMinute = c.minute;
    st.wSecond = c.second;
    char buffer[32];
    int n = GetTimeFormatA(LOCALE_USER_DEFAULT, c.flags, &st, c.format, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, c.expected);
    // The result counts the terminating zero: "2:05 PM" has 7 characters and gives 8.
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.expected)) + 1);
    // With no buffer and size 0 the call only reports the size needed.
    EXPECT_EQ(GetTimeFormatA(LOCALE_USER_DEFAULT, c.flags, &st, c.format, nullptr, 0), n);
  }
  SYSTEMTIME bad{};
  bad.wHour = 24;
  char buffer[4];
  // Hours end at 23, so 24 is refused.
  EXPECT_EQ(GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &bad, nullptr, buffer, sizeof buffer), 0);
  SYSTEMTIME now;
  GetLocalTime(&now);
  EXPECT_GE(now.wYear, 2020);
  // A null time means the current one, whose text cannot fit in 4 bytes.
  EXPECT_EQ(GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, buffer, sizeof buffer), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST_F(KernelTest, Strings) {
  char buffer[4];
  EXPECT_EQ(lstrlenA("hello"), 5);
  EXPECT_EQ(lstrlenA(nullptr), 0);
  // The size includes the terminating zero, so 4 leaves room for three characters.
  EXPECT_STREQ(lstrcpynA(buffer, "hello", sizeof buffer), "hel");
  EXPECT_EQ(lstrcmpiA("ABC", "abc"), 0);
  // MulDiv rounds to the nearest whole number, halves away from zero: 30 / 4 = 7.5 gives 8, and
  // -7.5 gives -8. A zero divisor gives -1.
  EXPECT_EQ(MulDiv(10, 3, 4), 8);
  EXPECT_EQ(MulDiv(-10, 3, 4), -8);
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

}  // namespace
}  // namespace testing_support
