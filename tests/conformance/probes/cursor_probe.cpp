// Which cursor shows over a child: DefWindowProcA asks the parent first, and
// a parent that does not answer leaves the child to set its class cursor.
#include "probe.h"

using namespace probe;

namespace {

// LoadCursorA gives the same shared handle each time for a predefined cursor, so comparing handles
// is enough and nothing has to be destroyed.
std::string cursor_name(HCURSOR cursor) {
  const struct {
    LPCSTR id;
    const char* name;
  } known[] = {{IDC_ARROW, "arrow"}, {IDC_IBEAM, "I-beam"}, {IDC_CROSS, "cross"}, {IDC_SIZEALL, "size-all"},
               {IDC_WAIT, "wait"}};
  for (const auto& k : known)
    if (cursor == LoadCursorA(nullptr, k.id)) return k.name;
  return cursor ? "other" : "none";
}

bool parent_takes_over = false;
LRESULT parent_handler(HWND, UINT message, WPARAM, LPARAM, bool& handled) {
  if (message != WM_SETCURSOR || !parent_takes_over) return 0;
  // TRUE in answer to WM_SETCURSOR tells the child's DefWindowProcA that the cursor is settled, so
  // the child does not put its class cursor over this one.
  SetCursor(LoadCursorA(nullptr, IDC_SIZEALL));
  handled = true;
  return TRUE;
}

// Points the mouse at client (x, y) of window, starting from the wait cursor.
std::string cursor_over(HWND window, int x, int y) {
  // A cursor left by the previous call can't pass for this one's answer: if no window sets one,
  // the result is "wait".
  SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  POINT p{x, y};
  ClientToScreen(window, &p);
  // Stopping one pixel short first makes the second move a real one wherever the mouse was, and
  // the pump between keeps the two from merging into a single WM_MOUSEMOVE.
  mouse_to(p.x - 1, p.y);
  pump();
  mouse_to(p.x, p.y);
  pump();
  return cursor_name(GetCursor());
}

}  // namespace

int main() {
  watched() = {{WM_SETCURSOR, "WM_SETCURSOR"}};
  const char* plain = register_class("ProbeCursorPlain");
  WNDCLASSA crossed{};
  crossed.lpfnWndProc = logging_proc;
  crossed.hInstance = GetModuleHandleA(nullptr);
  crossed.hCursor = LoadCursorA(nullptr, IDC_CROSS);
  // A system colour used as a class brush is given as its index plus one, so that index 0 differs
  // from no brush.
  crossed.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  crossed.lpszClassName = "ProbeCursorCross";
  RegisterClassA(&crossed);

  HWND host = make("host", plain, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 100, 100, 400, 300);
  handlers()[host] = parent_handler;
  HWND edit = make("edit", "EDIT", WS_CHILD | WS_VISIBLE | WS_BORDER, 20, 20, 120, 24, host);
  HWND cross = make("cross", "ProbeCursorCross", WS_CHILD | WS_VISIBLE, 20, 80, 120, 40, host);
  // Its parent is cross, not host, so a WM_SETCURSOR it passes up has two levels to climb.
  HWND inner = make("inner", plain, WS_CHILD | WS_VISIBLE, 10, 10, 40, 20, cross);
  SetForegroundWindow(host);
  pump();
  // Drops whatever the set-up logged, so the first messages fact covers only its own mouse moves.
  take_log();

  // Client (300, 200) is clear of both children, which end at (140, 44) and (140, 120).
  fact("over the host", cursor_over(host, 300, 200));
  fact("over the host: messages", take_log());
  fact("over an edit", cursor_over(edit, 60, 12));
  fact("over an edit: messages", take_log());
  fact("over a child of its own class", cursor_over(cross, 100, 30));
  fact("over a child of its own class: messages", take_log());
  fact("over a grandchild", cursor_over(inner, 20, 10));
  fact("over a grandchild: messages", take_log());
  parent_takes_over = true;
  fact("over an edit, the parent answering", cursor_over(edit, 60, 12));
  // Only host has parent_handler: cross hands the question on through DefWindowProcA, and host's
  // TRUE comes back down the same way.
  fact("over a grandchild, the top answering", cursor_over(inner, 20, 10));
  fact("over a grandchild, the top answering: messages", take_log());
  parent_takes_over = false;
  DestroyWindow(host);
  return 0;
}
