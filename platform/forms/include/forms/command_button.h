// A push button ("BUTTON", BS_PUSHBUTTON). Events: Click, KeyPress.
#pragma once

#include "forms/control.h"

namespace forms {

class CommandButton : public Control {
 public:
  ObjectType type() const override { return ObjectType::command_button; }

 protected:
  void create(const Creation& creation) override;
  void handle_command(int notification) override;
  bool read_property(std::string_view name, Value& out) const override;
  bool write_property(std::string_view name, const Value& value) override;
};

}  // namespace forms
