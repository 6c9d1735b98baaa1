// Windows: z-order and SetWindowPos flags, EnumChildWindows order, SetParent,
// the messages of a move and a size, properties and subclassing, destruction.
#include "probe.h"

using namespace probe;

namespace {

// Starts at the top of the z-order and follows GW_HWNDNEXT downwards, so the names come out
// topmost first, each with a space after it. Only direct children are walked; a parent without any
// gives an empty string.
std::string children_of(HWND parent) {
  std::string order;
  for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) order += name_of(w) + " ";
  return order;
}

// Returning TRUE keeps the enumeration going; FALSE would end it at the first window.
BOOL CALLBACK collect(HWND window, LPARAM out) {
  *reinterpret_cast<std::string*>(out) += name_of(window) + " ";
  return TRUE;
}

// Filled with what SetWindowLongPtrA returns when subclass_proc goes in, and used again to put the
// old procedure back.
WNDPROC previous = nullptr;
LRESULT CALLBACK subclass_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_USER) return 42;
  return CallWindowProcA(previous, window, message, wparam, lparam);
}

}  // namespace

int main() {
  watched() = {{WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"}, {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
               {WM_MOVE, "WM_MOVE"}, {WM_SIZE, "WM_SIZE"}, {WM_DESTROY, "WM_DESTROY"},
               {WM_NCDESTROY, "WM_NCDESTROY"}};
  const char* cls = register_class("ProbeWindow");
  HWND top = make("top", cls, WS_POPUP | WS_VISIBLE, 100, 100, 400, 300);
  HWND a = make("a", cls, WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top);
  HWND b = make("b", cls, WS_CHILD | WS_VISIBLE, 20, 20, 50, 50, top);
  // The only child made without WS_VISIBLE, and one with no children of its own; later facts rely
  // on both.
  HWND c = make("c", cls, WS_CHILD, 30, 30, 50, 50, top);
  make("a1", cls, WS_CHILD | WS_VISIBLE, 1, 1, 10, 10, a);
  make("b1", cls, WS_CHILD | WS_VISIBLE, 1, 1, 10, 10, b);
  pump();
  // Drops the messages of creation, so that each later take_log holds only what came after the one
  // before it.
  take_log();

  fact("children as created", children_of(top));
  std::string enumerated;
  EnumChildWindows(top, collect, reinterpret_cast<LPARAM>(&enumerated));
  fact("EnumChildWindows", enumerated);
  fact("EnumChildWindows of a childless window", EnumChildWindows(c, collect, reinterpret_cast<LPARAM>(&enumerated)));
  // With SWP_NOMOVE and SWP_NOSIZE the four zeros are ignored and only the z-order changes.
  SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  fact("after HWND_TOP", children_of(top));
  SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  fact("after HWND_BOTTOM", children_of(top));
  // The second argument is the window that ends up directly above c.
  SetWindowPos(c, a, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  fact("after insert behind a", children_of(top));
  // SWP_NOZORDER makes HWND_TOP count for nothing: c moves to 5,5 and keeps its place in the
  // order.
  SetWindowPos(c, HWND_TOP, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  fact("after NOZORDER", children_of(top));
  take_log();

  SetWindowPos(a, nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  fact("a move", take_log());
  SetWindowPos(a, nullptr, 0, 0, 60, 70, SWP_NOMOVE | SWP_NOZORDER);
  fact("a size", take_log());
  // The two calls before have already put a at 40,40 with 60 by 70, so this asks for no change at
  // all.
  SetWindowPos(a, nullptr, 40, 40, 60, 70, SWP_NOZORDER);
  fact("the same place and size", take_log());
  MoveWindow(a, 10, 10, 50, 50, FALSE);
  fact("MoveWindow", take_log());
  RECT r{};
  GetWindowRect(a, &r);
  fact("a window rectangle", text(r));

  HWND other = make("other", cls, WS_CHILD | WS_VISIBLE, 200, 100, 150, 150, top);
  // SetParent returns the old parent. The position of b is kept relative to its parent, so its
  // place on the screen shifts with the new one.
  fact("SetParent returns", name_of(SetParent(b, other)));
  fact("b parent", name_of(GetParent(b)));
  fact("other children", children_of(other));
  GetWindowRect(b, &r);
  fact("b after SetParent", text(r));
  fact("top children after SetParent", children_of(top));

  SetPropA(a, "Probe", reinterpret_cast<HANDLE>(7));
  // Property names are compared without regard to case, so "probe" and "PROBE" both reach the
  // entry set as "Probe".
  fact("GetPropA", reinterpret_cast<LONG_PTR>(GetPropA(a, "probe")));
  fact("RemovePropA", reinterpret_cast<LONG_PTR>(RemovePropA(a, "PROBE")));
  fact("GetPropA after removing", reinterpret_cast<LONG_PTR>(GetPropA(a, "Probe")));
  fact("GetPropA of no window", reinterpret_cast<LONG_PTR>(GetPropA(nullptr, "Probe")));
  previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(a, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclass_proc)));
  fact("subclassed answer", SendMessageA(a, WM_USER, 0, 0));
  fact("previous procedure is the class's", previous == logging_proc);
  SetWindowLongPtrA(a, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
  fact("answer after restoring", SendMessageA(a, WM_USER, 0, 0));

  fact("IsWindowVisible of a hidden child", IsWindowVisible(c));
  ShowWindow(top, SW_HIDE);
  // IsWindowVisible also looks at the ancestors: other still has WS_VISIBLE, but top is hidden.
  fact("IsWindowVisible of a shown child of a hidden parent", IsWindowVisible(other));
  ShowWindow(top, SW_SHOWNA);
  take_log();
  // SetParent moved b below other, so b and its child b1 are destroyed along with it.
  DestroyWindow(other);
  fact("destroying a family", take_log());
  fact("IsWindow after destroying", IsWindow(b));
  return 0;
}
