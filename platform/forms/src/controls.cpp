/*
 * Owns the controls of one form and finds them by name and index. add() makes a control from a
 * ProgID and passes it to adopt(), which checks it, creates it in its container and stores it.
 * release_all() takes them all down again, on request or from the destructor.
 */
#include "forms/controls.h"

#include "event_scope.h"
#include "forms/container.h"
#include "forms/control.h"
#include "forms/external_control.h"
#include "forms/form.h"
#include "progid_registry.h"

namespace forms {

Controls::Controls(Form& form) : form_(form) {}

Controls::~Controls() { release_all(); }

// Name and index together form the key, so members of a control array share a name and differ in
// index.
Control* Controls::find(std::string_view name, int index) const {
  for (const auto& control : controls_) {
    if (control->index() == index && same_name(control->name(), name)) return control.get();
  }
  return nullptr;
}

ExternalControl& Controls::add(std::string_view progid, std::string name, Container& container) {
  const ProgIdFactory* factory = detail::find_progid(progid);
  if (!factory) throw ControlError("no control class is registered under the ProgID '" + std::string(progid) + "'");
  HWND parent = container.container_window();
  if (!parent) throw ControlError("the container of " + name + " has no window");
  std::unique_ptr<ExternalControl> control = (*factory)(parent);
  if (!control) throw ControlError("the ProgID '" + std::string(progid) + "' made no control");
  // Moving the unique_ptr leaves the object where it is, so this reference stays valid after
  // adopt().
  ExternalControl& added = *control;
  ControlSettings settings;
  // The new control starts hidden; the caller has to show it.
  settings.visible = false;
  adopt(std::move(control), std::move(name), container, settings);
  return added;
}

void Controls::adopt(std::unique_ptr<Control> control, std::string name, Container& container,
                     const ControlSettings& settings) {
  Object& owner = container.container_object();
  // The container must be this form itself or a control that belongs to it.
  const bool ours =
      &owner == &form_ || (owner.type() != ObjectType::form && &static_cast<Control&>(owner).form() == &form_);
  if (!ours) throw ControlError("the container of " + name + " is not on form " + form_.name());
  if (find(name, settings.index)) throw ControlError("form " + form_.name() + " already has a control named " + name);
  // Form, index and name are set before create(), which already relies on them: adopt_window()
  // compares the container's form with form_.
  control->form_ = &form_;
  control->index_ = settings.index;
  control->set_name(name);
  control->create(Control::Creation{form_, container, std::move(name), settings});
  // Stored only after create() has succeeded; if it throws, the control is deleted and the list is
  // unchanged.
  controls_.push_back(std::move(control));
}

void Controls::release_all() {
  // The windows go now; the objects as soon as no handler of theirs runs.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) (*it)->release();
  // The list is emptied before any object goes, so find() no longer returns a control on its way
  // out.
  auto released = std::move(controls_);
  controls_.clear();
  while (!released.empty()) {
    detail::bury(std::move(released.back()));
    released.pop_back();
  }
}

}  // namespace forms
