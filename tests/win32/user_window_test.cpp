// Classes, windows, their creation and destruction sequences, window data,
// properties and stale handles.
#include <cctype>
#include <cstring>
#include <map>
#include <string>

#include "user_fixture.h"

namespace testing_support {
namespace {

using WindowTest = UserTest;

// Follows windows from class registration to destruction: the messages of each stage, the data a
// window carries and what its handle means once it is gone. Sequence tests match the log against a
// full expected list, and others compare Win32HostCount before and after, so something left behind
// shows as a changed number. Property tests vary the length, case and buffer of names and check a
// long run against a std::map. Two window procedures work through the globals inner_proc and
// victim, which a test has to set before it sends WM_USER.
TEST_F(WindowTest, ChildCreationSendsWin32Sequence) {
  HWND parent = top(0, 0, 200, 200);
  log().mark_parent(parent);
  log().clear();
  HWND c = child(parent, 10, 10, 50, 50);
  ASSERT_TRUE(c);
  EXPECT_TRUE(log().matches({{WM_NCCREATE}, {WM_NCCALCSIZE}, {WM_CREATE}, {WM_SIZE}, {WM_MOVE},
                             {WM_PARENTNOTIFY, kSent | kParent | kWparam, MAKEWPARAM(WM_CREATE, 0)},
                             {WM_SHOWWINDOW, kSent | kWparam, TRUE}, {WM_WINDOWPOSCHANGING},
                             {WM_WINDOWPOSCHANGED}}));
}

TEST_F(WindowTest, VisibleOverlappedCreationActivatesBeforeItHearsItsSize) {
  HWND w = make_window(kPlain, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200);
  ASSERT_TRUE(w);
  // Activation happens inside the showing, between WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED,
  // and WM_SIZE and WM_MOVE come last. For the child above they follow WM_CREATE directly.
  EXPECT_TRUE(log().matches({{WM_GETMINMAXINFO}, {WM_NCCREATE}, {WM_NCCALCSIZE}, {WM_CREATE},
                             {WM_SHOWWINDOW, kSent | kWparam, TRUE}, {WM_WINDOWPOSCHANGING},
                             {WM_WINDOWPOSCHANGING, kSent | kOptional}, {WM_ACTIVATEAPP, kSent | kWparam, TRUE},
                             {WM_NCACTIVATE}, {WM_ACTIVATE, kSent | kWparam, WA_ACTIVE}, {WM_SETFOCUS},
                             {WM_WINDOWPOSCHANGED}, {WM_SIZE}, {WM_MOVE}}));
  EXPECT_EQ(GetActiveWindow(), w);
  EXPECT_EQ(GetFocus(), w);
}

TEST_F(WindowTest, CreationFailsCleanlyWhenCreateSaysNo) {
  // The lambda captures nothing, so it converts to the plain function pointer a window class
  // needs.
  static const auto refuse = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    MessageLog::instance().record(h, m, w, l);
    // An answer of -1 to WM_CREATE makes CreateWindowExA destroy the window and return null.
    // WM_DESTROY and WM_NCDESTROY still arrive, so a procedure that frees its data there does so
    // for a failed window too.
    return m == WM_CREATE ? -1 : DefWindowProcA(h, m, w, l);
  };
  ASSERT_TRUE(register_class("Refuse", refuse));
  int windows = Win32HostCount(WIN32_COUNT_WINDOWS);
  EXPECT_EQ(make_window("Refuse", WS_POPUP, 0, 0, 10, 10), nullptr);
  EXPECT_TRUE(log().matches({{WM_NCCREATE}, {WM_NCCALCSIZE}, {WM_CREATE}, {WM_DESTROY}, {WM_NCDESTROY}}));
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_WINDOWS), windows);
}

TEST_F(WindowTest, DestroyOrderIsParentFirstThenChildrenFirst) {
  HWND p = top(0, 0, 200, 200);
  HWND a = child(p, 0, 0, 50, 50);
  HWND a1 = child(a, 0, 0, 10, 10);
  HWND b = child(p, 60, 0, 50, 50);
  log().watch_only({p, a, a1, b});
  // Destroying a visible, active window also hides and deactivates it; those messages are kept out
  // of the log.
  log().ignore(WM_WINDOWPOSCHANGING);
  log().ignore(WM_WINDOWPOSCHANGED);
  log().ignore(WM_NCACTIVATE);
  log().ignore(WM_ACTIVATE);
  log().ignore(WM_ACTIVATEAPP);
  log().ignore(WM_KILLFOCUS);
  log().clear();
  ASSERT_TRUE(DestroyWindow(p));
  std::vector<HWND> destroy, ncdestroy;
  for (const Logged& l : log().entries()) {
    if (l.message == WM_DESTROY) destroy.push_back(l.hwnd);
    if (l.message == WM_NCDESTROY) ncdestroy.push_back(l.hwnd);
  }
  // WM_DESTROY reaches a parent while its children still exist. WM_NCDESTROY goes out once a
  // window's children are done, so a1 comes before a, and p is last.
  EXPECT_EQ(destroy, (std::vector<HWND>{p, a, a1, b}));
  EXPECT_EQ(ncdestroy, (std::vector<HWND>{a1, a, b, p}));
  for (HWND h : {p, a, a1, b}) EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_WINDOWS), 0);
}

