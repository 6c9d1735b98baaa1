// Nested message loops and windows that go away in the middle of things:
// nothing may touch a destroyed window, and the loops carry on.
#include "user_fixture.h"

namespace testing_support {
namespace {

using ReentrancyTest = UserTest;

// A press runs a nested loop (as a modal tracking loop or DoEvents would),
// and the window is destroyed by a message that loop dispatches.
LRESULT CALLBACK nested_loop_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  MessageLog::instance().record(h, m, w, l);
  if (m == WM_LBUTTONDOWN) {
    // WM_CLOSE is posted, not sent, so it is the nested loop that takes it out, and DefWindowProcA
    // then destroys h while this WM_LBUTTONDOWN is still being handled.
    PostMessageA(h, WM_CLOSE, 0, 0);
    MSG msg;
    while (IsWindow(h) && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    // h may be dead here, so only its handle value is used. The frames above must also return
    // without touching the window.
    return IsWindow(h) ? 1 : 2;
  }
  return DefWindowProcA(h, m, w, l);
}

TEST_F(ReentrancyTest, WindowDestroyedInsideANestedLoopOfItsOwnMessage) {
  ASSERT_TRUE(register_class("Nested", nested_loop_proc));
  HWND form = top(0, 0, 300, 300);
  HWND w = make_window("Nested", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, form);
  // The point lies within the child, which covers 10 to 110 on both axes. The mouse move queued
  // after the click has to find a new target, since the child is gone by the time it is processed.
  click(50, 50);
  move_to(60, 60);
  pump();
  EXPECT_FALSE(IsWindow(w));
  EXPECT_TRUE(IsWindow(form));
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_WINDOWS), 1);
}

// The timer belongs to no window and its callback gets a null handle, so the window to destroy is
// passed through this variable.
HWND timer_window = nullptr;
VOID CALLBACK destroy_from_timer(HWND, UINT, UINT_PTR id, DWORD) {
  // The timer is killed from inside its own callback, so the dispatcher must not rely on its entry
  // once the callback returns.
  KillTimer(nullptr, id);
  DestroyWindow(timer_window);
}

// Both timers are due when pumping starts, one owned by the window and one by none. The callback
// kills its own, and the window's timer must vanish with the window, which leaves a count of 0.
TEST_F(ReentrancyTest, TimerProcedureDestroysAWindowAndKillsItself) {
  timer_window = top(0, 0, 10, 10);
  SetTimer(timer_window, 1, 10, nullptr);
  SetTimer(nullptr, 0, 10, destroy_from_timer);
  Win32HostAdvanceClock(50);
  pump();
  EXPECT_FALSE(IsWindow(timer_window));
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_TIMERS), 0);
}

LRESULT CALLBACK destroy_parent_on_hit_test(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_NCHITTEST) {
    // The parent takes h down with it, so the answer HTCLIENT comes from a window that no longer
    // exists.
    DestroyWindow(GetParent(h));
    return HTCLIENT;
  }
  return DefWindowProcA(h, m, w, l);
}

TEST_F(ReentrancyTest, ParentDestroyedWhileTheChildAnswersTheHitTest) {
  HWND form = top(0, 0, 300, 300);
  HWND c = child(form, 10, 10, 100, 100);
  SetWindowLongPtrA(c, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(destroy_parent_on_hit_test));
  // Finding the target of the click sends the hit test to c. The answer arrives after both windows
  // are gone, so the click must be dropped and not delivered to c.
  click(50, 50);
  pump();
  EXPECT_FALSE(IsWindow(form));
  EXPECT_FALSE(IsWindow(c));
  EXPECT_EQ(WindowFromPoint(POINT{50, 50}), nullptr);
}

LRESULT CALLBACK destroy_on_destroy(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_DESTROY) {
    // This nested call finds the destruction already running and must not start a second one, or
    // WM_DESTROY would recurse without end.
    DestroyWindow(h);                         // again, from inside
    DestroyWindow(GetWindow(h, GW_CHILD));    // and a child, early
  }
  return logging_proc(h, m, w, l);
}

TEST_F(ReentrancyTest, DestroyWindowCalledAgainFromWmDestroy) {
  HWND form = top(0, 0, 300, 300);
  HWND a = child(form, 0, 0, 10, 10), b = child(form, 20, 0, 10, 10);
  SetWindowLongPtrA(form, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(destroy_on_destroy));
  log().clear();
  EXPECT_TRUE(DestroyWindow(form));
  for (HWND h : {form, a, b}) EXPECT_FALSE(IsWindow(h));
  // Three windows, each with exactly one WM_DESTROY and one WM_NCDESTROY: child a, destroyed early
  // by the procedure, is not visited again when the form goes through its remaining children.
  EXPECT_EQ(log().of(WM_NCDESTROY).size(), 3u);
  EXPECT_EQ(log().of(WM_DESTROY).size(), 3u);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_WINDOWS), 0);
}

