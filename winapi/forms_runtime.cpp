#include "winapi/forms_runtime.h"

#include "forms/app.h"
#include "forms/object.h"
#include "winapi/handle_value.h"
#include "winapi/host_bool.h"
#include "winapi/window_host.h"

namespace m_API {

HWND ReadObjectHwnd(const HostObject* object) {
  // Only forms::Error becomes a null handle; any other exception reaches the caller.
  try {
    return HandleFromValue(forms::hwnd_of(object));
  } catch (const forms::Error&) {
    return nullptr;
  }
}

BOOL IsForm(const HostObject* object) { return HostBool(forms::is_form(object)); }

BOOL IsPictureBox(const HostObject* object) { return HostBool(forms::is_picture_box(object)); }

HostObject* HostObjectOfWindow(HWND window) {
  // Hosts made for plain windows are looked up first, and the run time's own objects only when
  // there is none.
  if (WindowHost* host = WindowHostOf(window)) return host;
  return forms::Object::from_window(window);
}

HINSTANCE AppInstance() { return forms::app_instance(); }

void DoEvents() { forms::do_events(); }

void SetKeyFilter(KeyFilter filter) { forms::set_key_filter(filter); }

}  // namespace m_API
