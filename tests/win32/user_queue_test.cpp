// The queue: priorities, filters, quitting, timers on the virtual clock, and
// the keyboard routed to the focus window.
#include <string>
#include <vector>

#include "user_fixture.h"

namespace testing_support {
namespace {

using QueueTest = UserTest;

// The three messages are made ready in the reverse of the expected order: the timer falls due
// first, then the mouse moves, then WM_USER is posted. Only a ranking by kind, not by arrival, can
// give WM_USER, WM_MOUSEMOVE, WM_TIMER.
TEST_F(QueueTest, PostedBeforeInputBeforeTimers) {
  HWND w = top(0, 0, 100, 100);
  pump();
  SetTimer(w, 7, 10, nullptr);
  Win32HostAdvanceClock(20);
  move_to(50, 50);
  PostMessageA(w, WM_USER, 1, 2);
  log().clear();
  pump();
  std::vector<UINT> order;
  // Messages sent straight to the procedure while pumping are logged too, so only the entries
  // marked as posted show the order of the queue.
  for (const Logged& l : log().entries())
    if (l.posted) order.push_back(l.message);
  EXPECT_EQ(order, (std::vector<UINT>{WM_USER, WM_MOUSEMOVE, WM_TIMER}));
}

TEST_F(QueueTest, PeekFiltersAndNoRemove) {
  HWND a = top(0, 0, 10, 10), b = top(20, 0, 10, 10);
  pump();
  PostMessageA(a, WM_USER, 0, 0);
  PostMessageA(b, WM_USER + 1, 0, 0);
  PostMessageA(nullptr, WM_APP, 0, 0);
  MSG msg;
  // The window filter skips the older message for a, and PM_NOREMOVE leaves the one for b in
  // place, so it turns up again at the end of the test.
  ASSERT_TRUE(PeekMessageA(&msg, b, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_APP, WM_APP, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, nullptr);
  // A window handle of -1 asks only for messages posted to no window. The single one, WM_APP, has
  // just been removed, so nothing matches although two window messages still wait.
  ASSERT_TRUE(PeekMessageA(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE) == FALSE);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
  // Both window messages are out by now, so the range filter finds an empty queue.
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
}

// WM_QUIT is held back until the posted message is out: the first GetMessageA gives WM_USER, and
// the second returns FALSE with the exit code 3 in wParam.
TEST_F(QueueTest, QuitEndsGetMessageWithTheExitCode) {
  HWND w = top(0, 0, 10, 10);
  pump();
  PostMessageA(w, WM_USER, 0, 0);
  PostQuitMessage(3);
  MSG msg;
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), FALSE);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3u);
  // 0x55 is not a window, and a bad filter handle gives -1 rather than FALSE. Both differ from a
  // normal message, so callers must tell three results apart.
  EXPECT_EQ(GetMessageA(&msg, reinterpret_cast<HWND>(0x55), 0, 0), -1);
}

// The timer is due at 100 ms. At 99 nothing arrives; at 1099 about ten periods have passed, yet
// one WM_TIMER stands for them all, because missed ticks are not queued one by one.
TEST_F(QueueTest, TimersComeDueByTheVirtualClockAndCollapse) {
  HWND w = top(0, 0, 10, 10);
  pump();
  EXPECT_EQ(SetTimer(w, 5, 100, nullptr), 5u);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_TIMERS), 1);
  log().clear();
  Win32HostAdvanceClock(99);
  pump();
  EXPECT_TRUE(log().of(WM_TIMER).empty());
  Win32HostAdvanceClock(1000);
  pump();
  std::vector<Logged> ticks = log().of(WM_TIMER);
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ticks[0].wparam, 5u);
  EXPECT_TRUE(KillTimer(w, 5));
  // The first call removed the timer, so a second one has nothing to kill and reports failure.
  EXPECT_FALSE(KillTimer(w, 5));
  Win32HostAdvanceClock(1000);
  log().clear();
  pump();
  EXPECT_TRUE(log().of(WM_TIMER).empty());
  SetTimer(w, 6, 50, nullptr);
  // The timer belongs to the window and must go with it; nothing kills timer 6 explicitly.
  DestroyWindow(w);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_TIMERS), 0);
}

