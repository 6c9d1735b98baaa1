// A tap: a press and its release that reach the program together, so that
// the release is taken from the queue while the engine still handles the
// press. The host hears what a slow click gives it, in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "drag_fixture.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine_probe.h"
#include "win32_host.h"

namespace engine_test {
namespace {

// The press and the release of each click at the cursor in one SendInput call.
void Tap(POINT screen, int clicks = 1) {
  Win32HostAdvanceClock(1000);  // no earlier click takes part
  MoveTo(screen);
  std::vector<INPUT> inputs(2 * static_cast<size_t>(clicks));
  for (size_t i = 0; i < inputs.size(); ++i) {
    inputs[i].type = INPUT_MOUSE;
    inputs[i].mi.dwFlags = i % 2 == 0 ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  Pump();
}

class TapTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1, std::nullopt, -1);
    Listen(*form().pic1, "pic1");
    Listen(*form().pic2, "pic2");
    form().button->on_click = [this] { heard.push_back("button click"); };
    rec1.begin_drag = [this](BOOL&) { heard.push_back("BeginDrag"); };
    rec1.stop_drag = [this](LONG&, LONG&, LONG&, LONG&, BOOL&) { heard.push_back("StopDrag"); };
  }

  void Listen(forms::Object& object, const std::string& name) {
    object.on_mouse_down = [this, name](const forms::MouseEvent&) { heard.push_back(name + " down"); };
    object.on_mouse_up = [this, name](const forms::MouseEvent&) { heard.push_back(name + " up"); };
    object.on_click = [this, name] { heard.push_back(name + " click"); };
    object.on_dbl_click = [this, name] { heard.push_back(name + " dblclick"); };
  }

  // What the host hears of a slow click at the point, then of a tap there.
  std::vector<std::string> HeardOfASlowClick(POINT screen) {
    heard.clear();
    ClickAt(screen);
    return std::exchange(heard, {});
  }
  std::vector<std::string> HeardOfATap(POINT screen, int clicks = 1) {
    heard.clear();
    Tap(screen, clicks);
    return std::exchange(heard, {});
  }

  POINT EmptyPartOfPic1() const { return ScreenPoint(pic1(), POINT{20, 250}); }

  std::vector<std::string> heard;
};

TEST_F(TapTest, ATapOnTheEmptyContainerIsAClickAfterItsPressAndRelease) {
  for (const BOOL layout : {0, -1}) {
    SCOPED_TRACE(layout ? "keyboard layout" : "no keyboard layout");
    m_Tolvane::SetKeyboardLayout(pic1(), layout);
    const std::vector<std::string> click{"pic1 down", "pic1 up", "pic1 click"};
    EXPECT_EQ(HeardOfASlowClick(EmptyPartOfPic1()), click);
    EXPECT_EQ(HeardOfATap(EmptyPartOfPic1()), click);
    EXPECT_EQ(GetCapture(), nullptr);
  }
}

TEST_F(TapTest, ATapOnAChildIsHeardAsASlowClickIs) {
  const std::vector<std::string> slow = HeardOfASlowClick(CentreOf(button()));
  ASSERT_EQ(slow, (std::vector<std::string>{"BeginDrag", "pic1 down", "StopDrag", "pic1 up", "pic1 click"}));
  // The drag of a tap starts and ends while the press is handled, before the
  // host hears of the press itself.
  EXPECT_EQ(HeardOfATap(CentreOf(button())),
            (std::vector<std::string>{"BeginDrag", "StopDrag", "pic1 down", "pic1 up", "pic1 click"}));
  EXPECT_FALSE(m_Tolvane::State().Dragging);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(TapTest, TwoTapsInOneGoAreADoubleClick) {
  MoveTo(EmptyPartOfPic1());
  heard.clear();
  DoubleClickAt(EmptyPartOfPic1());
  const std::vector<std::string> slow = std::exchange(heard, {});
  ASSERT_EQ(slow, (std::vector<std::string>{"pic1 down", "pic1 up", "pic1 click", "pic1 down", "pic1 dblclick",
                                            "pic1 up"}));
  EXPECT_EQ(HeardOfATap(EmptyPartOfPic1(), 2), slow);
}

// Controls that take their own presses: dragging off, a container that is
// not attached, and a host that pumps in its own MouseDown.
TEST_F(TapTest, ATapOnAControlClicksItOnce) {
  m_Tolvane::SetDragEnabled(pic1(), 0);
  EXPECT_EQ(HeardOfATap(CentreOf(button())), std::vector<std::string>{"button click"});
  const std::vector<std::string> click{"pic2 down", "pic2 up", "pic2 click"};
  const POINT on_pic2 = ScreenPoint(pic2(), POINT{300, 100});
  EXPECT_EQ(HeardOfATap(on_pic2), click);
  auto listener = form().pic2->on_mouse_down;
  form().pic2->on_mouse_down = [listener](const forms::MouseEvent& event) {
    listener(event);
    Pump();
  };
  EXPECT_EQ(HeardOfATap(on_pic2), click);
}

// A press released elsewhere before it was handled is no click of either.
TEST_F(TapTest, APressReleasedElsewhereBeforeItIsHandledClicksNothing) {
  Win32HostAdvanceClock(1000);
  MoveTo(EmptyPartOfPic1());
  heard.clear();
  INPUT inputs[3]{};
  for (INPUT& input : inputs) input.type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  const POINT away = ScreenPoint(pic2(), POINT{300, 100});
  inputs[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1].mi.dx = away.x * 65536 / GetSystemMetrics(SM_CXSCREEN);
  inputs[1].mi.dy = away.y * 65536 / GetSystemMetrics(SM_CYSCREEN);
  inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(3, inputs, sizeof(INPUT));
  Pump();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "pic1 click"), 0) << ::testing::PrintToString(heard);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "pic2 click"), 0) << ::testing::PrintToString(heard);
}

}  // namespace
}  // namespace engine_test
