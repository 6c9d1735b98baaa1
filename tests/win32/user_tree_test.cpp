// The window tree, z-order and geometry, and the messages SetWindowPos sends.
#include <functional>
#include <vector>

#include "user_fixture.h"

namespace testing_support {
namespace {

using TreeTest = UserTest;

// Builds small window trees and checks their stacking, enumeration and coordinates, and the
// messages that moving, sizing, showing and hiding send. children_of lists a parent's children
// from the top of the z-order down, and the stacking tests compare that list after each change.
// Children are placed in their parent's client coordinates while GetWindowRect answers in screen
// coordinates, so expected positions are sums of the two. The SetWindowPosTest cases share a
// parent and child made in SetUp, and match the log from that point on.
std::vector<HWND> children_of(HWND parent) {
  std::vector<HWND> list;
  for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) list.push_back(h);
  return list;
}

TEST_F(TreeTest, NewChildGoesToTheBottomAndSetWindowPosRestacks) {
  HWND p = top(0, 0, 200, 200);
  HWND a = child(p, 0, 0, 50, 50), b = child(p, 10, 10, 50, 50), c = child(p, 20, 20, 50, 50);
  EXPECT_EQ(children_of(p), (std::vector<HWND>{a, b, c}));
  SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(children_of(p), (std::vector<HWND>{c, a, b}));
  SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(children_of(p), (std::vector<HWND>{a, b, c}));
  // The second argument is the window to go behind, so a lands just below b and {a, b, c} becomes
  // {b, a, c}.
  SetWindowPos(a, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(children_of(p), (std::vector<HWND>{b, a, c}));
  // SWP_NOZORDER overrides HWND_TOP: c moves to 5,5 and stays at the bottom.
  SetWindowPos(c, HWND_TOP, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(children_of(p), (std::vector<HWND>{b, a, c}));
  EXPECT_EQ(GetWindow(a, GW_HWNDPREV), b);
  EXPECT_EQ(GetWindow(a, GW_HWNDFIRST), b);
  EXPECT_EQ(GetWindow(a, GW_HWNDLAST), c);
  // The topmost child wins where children overlap.
  EXPECT_EQ(ChildWindowFromPoint(p, POINT{25, 25}), b);
  // All three children cover 25,25 by now: a spans 0 to 50, b 10 to 60 and c 5 to 55. The parent
  // starts at the screen's origin, so client and screen coordinates agree here.
  EXPECT_EQ(WindowFromPoint(POINT{25, 25}), b);
}

TEST_F(TreeTest, SetParentPutsTheWindowOnTopAndKeepsItsRelativePlace) {
  HWND p1 = top(0, 0, 200, 200), p2 = top(300, 300, 200, 200);
  HWND x = child(p2, 0, 0, 10, 10);
  HWND w = child(p1, 15, 25, 30, 40);
  EXPECT_EQ(SetParent(w, p2), p1);
  EXPECT_EQ(GetParent(w), p2);
  EXPECT_EQ(children_of(p2), (std::vector<HWND>{w, x}));
  RECT r;
  GetWindowRect(w, &r);
  // The offset 15,25 is kept and counted from the new parent at 300,300, which gives 315 and 325.
  EXPECT_EQ(r.left, 315);
  EXPECT_EQ(r.top, 325);
  EXPECT_TRUE(IsChild(p2, w));
  EXPECT_FALSE(IsChild(p1, w));
  // A window cannot become its own descendant.
  EXPECT_EQ(SetParent(p2, w), nullptr);
}

struct Enumerated {
  std::vector<HWND> seen;
  HWND stop_at = nullptr;
};
// The LPARAM carries the Enumerated to fill. A window is recorded before it is compared, so
// stop_at is itself the last entry; left null, it matches no window and the enumeration runs to
// its end.
BOOL CALLBACK remember(HWND h, LPARAM lp) {
  auto* e = reinterpret_cast<Enumerated*>(lp);
  e->seen.push_back(h);
  return h != e->stop_at;
}

TEST_F(TreeTest, EnumChildWindowsIsDepthFirstInZOrderHiddenIncluded) {
  HWND p = top(0, 0, 200, 200);
  HWND a = child(p, 0, 0, 50, 50);
  // a2 is made without WS_VISIBLE, to show that hidden windows are listed too.
  HWND a1 = child(a, 0, 0, 10, 10), a2 = make_window(kPlain, WS_CHILD, 0, 0, 5, 5, a);
  HWND b = child(p, 60, 0, 50, 50);
  Enumerated all;
  EXPECT_TRUE(EnumChildWindows(p, remember, reinterpret_cast<LPARAM>(&all)));
  EXPECT_EQ(all.seen, (std::vector<HWND>{a, a1, a2, b}));
  Enumerated stopped;
  stopped.stop_at = a1;
  EXPECT_FALSE(EnumChildWindows(p, remember, reinterpret_cast<LPARAM>(&stopped)));
  EXPECT_EQ(stopped.seen, (std::vector<HWND>{a, a1}));
  Enumerated none;
  // A window without children also gives FALSE, so the result alone does not tell an empty window
  // from a stopped enumeration.
  EXPECT_FALSE(EnumChildWindows(b, remember, reinterpret_cast<LPARAM>(&none)));
  EXPECT_TRUE(none.seen.empty());
}

// A callback that enumerates again, destroys a window not yet reached and
// creates another: the outer enumeration keeps its own list, skips the
// destroyed window and leaves out the new one.
struct Nesting {
  HWND parent = nullptr;
  // Runs once, while the outer enumeration is at its first window.
  std::function<void()> meanwhile;
  std::vector<HWND> outer, inner;
};
BOOL CALLBACK nest(HWND h, LPARAM lp) {
  auto* n = reinterpret_cast<Nesting*>(lp);
  n->outer.push_back(h);
  // The size is 1 only in the first callback. The inner list is taken before meanwhile destroys b,
  // so it still holds all three children.
  if (n->outer.size() == 1) {
    Enumerated inner;
    EnumChildWindows(n->parent, remember, reinterpret_cast<LPARAM>(&inner));
    n->inner = inner.seen;
    n->meanwhile();
  }
  return TRUE;
}

TEST_F(TreeTest, EnumChildWindowsCalledFromItsCallbackKeepsEachList) {
  HWND p = top(0, 0, 200, 200);
  HWND a = child(p, 0, 0, 10, 10), b = child(p, 20, 0, 10, 10), c = child(p, 40, 0, 10, 10);
  HWND created = nullptr;
  Nesting n;
  n.parent = p;
  n.meanwhile = [&] {
    DestroyWindow(b);
    created = child(p, 60, 0, 10, 10);
  };
  EXPECT_TRUE(EnumChildWindows(p, nest, reinterpret_cast<LPARAM>(&n)));
  EXPECT_EQ(n.inner, (std::vector<HWND>{a, b, c}));
  EXPECT_EQ(n.outer, (std::vector<HWND>{a, c}));
  Enumerated after;
  EnumChildWindows(p, remember, reinterpret_cast<LPARAM>(&after));
  // The new child does exist, at the bottom; the outer list lacked it because it was made after
  // that enumeration began.
  EXPECT_EQ(after.seen, (std::vector<HWND>{a, c, created}));
}

// inset_left also serves for the right and bottom edges, while inset_top includes the caption.
struct FrameCase {
  DWORD style, ex_style;
  int inset_left, inset_top;
};

TEST_F(TreeTest, ClientAreasSitInsideBordersAndCaptions) {
  const FrameCase cases[] = {
      {WS_CHILD, 0, 0, 0},
      {WS_CHILD | WS_BORDER, 0, 1, 1},
      {WS_CHILD, WS_EX_CLIENTEDGE, 2, 2},
      {WS_CHILD | WS_BORDER, WS_EX_CLIENTEDGE, 3, 3},
      {WS_CHILD | WS_DLGFRAME, 0, 3, 3},
      {WS_CHILD | WS_CAPTION, 0, 3, 3 + 18},
      {WS_CHILD | WS_CAPTION | WS_THICKFRAME, 0, 4, 4 + 18},
  };
  HWND p = top(100, 50, 400, 400);
  for (const FrameCase& c : cases) {
    HWND w = make_window(kPlain, c.style | WS_VISIBLE, 10, 20, 100, 80, p, c.ex_style);
    RECT window, client;
    GetWindowRect(w, &window);
    GetClientRect(w, &client);
    EXPECT_EQ(window.left, 110);
    EXPECT_EQ(window.top, 70);
    EXPECT_EQ(client.right, 100 - 2 * c.inset_left) << c.style;
    // With WS_CAPTION alone the insets are 3 and 21, so the client area is 100 - 6 = 94 wide and
    // 80 - 21 - 3 = 56 high.
    EXPECT_EQ(client.bottom, 80 - c.inset_top - c.inset_left) << c.style;
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    EXPECT_EQ(origin.x, 110 + c.inset_left);
    EXPECT_EQ(origin.y, 70 + c.inset_top);
    RECT adjusted = {0, 0, client.right, client.bottom};
    // The way back: growing the client rectangle by the same frame must give the window's 100 by
    // 80 again.
    AdjustWindowRectEx(&adjusted, c.style, FALSE, c.ex_style);
    EXPECT_EQ(adjusted.right - adjusted.left, 100);
    EXPECT_EQ(adjusted.bottom - adjusted.top, 80);
    DestroyWindow(w);
  }
}

TEST_F(TreeTest, PointsMapBetweenWindows) {
  HWND p = top(100, 50, 400, 400);
  HWND a = child(p, 10, 10, 100, 100, kPlain, WS_BORDER);
  HWND b = child(p, 200, 100, 100, 100);
  POINT pts[2] = {{0, 0}, {5, 6}};
  // The border puts a's client origin at 100 + 10 + 1 = 111 and 50 + 10 + 1 = 61 on the screen,
  // and b's is at 300,150. Point 0,0 therefore maps to -189,-89, written below as 11 - 200 and 11
  // - 100.
  MapWindowPoints(a, b, pts, 2);
  EXPECT_EQ(pts[0].x, 11 - 200);
  EXPECT_EQ(pts[0].y, 11 - 100);
  EXPECT_EQ(pts[1].x, 16 - 200);
  POINT s{0, 0};
  MapWindowPoints(a, nullptr, &s, 1);
  EXPECT_EQ(s.x, 111);
  EXPECT_EQ(s.y, 61);
  // s still holds the screen point 111,61 from the call before.
  ScreenToClient(b, &s);
  EXPECT_EQ(s.x, 111 - 300);
  RECT r{1, 2, 3, 4}, q = r;
  OffsetRect(&q, 10, 20);
  EXPECT_FALSE(EqualRect(&r, &q));
  OffsetRect(&q, -10, -20);
  EXPECT_TRUE(EqualRect(&r, &q));
  EXPECT_TRUE(PtInRect(&r, POINT{1, 2}));
  // The right edge is outside the rectangle: x 3 equals r.right, though y 3 lies within 2 to 4.
  EXPECT_FALSE(PtInRect(&r, POINT{3, 3}));
}

class SetWindowPosTest : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    parent = top(0, 0, 300, 300);
    w = child(parent, 10, 10, 50, 50);
    // Both windows must exist before the log is narrowed to w and emptied, or the creation
    // messages would head the lists the tests match.
    log().watch_only({w});
    log().clear();
  }
  // w stands at 10,10 and measures 50 by 50. The tests repeat these numbers to leave its place or
  // size unchanged.
  HWND parent = nullptr, w = nullptr;
};

TEST_F(SetWindowPosTest, MoveAloneSendsMoveButNoSize) {
  MoveWindow(w, 20, 30, 50, 50, TRUE);
  EXPECT_TRUE(log().matches(
      {{WM_WINDOWPOSCHANGING}, {WM_WINDOWPOSCHANGED}, {WM_MOVE, kSent | kLparam, 0, MAKELPARAM(20, 30)}}));
}

TEST_F(SetWindowPosTest, SizeAloneSendsSizeButNoMove) {
  MoveWindow(w, 10, 10, 70, 40, TRUE);
  EXPECT_TRUE(log().matches({{WM_WINDOWPOSCHANGING}, {WM_NCCALCSIZE, kSent | kOptional}, {WM_WINDOWPOSCHANGED},
                             {WM_SIZE, kSent | kLparam, 0, MAKELPARAM(70, 40)}}));
}

TEST_F(SetWindowPosTest, SamePlaceAgainSendsOnlyChanging) {
  // The request equals what SetUp made. The window is still asked through WM_WINDOWPOSCHANGING,
  // but as nothing changes, no WM_WINDOWPOSCHANGED follows.
  MoveWindow(w, 10, 10, 50, 50, TRUE);
  EXPECT_TRUE(log().matches({{WM_WINDOWPOSCHANGING}}));
}

LRESULT CALLBACK keep_changed_proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  MessageLog::instance().record(h, m, wp, lp);
  // DefWindowProcA is what turns WM_WINDOWPOSCHANGED into WM_SIZE and WM_MOVE, so a procedure that
  // keeps the message to itself gets neither.
  return m == WM_WINDOWPOSCHANGED ? 0 : DefWindowProcA(h, m, wp, lp);
}

