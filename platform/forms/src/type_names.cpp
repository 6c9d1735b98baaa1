/*
 * Maps each object type to a fixed name. The strings are literals, so callers may keep the pointer
 * and need not free it.
 */
#include "type_names.h"

namespace forms::detail {

const char* type_name(ObjectType type) {
  switch (type) {
    case ObjectType::form:
      return "Form";
    case ObjectType::picture_box:
      return "PictureBox";
    case ObjectType::command_button:
      return "CommandButton";
    case ObjectType::text_box:
      return "TextBox";
    case ObjectType::label:
      return "Label";
    case ObjectType::frame:
      return "Frame";
    case ObjectType::check_box:
      return "CheckBox";
    case ObjectType::option_button:
      return "OptionButton";
    case ObjectType::list_box:
      return "ListBox";
    case ObjectType::dir_list_box:
      return "DirListBox";
    case ObjectType::vscroll_bar:
      return "VScrollBar";
    case ObjectType::external:
      return "Control";
  }
  // Reached only by a value outside the cases above. With no default label, compilers can warn
  // when a new type lacks a case.
  return "Object";
}

}  // namespace forms::detail