// Procedures that answer a step of their window's destruction by destroying it
// again: the nested call finds the destruction under way and returns.
LRESULT CALLBACK destroy_on_every(HWND h, UINT m, WPARAM w, LPARAM l) {
  MessageLog::instance().record(h, m, w, l);
  // A zero wParam means the window is being hidden, which is a step of its own destruction here.
  if (m == WM_SHOWWINDOW && !w) DestroyWindow(h);
  // For WM_PARENTNOTIFY the low word of wParam is the event and lParam is the child, so the parent
  // destroys the child that is already being destroyed.
  if (m == WM_PARENTNOTIFY && LOWORD(w) == WM_DESTROY) DestroyWindow(reinterpret_cast<HWND>(l));
  return DefWindowProcA(h, m, w, l);
}

TEST_F(ReentrancyTest, DestroyingAgainWhileTheDestructionTellsOthers) {
  ASSERT_TRUE(register_class("Again", destroy_on_every));
  // The first pass gives the child the interfering procedure, which reacts to being hidden. The
  // second gives it to the parent, which reacts to the notification. Either way c must see one
  // WM_DESTROY and one WM_NCDESTROY.
  for (bool from_parent : {false, true}) {
    HWND form = make_window(from_parent ? "Again" : kPlain, WS_POPUP | WS_VISIBLE, 0, 0, 300, 300);
    HWND c = make_window(from_parent ? kPlain : "Again", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, form);
    log().watch_only({c});
    log().clear();
    EXPECT_TRUE(DestroyWindow(c));
    EXPECT_FALSE(IsWindow(c));
    EXPECT_EQ(log().of(WM_DESTROY).size(), 1u);
    EXPECT_EQ(log().of(WM_NCDESTROY).size(), 1u);
    EXPECT_TRUE(IsWindow(form));
    DestroyWindow(form);
  }
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_WINDOWS), 0);
}

LRESULT CALLBACK destroy_on_kill_focus(HWND h, UINT m, WPARAM w, LPARAM l) {
  MessageLog::instance().record(h, m, w, l);
  // Destroying the parent destroys h as well, so the DefWindowProcA call below already works on a
  // dead handle.
  if (m == WM_KILLFOCUS) DestroyWindow(GetParent(h));
  return DefWindowProcA(h, m, w, l);
}

TEST_F(ReentrancyTest, LosingTheFocusDestroysTheWindowAndItsParent) {
  ASSERT_TRUE(register_class("Fleeting", destroy_on_kill_focus));
  HWND other = top(400, 0, 100, 100);
  HWND form = top(0, 0, 300, 300);
  HWND c = make_window("Fleeting", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, form);
  SetFocus(c);
  // The change of focus is half done when c destroys itself and its parent. SetFocus must still
  // finish and leave the focus on other, the one window that survives.
  SetFocus(other);
  EXPECT_FALSE(IsWindow(c));
  EXPECT_FALSE(IsWindow(form));
  EXPECT_EQ(GetFocus(), other);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_WINDOWS), 1);
}

TEST_F(ReentrancyTest, MessageOnlyWindowsTakeMessagesButNoInput) {
  // HWND_MESSAGE as parent makes a window outside the desktop tree. It counts as invisible in
  // spite of WS_VISIBLE and no point on the screen finds it, but posted messages still reach it.
  HWND hidden = make_window(kPlain, WS_VISIBLE, 0, 0, 500, 500, HWND_MESSAGE);
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(IsWindowVisible(hidden));
  EXPECT_EQ(GetAncestor(hidden, GA_PARENT), nullptr);
  EXPECT_EQ(WindowFromPoint(POINT{10, 10}), nullptr);
  PostMessageA(hidden, WM_USER, 0, 0);
  log().clear();
  pump();
  EXPECT_EQ(log().of(WM_USER).size(), 1u);
  EXPECT_TRUE(DestroyWindow(hidden));
}

TEST_F(ReentrancyTest, AltKeysAreSystemKeysAndAltF4Closes) {
  HWND form = top(0, 0, 300, 300);
  pump();
  log().clear();
  key_down(VK_MENU);
  key_press(VK_F4);
  key_up(VK_MENU);
  pump();
  std::vector<Logged> sys = log().of(WM_SYSKEYDOWN);
  // The first system key is Alt itself and the second is F4. Bit 29 of lParam, 0x20000000, says
  // that Alt was held. DefWindowProcA turns Alt with F4 into a close, which destroys the form.
  ASSERT_EQ(sys.size(), 2u);
  EXPECT_EQ(sys[1].wparam, static_cast<WPARAM>(VK_F4));
  EXPECT_NE(sys[1].lparam & (1 << 29), 0);
  EXPECT_FALSE(IsWindow(form));
}

}  // namespace
}  // namespace testing_support