TEST_F(SetWindowPosTest, MoveAndSizeComeFromDefWindowProcHandlingChanged) {
  // This replaces the window's earlier procedure, which is why keep_changed_proc does its own
  // recording.
  SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(keep_changed_proc));
  MoveWindow(w, 20, 20, 60, 60, TRUE);
  EXPECT_TRUE(log().matches({{WM_WINDOWPOSCHANGING}, {WM_NCCALCSIZE, kSent | kOptional}, {WM_WINDOWPOSCHANGED}}));
}

TEST_F(SetWindowPosTest, ShowAndHideFlags) {
  // Hiding by flag sends no WM_SHOWWINDOW, unlike the ShowWindow call further down.
  SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_FALSE(IsWindowVisible(w));
  EXPECT_TRUE(log().matches({{WM_WINDOWPOSCHANGING}, {WM_WINDOWPOSCHANGED}}));
  log().clear();
  ShowWindow(w, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_TRUE(log().matches({{WM_SHOWWINDOW, kSent | kWparam, TRUE}, {WM_WINDOWPOSCHANGING}, {WM_WINDOWPOSCHANGED}}));
  log().clear();
  // ShowWindow returns whether the window was visible before, not whether it succeeded; with
  // nothing to change it sends no messages.
  EXPECT_TRUE(ShowWindow(w, SW_SHOW));
  EXPECT_TRUE(log().matches({}));
  EXPECT_TRUE(ShowWindow(w, SW_HIDE));
  EXPECT_FALSE(ShowWindow(w, SW_HIDE));
  // A visible child of a hidden parent is not visible.
  ShowWindow(w, SW_SHOW);
  ShowWindow(parent, SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(w));
  // Hiding the parent leaves the child's own WS_VISIBLE bit set. IsWindowVisible also looks at the
  // ancestors, so the two answers differ.
  EXPECT_TRUE(GetWindowLongA(w, GWL_STYLE) & WS_VISIBLE);
}

LRESULT CALLBACK clamp_proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_WINDOWPOSCHANGING) {
    auto* pos = reinterpret_cast<WINDOWPOS*>(lp);
    // lp points at the request that is applied afterwards, so writing to it changes the outcome: a
    // width of 500 becomes 100, while the height of 60 passes through.
    if (pos->cx > 100) pos->cx = 100;
  }
  return DefWindowProcA(h, m, wp, lp);
}

