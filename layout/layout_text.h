// The text of a saved layout, read and written without touching any window.
//
//   brisquel-layout 1
//   container "Pic1"
//   child "Button" in "Pic1" at 280 10 size 100 30 z 0
//   child "Inner" in "Pic1" at 280 60 size 120 80 z 1
//   child "Deep" in "Inner" at 10 10 size 60 30 z 0 text "Deep"
//   end
//
// A child's parent is a container or a child listed above it, so the lines
// describe a tree; z ranks the children of one parent from the top, 0 first.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace m_Layout {

// The version this program writes; it reads this one and every older one.
inline constexpr int LayoutVersion = 1;

struct LayoutError {
  int line = 0;  // 0 when the fault is not in one line
  std::string reason;
  // "line 3: expected a number after 'at'", or the reason alone for line 0
  std::string Message() const;
};

struct LayoutContainer {
  int line = 0;
  std::string key;
};

struct LayoutChild {
  int line = 0;
  std::string key;
  std::string parent;                        // a container's key or an earlier child's
  LONG x = 0, y = 0, width = 0, height = 0;  // client pixels of the parent
  LONG z = 0;
  std::optional<std::string> text;
};

struct Layout {
  std::vector<LayoutContainer> containers;
  std::vector<LayoutChild> children;
};

struct ReadResult {
  Layout layout;
  std::optional<LayoutError> error;  // set: the layout is empty
};

// The whole text, or the first line that cannot be read and why.
ReadResult ReadLayout(std::string_view text);

// The text of a layout in the current version. The caller keeps it readable:
// keys are not empty, parents come first, z ranks are complete.
std::string WriteLayout(const Layout& layout);

}  // namespace m_Layout
