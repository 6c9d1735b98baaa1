// The controls of one form, in creation order: those of its description and
// those added at run time by ProgID.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <brisquel/forms/control_settings.h>

namespace forms {

class Container;
class Control;
class ExternalControl;
class Form;

class Controls {
 public:
  explicit Controls(Form& form);
  ~Controls();

  // Controls.Add: creates a control of the outside class registered under
  // progid (register_progid) in container, hidden, named name. Throws
  // ControlError when no library registered the ProgID (the message names
  // it) or when the name is already taken.
  ExternalControl& add(std::string_view progid, std::string name, Container& container);

  int count() const { return static_cast<int>(controls_.size()); }
  Control& operator[](int position) const { return *controls_.at(static_cast<size_t>(position)); }
  // By name (case-insensitive) and, for a control array, index; nullptr when
  // there is none.
  Control* find(std::string_view name, int index = -1) const;

  auto begin() const { return controls_.begin(); }
  auto end() const { return controls_.end(); }

 private:
  friend class Form;
  void adopt(std::unique_ptr<Control> control, std::string name, Container& container, const ControlSettings& settings);
  // Hands every control over for destruction once no handler runs.
  void release_all();

  Form& form_;
  std::vector<std::unique_ptr<Control>> controls_;
};

}  // namespace forms
