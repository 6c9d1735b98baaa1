/*
 * Makes the keys that name windows in a layout, from form and control names or from control ids; a
 * window that offers neither gets an empty key.
 */
#include <forms/control.h>
#include <forms/form.h>

#include "layout/layout.h"
#include "winapi/forms_runtime.h"

namespace m_Layout {

// A form gives its name, a control Form1.Button, and a control with index 2 Form1.Option(2); a
// negative index adds nothing.
std::string FormsControlKey(HWND window) {
  forms::Object* object = m_API::HostObjectOfWindow(window);
  if (auto* form = dynamic_cast<forms::Form*>(object)) return form->name();
  auto* control = dynamic_cast<forms::Control*>(object);
  if (!control || control->name().empty()) return {};
  std::string key = control->name();
  if (control->index() >= 0) key.append("(").append(std::to_string(control->index())).append(")");
  const std::string& form = control->form().name();
  return form.empty() ? key : form + "." + key;
}

std::string ControlIdKey(HWND window) {
  const int id = GetDlgCtrlID(window);
  // GetDlgCtrlID also returns 0 when it fails, so a failure and an id of 0 both give an empty key.
  return id ? std::to_string(id) : std::string();
}

}  // namespace m_Layout