int ticks_seen = 0;
// Counts calls made through DispatchMessageA. The total is never reset, so the exact check below
// relies on a single test using it.
VOID CALLBACK count_tick(HWND, UINT, UINT_PTR, DWORD) { ++ticks_seen; }

TEST_F(QueueTest, GetMessageWaitsForATimerByMovingTheVirtualClock) {
  // Without a window the requested id 0 is not used, and the call returns a new id. That id has to
  // be kept, since KillTimer needs it later.
  UINT_PTR id = SetTimer(nullptr, 0, 250, count_tick);
  EXPECT_NE(id, 0u);
  DWORD before = GetTickCount();
  MSG msg;
  // With an empty queue a real wait would block the test. Here the wait moves the virtual clock on
  // to the time the timer is due, so at least 250 ms pass on GetTickCount.
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
  EXPECT_EQ(msg.hwnd, nullptr);
  EXPECT_GE(GetTickCount() - before, 250u);
  // A timer with a callback and no window still needs dispatching: DispatchMessageA calls
  // count_tick itself, as there is no window procedure to receive WM_TIMER.
  DispatchMessageA(&msg);
  EXPECT_EQ(ticks_seen, 1);
  EXPECT_TRUE(KillTimer(nullptr, id));
}

TEST_F(QueueTest, FilteredGetMessageWaitsForNewsNotForWhatAlreadyWaits) {
  HWND a = top(0, 0, 10, 10), b = top(20, 0, 10, 10);
  pump();
  PostMessageA(a, WM_USER, 0, 0);  // does not pass the filter below
  SetTimer(b, 9, 300, nullptr);
  MSG msg;
  // The message for a is already queued but fails the filter on b. The wait must neither return it
  // nor treat it as a reason to stop waiting, so the clock moves on until timer 9 is due. The
  // message for a is still there afterwards.
  ASSERT_TRUE(GetMessageA(&msg, b, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
}

// DragDetect reads the mouse from the queue, so the whole gesture is queued before each call. In
// the first, (51,51) is still within the drag rectangle and (60,50) is outside, giving TRUE. In
// the second the button comes up at (51,50), still inside, giving FALSE.
TEST_F(QueueTest, DragDetectFollowsTheMouseOutOfTheDragRectangle) {
  HWND w = top(0, 0, 200, 200);
  move_to(50, 50);
  pump();
  press(50, 50);
  move_to(51, 51);
  move_to(60, 50);
  EXPECT_TRUE(DragDetect(w, POINT{50, 50}));
  // DragDetect takes the capture while it tracks and has to give it back before it returns.
  EXPECT_EQ(GetCapture(), nullptr);
  release(60, 50);
  pump();
  press(50, 50);
  move_to(51, 50);
  release(51, 50);
  EXPECT_FALSE(DragDetect(w, POINT{50, 50}));
}

class KeyboardTest : public UserTest {
 protected:
  // The form is created first and holds the focus when a test begins; edit gets it only when a
  // test asks. Pumping here keeps creation messages out of the tests' own queues.
  void SetUp() override {
    UserTest::SetUp();
    form = top(0, 0, 300, 300);
    edit = child(form, 10, 10, 100, 20);
    pump();
  }
  // Joins the characters of the logged WM_CHAR messages in order of arrival, so what counts is the
  // translated text and not the keys. It follows the log's current watch list.
  std::string typed() const {
    std::string s;
    for (const Logged& l : log().of(WM_CHAR)) s += static_cast<char>(l.wparam);
    return s;
  }
  HWND form = nullptr, edit = nullptr;
};

TEST_F(KeyboardTest, FocusChangeSendsKillThenSet) {
  EXPECT_EQ(GetFocus(), form);
  log().clear();
  EXPECT_EQ(SetFocus(edit), form);
  // Each message names the other side of the change in wParam: the loser hears who gains the
  // focus, and the gainer hears who lost it.
  EXPECT_TRUE(log().matches({{WM_KILLFOCUS, kSent | kWparam, reinterpret_cast<WPARAM>(edit)},
                             {WM_SETFOCUS, kSent | kWparam, reinterpret_cast<WPARAM>(form)}}));
  // Disabling the focus window takes the focus from it without passing it on, and a disabled
  // window refuses SetFocus, so the focus stays empty.
  EnableWindow(edit, FALSE);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(SetFocus(edit), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(KeyboardTest, KeysGoToTheFocusWindowAndTranslateToChars) {
  SetFocus(edit);
  log().watch_only({edit});
  log().clear();
  key_down(VK_SHIFT);
  key_press('A');
  key_up(VK_SHIFT);
  key_press('B');
  key_press('1');
  // type_text sends characters rather than keys: 'x' and '!' each arrive as a VK_PACKET key down,
  // which makes the two packets counted below.
  type_text("x!");
  pump();
  EXPECT_EQ(typed(), "Ab1x!");
  std::vector<Logged> packets;
  for (const Logged& l : log().of(WM_KEYDOWN))
    if (l.wparam == VK_PACKET) packets.push_back(l);
  EXPECT_EQ(packets.size(), 2u);
  std::vector<Logged> downs = log().of(WM_KEYDOWN);
  ASSERT_GE(downs.size(), 2u);
  // Index 0 is the Shift key itself, so 'A' is the second key down. The key code is the same with
  // and without Shift; only WM_CHAR differs, as in "A" and "b".
  EXPECT_EQ(downs[1].wparam, static_cast<WPARAM>('A'));
  EXPECT_EQ(log().of(WM_KEYUP).size(), log().of(WM_KEYDOWN).size());
}

// The low byte of the result is the virtual key and the high byte holds the modifiers: 0x100 for
// Shift, 0x200 for Ctrl. '&' is Shift with 7, so 0x100 | 0x37 = 0x137, and character 0x01 is Ctrl
// with A, so 0x241. A character that no stroke types gives -1.
TEST_F(KeyboardTest, VkKeyScanNamesTheStrokeThatTypesEachCharacter) {
  struct Case {
    char ch;
    SHORT scan;
  } cases[] = {
      {'a', 'A'},        {'A', 0x100 | 'A'},        {'7', '7'},            {'&', 0x100 | '7'},
      {' ', VK_SPACE},   {'*', 0x100 | '8'},        {';', VK_OEM_1},       {'"', 0x100 | VK_OEM_7},
      {'\\', VK_OEM_5},  {'\r', VK_RETURN},         {'\n', 0x200 | VK_RETURN}, {'\b', VK_BACK},
      {'\t', VK_TAB},    {0x1B, VK_ESCAPE},         {0x01, 0x200 | 'A'},   {0x1D, 0x200 | VK_OEM_6},
      {0x7F, 0x200 | VK_BACK}, {'\xe9', -1},        {0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(VkKeyScanA(c.ch), c.scan) << static_cast<int>(c.ch);

  // Every printable character, pressed as VkKeyScanA says, types itself.
  SetFocus(edit);
  log().watch_only({edit});
  log().clear();
  std::string expected;
  for (char ch = ' '; ch <= '~'; ++ch) {
    const SHORT scan = VkKeyScanA(ch);
    ASSERT_NE(scan, -1) << ch;
    // Shift goes down before the key and up after it for each character, so its state cannot leak
    // into the next one.
    if (scan & 0x100) key_down(VK_SHIFT);
    key_press(static_cast<WORD>(scan & 0xFF));
    if (scan & 0x100) key_up(VK_SHIFT);
    expected += ch;
  }
  pump();
  EXPECT_EQ(typed(), expected);
}

SHORT shift_state_in_keydown = 0;
LRESULT CALLBACK key_state_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  // Samples the key state inside the procedure, while the key down is being handled, because by
  // the time pump returns the state may have moved on.
  if (m == WM_KEYDOWN && w == 'Q') shift_state_in_keydown = GetKeyState(VK_SHIFT);
  return DefWindowProcA(h, m, w, l);
}

// GetKeyState follows the messages already taken from the queue, while GetAsyncKeyState follows
// the input as it happens. With Shift pressed but still queued, the first says up and the second
// says down.
TEST_F(KeyboardTest, GetKeyStateFollowsTheMessagesTakenOut) {
  SetFocus(edit);
  SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(key_state_proc));
  key_down(VK_SHIFT);
  key_press('Q');
  EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);  // not taken out yet
  EXPECT_NE(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0);
  pump();
  EXPECT_NE(shift_state_in_keydown & 0x8000, 0);
  key_up(VK_SHIFT);
  pump();
  EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
}

// With no focus window the key still needs a receiver. It goes to the active window, form, and
// changes its kind from WM_KEYDOWN to WM_SYSKEYDOWN.
TEST_F(KeyboardTest, WithoutFocusKeysGoToTheActiveWindowAsSystemKeys) {
  SetFocus(nullptr);
  log().clear();
  key_press('K');
  pump();
  std::vector<Logged> sys = log().of(WM_SYSKEYDOWN);
  ASSERT_EQ(sys.size(), 1u);
  EXPECT_EQ(sys[0].hwnd, form);
  EXPECT_TRUE(log().of(WM_KEYDOWN).empty());
}

TEST_F(KeyboardTest, DestroyingTheFocusChildHandsTheFocusToItsParent) {
  SetFocus(edit);
  log().mark_parent(form);
  log().clear();
  DestroyWindow(edit);
  EXPECT_EQ(GetFocus(), form);
  // The order matters: the parent is told first, then the child is hidden, and only then does the
  // focus move. The child can therefore still hear WM_KILLFOCUS before its WM_DESTROY.
  EXPECT_TRUE(log().matches({{WM_PARENTNOTIFY, kSent | kParent | kWparam, WM_DESTROY},
                             {WM_SHOWWINDOW, kSent | kWparam, FALSE}, {WM_WINDOWPOSCHANGING}, {WM_WINDOWPOSCHANGED},
                             {WM_KILLFOCUS}, {WM_SETFOCUS, kSent | kParent}, {WM_DESTROY}, {WM_NCDESTROY}}));
}

// The focus passes to the parent as part of hiding a visible window. This one is hidden already,
// so nothing hands the focus on, and destroying it must clear the focus instead of leaving a dead
// handle there. The key press then checks that input without a focus window can still be pumped.
TEST_F(KeyboardTest, DestroyingAHiddenFocusWindowLeavesNoFocus) {
  SetFocus(edit);
  SetWindowPos(edit, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  DestroyWindow(edit);
  EXPECT_EQ(GetFocus(), nullptr);
  key_press('Z');
  pump();
}

TEST_F(QueueTest, MessageTimeIsTheInputTime) {
  HWND w = top(0, 0, 100, 100);
  pump();
  // The third argument is the time stamp of the input. It must reach msg.time unchanged, not be
  // replaced by the time of retrieval.
  move_to(10, 10, 123456);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_MOUSEMOVE));
  EXPECT_EQ(msg.time, 123456u);
  EXPECT_EQ(GetMessageTime(), 123456);
  // The position is packed with x in the low word and y in the high word, so (10,10) is
  // 0x000A000A.
  EXPECT_EQ(GetMessagePos(), static_cast<DWORD>(MAKELONG(10, 10)));
  (void)w;
}

}  // namespace
}  // namespace testing_support
