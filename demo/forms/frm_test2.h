// The form container sample: a whole form attached as a drag container, with
// a snapping grid on its background and no event object.
#pragma once

#include <events/cls_events.h>
#include <forms/form.h>

#include <memory>

namespace demo {

// Where the form opens, right of the main form, in twips of the screen (its
// client area), so that replays find its controls at the same place each time.
inline constexpr int kFrmTest2Left = 9360;
inline constexpr int kFrmTest2Top = 345;

class FrmTest2 : public forms::Form {
 public:
  FrmTest2();
  // The event object the form is attached with when it loads; none unless a
  // host gives one.
  void set_drag_events(std::shared_ptr<ClsEvents> events) { drag_events_ = std::move(events); }

 protected:
  void create_controls() override;

 private:
  std::shared_ptr<ClsEvents> drag_events_;
};

}  // namespace demo
