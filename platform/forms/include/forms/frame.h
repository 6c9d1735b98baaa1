// A frame: a container window with an etched group border and a caption in
// its ForeColor. Labels inside it are drawn by it.
#pragma once

#include <brisquel/forms/container.h>
#include <brisquel/forms/control.h>

namespace forms {

class Frame : public Control, public Container {
 public:
  ObjectType type() const override { return ObjectType::frame; }
  HWND container_window() const override { return hwnd(); }
  Object& container_object() override { return *this; }
  Container* as_container() override { return this; }

  static constexpr const char* window_class = "BrisquelFrame";

 protected:
  void create(const Creation& creation) override;
  LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;
  bool clicks_by_mouse() const override { return true; }
  const char* text_property() const override { return "Caption"; }
  void paint_content(HDC dc) override;
  bool read_property(std::string_view name, Value& out) const override;
  bool write_property(std::string_view name, const Value& value) override;
};

}  // namespace forms