TEST_F(WindowTest, UnregisterFailsWhileWindowsOfTheClassExist) {
  int classes = Win32HostCount(WIN32_COUNT_CLASSES);
  HWND w = top(0, 0, 10, 10);
  EXPECT_FALSE(UnregisterClassA(kPlain, GetModuleHandleA(nullptr)));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
  DestroyWindow(w);
  // Class names ignore case, so "plain" removes the class registered as kPlain.
  EXPECT_TRUE(UnregisterClassA("plain", GetModuleHandleA(nullptr)));
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_CLASSES), classes - 1);
  // The class is already gone, so a second removal fails and, below, so does creating a window of
  // it.
  EXPECT_FALSE(UnregisterClassA(kPlain, nullptr));
  EXPECT_EQ(make_window(kPlain, WS_POPUP, 0, 0, 1, 1), nullptr);
}

TEST_F(WindowTest, ClassNameTextAndStyles) {
  HWND w = CreateWindowExA(WS_EX_CLIENTEDGE, kPlain, "Hello", WS_POPUP | WS_BORDER, 0, 0, 50, 50, nullptr, nullptr,
                           nullptr, nullptr);
  char buffer[32];
  EXPECT_EQ(GetClassNameA(w, buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "Plain");
  EXPECT_EQ(GetWindowTextA(w, buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "Hello");
  // The size includes the terminating zero, so 3 leaves room for two characters.
  EXPECT_EQ(GetWindowTextA(w, buffer, 3), 2);
  EXPECT_STREQ(buffer, "He");
  EXPECT_TRUE(SetWindowTextA(w, "Longer text"));
  EXPECT_EQ(GetWindowTextLengthA(w), 11);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(w, GWL_STYLE)), static_cast<DWORD>(WS_POPUP | WS_BORDER));
  EXPECT_TRUE(GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_FALSE(IsWindowVisible(w));
  EXPECT_TRUE(IsWindowEnabled(w));
  // EnableWindow returns whether the window was disabled before the call: FALSE here, and TRUE
  // when it is enabled again below.
  EXPECT_TRUE(EnableWindow(w, FALSE) == FALSE);
  EXPECT_FALSE(IsWindowEnabled(w));
  EXPECT_TRUE(EnableWindow(w, TRUE));
}

LRESULT CALLBACK outer_proc(HWND h, UINT m, WPARAM w, LPARAM l);
WNDPROC inner_proc = nullptr;
LRESULT CALLBACK outer_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER) return 100 + CallWindowProcA(inner_proc, h, m, w, l);
  return CallWindowProcA(inner_proc, h, m, w, l);
}
LRESULT CALLBACK middle_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER) return 10;
  return logging_proc(h, m, w, l);
}

TEST_F(WindowTest, SubclassChainsCallThroughCallWindowProc) {
  HWND w = top(0, 0, 10, 10);
  LONG_PTR original = GetWindowLongPtrA(w, GWLP_WNDPROC);
  EXPECT_EQ(original, reinterpret_cast<LONG_PTR>(logging_proc));
  EXPECT_EQ(SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(middle_proc)), original);
  // SetWindowLongPtrA returns the procedure it replaces. outer_proc needs that value to pass
  // messages on, so it is stored before anything is sent.
  inner_proc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(outer_proc)));
  EXPECT_EQ(inner_proc, middle_proc);
  // middle_proc answers 10 and outer_proc adds 100, so 110 shows that both ran.
  EXPECT_EQ(SendMessageA(w, WM_USER, 0, 0), 110);
  log().clear();
  // Neither subclass handles this message, so it must reach logging_proc through both with its
  // parameters unchanged.
  SendMessageA(w, WM_USER + 1, 7, 8);
  EXPECT_TRUE(log().matches({{WM_USER + 1, kSent | kWparam | kLparam, 7, 8}}));
  // A 64-bit LONG cannot hold the procedure.
  if (sizeof(LONG_PTR) > sizeof(LONG)) {
    EXPECT_EQ(GetWindowLongA(w, GWLP_WNDPROC), 0);
  }
}

