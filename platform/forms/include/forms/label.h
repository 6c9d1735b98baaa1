// A label: windowless text drawn by its container (form, picture box or
// frame) with the container's font and ForeColor on a transparent
// background. It has no window handle: reading "hwnd" fails. AutoSize fits
// its width and height to the text.
#pragma once

#include "forms/control.h"

namespace forms {

class Label : public Control {
 public:
  ~Label() override;
  ObjectType type() const override { return ObjectType::label; }

  std::string text() const override { return caption_; }
  void set_text(std::string_view text) override;
  bool auto_size() const { return auto_size_; }
  void set_auto_size(bool auto_size);

  // Draws the label into dc, a DC of its container's client area.
  void paint(HDC dc) const;

 protected:
  void create(const Creation& creation) override;
  bool read_property(std::string_view name, Value& out) const override;
  bool write_property(std::string_view name, const Value& value) override;
  RECT windowless_bounds() const override { return bounds_; }
  void set_windowless_bounds(const RECT& bounds) override;
  bool windowless_visible() const override { return visible_; }
  void set_windowless_visible(bool visible) override;

 private:
  void fit_text();
  void invalidate() const;

  Container* container_ = nullptr;
  std::string caption_;
  RECT bounds_{};
  bool auto_size_ = false;
  bool visible_ = true;
};

}  // namespace forms
