/*
 * Records what window procedures receive in one shared log and compares it with an expected
 * sequence. A message passes from pump(), which announces it through a Dispatching object, to
 * logging_proc, which calls record() and then the default procedure. record() applies the filters
 * and uses the announced message to decide between posted and sent. matches() then walks the
 * stored entries, and the describe() helpers print both lists when they differ.
 */
#include "support/message_log.h"

#include <algorithm>
#include <cstdio>

namespace testing_support {
namespace {

bool is_paint_message(UINT m) {
  return m == WM_PAINT || m == WM_NCPAINT || m == WM_ERASEBKGND || m == WM_SYNCPAINT ||
         (m >= WM_CTLCOLORMSGBOX && m <= WM_CTLCOLORSTATIC);
}

// Decides whether one logged message satisfies one table row. kPosted wins if both origin flags
// are set, and a row with neither accepts either origin. wParam and lParam count only when their
// flags ask for them.
bool fits(const Expected& e, const Logged& l) {
  if (e.message != l.message) return false;
  if ((e.flags & kPosted) && !l.posted) return false;
  if ((e.flags & kSent) && !(e.flags & kPosted) && l.posted) return false;
  // The parent mark is compared both ways: a row without kParent rejects a message that went to
  // the marked parent.
  if (((e.flags & kParent) != 0) != l.parent) return false;
  if ((e.flags & kWparam) && e.wparam != l.wparam) return false;
  if ((e.flags & kLparam) && e.lparam != l.lparam) return false;
  return true;
}

std::string describe(const Expected& e) {
  char line[160];
  std::snprintf(line, sizeof line, "%-22s %s%s%s", message_name(e.message), (e.flags & kPosted) ? "posted" : "sent",
                (e.flags & kParent) ? " parent" : "", (e.flags & kOptional) ? " optional" : "");
  std::string s = line;
  if (e.flags & kWparam) s += " wParam=" + std::to_string(static_cast<unsigned long long>(e.wparam));
  if (e.flags & kLparam) s += " lParam=" + std::to_string(static_cast<long long>(e.lparam));
  return s;
}

std::string describe(const Logged& l) {
  char line[200];
  std::snprintf(line, sizeof line, "%-22s %s%s wParam=%llu lParam=%lld hwnd=%p", message_name(l.message),
                l.posted ? "posted" : "sent", l.parent ? " parent" : "",
                static_cast<unsigned long long>(l.wparam), static_cast<long long>(l.lparam),
                static_cast<void*>(l.hwnd));
  return line;
}

}  // namespace

// Saves the outer message before replacing it, so a window procedure may pump again while it
// handles a message. Only the address is kept, so msg has to outlive this object.
MessageLog::Dispatching::Dispatching(const MSG& msg) : previous_(instance().dispatching_) {
  instance().dispatching_ = &msg;
  instance().dispatch_claimed_ = false;
}

MessageLog::Dispatching::~Dispatching() {
  instance().dispatching_ = previous_;
  // Back in an outer dispatch, that message has already reached its procedure, so it counts as
  // claimed and a later identical one is logged as sent. With no outer dispatch the flag returns
  // to false.
  instance().dispatch_claimed_ = previous_ != nullptr;
}

MessageLog& MessageLog::instance() {
  static MessageLog log;
  return log;
}

void MessageLog::record(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // The filters run before the posted check, so a message that is left out changes nothing in the
  // log's state.
  if (!keep_paint_ && is_paint_message(message)) return;
  if (std::find(ignored_.begin(), ignored_.end(), message) != ignored_.end()) return;
  if (!watched_.empty() && std::find(watched_.begin(), watched_.end(), hwnd) == watched_.end()) return;
  bool posted = false;
  // Only the first arrival with the same window and message is the posted one. If a procedure
  // handling a posted WM_USER sends itself another WM_USER, the first is logged as posted and the
  // second as sent.
  if (dispatching_ && !dispatch_claimed_ && dispatching_->hwnd == hwnd && dispatching_->message == message) {
    posted = true;
    dispatch_claimed_ = true;
  }
  // The test of parent_ keeps a null window from counting as the parent when none was marked.
  entries_.push_back({hwnd, message, wparam, lparam, posted, parent_ && hwnd == parent_});
}

// Goes further than clear(): the filters, the parent mark and the paint setting return to their
// defaults too.
void MessageLog::reset() { *this = MessageLog{}; }

::testing::AssertionResult MessageLog::matches(std::initializer_list<Expected> expected) const {
  return matches(std::vector<Expected>(expected));
}

// Walks both lists together; an optional expected entry that does not fit
// the logged one is skipped.
::testing::AssertionResult MessageLog::matches(const std::vector<Expected>& expected) const {
  // e and l index the next unmatched entry of each list. Expecting A, optional B, C against a log
  // of A, C: A fits, B does not fit C and is skipped, then C fits. The walk does not go back, so
  // an optional entry that fits uses up the logged one.
  size_t e = 0, l = 0;
  // Runs until both lists are used up, so extra messages at the end of the log fail while leftover
  // optional entries are skipped.
  while (e < expected.size() || l < entries_.size()) {
    if (e < expected.size() && l < entries_.size() && fits(expected[e], entries_[l])) {
      ++e;
      ++l;
    } else if (e < expected.size() && (expected[e].flags & kOptional)) {
      ++e;
    } else {
      std::string text = "message sequence differs at expected #" + std::to_string(e) + ", logged #" +
                         std::to_string(l) + "\nexpected:\n";
      // The arrow marks where the walk stopped. A list that was already used up shows no arrow.
      for (size_t i = 0; i < expected.size(); ++i) text += (i == e ? "> " : "  ") + describe(expected[i]) + "\n";
      text += "logged:\n";
      for (size_t i = 0; i < entries_.size(); ++i) text += (i == l ? "> " : "  ") + describe(entries_[i]) + "\n";
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

std::vector<Logged> MessageLog::of(UINT message) const {
  std::vector<Logged> found;
  for (const Logged& l : entries_)
    if (l.message == message) found.push_back(l);
  return found;
}

std::string MessageLog::dump() const {
  std::string text;
  for (const Logged& l : entries_) text += describe(l) + "\n";
  return text;
}

LRESULT CALLBACK logging_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Logged before the default handling, so messages that DefWindowProcA sends in turn, such as
  // WM_SIZE out of WM_WINDOWPOSCHANGED, follow their cause in the log.
  MessageLog::instance().record(hwnd, message, wparam, lparam);
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

ATOM register_logging_class(const char* name, UINT style) { return register_class(name, logging_proc, style); }

ATOM register_class(const char* name, WNDPROC proc, UINT style) {
  WNDCLASSA wc{};
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // A system colour brush belongs to the system, so nobody has to delete it.
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = name;
  // Returns 0 on failure, for instance when this module has already registered the name.
  return RegisterClassA(&wc);
}

HWND make_window(const char* class_name, DWORD style, int x, int y, int width, int height, HWND parent,
                 DWORD ex_style, int id) {
  // For a child window the menu argument carries the control id; going through INT_PTR widens the
  // int to pointer size first.
  return CreateWindowExA(ex_style, class_name, "", style, x, y, width, height, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
}

const char* message_name(UINT m) {
  struct Name {
    UINT message;
    const char* name;
  };
  static const Name names[] = {
      {WM_CREATE, "WM_CREATE"}, {WM_DESTROY, "WM_DESTROY"}, {WM_MOVE, "WM_MOVE"}, {WM_SIZE, "WM_SIZE"},
      {WM_ACTIVATE, "WM_ACTIVATE"}, {WM_SETFOCUS, "WM_SETFOCUS"}, {WM_KILLFOCUS, "WM_KILLFOCUS"},
      {WM_ENABLE, "WM_ENABLE"}, {WM_SETTEXT, "WM_SETTEXT"}, {WM_GETTEXT, "WM_GETTEXT"},
      {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"}, {WM_PAINT, "WM_PAINT"}, {WM_CLOSE, "WM_CLOSE"}, {WM_QUIT, "WM_QUIT"},
      {WM_ERASEBKGND, "WM_ERASEBKGND"}, {WM_SHOWWINDOW, "WM_SHOWWINDOW"}, {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"},
      {WM_CANCELMODE, "WM_CANCELMODE"}, {WM_SETCURSOR, "WM_SETCURSOR"}, {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
      {WM_CHILDACTIVATE, "WM_CHILDACTIVATE"}, {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
      {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"}, {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
      {WM_CONTEXTMENU, "WM_CONTEXTMENU"}, {WM_STYLECHANGING, "WM_STYLECHANGING"}, {WM_STYLECHANGED, "WM_STYLECHANGED"},
      {WM_NCCREATE, "WM_NCCREATE"}, {WM_NCDESTROY, "WM_NCDESTROY"}, {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
      {WM_NCHITTEST, "WM_NCHITTEST"}, {WM_NCPAINT, "WM_NCPAINT"}, {WM_NCACTIVATE, "WM_NCACTIVATE"},
      {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"}, {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"}, {WM_NCLBUTTONUP, "WM_NCLBUTTONUP"},
      {WM_NCLBUTTONDBLCLK, "WM_NCLBUTTONDBLCLK"}, {WM_KEYDOWN, "WM_KEYDOWN"}, {WM_KEYUP, "WM_KEYUP"},
      {WM_CHAR, "WM_CHAR"}, {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"}, {WM_SYSKEYUP, "WM_SYSKEYUP"}, {WM_SYSCHAR, "WM_SYSCHAR"},
      {WM_COMMAND, "WM_COMMAND"}, {WM_SYSCOMMAND, "WM_SYSCOMMAND"}, {WM_TIMER, "WM_TIMER"},
      {WM_HSCROLL, "WM_HSCROLL"}, {WM_VSCROLL, "WM_VSCROLL"}, {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
      {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"}, {WM_LBUTTONUP, "WM_LBUTTONUP"}, {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
      {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"}, {WM_RBUTTONUP, "WM_RBUTTONUP"}, {WM_RBUTTONDBLCLK, "WM_RBUTTONDBLCLK"},
      {WM_MBUTTONDOWN, "WM_MBUTTONDOWN"}, {WM_MBUTTONUP, "WM_MBUTTONUP"}, {WM_MOUSEWHEEL, "WM_MOUSEWHEEL"},
      {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"}, {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"}, {WM_USER, "WM_USER"},
  };
  for (const Name& n : names)
    if (n.message == m) return n.name;
  // Shared by calls for unlisted messages, so such a name holds only until the next one is asked
  // for. The describe() helpers copy it into their own line at once.
  static char unknown[32];
  std::snprintf(unknown, sizeof unknown, "message 0x%04X", m);
  return unknown;
}

}  // namespace testing_support
