// The keyed windows below a set of containers as they stand now, found by
// one walk that save and restore share.
#pragma once

#include <windows.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "layout/layout.h"

namespace m_Layout {

struct KeyedWindow {
  HWND window = nullptr;
  std::string key;
  std::string parent_key;
  LONG z = 0;  // rank among the keyed siblings, 0 at the top
};

struct Arrangement {
  std::vector<HWND> containers;
  std::vector<std::string> container_keys;
  // Parents before their children, siblings from the top. A window below two
  // of the containers appears once.
  std::vector<KeyedWindow> windows;
  // The windows below the containers of each key; more than one is a clash.
  std::map<std::string, std::vector<HWND>> by_key;

  // The container of the key, or nullptr.
  HWND Container(const std::string& key) const;
};

// Fails when a container is not attached, has no key, or shares its key with
// another container.
std::optional<LayoutError> ReadArrangement(std::span<const HWND> containers, const WindowKey& key,
                                           Arrangement& arrangement);

// The child's window rectangle in its parent's client pixels.
RECT PlaceInParent(HWND child);
std::string WindowText(HWND window);

}  // namespace m_Layout