TEST_F(WindowTest, WindowLongsAndExtraBytes) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.cbWndExtra = 16;
  wc.lpszClassName = "Extra";
  ASSERT_TRUE(RegisterClassA(&wc));
  HWND p = top(0, 0, 100, 100);
  HWND w = make_window("Extra", WS_CHILD, 0, 0, 10, 10, p, 0, 42);
  EXPECT_EQ(GetWindowLongPtrA(w, GWLP_ID), 42);
  EXPECT_EQ(GetDlgItem(p, 42), w);
  EXPECT_EQ(GetDlgCtrlID(w), 42);
  // The setter returns the value it replaces, which is 0 for a fresh window.
  EXPECT_EQ(SetWindowLongPtrA(w, GWLP_USERDATA, 1234), 0);
  EXPECT_EQ(GetWindowLongPtrA(w, GWLP_USERDATA), 1234);
  // With an 8-byte LONG_PTR, offset 8 fills bytes 8 to 15, the last place that fits in
  // cbWndExtra's 16. Offset 12 would run to 20 and is refused below.
  EXPECT_EQ(SetWindowLongPtrA(w, 8, 77), 0);
  EXPECT_EQ(GetWindowLongPtrA(w, 8), 77);
  // Zero is also a valid stored value, so the error code is what tells a failure, and it has to be
  // cleared first.
  SetLastError(0);
  EXPECT_EQ(GetWindowLongPtrA(w, 12), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
  EXPECT_EQ(GetWindowLongPtrA(w, GWLP_HWNDPARENT), reinterpret_cast<LONG_PTR>(p));
}

TEST_F(WindowTest, PropertiesAreCaseInsensitiveAndGoWithTheWindow) {
  int before = Win32HostCount(WIN32_COUNT_PROPERTIES);
  HWND w = top(0, 0, 10, 10);
  HANDLE a = reinterpret_cast<HANDLE>(0x1111), b = reinterpret_cast<HANDLE>(0x2222);
  EXPECT_TRUE(SetPropA(w, "Engine.State", a));
  EXPECT_TRUE(SetPropA(w, "Other", b));
  EXPECT_EQ(GetPropA(w, "ENGINE.STATE"), a);
  EXPECT_EQ(GetPropA(w, "never set"), nullptr);
  // The same name in another case replaces the value instead of adding a property, so the count
  // below rises by 2, not 3.
  EXPECT_TRUE(SetPropA(w, "engine.state", b));
  EXPECT_EQ(GetPropA(w, "Engine.State"), b);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_PROPERTIES), before + 2);
  EXPECT_EQ(RemovePropA(w, "OTHER"), b);
  EXPECT_EQ(RemovePropA(w, "OTHER"), nullptr);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_PROPERTIES), before + 1);
  DestroyWindow(w);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_PROPERTIES), before);
  EXPECT_EQ(GetPropA(w, "Engine.State"), nullptr);
  EXPECT_FALSE(SetPropA(w, "Engine.State", a));
}

// Names of every length around a word of eight, differing only in case
// anywhere; bytes above 127 keep their case.
TEST_F(WindowTest, PropertyNamesMatchWithoutCaseAtEveryLength) {
  HWND w = top(0, 0, 10, 10);
  const std::string base = "aBcDeFgHiJkLmNoPqRsTuVwXyZ.0123456789";
  for (size_t length = 1; length <= base.size(); ++length) {
    std::string name = base.substr(0, length), upper = name, lower = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Lengths start at 1, so the data is never null and cannot be taken for a missing property.
    HANDLE data = reinterpret_cast<HANDLE>(length);
    ASSERT_TRUE(SetPropA(w, name.c_str(), data));
    EXPECT_EQ(GetPropA(w, upper.c_str()), data) << upper;
    EXPECT_EQ(GetPropA(w, lower.c_str()), data) << lower;
    // Names of earlier rounds stay on the window, so a lookup must not settle for a shorter name
    // that merely begins the same.
    EXPECT_EQ(GetPropA(w, (name + "~").c_str()), nullptr) << name;
  }
  EXPECT_TRUE(SetPropA(w, "caf\xC9", reinterpret_cast<HANDLE>(1)));
  EXPECT_EQ(GetPropA(w, "CAF\xC9"), reinterpret_cast<HANDLE>(1));
  // \xC9 and \xE9 differ by 0x20 just as an ASCII letter pair does, so folding that bit in every
  // byte would wrongly join them.
  EXPECT_EQ(GetPropA(w, "caf\xE9"), nullptr);
}

