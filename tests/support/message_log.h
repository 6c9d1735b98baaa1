// One log of the messages every window procedure receives, and a check of it
// against an expected sequence written as a small table:
//
//   log.clear();
//   MoveWindow(child, 10, 10, 50, 50, TRUE);
//   EXPECT_TRUE(log.matches({{WM_WINDOWPOSCHANGING, kSent}, {WM_NCCALCSIZE, kSent | kOptional},
//                            {WM_WINDOWPOSCHANGED, kSent}, {WM_MOVE, kSent}, {WM_SIZE, kSent}}));
//
// On a mismatch the result prints both lists.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace testing_support {

enum MessageFlags : unsigned {
  kSent = 1,      // came through SendMessageA or a direct call, not from the queue
  kPosted = 2,    // taken from the queue by pump()
  kParent = 4,    // received by the window marked as the parent (mark_parent)
  kOptional = 8,  // may be missing
  kWparam = 16,   // wParam must equal `wparam`
  kLparam = 32,   // lParam must equal `lparam`
};

struct Expected {
  UINT message;
  unsigned flags = kSent;
  WPARAM wparam = 0;
  LPARAM lparam = 0;
};

struct Logged {
  HWND hwnd;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  bool posted;
  bool parent;
};

class MessageLog {
 public:
  // Marks what pump() is dispatching, so the procedure can tell posted from sent.
  class Dispatching {
   public:
    explicit Dispatching(const MSG& msg);
    ~Dispatching();
    Dispatching(const Dispatching&) = delete;
    Dispatching& operator=(const Dispatching&) = delete;

   private:
    const MSG* previous_;
  };

  static MessageLog& instance();

  void record(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  void clear() { entries_.clear(); }
  const std::vector<Logged>& entries() const { return entries_; }
  // Only messages to these windows are kept; none marked keeps every window's.
  void watch_only(std::initializer_list<HWND> windows) { watched_ = windows; }
  void mark_parent(HWND parent) { parent_ = parent; }
  // Painting messages (WM_PAINT, WM_NCPAINT, WM_ERASEBKGND, WM_SYNCPAINT, the
  // WM_CTLCOLOR* family) are left out unless this is on.
  void keep_paint_messages(bool on) { keep_paint_ = on; }
  // Messages to leave out of the log altogether.
  void ignore(UINT message) { ignored_.push_back(message); }
  void reset();

  // The log equals the expected sequence; optional entries may be missing.
  ::testing::AssertionResult matches(std::initializer_list<Expected> expected) const;
  ::testing::AssertionResult matches(const std::vector<Expected>& expected) const;
  // The messages of one kind, in order, for tests that care about a few.
  std::vector<Logged> of(UINT message) const;
  std::string dump() const;

 private:
  std::vector<Logged> entries_;
  std::vector<HWND> watched_;
  std::vector<UINT> ignored_;
  HWND parent_ = nullptr;
  bool keep_paint_ = false;
  const MSG* dispatching_ = nullptr;
  bool dispatch_claimed_ = false;
};

// A window procedure that logs every message and passes it to DefWindowProcA.
LRESULT CALLBACK logging_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
// Registers a class with an arrow cursor and the given procedure.
ATOM register_class(const char* name, WNDPROC proc, UINT style = 0);
// Registers a class using logging_proc.
ATOM register_logging_class(const char* name, UINT style = 0);
// A window of a logging class; children take the parent's client coordinates.
HWND make_window(const char* class_name, DWORD style, int x, int y, int width, int height,
                 HWND parent = nullptr, DWORD ex_style = 0, int id = 0);

const char* message_name(UINT message);

}  // namespace testing_support
