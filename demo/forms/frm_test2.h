// The form container sample: a whole form attached as a drag container, with
// a snapping grid on its background and no event object.
#pragma once

#include <forms/form.h>

namespace demo {

// Where the form opens, right of the main form, in twips of the screen (its
// client area), so that replays find its controls at the same place each time.
inline constexpr int kFrmTest2Left = 9360;
inline constexpr int kFrmTest2Top = 345;

class FrmTest2 : public forms::Form {
 public:
  FrmTest2();

 protected:
  void create_controls() override;
};

}  // namespace demo
