#include "demo/forms/drag_event_lines.h"

#include <winapi/handle_value.h>

namespace demo {
namespace {

// The argument's type picks the overload, so a handle goes through HandleValue and reads the same
// as in the window tree.
std::string number(LONG value) { return std::to_string(value); }
std::string number(HWND window) { return std::to_string(m_API::HandleValue(window)); }

// For UNDO with handles 12 and 34 the result is "UNDO ->   Container=12   Object=34".
std::string container_and_object(const char* event, HWND container, HWND object) {
  return std::string(event) + " ->   Container=" + number(container) + "   Object=" + number(object);
}

}  // namespace

std::string begin_drag_line(HWND container, HWND object) {
  return container_and_object("BEGIN DRAG", container, object);
}

std::string stop_drag_line(HWND container, HWND object, LONG x, LONG y, LONG width, LONG height) {
  return container_and_object("STOP DRAG", container, object) + "   X=" + number(x) + "   Y=" + number(y) +
         "   Width=" + number(width) + "   Height=" + number(height);
}

std::string before_edit_line(HWND container, HWND object) {
  return container_and_object("BEFORE EDIT", container, object);
}

// A single blank stands before WindowText, unlike the three before the other fields.
std::string after_edit_line(HWND container, HWND object, const std::string& window_text) {
  return container_and_object("AFTER EDIT", container, object) + " WindowText=\"" + window_text + "\"";
}

// Written out without the helper because Source stands between Container and Object.
std::string object_drop_line(HWND container, HWND source, HWND object) {
  return "OBJECT DROP ->   Container=" + number(container) + "   Source=" + number(source) +
         "   Object=" + number(object);
}

std::string drag_cancel_line(HWND container, HWND object) {
  return container_and_object("DRAG CANCEL", container, object);
}

std::string edit_cancel_line(HWND container, HWND object) {
  return container_and_object("EDIT CANCEL", container, object);
}

std::string undo_line(HWND container, HWND object) { return container_and_object("UNDO", container, object); }

std::string redo_line(HWND container, HWND object) { return container_and_object("REDO", container, object); }

}  // namespace demo
