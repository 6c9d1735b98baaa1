#include "engine/editor/editor.h"
#include "engine/engine_state.h"
#include "engine/keyboard/keyboard.h"
#include "engine/properties.h"

namespace m_Tolvane {

KeyboardState& Keyboard() {
  static KeyboardState keyboard;
  return keyboard;
}

bool HasKeyboardLayout(HWND container) { return GetPropValue(container, KeyboardLayoutProp) != 0; }

void TakeFocusForDrag(HWND container) {
  const HWND focus = GetFocus();
  Keyboard().FocusBeforeDrag = focus == container ? nullptr : focus;
  if (focus == container) return;
  SetFocus(container);
  // Losing the focus repaints some controls; that must happen before the
  // inverted rectangle is drawn over them.
  if (focus) UpdateWindow(focus);
}

void GiveFocusBack(HWND container) {
  const HWND focus = Keyboard().FocusBeforeDrag;
  Keyboard().FocusBeforeDrag = nullptr;
  if (!focus || GetFocus() != container || !IsWindow(focus)) return;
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
