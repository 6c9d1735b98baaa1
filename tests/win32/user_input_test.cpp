// Mouse input routed as Win32 routes it: hit testing, transparent, hidden and
// disabled windows, capture, double-clicks and cursors.
#include <vector>

#include "user_fixture.h"

namespace testing_support {
namespace {

using InputTest = UserTest;

// Every message is recorded before it is answered, so the log shows that the window was asked even
// though it takes no click. The HTTRANSPARENT answer sends the hit on to whatever lies beneath;
// all other messages get the default handling.
LRESULT CALLBACK transparent_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  MessageLog::instance().record(h, m, w, l);
  if (m == WM_NCHITTEST) return HTTRANSPARENT;
  return DefWindowProcA(h, m, w, l);
}

// The tests here place children over one form, clear the log, queue input with click, press or
// move_to, and let pump() deliver it before they read the log. The form has no frame and sits at
// (100, 100), so a screen point less 100 in each axis is its client point: (150, 150) is (50, 50).
class InputRoutingTest : public UserTest {
 protected:
  static constexpr const char* kTransparent = "Transparent";
  // The base SetUp must run first, because it boots the screen and registers kClicky, the form's
  // class. The form is created after the base has reset the log, which is why tests clear the log
  // again before their input.
  void SetUp() override {
    UserTest::SetUp();
    register_class(kTransparent, transparent_proc, CS_DBLCLKS);
    form = top(100, 100, 400, 300, kClicky);
  }
  // Windows come back in the order the messages were logged, with a repeat for each further
  // message, so a comparison checks both order and count. The list is empty when the message never
  // came, so front() needs at least one entry.
  std::vector<HWND> receivers(UINT message) const {
    std::vector<HWND> list;
    for (const Logged& l : log().of(message)) list.push_back(l.hwnd);
    return list;
  }
  HWND form = nullptr;
};

// On the screen inner starts at (120, 120) and the other two at (110, 110), so the click at (150,
// 150) lies in all three.
TEST_F(InputRoutingTest, HitFallsThroughTwoLevelsOfTransparentChildren) {
  HWND below = child(form, 10, 10, 200, 200, kClicky);
  HWND outer = child(form, 10, 10, 200, 200, kTransparent);
  HWND inner = child(outer, 10, 10, 100, 100, kTransparent);
  // A new child goes beneath its existing siblings, so outer has to be raised to cover below. The
  // flags make the call ignore the zero position and size.
  SetWindowPos(outer, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  pump();
  log().clear();
  click(100 + 50, 100 + 50);
  pump();
  // Asked deepest first, then the sibling beneath, which takes the click.
  std::vector<HWND> asked = receivers(WM_NCHITTEST);
  // Stops the test here if fewer were asked, since the next lines index the first three entries.
  ASSERT_GE(asked.size(), 3u);
  EXPECT_EQ(asked[0], inner);
  EXPECT_EQ(asked[1], outer);
  EXPECT_EQ(asked[2], below);
  EXPECT_EQ(receivers(WM_LBUTTONDOWN), std::vector<HWND>{below});
  EXPECT_EQ(receivers(WM_SETCURSOR).front(), below);
  EXPECT_EQ(WindowFromPoint(POINT{150, 150}), below);
  // This call takes client coordinates and sends no hit test, so the transparent outer counts as a
  // hit. It looks at direct children only, so inner is not given.
  EXPECT_EQ(ChildWindowFromPoint(form, POINT{50, 50}), outer);
}

// The glass covers 110 to 209 on the screen in both axes and has no sibling, so a click at 130 can
// only fall through to the form.
TEST_F(InputRoutingTest, TransparentChildPassesToItsParent) {
  HWND glass = child(form, 10, 10, 100, 100, kTransparent);
  log().clear();
  click(130, 130);
  pump();
  EXPECT_EQ(receivers(WM_LBUTTONDOWN), std::vector<HWND>{form});
  // The window beneath is asked for the cursor, with its own handle.
  std::vector<Logged> cursor = log().of(WM_SETCURSOR);
  // Without this check an empty list would pass both comparisons below.
  ASSERT_FALSE(cursor.empty());
  for (const Logged& l : cursor) EXPECT_EQ(l.wparam, reinterpret_cast<WPARAM>(form));
  EXPECT_EQ(receivers(WM_SETCURSOR), std::vector<HWND>(cursor.size(), form));
  (void)glass;
}

// On the screen the hidden child starts at x 110 and the disabled one at x 250, so the clicks at
// 130 and 280 land on one each.
TEST_F(InputRoutingTest, HiddenAndDisabledChildrenTakeNoMouseInput) {
  // Made with make_window because child() adds WS_VISIBLE to every window.
  HWND hidden = make_window(kClicky, WS_CHILD, 10, 10, 100, 100, form);
  HWND disabled = child(form, 150, 10, 100, 100, kClicky, WS_DISABLED);
  log().clear();
  click(130, 130);
  click(280, 130);
  pump();
  EXPECT_EQ(receivers(WM_LBUTTONDOWN), (std::vector<HWND>{form, form}));
  EXPECT_EQ(WindowFromPoint(POINT{130, 130}), form);
  EXPECT_EQ(WindowFromPoint(POINT{280, 130}), form);
  // ChildWindowFromPoint includes them, and gives the parent where no child
  // is, and nothing outside the parent.
  EXPECT_EQ(ChildWindowFromPoint(form, POINT{30, 30}), hidden);
  EXPECT_EQ(ChildWindowFromPoint(form, POINT{180, 30}), disabled);
  EXPECT_EQ(ChildWindowFromPoint(form, POINT{300, 200}), form);
  // The form is 400 wide, so its client x runs from 0 to 399 and 400 is already outside.
  EXPECT_EQ(ChildWindowFromPoint(form, POINT{400, 10}), nullptr);
  EXPECT_EQ(ChildWindowFromPoint(form, POINT{-1, 10}), nullptr);
  EXPECT_EQ(ChildWindowFromPointEx(form, POINT{30, 30}, CWP_SKIPINVISIBLE), form);
}

// The three children share one rectangle. The first one created stays on top, so the click must
// pass two windows to reach the last.
TEST_F(InputRoutingTest, HiddenAndDisabledChildrenLeaveTheHitToTheSiblingBeneath) {
  HWND hidden = make_window(kClicky, WS_CHILD, 10, 10, 100, 100, form);
  HWND disabled = child(form, 10, 10, 100, 100, kClicky, WS_DISABLED);
  HWND below = child(form, 10, 10, 100, 100, kClicky);
  EXPECT_EQ(WindowFromPoint(POINT{150, 150}), below);
  log().clear();
  click(150, 150);
  pump();
  EXPECT_EQ(receivers(WM_LBUTTONDOWN), std::vector<HWND>{below});
  // The same point with no filter gives the topmost child, even though it is hidden.
  EXPECT_EQ(ChildWindowFromPoint(form, POINT{50, 50}), hidden);
  (void)disabled;
}

// The child holds x 10 to 39 and y 20 to 59: the left and top edges belong to it, the right and
// bottom edges do not. So (39, 59) hits it while (40, 30) and (20, 60) give the parent.
TEST_F(InputRoutingTest, ChildWindowFromPointAsksNothingAndTakesHalfOpenRectangles) {
  HWND framed = make_window(kPlain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
  HWND c = child(framed, 10, 20, 30, 40);
  RECT client;
  // The frame and caption take part of the 300 by 200 window, so the limits of the client area are
  // read rather than written as numbers.
  GetClientRect(framed, &client);
  log().clear();
  const struct {
    POINT pt;
    HWND expected;
  } cases[] = {
      {{10, 20}, c},         {{39, 59}, c},         {{40, 30}, framed},   {{20, 60}, framed},
      {{9, 30}, framed},     {{0, 0}, framed},      {{client.right - 1, client.bottom - 1}, framed},
      {{client.right, 5}, nullptr}, {{5, client.bottom}, nullptr},
      {{5, -1}, nullptr},    {{5, -10}, nullptr},   {{-2, 5}, nullptr},  // the frame and the caption
  };
  for (const auto& k : cases) EXPECT_EQ(ChildWindowFromPoint(framed, k.pt), k.expected) << k.pt.x << "," << k.pt.y;
  EXPECT_TRUE(log().of(WM_NCHITTEST).empty());
}

// The form has been active since SetUp. Moving there first uses up the mouse move, so the press at
// the same point brings just these three messages.
TEST_F(InputRoutingTest, PressOnTheActiveWindowItselfAsksNoMouseActivate) {
  move_to(150, 150);
  pump();
  log().clear();
  press(150, 150);
  pump();
  EXPECT_TRUE(log().matches({{WM_NCHITTEST}, {WM_SETCURSOR}, {WM_LBUTTONDOWN, kPosted}}));
}

// Only the posted message is WM_LBUTTONDBLCLK. The parent notification, the activation question
// and the cursor question all carry WM_LBUTTONDOWN for the same press.
TEST_F(InputRoutingTest, ADoubleClickIsNamedAPressInItsNotifications) {
  HWND c = child(form, 10, 10, 100, 100, kClicky);
  DWORD t = GetTickCount();
  // The first click is delivered before the log is cleared, so the log holds the second press
  // alone, 50 ms later by its own time stamp.
  click(120, 120, Button::kLeft, t);
  pump();
  log().mark_parent(form);
  log().clear();
  press(120, 120, Button::kLeft, t + 50);
  pump();
  // The low word is the hit code and the high word the mouse message, the layout that
  // WM_MOUSEACTIVATE and WM_SETCURSOR share.
  const LPARAM press_in_client = MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN);
  EXPECT_TRUE(log().matches({{WM_NCHITTEST},
                             {WM_PARENTNOTIFY, kSent | kParent | kWparam, WM_LBUTTONDOWN},
                             {WM_MOUSEACTIVATE, kSent | kLparam, 0, press_in_client},
                             {WM_MOUSEACTIVATE, kSent | kParent | kLparam, 0, press_in_client},
                             {WM_SETCURSOR, kSent | kLparam, 0, press_in_client},
                             {WM_SETCURSOR, kSent | kParent | kLparam, 0, press_in_client},
                             {WM_LBUTTONDBLCLK, kPosted}}));
  (void)c;
}

// Screen (120, 120) is (20, 20) in the form's client area, which WM_PARENTNOTIFY carries, and (10,
// 10) in the child's, which the posted press carries. The child gets the activation and cursor
// questions first and its default handling passes each to the parent.
TEST_F(InputRoutingTest, PressOnAChildSendsTheWin32Sequence) {
  HWND c = child(form, 10, 10, 100, 100, kClicky);
  move_to(120, 120);
  pump();
  log().mark_parent(form);
  log().clear();
  press(120, 120);
  pump();
  EXPECT_TRUE(log().matches({{WM_NCHITTEST, kSent},
                             {WM_PARENTNOTIFY, kSent | kParent | kWparam | kLparam, WM_LBUTTONDOWN, MAKELPARAM(20, 20)},
                             {WM_MOUSEACTIVATE, kSent},
                             {WM_MOUSEACTIVATE, kSent | kParent},
                             {WM_SETCURSOR, kSent},
                             {WM_SETCURSOR, kSent | kParent},
                             {WM_LBUTTONDOWN, kPosted | kWparam | kLparam, MK_LBUTTON, MAKELPARAM(10, 10)}}));
  (void)c;
}

// With the capture set, the window gets the mouse wherever it is, and neither a hit test nor a
// cursor question is sent.
TEST_F(InputRoutingTest, CaptureGetsEverythingWithNegativeClientCoordinates) {
  HWND c = child(form, 54, 73, 100, 100, kClicky);  // client origin (154, 173)
  HWND other = child(form, 200, 200, 10, 10);
  // Delivered before the capture is set, so this move stays out of the log checked below.
  move_to(300, 300);
  pump();
  SetCapture(c);
  log().clear();
  move_to(0, 0);
  pump();
  press(500, 400);
  pump();
  // At screen (0, 0) the client point is (-154, -173). As 16-bit words these are 0xFF66 for x, in
  // the low half, and 0xFF53 for y, in the high half. The press at a new place brings a move
  // before it.
  EXPECT_TRUE(log().matches({{WM_MOUSEMOVE, kPosted | kLparam, 0, static_cast<LPARAM>(0xFF53FF66)},
                             {WM_MOUSEMOVE, kPosted | kLparam, 0, MAKELPARAM(500 - 154, 400 - 173)},
                             {WM_LBUTTONDOWN, kPosted | kLparam, 0, MAKELPARAM(500 - 154, 400 - 173)}}));
  // The cast keeps the low 32 bits, so how the upper half of a 64-bit LPARAM is filled does not
  // matter.
  EXPECT_EQ(static_cast<DWORD>(log().entries()[0].lparam), 0xFF53FF66u);
  log().clear();
  release(500, 400);
  pump();
  EXPECT_EQ(GetCapture(), c);  // releasing the button keeps the capture
  // The window that loses the capture is told, with the handle of the one that gains it.
  // ReleaseCapture further down has no new owner to name, so there the value is 0.
  SetCapture(other);
  EXPECT_TRUE(log().matches({{WM_LBUTTONUP, kPosted}, {WM_CAPTURECHANGED, kSent | kLparam, 0,
                                                      reinterpret_cast<LPARAM>(other)}}));
  log().clear();
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_TRUE(log().matches({{WM_CAPTURECHANGED, kSent | kLparam, 0, 0}}));
}

// One pair of clicks: the class of the window, the time and distance between the two presses, and
// the message the second press must become.
struct DoubleClickCase {
  const char* cls;
  DWORD gap_ms;
  int dx, dy;
  UINT second;
};

// The time limit is 500 ms, so 499 passes and 501 does not. The 4 by 4 box is centred on the first
// press, so an offset of 2 either way passes and 3 does not.
TEST_F(InputRoutingTest, DoubleClicksNeedTheClassStyleTimeAndPlace) {
  const DoubleClickCase cases[] = {
      {kClicky, 100, 0, 0, WM_LBUTTONDBLCLK},  {kPlain, 100, 0, 0, WM_LBUTTONDOWN},
      {kClicky, 499, 2, 0, WM_LBUTTONDBLCLK},  {kClicky, 501, 0, 0, WM_LBUTTONDOWN},
      {kClicky, 100, 3, 0, WM_LBUTTONDOWN},    {kClicky, 100, -2, -2, WM_LBUTTONDBLCLK},
      {kClicky, 100, 0, 3, WM_LBUTTONDOWN},    {kClicky, 100, -3, 0, WM_LBUTTONDOWN},
  };
  EXPECT_EQ(GetDoubleClickTime(), 500u);
  EXPECT_EQ(GetSystemMetrics(SM_CXDOUBLECLK), 4);
  EXPECT_EQ(GetSystemMetrics(SM_CYDOUBLECLK), 4);
  for (const DoubleClickCase& c : cases) {
    HWND w = child(form, 10, 10, 200, 200, c.cls);
    // Starts each case a second later, so that its time stamps, at most 501 ms past t, do not
    // overlap those of the case before.
    Win32HostAdvanceClock(1000);
    DWORD t = GetTickCount();
    click(150, 150, Button::kLeft, t);
    click(150 + c.dx, 150 + c.dy, Button::kLeft, t + c.gap_ms);
    // Clearing after the clicks are queued drops the messages of the window's creation; the clicks
    // themselves are logged only when pump() delivers them.
    log().clear();
    pump();
    std::vector<UINT> presses;
    for (const Logged& l : log().entries())
      if (l.hwnd == w && (l.message == WM_LBUTTONDOWN || l.message == WM_LBUTTONDBLCLK)) presses.push_back(l.message);
    EXPECT_EQ(presses, (std::vector<UINT>{WM_LBUTTONDOWN, c.second})) << c.cls << " " << c.gap_ms << " " << c.dx << "," << c.dy;
    // A child left behind would lie above the next one, which has the same rectangle, and would
    // take its clicks.
    DestroyWindow(w);
  }
}

// A double-click uses up both presses. The third comes only 50 ms after the second and at the same
// place, yet it starts a new pair.
TEST_F(InputRoutingTest, ThirdPressAfterADoubleClickIsPlain) {
  DWORD t = GetTickCount();
  click(150, 150, Button::kLeft, t);
  click(150, 150, Button::kLeft, t + 50);
  click(150, 150, Button::kLeft, t + 100);
  log().clear();
  pump();
  std::vector<UINT> presses;
  for (const Logged& l : log().entries())
    if (l.message == WM_LBUTTONDOWN || l.message == WM_LBUTTONDBLCLK) presses.push_back(l.message);
  EXPECT_EQ(presses, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

// On the screen a ends at x 209 and b begins at 210. The presses are one pixel and 50 ms apart,
// within both limits, so only the change of window keeps the second one plain.
TEST_F(InputRoutingTest, SecondPressOnAnotherWindowIsPlain) {
  HWND a = child(form, 10, 10, 100, 100, kClicky), b = child(form, 110, 10, 100, 100, kClicky);
  DWORD t = GetTickCount();
  click(209, 120, Button::kLeft, t);
  click(210, 120, Button::kLeft, t + 50);
  log().clear();
  pump();
  EXPECT_EQ(receivers(WM_LBUTTONDOWN), (std::vector<HWND>{a, b}));
  EXPECT_TRUE(receivers(WM_LBUTTONDBLCLK).empty());
}

// Both presses fall through to the form, whose class has CS_DBLCLKS, so the pair is counted for
// the window that receives it.
TEST_F(InputRoutingTest, DoubleClickOverTransparentChildGoesBeneath) {
  child(form, 10, 10, 100, 100, kTransparent);
  DWORD t = GetTickCount();
  click(130, 130, Button::kLeft, t);
  click(130, 130, Button::kLeft, t + 50);
  log().clear();
  pump();
  EXPECT_EQ(receivers(WM_LBUTTONDBLCLK), std::vector<HWND>{form});
}

// Returning TRUE tells the child's default handling that the cursor is set, so the child does not
// put its own class cursor over it.
LRESULT CALLBACK parent_cursor_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  MessageLog::instance().record(h, m, w, l);
  if (m == WM_SETCURSOR) {
    SetCursor(LoadCursorA(nullptr, IDC_SIZEALL));
    return TRUE;
  }
  return DefWindowProcA(h, m, w, l);
}

// Only the form's procedure is replaced. The cursor over the child can therefore change only
// because the child's default handling asks the form. Handles can be compared since LoadCursorA
// gives the same shared handle for a system cursor each time.
TEST_F(InputRoutingTest, SetCursorAsksTheParentFirst) {
  HWND c = child(form, 10, 10, 100, 100, kClicky);
  move_to(300, 300);
  pump();
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
  SetWindowLongPtrA(form, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(parent_cursor_proc));
  move_to(130, 130);
  pump();
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZEALL));
  (void)c;
}

// The window covers x 500 to 699 and y 400 to 549, so (699, 549) is its last pixel. WM_NCHITTEST
// takes screen coordinates, so the points are passed unchanged.
TEST_F(InputRoutingTest, SizingFrameGivesSizingCursors) {
  HWND sizable = make_window(kPlain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 400, 200, 150);
  const struct {
    int x, y;
    LPCSTR cursor;
    LRESULT hit;
  } cases[] = {{501, 470, IDC_SIZEWE, HTLEFT},       {600, 548, IDC_SIZENS, HTBOTTOM},
               {699, 549, IDC_SIZENWSE, HTBOTTOMRIGHT}, {600, 410, IDC_ARROW, HTCAPTION},
               {600, 480, IDC_ARROW, HTCLIENT}};
  for (const auto& c : cases) {
    EXPECT_EQ(SendMessageA(sizable, WM_NCHITTEST, 0, MAKELPARAM(c.x, c.y)), c.hit) << c.x << "," << c.y;
    move_to(c.x, c.y);
    pump();
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, c.cursor)) << c.x << "," << c.y;
  }
  // The close button box sits 2 pixels in from the caption's right edge.
  RECT r;
  GetWindowRect(sizable, &r);
  // With a 4 pixel frame this is (700 - 4 - 2 - 8, 400 + 4 + 2 + 7) = (686, 413), a point inside
  // the box.
  EXPECT_EQ(SendMessageA(sizable, WM_NCHITTEST, 0, MAKELPARAM(r.right - 4 - 2 - 8, r.top + 4 + 2 + 7)), HTCLOSE);
}

