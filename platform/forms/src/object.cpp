/*
 * Gives objects properties that are looked up by name at run time. property and set_property call
 * the virtual read_property and write_property, and turn a false result, meaning an unknown name,
 * into a PropertyError that names the object. The versions here know only Name, and only for
 * reading. The free functions add a check for a null object before they go the same way.
 */
#include "forms/object.h"

#include <cctype>

#include "type_names.h"
#include "window_binding.h"

namespace forms {

Object::~Object() = default;

Value Object::property(std::string_view name) const {
  Value out;
  if (!read_property(name, out)) throw PropertyError(describe() + " has no property '" + std::string(name) + "'");
  return out;
}

void Object::set_property(std::string_view name, const Value& value) {
  if (!write_property(name, value)) {
    throw PropertyError(describe() + " has no property '" + std::string(name) + "' that can be set");
  }
}

bool Object::read_property(std::string_view name, Value& out) const {
  if (same_name(name, "Name")) {
    out = name_;
    return true;
  }
  return false;
}

// Nothing is writable at this level, so a name that reaches it makes set_property throw.
bool Object::write_property(std::string_view, const Value&) { return false; }

std::string Object::describe() const { return std::string(detail::type_name(type())) + " " + name_; }

Object* Object::from_window(HWND window) { return detail::bound_object(window); }

Value property_of(const Object* object, std::string_view name) {
  if (!object) throw PropertyError("no object to read '" + std::string(name) + "' from");
  return object->property(name);
}

std::int32_t hwnd_of(const Object* object) {
  const Value value = property_of(object, "hwnd");
  // get_if returns null for another kind of value, so that case ends in a PropertyError too.
  if (const auto* handle = std::get_if<std::int32_t>(&value)) return *handle;
  throw PropertyError("'hwnd' is not a window handle");
}

bool is_form(const Object* object) { return object && object->type() == ObjectType::form; }

bool is_picture_box(const Object* object) { return object && object->type() == ObjectType::picture_box; }

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values other than EOF, which a plain char above 127 may
    // be; hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace forms