// One buffer that names different properties over time finds each of them.
TEST_F(WindowTest, AReusedNameBufferFindsWhatItNamesNow) {
  HWND w = top(0, 0, 10, 10);
  char name[32] = "Alpha";
  SetPropA(w, name, reinterpret_cast<HANDLE>(1));
  SetPropA(w, "Beta", reinterpret_cast<HANDLE>(2));
  EXPECT_EQ(GetPropA(w, name), reinterpret_cast<HANDLE>(1));
  // The address stays the same while the text changes, so a lookup that trusted a remembered
  // address would still return 1.
  std::strcpy(name, "Beta");
  EXPECT_EQ(GetPropA(w, name), reinterpret_cast<HANDLE>(2));
  std::strcpy(name, "Alph");
  EXPECT_EQ(GetPropA(w, name), nullptr);
  std::strcpy(name, "ALPHA");
  EXPECT_EQ(RemovePropA(w, name), reinterpret_cast<HANDLE>(1));
  EXPECT_EQ(GetPropA(w, "alpha"), nullptr);
}

// Hundreds of properties on one window, added and removed in a scattered
// order, each found exactly as a plain map of them says. Another window uses
// the names in between first, so that this window's names are far apart in
// the atom table.
TEST_F(WindowTest, ManyPropertiesAddedAndRemovedStayFindable) {
  HWND other = top(0, 0, 10, 10), w = top(0, 0, 10, 10);
  auto name_of = [](int i) { return "Prop" + std::to_string(i * 16); };
  // This uses 6400 names, and w takes every sixteenth of them, from Prop0 to Prop6384.
  for (int i = 0; i < 400 * 16; ++i) SetPropA(other, ("Prop" + std::to_string(i)).c_str(), other);
  const int before = Win32HostCount(WIN32_COUNT_PROPERTIES);
  std::map<std::string, HANDLE> model;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 400; ++i) {
      // 37 and 400 share no factor, so a round visits each k exactly once, out of order: round 0
      // goes 0, 37, 74 and on to 370, then 7.
      const int k = (i * 37 + round * 11) % 400;
      const std::string name = name_of(k);
      // The third removed shifts with the round: k = 0, 3, 6 in round 0, then 2, 5, 8, then 1, 4,
      // 7. Round 0 removes names not yet set, and the later rounds remove ones that are.
      if ((k + round) % 3 == 0) {
        // count is asked first because model[name] would add a missing entry and spoil the size
        // compared below.
        EXPECT_EQ(RemovePropA(w, name.c_str()), model.count(name) ? model[name] : nullptr) << name;
        model.erase(name);
      } else {
        // The value is never null and differs between rounds, so a stale one is noticed: k = 5 in
        // round 2 gives 53.
        HANDLE data = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(k * 10 + round + 1));
        EXPECT_TRUE(SetPropA(w, name.c_str(), data));
        model[name] = data;
      }
    }
    for (int k = 0; k < 400; ++k) {
      const std::string name = name_of(k);
      EXPECT_EQ(GetPropA(w, name.c_str()), model.count(name) ? model[name] : nullptr) << name;
    }
    // Round 0 leaves out 134 of the 400 names, so 266 properties are expected on top of before.
    EXPECT_EQ(Win32HostCount(WIN32_COUNT_PROPERTIES), before + static_cast<int>(model.size()));
  }
}

TEST_F(WindowTest, StaleAndBogusHandlesFailQuietly) {
  HWND w = top(0, 0, 10, 10);
  DestroyWindow(w);
  HWND fresh = top(0, 0, 10, 10);
  EXPECT_NE(fresh, w);
  // Also another kind's handle, and a window's own value beyond 32 bits.
  HWND bogus[] = {w, nullptr, reinterpret_cast<HWND>(0x12345), reinterpret_cast<HWND>(-7),
                  reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7FFFFFFF)),
                  reinterpret_cast<HWND>(GetStockObject(WHITE_BRUSH)),
                  reinterpret_cast<HWND>(reinterpret_cast<uintptr_t>(fresh) | (uintptr_t{1} << 32))};
  for (HWND h : bogus) {
    RECT r;
    char text[8] = "x";
    POINT pt{1, 1};
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(GetWindowRect(h, &r));
    EXPECT_FALSE(GetClientRect(h, &r));
    EXPECT_FALSE(ScreenToClient(h, &pt));
    EXPECT_EQ(GetWindowTextA(h, text, sizeof text), 0);
    // text began as "x", so an empty string shows that the failing call still wrote a terminator.
    EXPECT_STREQ(text, "");
    EXPECT_EQ(SendMessageA(h, WM_USER, 0, 0), 0);
    // Null is swapped for 1 here and for SetTimer, because with a null window both calls are
    // valid: one posts to the thread, the other makes a timer without a window.
    EXPECT_FALSE(PostMessageA(h ? h : reinterpret_cast<HWND>(1), WM_USER, 0, 0));
    EXPECT_FALSE(DestroyWindow(h));
    EXPECT_FALSE(SetWindowPos(h, nullptr, 0, 0, 1, 1, SWP_NOZORDER));
    EXPECT_EQ(GetPropA(h, "x"), nullptr);
    EXPECT_EQ(GetWindowLongPtrA(h, GWL_STYLE), 0);
    EXPECT_EQ(GetParent(h), nullptr);
    EXPECT_EQ(SetTimer(h ? h : reinterpret_cast<HWND>(1), 1, 10, nullptr), 0u);
  }
  // One bogus value has the same low 32 bits as fresh. If the upper half were dropped,
  // DestroyWindow in the loop would have destroyed this window.
  EXPECT_TRUE(IsWindow(fresh));
}

