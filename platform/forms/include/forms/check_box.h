// A check box ("BUTTON", BS_AUTOCHECKBOX). Value: 0 unchecked, 1 checked, 2
// grayed. Events: Click (also when Value is set from code), KeyPress.
#pragma once

#include <brisquel/forms/control.h>

namespace forms {

class CheckBox : public Control {
 public:
  ObjectType type() const override { return ObjectType::check_box; }
  int value() const;
  void set_value(int value);

 protected:
  void create(const Creation& creation) override;
  const char* text_property() const override { return "Caption"; }
  void handle_command(int notification) override;
  bool read_property(std::string_view name, Value& out) const override;
  bool write_property(std::string_view name, const Value& value) override;
};

}  // namespace forms
