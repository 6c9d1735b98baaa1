// The example program's window driven with real input: what its user sees
// move and what its handler prints.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "sample_window.h"
#include "support/boot.h"
#include "support/input.h"
#include "win32_host.h"

namespace {

using namespace testing_support;

// Each press, move and release is handled before the next comes, as from a
// person's hand: queued together, a release would reach the engine before
// its drag had begun.
void HandDrag(POINT from, POINT to) {
  press(from.x, from.y);
  pump();
  for (int i = 1; i <= 4; ++i) {
    move_to(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
    pump();
  }
  release(to.x, to.y);
  pump();
}

void HandClick(POINT at) {
  press(at.x, at.y);
  pump();
  release(at.x, at.y);
  pump();
}

// A control's window rectangle in its window's client pixels.
RECT GetWindowRectIn(HWND window, int id) {
  RECT r{};
  GetWindowRect(GetDlgItem(window, id), &r);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

class PlainWin32Example : public ::testing::Test {
 protected:
  void SetUp() override {
    boot_headless();
    ASSERT_TRUE(sample.Open());
    pump();
  }

  POINT ClientToScreenPoint(int x, int y) const {
    POINT p{x, y};
    ClientToScreen(sample.Hwnd(), &p);
    return p;
  }

  RECT PlaceOf(int id) const { return GetWindowRectIn(sample.Hwnd(), id); }

  std::ostringstream printed;
  SampleWindow sample{printed};
};

TEST_F(PlainWin32Example, ADragMovesAButtonOntoTheGridAndIsPrinted) {
  const POINT from = ClientToScreenPoint(64, 32);  // the middle of "Hello", at (16, 16) 96 by 32
  HandDrag(from, POINT{from.x + 37, from.y + 21});
  // The nearest dot is at (56, 40); the engine puts a control's left and top
  // edges one pixel before the dot.
  const RECT place = PlaceOf(101);
  EXPECT_EQ(place.left, 55);
  EXPECT_EQ(place.top, 39);
  EXPECT_EQ(place.right - place.left, 96);
  EXPECT_EQ(place.bottom - place.top, 32);
  const POINT landed = ClientToScreenPoint(55, 39);
  EXPECT_EQ(printed.str(), "BeginDrag 101 \"Hello\"\nStopDrag 101 \"Hello\" at " + std::to_string(landed.x) + "," +
                               std::to_string(landed.y) + " size 96x32\n");
}

TEST_F(PlainWin32Example, ADoubleClickEditsAnEditInPlace) {
  const POINT edit = ClientToScreenPoint(96, 84);  // the middle of "Edit me"
  HandClick(edit);
  HandClick(edit);
  type_text("Renamed");
  pump();
  Win32HostAdvanceClock(1000);
  const POINT empty = ClientToScreenPoint(300, 180);
  HandClick(empty);
  char text[32] = "";
  GetWindowTextA(GetDlgItem(sample.Hwnd(), 201), text, sizeof text);
  EXPECT_STREQ(text, "Renamed");
  // The first press is a drag that goes nowhere.
  EXPECT_TRUE(printed.str().ends_with("BeforeEdit 201 \"Edit me\"\nAfterEdit 201 \"Edit me\" becomes \"Renamed\"\n"))
      << printed.str();
}

TEST_F(PlainWin32Example, EscapeCancelsADragAndCtrlZUndoesAMove) {
  const POINT from = ClientToScreenPoint(176, 32);  // the middle of "World", at (128, 16)
  press(from.x, from.y);
  pump();
  move_to(from.x + 40, from.y + 40);
  pump();
  key_press(VK_ESCAPE);
  pump();
  release(from.x + 40, from.y + 40);
  pump();
  EXPECT_EQ(PlaceOf(102).left, 128);
  EXPECT_EQ(printed.str(), "BeginDrag 102 \"World\"\nDragCancel 102 \"World\"\n");

  Win32HostAdvanceClock(1000);  // no double-click with the press before
  HandDrag(from, POINT{from.x + 40, from.y + 40});
  ASSERT_EQ(PlaceOf(102).left, 167);
  printed.str("");
  key_down(VK_CONTROL);
  key_press('Z');
  key_up(VK_CONTROL);
  pump();
  EXPECT_EQ(PlaceOf(102).left, 128);
  EXPECT_EQ(PlaceOf(102).top, 16);
  EXPECT_EQ(printed.str(), "Undo 102 \"World\"\n");
}

// The arrangement outlives the window: saved when one closes, restored when
// the next opens, its controls found by their IDs.
TEST_F(PlainWin32Example, ASavedArrangementComesBackInTheNextWindow) {
  const std::string path = ::testing::TempDir() + "plain_win32_" + std::to_string(GetCurrentProcessId()) + ".layout";
  std::remove(path.c_str());
  sample.RestoreLayout(path);  // no file yet: nothing happens
  EXPECT_EQ(PlaceOf(101).left, 16);

  const POINT from = ClientToScreenPoint(64, 32);
  HandDrag(from, POINT{from.x + 37, from.y + 21});
  ASSERT_EQ(PlaceOf(101).left, 55);
  sample.SaveLayout(path);
  sample.Close();

  SampleWindow next(printed);
  ASSERT_TRUE(next.Open());
  EXPECT_EQ(GetWindowRectIn(next.Hwnd(), 101).left, 16);
  next.RestoreLayout(path);
  const RECT place = GetWindowRectIn(next.Hwnd(), 101);
  EXPECT_EQ(place.left, 55);
  EXPECT_EQ(place.top, 39);
  EXPECT_EQ(GetWindowRectIn(next.Hwnd(), 102).left, 128) << "the others stay";
  std::remove(path.c_str());
}

TEST_F(PlainWin32Example, ClosingDetachesAndLeavesNoWindow) {
  const int windows = Win32HostCount(WIN32_COUNT_WINDOWS);
  ASSERT_GT(windows, 4);
  const HWND hwnd = sample.Hwnd();
  SendMessageA(hwnd, WM_CLOSE, 0, 0);
  MSG msg;
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "closing ends the message loop";
  sample.Close();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_WINDOWS), 0);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_PROPERTIES), 0);
}

// What reached the stream's destination at each flush.
class FlushRecorder : public std::stringbuf {
 public:
  std::vector<std::string> flushed;

 protected:
  int sync() override {
    flushed.push_back(str());
    return 0;
  }
};

TEST(PlainWin32ExampleOutput, EachEventLineIsFlushedAsItEnds) {
  boot_headless();
  FlushRecorder recorder;
  std::ostream out(&recorder);
  SampleWindow sample(out);
  ASSERT_TRUE(sample.Open());
  pump();
  POINT from{64, 32};
  ClientToScreen(sample.Hwnd(), &from);
  HandDrag(from, POINT{from.x + 37, from.y + 21});
  ASSERT_EQ(recorder.flushed.size(), 2u) << recorder.str();
  EXPECT_EQ(recorder.flushed[0], "BeginDrag 101 \"Hello\"\n");
  EXPECT_EQ(recorder.flushed[1], recorder.str());
}

}  // namespace