// The later window starts out active and on top. The click must first deactivate it and then
// activate the form with WA_CLICKACTIVE, which tells a mouse activation from one made by a call.
TEST_F(InputRoutingTest, PressActivatesAndRaisesAnInactiveTopLevelWindow) {
  HWND other = top(600, 100, 200, 200);
  EXPECT_EQ(GetActiveWindow(), other);
  log().clear();
  click(150, 150);
  pump();
  EXPECT_EQ(GetActiveWindow(), form);
  // The desktop's first child is the topmost top-level window, so this checks the raise apart from
  // the activation.
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), form);
  std::vector<Logged> activates = log().of(WM_ACTIVATE);
  ASSERT_EQ(activates.size(), 2u);
  EXPECT_EQ(activates[0].hwnd, other);
  EXPECT_EQ(LOWORD(activates[1].wparam), WA_CLICKACTIVE);
}

// MA_NOACTIVATEANDEAT leaves the other window active and drops the press. The release is not part
// of the answer and still arrives.
TEST_F(InputRoutingTest, MouseActivateAndEatSwallowsTheClick) {
  static const auto eater = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    MessageLog::instance().record(h, m, w, l);
    return m == WM_MOUSEACTIVATE ? MA_NOACTIVATEANDEAT : DefWindowProcA(h, m, w, l);
  };
  HWND other = top(600, 100, 200, 200);
  // The unary plus turns the lambda, which captures nothing, into a plain function pointer that
  // the cast can take.
  SetWindowLongPtrA(form, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+eater));
  log().clear();
  click(150, 150);
  pump();
  EXPECT_EQ(GetActiveWindow(), other);
  EXPECT_TRUE(receivers(WM_LBUTTONDOWN).empty());
  EXPECT_EQ(receivers(WM_LBUTTONUP), std::vector<HWND>{form});
}

