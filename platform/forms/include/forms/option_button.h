// An option button ("BUTTON", BS_AUTORADIOBUTTON): setting one clears the
// others of its container. Events: Click, KeyPress.
#pragma once

#include <brisquel/forms/control.h>

namespace forms {

class OptionButton : public Control {
 public:
  ObjectType type() const override { return ObjectType::option_button; }
  bool value() const;
  void set_value(bool value);

 protected:
  void create(const Creation& creation) override;
  const char* text_property() const override { return "Caption"; }
  void handle_command(int notification) override;
  bool read_property(std::string_view name, Value& out) const override;
  bool write_property(std::string_view name, const Value& value) override;
};

}  // namespace forms
