// A label: windowless text drawn by its container (form, picture box or
// frame) with the container's font, in its own ForeColor, on a transparent
// background. It has no window handle: reading "hwnd" fails. AutoSize fits
// its width and height to the text. Its container hands it the mouse over
// it: Click, DblClick, MouseDown, MouseUp and MouseMove (positions in twips
// of the label); a disabled label leaves them to the container.
#pragma once

#include <optional>

#include <brisquel/forms/control.h>

namespace forms {

class Label : public Control {
 public:
  ObjectType type() const override { return ObjectType::label; }

  std::string text() const override { return caption_; }
  void set_text(std::string_view text) override;
  bool auto_size() const { return auto_size_; }
  void set_auto_size(bool auto_size);

 protected:
  void create(const Creation& creation) override;
  const char* text_property() const override { return "Caption"; }
  bool read_property(std::string_view name, Value& out) const override;
  bool write_property(std::string_view name, const Value& value) override;
  RECT windowless_bounds() const override { return bounds_; }
  void set_windowless_bounds(const RECT& bounds) override;
  bool windowless_visible() const override { return visible_; }
  void set_windowless_visible(bool visible) override;
  void paint_windowless(HDC dc) const override;

 private:
  void fit_text();
  void invalidate() const;

  std::string caption_;
  std::optional<COLORREF> fore_color_;  // button text when not set
  RECT bounds_{};
  bool auto_size_ = false;
  bool visible_ = true;
};

}  // namespace forms
