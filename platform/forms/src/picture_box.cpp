#include "forms/picture_box.h"

#include "prepared_picture.h"
#include "value_convert.h"
#include "window_class.h"

namespace forms {

PictureBox::PictureBox() : prepared_(std::make_unique<detail::PreparedPicture>(picture_)) {}
PictureBox::~PictureBox() = default;

void PictureBox::create(const Creation& creation) {
  const ControlSettings& settings = creation.settings;
  if (settings.fore_color) set_fore_color(*settings.fore_color);
  if (settings.back_color) set_back_color(*settings.back_color);
  fill_color_ = settings.fill_color.value_or(RGB(0, 0, 0));
  border_style_ = settings.border_style;
  picture_ = settings.picture;
  prepare_picture();
  auto_size_ = settings.auto_size;
  detail::ensure_window_class(window_class, detail::own_control_proc, CS_DBLCLKS);
  const DWORD ex_style = border_style_ == BorderStyle::fixed_single ? WS_EX_CLIENTEDGE : 0;
  create_window(creation, ex_style, window_class, WS_CLIPCHILDREN);
  fit_picture();
}

void PictureBox::set_auto_size(bool auto_size) {
  auto_size_ = auto_size;
  fit_picture();
}

void PictureBox::set_picture(Picture picture) {
  picture_ = std::move(picture);
  prepare_picture();
  fit_picture();
  if (hwnd()) InvalidateRect(hwnd(), nullptr, TRUE);
}

void PictureBox::fit_picture() {
  // With AutoSize off, no picture or no window, the size stays as it is; turning AutoSize off does
  // not restore an earlier size.
  if (!auto_size_ || picture_.empty() || !hwnd()) return;
  RECT frame, client;
  GetWindowRect(hwnd(), &frame);
  GetClientRect(hwnd(), &client);
  // The border keeps its thickness around the picture.
  const int width = picture_.width + (frame.right - frame.left) - client.right;
  // The border is the window size less the client size: a frame 84 high with a client area 80 high
  // adds 4, so a picture 50 high needs a window of 54.
  const int height = picture_.height + (frame.bottom - frame.top) - client.bottom;
  SetWindowPos(hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PictureBox::prepare_picture() { prepared_ = std::make_unique<detail::PreparedPicture>(picture_); }

void PictureBox::paint_content(HDC dc) { prepared_->draw(dc, 0, 0); }

LRESULT PictureBox::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  // result is meaningful only when the container handling returns true.
  if (handle_container_message(hwnd(), message, wparam, lparam, result)) return result;
  return Control::handle_message(message, wparam, lparam);
}

bool PictureBox::read_property(std::string_view name, Value& out) const {
  if (same_name(name, "FillColor"))
    out = static_cast<std::int32_t>(fill_color_);
  else if (same_name(name, "AutoSize"))
    out = auto_size_;
  else if (same_name(name, "BorderStyle"))
    out = border_style_ == BorderStyle::fixed_single ? 1 : 0;
  else
    return read_colour_property(name, out) || Control::read_property(name, out);
  return true;
}

// BorderStyle has no branch here though it can be read, so its name goes on to the colour
// properties and then to Control.
bool PictureBox::write_property(std::string_view name, const Value& value) {
  if (same_name(name, "FillColor"))
    set_fill_color(static_cast<COLORREF>(detail::value_as_int(value, name)));
  else if (same_name(name, "AutoSize"))
    set_auto_size(detail::value_as_bool(value, name));
  else
    return write_colour_property(name, value) || Control::write_property(name, value);
  return true;
}

}  // namespace forms
