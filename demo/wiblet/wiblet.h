// The Wiblet: a small outside control that programs create by its ProgID at
// run time. It shows a lamp, its name and a wave on a raised panel; a click on
// it switches the lamp. Besides what every outside control has (Move, Left,
// Top, Width, Height, Visible, Enabled, hwnd) it has "Lit".
#pragma once

#include <forms/external_control.h>

#include <string_view>

namespace wiblet {

inline constexpr const char* kProgId = "Ferndock.Wiblet";
// The size a new Wiblet takes, in twips.
inline constexpr int kDefaultWidthTwips = 1335;
inline constexpr int kDefaultHeightTwips = 435;

// Makes Controls.Add with kProgId create Wiblets. Programs call it once at start.
void register_wiblet();
void unregister_wiblet();

class Wiblet : public forms::ExternalControl {
 public:
  explicit Wiblet(HWND container_window);

  bool lit() const;
  void set_lit(bool lit);

 protected:
  void create(const Creation& creation) override;
  bool read_property(std::string_view name, forms::Value& out) const override;
  bool write_property(std::string_view name, const forms::Value& value) override;
};

}  // namespace wiblet
