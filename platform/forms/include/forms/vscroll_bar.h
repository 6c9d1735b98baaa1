// A vertical scroll bar ("SCROLLBAR", SBS_VERT) with Min, Max, Value,
// SmallChange and LargeChange. Arrows move Value by SmallChange, the track by
// LargeChange, the thumb to where it is dropped. Events: Change (Value
// changed), Scroll (while the thumb is dragged).
#pragma once

#include <brisquel/forms/control.h>

namespace forms {

class VScrollBar : public Control {
 public:
  ObjectType type() const override { return ObjectType::vscroll_bar; }

  int min() const { return min_; }
  int max() const { return max_; }
  int value() const { return value_; }
  int small_change() const { return small_change_; }
  int large_change() const { return large_change_; }
  void set_min(int min);
  void set_max(int max);
  // Clamped to the range between Min and Max.
  void set_value(int value);
  void set_small_change(int change) { small_change_ = change; }
  void set_large_change(int change) { large_change_ = change; }

  std::function<void()> on_change;
  std::function<void()> on_scroll;

 protected:
  void create(const Creation& creation) override;
  void handle_scroll(int code, int position) override;
  bool read_property(std::string_view name, Value& out) const override;
  bool write_property(std::string_view name, const Value& value) override;

 private:
  void update_bar();

  int min_ = 0;
  int max_ = 32767;
  int value_ = 0;
  int small_change_ = 1;
  int large_change_ = 1;
};

}  // namespace forms
