#include "user/paint_hooks.h"

namespace w32::paint {

struct Exposure {};

std::unique_ptr<Exposure> begin_change(Window&) { return std::make_unique<Exposure>(); }
void end_change(std::unique_ptr<Exposure>) {}
Window* next_window_to_paint() { return nullptr; }
bool default_message(Window&, UINT, WPARAM, LPARAM, LRESULT*) { return false; }
void forget(Window&) {}

}  // namespace w32::paint
