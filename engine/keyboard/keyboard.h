// The keyboard: Escape ending a drag in every container, and the keyboard
// layout of the containers the host switches it on for. Its record lives
// here, beside EngineState; the host's procedures are in engine.h.
#pragma once

#include <windows.h>

#include <vector>

#include "engine/properties.h"

namespace m_Tolvane {

struct KeyboardState {
  // Where the keyboard focus was when a drag began; with the keyboard layout
  // it is given back at the end.
  HWND FocusBeforeDrag = nullptr;
  // The container the keys go to while a drag runs, and the thread keyboard
  // hook that takes them there.
  HWND KeysTo = nullptr;
  HHOOK DragKeys = nullptr;
  // A keyboard move or size is being reported to the host.
  bool Stepping = false;
  // The container with the keyboard layout that last took the focus.
  HWND KeysContainer = nullptr;
};

KeyboardState& Keyboard();

// On a container: 1 while the keyboard layout is on.
inline constexpr PropName KeyboardLayoutProp{"KeyboardLayout"};

bool HasKeyboardLayout(HWND container);

// While a drag runs its container takes the keys, so that Escape reaches it,
// without the focus moving; the other keys do nothing meanwhile. With the
// container's keyboard layout on, the focus goes back at the end to focus,
// where it was before the host heard of the drag, whatever the handlers did.
void TakeKeysForDrag(HWND container, HWND focus);
void GiveKeysBack(HWND container);

// For the container's procedure: true when message carries a key taken for a
// drag, which is then handled.
bool TakeDragKey(HWND container, UINT message, WPARAM key);

// A container with the keyboard layout takes the focus once the user
// selects in it, unless an editor is open in it or its dragging is off.
void FocusKeyboardLayout(HWND container);

// Escape during a drag: the tracking rectangle goes, the child keeps its
// place, size and container, stays selected, and DragCancel is raised.
void CancelDrag();

// The container's keys: Escape for a drag, the layout keys when it is on.
void ContainerKeyDown(HWND container, WPARAM key);

// What the container asks a dialog's keyboard handling to leave to it.
LRESULT ContainerDlgCode(HWND container, const MSG* message, LRESULT previous);

// One keyboard move (mode 0) or size (mode 5 by the right edge, 7 by the
// bottom edge) of the selected children, the primary one first, each reported
// as a drag of one step: the primary goes to the next grid line or by one
// pixel, the others by the same change of their edges. direction is -1 or +1
// along the axis of the arrow.
void KeyboardStep(HWND container, const std::vector<HWND>& children, LONG mode, bool horizontal, int direction,
                  bool fine);

// The container the keys act on: the one with the keyboard layout that
// holds the focus, or else the one that held it last; none until one had it.
HWND KeysContainer();
// A container took the focus.
void NoteFocusIn(HWND container);

// Where several containers show a selection, the one the keys act on shows
// active grab boxes and the others inactive ones; otherwise all look active.
// Called whenever a selection is shown or hidden and when the focus moves.
void RefreshSelectionLooks();

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z pressed anywhere in a form that holds a
// container with the keyboard layout on (and dragging on) undo and redo as
// they do in the container. An edit box keeps them for its own text, and a
// container with the layout takes them itself. True when the key did
// something and is kept from the window with the focus.
bool FormKeyFilter(const MSG& msg);

// An editor opened in a container with the keyboard layout closes on Escape
// without applying its text and applies it on Ctrl+Enter.
void WatchEditorKeys(HWND editor);

}  // namespace m_Tolvane
