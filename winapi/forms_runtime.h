// What the system needs of the forms run time it lives in: a host object's
// window handle read by name, the form and picture-box type test, the
// application's instance handle, a pump for pending messages and a look at
// the keys it dispatches.
#pragma once

#include <windows.h>

namespace forms {
class Object;
}

namespace m_API {

using HostObject = forms::Object;

// The object's "hwnd" property read late-bound; any failure (no such
// property, no window, no object) gives 0.
HWND ReadObjectHwnd(const HostObject* object);

BOOL IsForm(const HostObject* object);
BOOL IsPictureBox(const HostObject* object);

// The host object a window of the run time belongs to, or the one made for a
// plain window (winapi/window_host.h), or nullptr.
HostObject* HostObjectOfWindow(HWND window);

HINSTANCE AppInstance();

// Dispatches every message waiting for the thread before it returns.
void DoEvents();

// A look at each key press the run time dispatches, before the window with
// the focus has it; true keeps the key from that window.
using KeyFilter = bool (*)(const MSG& msg);
void SetKeyFilter(KeyFilter filter);

}  // namespace m_API
