#include <utility>

#include "engine/editor/editor.h"
#include "engine/engine_state.h"
#include "engine/keyboard/keyboard.h"
#include "engine/properties.h"
#include "engine/selection/band.h"

namespace m_Tolvane {

KeyboardState& Keyboard() {
  static KeyboardState keyboard;
  return keyboard;
}

bool HasKeyboardLayout(HWND container) { return GetPropValue(container, KeyboardLayoutProp) != 0; }

namespace {

// The keys the drag reads the state of (Alt, Shift, Ctrl) reach the focus.
bool IsModifier(WPARAM key) {
  switch (key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_LMENU:
    case VK_RMENU:
      return true;
    default:
      return false;
  }
}

// The message of the engine's own that carries a key to a drag's container.
UINT DragKeyMessage() {
  static const UINT message = RegisterWindowMessageA("ZOBRISK_DragKey");
  return message;
}

// Win32 sends keys to the focus, not to the capture: while a drag runs, the
// thread's keystrokes are taken as they leave the queue and posted to the
// drag's container, wherever the focus is. Posted, so that what they set off
// (a host's handler opening a message box, say) runs from the message loop
// like any key, not inside its taking of the next message.
LRESULT CALLBACK DragKeysHook(int code, WPARAM key, LPARAM info) {
  const HWND container = Keyboard().KeysTo;
  const bool down = (static_cast<DWORD>(info) & 0x80000000u) == 0;
  if (code != HC_ACTION || !container || IsModifier(key)) return CallNextHookEx(nullptr, code, key, info);
  if (down) PostMessageA(container, DragKeyMessage(), key, info);
  return 1;
}

}  // namespace

bool TakeDragKey(HWND container, UINT message, WPARAM key) {
  if (message == 0 || message != DragKeyMessage()) return false;
  // A drag or band that has ended meanwhile takes no more keys.
  if (State().Dragging || BandRunning()) ContainerKeyDown(container, key);
  return true;
}

void TakeKeysForDrag(HWND container, HWND focus) {
  KeyboardState& keyboard = Keyboard();
  keyboard.FocusBeforeDrag = focus;
  keyboard.KeysTo = container;
  if (!keyboard.DragKeys) {
    keyboard.DragKeys = SetWindowsHookExA(WH_KEYBOARD, DragKeysHook, nullptr, GetCurrentThreadId());
  }
}

void GiveKeysBack(HWND container) {
  KeyboardState& keyboard = Keyboard();
  if (keyboard.DragKeys) UnhookWindowsHookEx(keyboard.DragKeys);
  keyboard.DragKeys = nullptr;
  keyboard.KeysTo = nullptr;
  const HWND focus = std::exchange(keyboard.FocusBeforeDrag, nullptr);
  if (!HasKeyboardLayout(container) || !focus || GetFocus() == focus || !IsWindow(focus)) return;
  SetFocus(focus);
  // Before the host hears of the end: its screen is as the drag found it.
  UpdateWindow(focus);
}

void FocusKeyboardLayout(HWND container) {
  // An editor open in it keeps the keys.
  const HWND editor = OpenEditor();
  if (editor && GetParent(editor) == container) return;
  if (!HasKeyboardLayout(container) || GetPropValue(container, Prop::DragEnabled) == 0) return;
  if (GetFocus() != container) SetFocus(container);
}

}  // namespace m_Tolvane
