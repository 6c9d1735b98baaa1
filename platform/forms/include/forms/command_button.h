// A push button ("BUTTON", BS_PUSHBUTTON). Events: Click, KeyPress.
#pragma once

#include <brisquel/forms/control.h>

namespace forms {

class CommandButton : public Control {
 public:
  ObjectType type() const override { return ObjectType::command_button; }

 protected:
  void create(const Creation& creation) override;
  const char* text_property() const override { return "Caption"; }
  void handle_command(int notification) override;
};

}  // namespace forms