// The screen is 1024 by 768, so the start is its last pixel. The relative move gives x = 1023 - 30
// = 993, while y would be 5767 and is held at 767.
TEST_F(InputTest, SendInputMovesTheCursorAbsoluteAndRelative) {
  move_to(1023, 767);
  POINT pt;
  GetCursorPos(&pt);
  EXPECT_EQ(pt.x, 1023);
  EXPECT_EQ(pt.y, 767);
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = -30;
  in.mi.dy = 5000;
  in.mi.dwFlags = MOUSEEVENTF_MOVE;
  EXPECT_EQ(SendInput(1, &in, sizeof in), 1u);
  GetCursorPos(&pt);
  EXPECT_EQ(pt.x, 993);
  EXPECT_EQ(pt.y, 767);
  SetCursorPos(-5, 10);
  GetCursorPos(&pt);
  EXPECT_EQ(pt.x, 0);
  // A wrong structure size makes the call insert nothing and return 0.
  EXPECT_EQ(SendInput(1, &in, 3), 0u);
}

// A non-client press carries the hit code in wParam and screen coordinates in lParam, so the point
// comes back as it was given.
TEST_F(InputTest, NonClientPressesBecomeNonClientMessages) {
  HWND form = make_window(kPlain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
  log().watch_only({form});
  log().clear();
  // Queued together: a press on the caption starts a modal move loop that
  // runs until the button comes up.
  press(200, 110);
  release(200, 110);
  pump();
  std::vector<Logged> down = log().of(WM_NCLBUTTONDOWN);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].wparam, static_cast<WPARAM>(HTCAPTION));
  EXPECT_EQ(down[0].lparam, MAKELPARAM(200, 110));
}

}  // namespace
}  // namespace testing_support