TEST_F(SetWindowPosTest, ChangingCanAdjustTheRequest) {
  SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(clamp_proc));
  MoveWindow(w, 0, 0, 500, 60, TRUE);
  RECT r;
  GetClientRect(w, &r);
  EXPECT_EQ(r.right, 100);
  EXPECT_EQ(r.bottom, 60);
}

TEST_F(TreeTest, HidingTheActiveWindowDeactivatesItAfterItHearsItHid) {
  HWND w = top(0, 0, 100, 100);
  log().clear();
  ShowWindow(w, SW_HIDE);
  // No other window is there to take over, so the application is deactivated as well, and active
  // window and focus both end up null.
  EXPECT_TRUE(log().matches({{WM_SHOWWINDOW, kSent | kWparam, FALSE}, {WM_WINDOWPOSCHANGING}, {WM_WINDOWPOSCHANGED},
                             {WM_NCACTIVATE, kSent | kWparam, FALSE}, {WM_ACTIVATE, kSent | kWparam, WA_INACTIVE},
                             {WM_ACTIVATEAPP, kSent | kWparam, FALSE}, {WM_KILLFOCUS}}));
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(TreeTest, MaximiseFillsTheScreenAndRestoreComesBack) {
  HWND w = make_window(kPlain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 40, 300, 200);
  SendMessageA(w, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  EXPECT_TRUE(IsZoomed(w));
  RECT r;
  GetWindowRect(w, &r);
  // The frame of 4 that a caption with WS_THICKFRAME has is pushed past each side of the 1024 wide
  // screen.
  EXPECT_EQ(r.left, -4);
  EXPECT_EQ(r.right, 1024 + 4);
  std::vector<Logged> sizes = log().of(WM_SIZE);
  // back() on an empty vector is undefined, so the test has to stop here if no size was logged.
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back().wparam, static_cast<WPARAM>(SIZE_MAXIMIZED));
  SendMessageA(w, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsZoomed(w));
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 30);
  EXPECT_EQ(r.bottom, 240);
}

