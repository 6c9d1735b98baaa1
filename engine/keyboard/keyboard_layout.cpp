/*
 * Turns key presses on a container into selecting, moving, sizing, editing, undo and redo.
 * ContainerKeyDown is the gate: a running drag or band takes the key first, and what passes the
 * layout and dragging checks goes on to LayoutKey, which calls the helpers. ContainerDlgCode is
 * the other half, since a dialog keeps arrows, Tab and Enter for itself unless the container asks
 * for them. The selection is read afresh at each key.
 */
#include <algorithm>
#include <vector>

#include "engine/attaching/subclass.h"
#include "engine/dragging/drag.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/history/window_layout.h"
#include "engine/keyboard/keyboard.h"
#include "engine/properties.h"
#include "engine/selection/band.h"
#include "engine/selection/grab_boxes.h"
#include "engine/selection/group.h"
#include "engine/selection/selection.h"
#include "winapi/forms_runtime.h"

namespace m_Tolvane {

namespace {

bool KeyDown(int key) { return GetKeyState(key) < 0; }

// GW_CHILD starts at the topmost child, so the list runs down the z-order, the order SelectNext
// counts on.
std::vector<HWND> SelectableChildren(HWND container) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(container, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (Selectable(child)) children.push_back(child);
  }
  return children;
}

// Every child the mouse could pick up; the primary one stays, or the topmost
// becomes it.
void SelectAll(HWND container) {
  if (!HasMultiSelect(container)) return;
  std::vector<HWND> children = SelectableChildren(container);
  if (const HWND primary = PrimaryChild(container)) {
    // Erased before it is put in front, so that the primary is not listed twice.
    std::erase(children, primary);
    children.insert(children.begin(), primary);
  }
  SelectGroup(container, children);
}

// Tab goes down the z-order from the selected child, Shift+Tab up it, each
// round the end; with none selected, they start at the top or the bottom.
void SelectNext(HWND container, bool backwards) {
  const std::vector<HWND> children = SelectableChildren(container);
  if (children.empty()) return;
  const auto count = static_cast<std::ptrdiff_t>(children.size());
  const auto at = std::ranges::find(children, PrimaryChild(container)) - children.begin();
  std::ptrdiff_t next = backwards ? count - 1 : 0;
  // Adding count - 1 steps back without a negative remainder: of 4 children, back from 0 is (0 +
  // 3) % 4 = 3, and forward from 3 is (3 + 1) % 4 = 0. A primary that is not in the list gives at
  // == count and leaves the start value.
  if (at < count) next = (at + (backwards ? count - 1 : 1)) % count;
  SelectGroup(container, {children[static_cast<size_t>(next)]});
}

void ArrowKey(HWND container, WPARAM key) {
  const std::vector<HWND> children = SelectedChildren(container);
  // KeyboardStep reads the first child without a check, so an empty selection has to stop here.
  if (children.empty()) return;
  const bool horizontal = key == VK_LEFT || key == VK_RIGHT;
  const int direction = key == VK_LEFT || key == VK_UP ? -1 : 1;
  // Shift+Left gives mode 5 with direction -1, which narrows by the right edge; Shift+Down gives
  // mode 7 with +1.
  const LONG mode = !KeyDown(VK_SHIFT) ? 0 : horizontal ? 5 : 7;
  KeyboardStep(container, children, mode, horizontal, direction, KeyDown(VK_CONTROL));
}

void LayoutKey(HWND container, WPARAM key) {
  const bool control = KeyDown(VK_CONTROL);
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      ArrowKey(container, key);
      break;
    case VK_TAB:
      // Ctrl+Tab leaves the container (ContainerDlgCode).
      if (!control) SelectNext(container, KeyDown(VK_SHIFT));
      break;
    case VK_RETURN:
    case VK_F2:
      if (const HWND child = PrimaryChild(container); child && !control) BeginEdit(container, child);
      break;
    case 'Z':
      // Tested before plain Ctrl+Z, whose condition also holds with Shift down.
      if (control && KeyDown(VK_SHIFT)) {
        Redo();
      } else if (control) {
        Undo();
      }
      break;
    case 'Y':
      if (control) Redo();
      break;
    case 'A':
      if (control) SelectAll(container);
      break;
    default:
      break;
  }
}

}  // namespace

void SetKeyboardLayout(HWND window, BOOL flag) {
  SetPropFlag(window, KeyboardLayoutProp, flag);
  // Switching one container off leaves the filter set, as others may still need it; FormKeyFilter
  // looks for a live layout itself.
  if (flag) m_API::SetKeyFilter(FormKeyFilter);
  RefreshSelectionLooks();
}

void ContainerKeyDown(HWND container, WPARAM key) {
  // Drag and band come before the layout checks, so Escape ends them in containers without the
  // layout too.
  if (State().Dragging) {
    if (key == VK_ESCAPE && container == State().CurContainer) CancelDrag();
    return;
  }
  if (BandRunning()) {
    if (key == VK_ESCAPE && BandRunning(container)) CancelBand();
    return;
  }
  if (!HasKeyboardLayout(container) || Keyboard().Stepping) return;
  if (GetPropValue(container, Prop::DragEnabled) == 0) return;
  LayoutKey(container, key);
}

LRESULT ContainerDlgCode(HWND container, const MSG* message, LRESULT previous) {
  constexpr LRESULT every_key = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
  // With dragging off the children are ordinary controls again, keys included.
  if (!HasKeyboardLayout(container) || GetPropValue(container, Prop::DragEnabled) == 0) return previous;
  // Ctrl+Tab leaves the container to the dialog's own Tab order.
  if (message && message->message == WM_KEYDOWN && message->wParam == VK_TAB && KeyDown(VK_CONTROL)) {
    return previous;
  }
  return previous | every_key;
}

}  // namespace m_Tolvane