namespace testing_support {
namespace {

// The child's origin is (110, 110) on the screen, so the resting mouse at (150, 150) is reported
// as (40, 40).
TEST_F(InputRoutingTest, TrackedWindowHearsTheMouseLeaveAndRest) {
  HWND c = child(form, 10, 10, 100, 100, kClicky);
  move_to(150, 150);
  pump();
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE | TME_HOVER, c, HOVER_DEFAULT};
  ASSERT_TRUE(TrackMouseEvent(&track));
  log().clear();
  // Only the virtual clock moves, far enough to pass the default hover time, so the test does not
  // really wait.
  Win32HostAdvanceClock(450);
  pump();
  ASSERT_EQ(receivers(WM_MOUSEHOVER), std::vector<HWND>{c});
  EXPECT_EQ(log().of(WM_MOUSEHOVER)[0].lparam, MAKELPARAM(40, 40));
  move_to(300, 300);
  pump();
  EXPECT_EQ(receivers(WM_MOUSELEAVE), std::vector<HWND>{c});
  // The leave message ends the tracking, so a query names no window.
  TRACKMOUSEEVENT query{sizeof query, TME_QUERY, nullptr, 0};
  TrackMouseEvent(&query);
  EXPECT_EQ(query.hwndTrack, nullptr);
  // Tracking a window the mouse is not over leaves it at once.
  log().clear();
  TrackMouseEvent(&track);
  pump();
  EXPECT_EQ(receivers(WM_MOUSELEAVE), std::vector<HWND>{c});
}

// Activating the form raises it above the other window, and its owned popup goes up with it. The
// order from the top is then owned, form, other.
TEST_F(InputRoutingTest, OwnedWindowsStayAboveTheirOwner) {
  HWND owned = make_window(kPlain, WS_POPUP | WS_VISIBLE, 150, 150, 50, 50, form);
  HWND other = top(600, 100, 100, 100);
  EXPECT_EQ(GetWindow(owned, GW_OWNER), form);
  EXPECT_EQ(GetParent(owned), form);  // a popup's parent is its owner
  SetActiveWindow(form);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), owned);
  EXPECT_EQ(GetWindow(owned, GW_HWNDNEXT), form);
  EXPECT_EQ(GetWindow(form, GW_HWNDNEXT), other);
  DestroyWindow(form);
  EXPECT_FALSE(IsWindow(owned));  // owned windows go with their owner
}

}  // namespace
}  // namespace testing_support

