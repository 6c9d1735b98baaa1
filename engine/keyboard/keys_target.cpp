/*
 * Settles which container the keys act on and shows it through the grab boxes. NoteFocusIn records
 * the container, KeysContainer checks that record at each read, and RefreshSelectionLooks turns it
 * into active or inactive boxes. FormKeyFilter covers undo and redo while the focus is elsewhere
 * in the form.
 */
#include <algorithm>
#include <vector>

#include "engine/attaching/container_list.h"
#include "engine/dragging/drag_end.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/keyboard/keyboard.h"
#include "engine/properties.h"
#include "engine/selection/grab_box_look.h"
#include "winapi/window_strings.h"

namespace m_Tolvane {

namespace {

bool KeyDown(int key) { return GetKeyState(key) < 0; }

bool HasLiveLayout(HWND container) {
  return IsAttachedContainer(container) && HasKeyboardLayout(container) &&
         GetPropValue(container, Prop::DragEnabled) != 0;
}

bool ShowsSelection(HWND container) {
  const HWND box = GetPropHandle<HWND>(container, Prop::HwndGrab(1).c_str());
  // Reads the box's own style, not IsWindowVisible, so a selection still counts while its form is
  // hidden.
  return box && (GetWindowLongA(box, GWL_STYLE) & WS_VISIBLE);
}

bool FormHasKeyboardLayout(HWND form) {
  return std::ranges::any_of(ListedContainers(), [form](HWND container) {
    return GetAncestor(container, GA_ROOT) == form && HasLiveLayout(container);
  });
}

bool IsEditBox(HWND window) { return lstrcmpiA(m_API::GetWindowClassName(window).c_str(), "Edit") == 0; }

}  // namespace

HWND KeysContainer() {
  // The record can outlast the container's attachment or its layout, so both are tested here.
  const HWND container = Keyboard().KeysContainer;
  return container && IsAttachedContainer(container) && HasKeyboardLayout(container) ? container : nullptr;
}

void NoteFocusIn(HWND container) {
  if (!HasKeyboardLayout(container) || Keyboard().KeysContainer == container) return;
  Keyboard().KeysContainer = container;
  RefreshSelectionLooks();
}

void RefreshSelectionLooks() {
  const HWND keys = KeysContainer();
  const std::vector<HWND> containers = ListedContainers();
  const auto showing = std::ranges::count_if(containers, ShowsSelection);
  // With A and B both showing and the keys on B, A turns inactive; if A alone shows, it stays
  // active.
  for (const HWND container : containers) SetGrabBoxesActive(container, !keys || showing < 2 || container == keys);
}

bool FormKeyFilter(const MSG& msg) {
  if (msg.wParam != 'Z' && msg.wParam != 'Y') return false;
  // Alt rules the key out because AltGr reads as Ctrl+Alt.
  if (!KeyDown(VK_CONTROL) || KeyDown(VK_MENU)) return false;
  if (HasLiveLayout(msg.hwnd) || IsEditBox(msg.hwnd)) return false;
  if (State().Dragging || Keyboard().Stepping || !FormHasKeyboardLayout(GetAncestor(msg.hwnd, GA_ROOT))) {
    return false;
  }
  const bool redo = msg.wParam == 'Y' || KeyDown(VK_SHIFT);
  return (redo ? Redo() : Undo()) != 0;
}

}  // namespace m_Tolvane
