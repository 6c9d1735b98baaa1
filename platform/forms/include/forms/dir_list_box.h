// A directory list: the directories from the root down to the current one,
// each indented one step further with an open folder picture, then the
// directories inside the current one with closed folders. A click selects an
// entry; a double-click or Enter opens it (it becomes the new Path); the
// arrow keys, Home, End, PageUp and PageDown move the selection; a vertical
// scroll bar appears when the entries do not fit. Its own window class.
// Events: Change (Path changed), Click (selection changed), KeyPress.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <brisquel/forms/control.h>

namespace forms {

namespace detail {
class PreparedPicture;
}

class DirListBox : public Control {
 public:
  DirListBox();
  ~DirListBox() override;
  ObjectType type() const override { return ObjectType::dir_list_box; }

  // The directory whose contents are listed; starts as the current directory.
  std::string path() const;
  // Throws PropertyError when path is not a readable directory.
  void set_path(const std::string& path);
  int list_count() const { return static_cast<int>(entries_.size()); }
  // The full path of the entry at position; empty when there is none.
  std::string list(int position) const;
  // Position of the selected entry; -1 when none.
  int list_index() const { return selected_; }
  void set_list_index(int position);

  std::function<void()> on_change;

  static constexpr const char* window_class = "BrisquelDirListBox";

 protected:
  void create(const Creation& creation) override;
  LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;
  bool read_property(std::string_view name, Value& out) const override;
  bool write_property(std::string_view name, const Value& value) override;

 private:
  struct Entry {
    std::filesystem::path path;
    std::string label;
    int depth = 0;
    bool open = false;  // on the way from the root to Path
  };
  void fill();
  void paint(HDC dc) const;
  int row_height() const;
  int visible_rows() const;
  void scroll_to(int top);
  void ensure_visible(int position);
  void update_scroll_bar();
  void open_selected();
  void select(int position, bool notify);

  std::filesystem::path path_;
  std::vector<Entry> entries_;
  int selected_ = -1;
  int top_ = 0;  // first row shown
  // The folder pictures as each paint draws them.
  std::unique_ptr<detail::PreparedPicture> closed_folder_;
  std::unique_ptr<detail::PreparedPicture> open_folder_;
};

}  // namespace forms
