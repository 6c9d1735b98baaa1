// The base of every host object: forms and controls. Properties can be read
// and written by name at run time (late binding), and objects raise events to
// the std::function handlers connected to them.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include <brisquel/forms/errors.h>
#include <brisquel/forms/value.h>

namespace forms {

enum class ObjectType {
  form,
  picture_box,
  command_button,
  text_box,
  label,
  frame,
  check_box,
  option_button,
  list_box,
  dir_list_box,
  vscroll_bar,
  external,
};

// Arguments of MouseDown, MouseUp and MouseMove. x and y are in twips of the
// object's own client area.
struct MouseEvent {
  int button = 0;  // 1 left, 2 right, 4 middle; or-ed together for MouseMove
  int shift = 0;   // 1 Shift, 2 Ctrl, 4 Alt
  int x = 0;
  int y = 0;
};

class Container;

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  virtual ObjectType type() const = 0;
  // The container this object also is, or nullptr; cheaper than a cross cast
  // on the way of every mouse message.
  virtual Container* as_container() { return nullptr; }
  // "Form1", "Command5"; a control in an array shares its name with the others.
  const std::string& name() const { return name_; }

  // Late-bound access. Names are case-insensitive ("hwnd", "Left", "Caption").
  // Throws PropertyError when the object has no such property, when "hwnd" is
  // read from an object without a window, or when the value has the wrong kind
  // (numbers convert between int32 and double; int32 takes the rounded double).
  Value property(std::string_view name) const;
  void set_property(std::string_view name, const Value& value);

  // Events. Not every object raises every one of them; each class says which.
  std::function<void()> on_click;
  std::function<void()> on_dbl_click;
  std::function<void(int& key_ascii)> on_key_press;  // set key_ascii to 0 to swallow the key
  // A key going down, as its virtual-key code, with shift 1 for Shift, 2 for
  // Ctrl and 4 for Alt added up; raised after the window has handled it.
  std::function<void(int key_code, int shift)> on_key_down;
  std::function<void(const MouseEvent&)> on_mouse_down;
  std::function<void(const MouseEvent&)> on_mouse_up;
  std::function<void(const MouseEvent&)> on_mouse_move;

  // The object a window of the run time belongs to, or nullptr.
  static Object* from_window(HWND window);

 protected:
  // Property hooks: a class answers the names it knows and passes the rest
  // to its base; false means "no such property".
  virtual bool read_property(std::string_view name, Value& out) const;
  virtual bool write_property(std::string_view name, const Value& value);

  void set_name(std::string name) { name_ = std::move(name); }
  // A readable description for error messages: "CommandButton Command5".
  virtual std::string describe() const;

 private:
  std::string name_;
};

// Late-bound read that also accepts no object: a nullptr throws PropertyError.
Value property_of(const Object* object, std::string_view name);

// The window handle an object reports through its "hwnd" property, read by
// name, as the signed 32-bit value handles are. Throws PropertyError when
// there is none.
std::int32_t hwnd_of(const Object* object);

bool is_form(const Object* object);
bool is_picture_box(const Object* object);

// Case-insensitive name comparison, as property and control names use.
bool same_name(std::string_view a, std::string_view b);

}  // namespace forms
