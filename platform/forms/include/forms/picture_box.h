// A picture box: a container with a sunken border (or none), ForeColor,
// BackColor, FillColor and an optional picture drawn at its top left; with
// AutoSize it takes the size of its picture (plus border). Its class has
// CS_DBLCLKS. Events: Click (left press and release inside it), DblClick,
// MouseDown, MouseUp, MouseMove.
#pragma once

#include <memory>

#include <brisquel/forms/container.h>
#include <brisquel/forms/control.h>
#include <brisquel/forms/picture.h>

namespace forms {

namespace detail {
class PreparedPicture;
}

class PictureBox : public Control, public Container {
 public:
  PictureBox();
  ~PictureBox() override;
  ObjectType type() const override { return ObjectType::picture_box; }
  HWND container_window() const override { return hwnd(); }
  Object& container_object() override { return *this; }
  Container* as_container() override { return this; }

  COLORREF fill_color() const { return fill_color_; }
  void set_fill_color(COLORREF color) { fill_color_ = color; }
  bool auto_size() const { return auto_size_; }
  void set_auto_size(bool auto_size);
  BorderStyle border_style() const { return border_style_; }
  const Picture& picture() const { return picture_; }
  void set_picture(Picture picture);

  static constexpr const char* window_class = "BrisquelPictureBox";

 protected:
  void create(const Creation& creation) override;
  LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;
  bool clicks_by_mouse() const override { return true; }
  void paint_content(HDC dc) override;
  bool read_property(std::string_view name, Value& out) const override;
  bool write_property(std::string_view name, const Value& value) override;

 private:
  void fit_picture();
  void prepare_picture();

  COLORREF fill_color_ = 0;
  bool auto_size_ = false;
  BorderStyle border_style_ = BorderStyle::fixed_single;
  Picture picture_;
  std::unique_ptr<detail::PreparedPicture> prepared_;  // what a paint draws of picture_
};

}  // namespace forms
