/*
 * Registers a window class under the module from app_instance(), unless GetClassInfoA already
 * finds that name there, in which case the given procedure and style are ignored.
 */
#include "window_class.h"

#include "forms/app.h"

namespace forms::detail {

void ensure_window_class(const char* class_name, WNDPROC procedure, UINT style) {
  WNDCLASSA existing;
  if (GetClassInfoA(app_instance(), class_name, &existing)) return;
  WNDCLASSA window_class{};
  window_class.style = style;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = app_instance();
  window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  window_class.lpszClassName = class_name;
  RegisterClassA(&window_class);
}

}  // namespace forms::detail
