// A list box ("LISTBOX", LBS_NOTIFY | WS_VSCROLL; IntegralHeight false adds
// LBS_NOINTEGRALHEIGHT). Events: Click (selection changed), DblClick,
// KeyPress.
#pragma once

#include <string>
#include <string_view>

#include <brisquel/forms/control.h>

namespace forms {

class ListBox : public Control {
 public:
  ObjectType type() const override { return ObjectType::list_box; }

  // Inserts text at index (0 is the top); -1 or an index past the end appends.
  void add_item(std::string_view text, int index = -1);
  void remove_item(int index);
  void clear();
  int list_count() const;
  // The item at index; empty when there is none.
  std::string list(int index) const;
  // The selected item, -1 when none.
  int list_index() const;
  void set_list_index(int index);
  bool integral_height() const { return integral_height_; }

 protected:
  void create(const Creation& creation) override;
  void handle_command(int notification) override;
  bool read_property(std::string_view name, Value& out) const override;
  bool write_property(std::string_view name, const Value& value) override;

 private:
  bool integral_height_ = true;
};

}  // namespace forms
