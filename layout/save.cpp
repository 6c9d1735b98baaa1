#include <algorithm>

#include "engine/engine.h"
#include "layout/arrangement.h"
#include "layout/engine_windows.h"
#include "layout/layout.h"

namespace m_Layout {

SaveResult SaveLayout(std::span<const HWND> containers, const WindowKey& key) {
  SaveResult result;
  Arrangement arrangement;
  if ((result.error = ReadArrangement(containers, key, arrangement))) return result;
  for (const auto& [window_key, windows] : arrangement.by_key) {
    const HWND container = arrangement.Container(window_key);
    if (windows.size() > 1 || (container && windows.front() != container)) {
      result.error = LayoutError{0, "two windows have the key '" + window_key + "'"};
      return result;
    }
  }
  Layout layout;
  for (const std::string& container_key : arrangement.container_keys) layout.containers.push_back({0, container_key});
  for (const KeyedWindow& keyed : arrangement.windows) {
    const RECT place = PlaceInParent(keyed.window);
    LayoutChild child;
    child.key = keyed.key;
    child.parent = keyed.parent_key;
    child.x = place.left;
    child.y = place.top;
    // A host may have sized a window negatively; the window shows it as empty.
    child.width = std::max<LONG>(0, place.right - place.left);
    child.height = std::max<LONG>(0, place.bottom - place.top);
    child.z = keyed.z;
    if (IsEditable(keyed.window) || m_Tolvane::TextWasEdited(keyed.window)) child.text = WindowText(keyed.window);
    layout.children.push_back(std::move(child));
  }
  result.text = WriteLayout(layout);
  return result;
}

}  // namespace m_Layout