TEST_F(TreeTest, MinimiseMovesOffTheScreenAndGivesUpTheActivation) {
  HWND other = top(500, 0, 100, 100);
  HWND w = make_window(kPlain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 40, 300, 200);
  EXPECT_EQ(GetActiveWindow(), w);
  ShowWindow(w, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(w));
  // Minimising keeps WS_VISIBLE, so the window counts as visible although it is parked at -32000.
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_EQ(GetActiveWindow(), other);
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, -32000);
  GetClientRect(w, &r);
  EXPECT_TRUE(IsRectEmpty(&r));
  EXPECT_EQ(log().of(WM_SIZE).back().wparam, static_cast<WPARAM>(SIZE_MINIMIZED));
  ShowWindow(w, SW_RESTORE);
  EXPECT_FALSE(IsIconic(w));
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 30);
  EXPECT_EQ(GetActiveWindow(), w);
}

TEST_F(TreeTest, TopLevelWindowsStackAndActivate) {
  HWND a = top(0, 0, 100, 100), b = top(50, 50, 100, 100);
  EXPECT_EQ(GetActiveWindow(), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
  POINT pt{75, 75};
  EXPECT_EQ(WindowFromPoint(pt), b);
  // Without SWP_NOACTIVATE, raising a top-level window activates it and gives it the focus too.
  SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(WindowFromPoint(pt), a);
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetFocus(), a);
  DestroyWindow(a);
  EXPECT_EQ(GetActiveWindow(), b);
  EXPECT_EQ(GetParent(b), nullptr);
  // For a top-level window GetParent gives null, while GA_PARENT names the desktop.
  EXPECT_EQ(GetAncestor(b, GA_PARENT), GetDesktopWindow());
}

}  // namespace
}  // namespace testing_support
