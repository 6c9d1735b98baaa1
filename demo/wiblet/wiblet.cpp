/*
 * Joins the Wiblet's window to the control framework. A registered factory builds the control
 * around a new child window, and "Lit" is answered here while other property names go on to the
 * base class. The lamp's state is kept by the window, not by this object, so a click and a
 * property write change the same thing.
 */
#include "demo/wiblet/wiblet.h"

#include <forms/twips.h>

#include <memory>

#include "demo/wiblet/wiblet_window.h"

namespace wiblet {

Wiblet::Wiblet(HWND container_window) : ExternalControl(kProgId) {
  register_window_class();
  // The class has to be registered before this call. At 96 dots an inch a pixel is 15 twips, so
  // 1335 by 435 twips makes 89 by 29 pixels.
  HWND window = create_wiblet_window(container_window, forms::twips_to_pixels_x(kDefaultWidthTwips),
                                     forms::twips_to_pixels_y(kDefaultHeightTwips));
  if (window) adopt_window(window);
}

void Wiblet::create(const Creation& creation) {
  ExternalControl::create(creation);
  // The panel shows the name the program gave the control.
  SetWindowTextA(hwnd(), creation.name.c_str());
}

bool Wiblet::lit() const { return window_lit(hwnd()); }

void Wiblet::set_lit(bool lit) { set_window_lit(hwnd(), lit); }

bool Wiblet::read_property(std::string_view name, forms::Value& out) const {
  if (forms::same_name(name, "Lit")) {
    out = lit();
    return true;
  }
  return ExternalControl::read_property(name, out);
}

bool Wiblet::write_property(std::string_view name, const forms::Value& value) {
  if (forms::same_name(name, "Lit")) {
    if (const bool* flag = std::get_if<bool>(&value)) {
      set_lit(*flag);
    } else if (const std::int32_t* number = std::get_if<std::int32_t>(&value)) {
      set_lit(*number != 0);
    } else {
      throw forms::PropertyError(describe() + ": Lit takes True or False");
    }
    return true;
  }
  return ExternalControl::write_property(name, value);
}

void register_wiblet() {
  forms::register_progid(kProgId, [](HWND container_window) -> std::unique_ptr<forms::ExternalControl> {
    return std::make_unique<Wiblet>(container_window);
  });
}

void unregister_wiblet() { forms::unregister_progid(kProgId); }

}  // namespace wiblet
