// The window tree: parents, owners, siblings in z-order, and walking it.
#include <cstring>
#include <vector>

#include "common/last_error.h"
#include "common/scratch.h"
#include "user/geometry_generation.h"
#include "user/paint_hooks.h"
#include "user/window_table.h"
#include "user/zorder.h"

using namespace w32;

namespace {

HWND handle_of(Window* w) { return w ? w->handle : nullptr; }

// A null parent means top level, and a root is no parent to report either, so both count as having
// none.
bool has_real_parent(const Window& w) { return w.parent && !is_root(*w.parent); }

// Depth first, each child ahead of its own children. Handles are collected instead of pointers
// because a callback may destroy windows, and a handle can be looked up again before use.
void collect_descendants(const Window& w, std::vector<HWND>& out) {
  for (Window* child : w.children) {
    out.push_back(child->handle);
    collect_descendants(*child, out);
  }
}

// The list is taken before the first callback, so that windows created
// meanwhile are left out, as documented; those destroyed on the way are skipped.
BOOL enumerate(const std::vector<HWND>& list, WNDENUMPROC proc, LPARAM lparam) {
  // An empty list gives FALSE, the same result as a callback that stops the walk.
  if (list.empty() || !proc) return FALSE;
  for (HWND hwnd : list) {
    if (!window_from_handle(hwnd)) continue;
    if (!proc(hwnd, lparam)) return FALSE;
  }
  return TRUE;
}

}  // namespace

HWND WINAPI GetDesktopWindow(void) { return desktop_window()->handle; }

HWND WINAPI GetParent(HWND hwnd) {
  Window* w = window_or_error(hwnd);
  if (!w) return nullptr;
  if (has_real_parent(*w)) return w->parent->handle;
  // Without a real parent, the owner is reported only for WS_POPUP; an owned window lacking that
  // style gets null.
  if (w->style & WS_POPUP) return handle_of(w->owner);
  return nullptr;
}

HWND WINAPI GetAncestor(HWND hwnd, UINT flags) {
  Window* w = window_or_error(hwnd);
  if (!w || w == desktop_window()) return nullptr;
  switch (flags) {
    // A null parent stands for the desktop, whereas the message root is not shown to callers and
    // becomes null.
    case GA_PARENT: return w->parent ? (w->parent == message_root() ? nullptr : w->parent->handle)
                                     : desktop_window()->handle;
    case GA_ROOT:
      while (has_real_parent(*w)) w = w->parent;
      return w->handle;
    // Climbs the parents to the top-level window first, then follows the owners. For a button in a
    // dialog owned by a main window, GA_ROOT gives the dialog and GA_ROOTOWNER the main window.
    case GA_ROOTOWNER:
      while (has_real_parent(*w)) w = w->parent;
      while (w->owner) w = w->owner;
      return w->handle;
  }
  return nullptr;
}

// The window keeps its position relative to its parent and goes to the top
// of its new siblings.
HWND WINAPI SetParent(HWND hwnd, HWND new_parent_handle) {
  Window* w = window_or_error(hwnd);
  if (!w || is_root(*w)) return nullptr;
  Window* new_parent = new_parent_handle ? window_or_error(new_parent_handle) : desktop_window();
  if (!new_parent || new_parent == message_root()) return nullptr;
  // The new parent may be neither the window itself nor one of its descendants: the tree would
  // become a loop, and walks up the parents would not end.
  for (Window* up = new_parent; up; up = up->parent) {
    if (up == w) {
      set_last_error(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
  }
  HWND old = w->parent && !is_root(*w->parent) ? w->parent->handle : desktop_window()->handle;
  // begin_change() runs while the window still stands in its old place, end_change() once it
  // stands in the new one. In between, the window is unlinked before its parent changes, and
  // container_of() is asked only afterwards, so that it names the new siblings.
  auto exposure = paint::begin_change(*w);
  zorder::unlink(*w);
  w->parent = new_parent == desktop_window() ? nullptr : new_parent;
  // A window that gains a parent gives up its owner.
  if (w->parent) w->owner = nullptr;
  geometry_changed();
  zorder::place(*w, *container_of(*w), HWND_TOP);
  paint::end_change(std::move(exposure));
  return old;
}

HWND WINAPI GetWindow(HWND hwnd, UINT command) {
  Window* w = window_or_error(hwnd);
  if (!w) return nullptr;
  // A window being destroyed has already left its siblings; the root has none.
  if (command == GW_HWNDNEXT) return is_root(*w) ? nullptr : handle_of(zorder::below(*w));
  if (command == GW_CHILD) return w->children.empty() ? nullptr : w->children.front()->handle;
  if (command == GW_OWNER) return handle_of(w->owner);
  // The first visible, enabled window owned by this one wins; without one, the window's own handle
  // comes back.
  if (command == GW_ENABLEDPOPUP) {
    for (Window* top : desktop_window()->children)
      if (top->owner == w && (top->style & WS_VISIBLE) && !(top->style & WS_DISABLED)) return top->handle;
    return hwnd;
  }
  if (is_root(*w)) return nullptr;
  if (command == GW_HWNDPREV) return handle_of(zorder::above(*w));
  const Siblings& siblings = container_of(*w)->children;
  switch (command) {
    case GW_HWNDFIRST: return siblings.empty() ? nullptr : siblings.front()->handle;
    case GW_HWNDLAST: return siblings.empty() ? nullptr : siblings.back()->handle;
  }
  set_last_error(ERROR_INVALID_PARAMETER);
  return nullptr;
}

HWND WINAPI GetTopWindow(HWND hwnd) {
  Window* w = hwnd ? window_or_error(hwnd) : desktop_window();
  return w && !w->children.empty() ? w->children.front()->handle : nullptr;
}

BOOL WINAPI IsChild(HWND parent_handle, HWND hwnd) {
  Window* parent = window_from_handle(parent_handle);
  Window* w = window_from_handle(hwnd);
  if (!parent || !w) return FALSE;
  // Each step up needs WS_CHILD as well as a real parent, so the climb ends at a window without
  // that style. The comparison starts at the parent, so a window is not its own child.
  for (; (w->style & WS_CHILD) && has_real_parent(*w); w = w->parent)
    if (w->parent == parent) return TRUE;
  return FALSE;
}

BOOL WINAPI EnumChildWindows(HWND parent_handle, WNDENUMPROC proc, LPARAM lparam) {
  // A null parent lists the top-level windows only, without their descendants.
  if (!parent_handle) return EnumWindows(proc, lparam);
  Window* parent = window_or_error(parent_handle);
  if (!parent) return FALSE;
  Scratch<HWND> list;
  collect_descendants(*parent, *list);
  return enumerate(*list, proc, lparam);
}

BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM lparam) {
  Scratch<HWND> list;
  for (Window* top : desktop_window()->children) list->push_back(top->handle);
  return enumerate(*list, proc, lparam);
}

// A null class name or title leaves that test out. A class given as an atom is compared by number,
// one given as a name without regard to case; the title must match exactly. The first match in the
// desktop's list of children is returned.
HWND WINAPI FindWindowA(LPCSTR class_name, LPCSTR title) {
  char name[256];
  for (Window* top : desktop_window()->children) {
    if (class_name && (!top->cls || !GetClassNameA(top->handle, name, sizeof name) ||
                       (IS_INTRESOURCE(class_name) ? top->cls->atom != LOWORD(class_name)
                                                   : strcasecmp(name, class_name) != 0)))
      continue;
    if (title && top->text != title) continue;
    return top->handle;
  }
  return nullptr;
}