// Freed places are taken again once enough windows have come and gone: the
// handle of the window that had the place names nothing, the new one itself.
TEST_F(WindowTest, AHandleWhosePlaceIsTakenAgainNamesNothing) {
  const auto place = [](HWND h) { return reinterpret_cast<uintptr_t>(h) & 0xFFFF; };  // its slot
  HWND old = top(0, 0, 10, 10);
  DestroyWindow(old);
  HWND now = nullptr;
  for (int i = 0; i < 4000 && !now; ++i) {
    HWND h = top(0, 0, 10, 10);
    // The match is kept alive and ends the loop; the others are destroyed at once so that their
    // places become free again.
    if (place(h) == place(old)) now = h;
    else DestroyWindow(h);
  }
  ASSERT_TRUE(now) << "the place was never taken again";
  SetWindowTextA(now, "now");
  char text[8] = "";
  // Both handles have the same low 16 bits, so they must differ in the bits above.
  EXPECT_NE(now, old);
  EXPECT_FALSE(IsWindow(old));
  EXPECT_EQ(GetWindowTextA(old, text, sizeof text), 0);
  EXPECT_EQ(GetWindowTextA(now, text, sizeof text), 3);
  EXPECT_STREQ(text, "now");
}

// A procedure that destroys its own window, or its parent, in the middle of a
// message must not make anything touch freed memory.
HWND victim = nullptr;
LRESULT CALLBACK destroy_on_user(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER) {
    DestroyWindow(victim);
    // The window is gone: these calls fail quietly.
    SetWindowTextA(h, "late");
    // For WM_USER DefWindowProcA returns 0, so the sender gets 5 and can tell that the procedure
    // ran to its end.
    return DefWindowProcA(h, WM_USER, w, l) + 5;
  }
  return logging_proc(h, m, w, l);
}

TEST_F(WindowTest, ProcedureDestroysItsOwnWindowOrItsParentMidMessage) {
  ASSERT_TRUE(register_class("Selfish", destroy_on_user));
  HWND self = make_window("Selfish", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
  victim = self;
  EXPECT_EQ(SendMessageA(self, WM_USER, 0, 0), 5);
  EXPECT_FALSE(IsWindow(self));

  HWND parent = top(0, 0, 100, 100);
  HWND c = make_window("Selfish", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent);
  // Here the window goes indirectly: c is destroyed as a child of victim while it is handling its
  // own posted message.
  victim = parent;
  PostMessageA(c, WM_USER, 0, 0);
  pump();
  EXPECT_FALSE(IsWindow(c));
  EXPECT_FALSE(IsWindow(parent));
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_WINDOWS), 0);
}

TEST_F(WindowTest, CloseDestroysThroughDefWindowProc) {
  HWND w = top(0, 0, 10, 10);
  SendMessageA(w, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(w));
}

TEST_F(WindowTest, ResetLeavesNothingBehind) {
  HWND w = top(0, 0, 10, 10);
  SetPropA(w, "p", reinterpret_cast<HANDLE>(1));
  SetTimer(w, 1, 100, nullptr);
  // The window, its property and its timer are left alive on purpose, so the reset has something
  // of each kind to clear.
  Win32HostReset();
  boot_headless();
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_WINDOWS), 0);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_PROPERTIES), 0);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_TIMERS), 0);
  // The class behind top goes as well, so kPlain would have to be registered again before another
  // such window is made.
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_CLASSES), 0);
  EXPECT_FALSE(IsWindow(w));
}

}  // namespace
}  // namespace testing_support
