// The lines the main form writes to its event log for the engine's events.
// Handles and numbers are in decimal; the blanks are part of the format.
#pragma once

#include <windows.h>

#include <string>

namespace demo {

std::string begin_drag_line(HWND container, HWND object);
std::string stop_drag_line(HWND container, HWND object, LONG x, LONG y, LONG width, LONG height);
std::string before_edit_line(HWND container, HWND object);
std::string after_edit_line(HWND container, HWND object, const std::string& window_text);
std::string object_drop_line(HWND container, HWND source, HWND object);
std::string drag_cancel_line(HWND container, HWND object);
std::string edit_cancel_line(HWND container, HWND object);
std::string undo_line(HWND container, HWND object);
std::string redo_line(HWND container, HWND object);

}  // namespace demo