namespace testing_support {
namespace {

// The click finds no enabled window, so the form gets WM_SETCURSOR with HTERROR, and its default
// handling activates the dialog it owns. The dialog is away from the click, so it cannot have been
// hit itself.
TEST_F(InputRoutingTest, PressOnADisabledOwnerBringsItsDialogForward) {
  HWND dialog = make_window(kPlain, WS_POPUP | WS_VISIBLE, 600, 100, 100, 100, form);
  HWND other = top(600, 300, 100, 100);
  EnableWindow(form, FALSE);
  EXPECT_EQ(GetActiveWindow(), other);
  EXPECT_EQ(WindowFromPoint(POINT{150, 150}), nullptr);  // disabled windows are skipped
  log().clear();
  click(150, 150);
  pump();
  std::vector<Logged> cursor = log().of(WM_SETCURSOR);
  ASSERT_FALSE(cursor.empty());
  // HTERROR is negative while LOWORD gives an unsigned word, so the cast to SHORT is needed for
  // them to match.
  EXPECT_EQ(static_cast<SHORT>(LOWORD(cursor[0].lparam)), HTERROR);
  EXPECT_TRUE(receivers(WM_LBUTTONDOWN).empty());
  EXPECT_EQ(GetActiveWindow(), dialog);
}

TEST_F(InputTest, OlderInputCallsAndSettings) {
  HWND w = top(0, 0, 200, 200);
  pump();
  // Absolute coordinates run from 0 to 65535 over the whole screen, so 32768 is the middle: 32768
  // * 1024 / 65536 = 512 and 32768 * 768 / 65536 = 384.
  mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 32768, 32768, 0, 0);
  POINT pt;
  GetCursorPos(&pt);
  EXPECT_EQ(pt.x, 512);
  EXPECT_EQ(pt.y, 384);
  keybd_event(VK_SHIFT, 0, 0, 0);
  // The high bit says that the key is down now.
  EXPECT_NE(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0);
  keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
  RECT work;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_EQ(work.right, 1024);
  UINT lines = 0;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
  EXPECT_EQ(lines, 3u);
  (void)w;
}

// The high word of the status tells what is waiting and the low word what was added since the last
// call.
TEST_F(InputTest, QueueStatusTellsWhatWaits) {
  HWND w = top(0, 0, 100, 100);
  pump();
  // Called for its effect: it clears the record of what is new, so that later calls report only
  // what this test adds.
  GetQueueStatus(QS_ALLINPUT);
  EXPECT_FALSE(GetInputState());
  PostMessageA(w, WM_USER, 0, 0);
  click(10, 10);
  DWORD status = GetQueueStatus(QS_ALLINPUT);
  // The mask leaves out other bits, such as that of the mouse move the click may bring.
  EXPECT_EQ(HIWORD(status) & (QS_POSTMESSAGE | QS_MOUSEBUTTON), static_cast<DWORD>(QS_POSTMESSAGE | QS_MOUSEBUTTON));
  EXPECT_TRUE(GetInputState());
  // Nothing was added since the call above, so the low word is 0 although the messages still wait.
  EXPECT_EQ(LOWORD(GetQueueStatus(QS_ALLINPUT)), 0);
  pump();
  EXPECT_EQ(HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE)), 0);
}

}  // namespace
}  // namespace testing_support
