#include "tab_order.h"

#include <vector>

#include "control_lookup.h"
#include "forms/form.h"

namespace forms::detail {

namespace {

// A window that takes Tab itself (a container whose own keys walk what lies
// in it) is one stop: the walk gives it the focus and leaves its inside to it.
bool wants_tab(HWND window) { return SendMessageA(window, WM_GETDLGCODE, VK_TAB, 0) & DLGC_WANTTAB; }

bool inside_tab_taker(HWND window, HWND form) {
  for (HWND parent = GetParent(window); parent && parent != form; parent = GetParent(parent)) {
    if (wants_tab(parent)) return true;
  }
  return false;
}

bool takes_tab_focus(const Control& control, HWND form) {
  HWND window = control.hwnd();
  if (!window || !IsWindowVisible(window) || !IsWindowEnabled(window) || inside_tab_taker(window, form)) return false;
  return (GetWindowLongA(window, GWL_STYLE) & WS_TABSTOP) || wants_tab(window);
}

// The run-time control the focused window is, or lies inside (a combo-like
// child of a control).
Control* focused_control(HWND window) {
  for (; window; window = GetParent(window)) {
    if (Control* control = control_of(window)) return control;
  }
  return nullptr;
}

}  // namespace

bool move_focus_on_tab(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB) return false;
  // A window that takes Tab itself, as a dialog's keyboard handling allows.
  if (SendMessageA(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)) & DLGC_WANTTAB) return false;
  Control* current = focused_control(msg.hwnd);
  Object* object = current ? current : bound_object(msg.hwnd);
  // A form with the focus itself hands it to its first (or last) control.
  Form* form = current ? &current->form() : (object && is_form(object) ? static_cast<Form*>(object) : nullptr);
  if (!form) return false;
  std::vector<Control*> stops;
  for (const auto& control : form->controls()) {
    if (control.get() == current || takes_tab_focus(*control, form->hwnd())) stops.push_back(control.get());
  }
  if (stops.empty() || (current && stops.size() < 2)) return false;
  const bool backwards = GetKeyState(VK_SHIFT) < 0;
  size_t position = backwards ? stops.size() - 1 : 0;
  if (current) {
    position = 0;
    while (stops[position] != current) ++position;
    position = backwards ? (position + stops.size() - 1) % stops.size() : (position + 1) % stops.size();
  }
  HWND next = stops[position]->hwnd();
  SetFocus(next);
  // A text box reached by Tab has its text selected, ready to be typed over.
  if (stops[position]->type() == ObjectType::text_box) SendMessageA(next, EM_SETSEL, 0, -1);
  return true;
}

}  // namespace forms::detail
