/*
 * Finds the title in one pass over the window table; the walk has no early exit, so a non-empty
 * result marks the search as finished.
 */
#include "user/program_title.h"

#include "user/window.h"
#include "user/window_table.h"

namespace w32 {

std::string program_title() {
  std::string title;
  for_each_window(
      [](Window& window, void* found) {
        auto& text = *static_cast<std::string*>(found);
        if (text.empty() && is_top_level(window) && !window.owner && !window.text.empty() && is_visible(window))
          text = window.text;
      },
      &title);
  return title;
}

}  // namespace w32
