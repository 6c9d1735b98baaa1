// Reads taken again from earlier ones: each gives what GetPropA gives at that
// moment, whatever changed the properties in between (a write of the same or
// another value, a name spelt in another case, a removal, a window destroyed,
// a handle that comes back for a new window).
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <random>
#include <vector>

#include "forms/property_reads.h"
#include "support/boot.h"
#include "support/message_log.h"
#include "win32_host.h"

namespace forms_test {
namespace {

constexpr const char* kClass = "Plain";
// Names as a program passes them: literals, one the same name in another case.
constexpr std::array<const char*, 4> kNames{"Alpha", "Beta", "Gamma", "ALPHA"};

HWND new_window() { return testing_support::make_window(kClass, WS_POPUP, 0, 0, 10, 10); }

class PropertyReadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::boot_headless();
    testing_support::register_logging_class(kClass);
  }
  void TearDown() override { Win32HostReset(); }

  // Room for every read the tests make again, and still some that meet in a set.
  forms::PropertyReads<16> reads;
};

TEST_F(PropertyReadsTest, EveryReadIsWhatGetPropAReturnsThen) {
  std::vector<HWND> windows{new_window(), new_window(), new_window()};
  std::vector<HWND> gone;
  std::mt19937 random(20);
  const auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  for (int round = 0; round < 4000; ++round) {
    const HWND window = windows[pick(windows.size())];
    const char* name = kNames[pick(kNames.size())];
    switch (pick(8)) {
      case 0:
      case 1: SetPropA(window, name, reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(pick(3) + 1))); break;
      case 2: RemovePropA(window, name); break;
      case 3:
        if (pick(4) == 0) {
          DestroyWindow(window);
          gone.push_back(window);
          std::erase(windows, window);
          windows.push_back(new_window());
        }
        break;
      default: break;  // reads only
    }
    // The windows and the two that went last.
    if (gone.size() > 2) gone.erase(gone.begin());
    for (const auto* seen : {&windows, &gone})
      for (const HWND w : *seen)
        for (const char* n : kNames) ASSERT_EQ(reads.get(w, n), GetPropA(w, n)) << "round " << round << ", " << n;
  }
}

TEST_F(PropertyReadsTest, ANewWindowWithTheHandleOfAGoneOneReadsNoneOfItsProperties) {
  const HWND first = new_window();
  SetPropA(first, "Alpha", reinterpret_cast<HANDLE>(7));
  ASSERT_EQ(reads.get(first, "Alpha"), reinterpret_cast<HANDLE>(7));
  // After a reset the handles are given out from the start again.
  Win32HostReset();
  testing_support::boot_headless();
  testing_support::register_logging_class(kClass);
  const HWND again = new_window();
  ASSERT_EQ(again, first);
  EXPECT_EQ(reads.get(again, "Alpha"), nullptr);
  SetPropA(again, "Alpha", reinterpret_cast<HANDLE>(8));
  EXPECT_EQ(reads.get(again, "Alpha"), reinterpret_cast<HANDLE>(8));
  DestroyWindow(again);
  EXPECT_EQ(reads.get(again, "Alpha"), nullptr);
}

}  // namespace
}  // namespace forms_test
