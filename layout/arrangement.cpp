/*
 * Collects the keyed windows below a set of containers into a flat list and an index by key.
 * ReadArrangement checks every container before Walk descends, so no child is listed unless all of
 * them pass. One Walk serves all the containers and shares its set of seen windows, which keeps a
 * container nested in another from having its children listed twice.
 */
#include "layout/arrangement.h"

#include <algorithm>
#include <set>

#include "layout/engine_windows.h"
#include "winapi/handle_value.h"

namespace m_Layout {

namespace {

// Holds references to the key function and the arrangement, so it must not outlive either.
class Walk {
 public:
  Walk(const WindowKey& key, Arrangement& arrangement) : key_(key), arrangement_(arrangement) {}

  void Below(HWND parent, const std::string& parent_key) {
    LONG rank = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      // A window is marked as seen before its key is asked for, so one without a key is not asked
      // about again from another container.
      if (IsGrabBox(child) || !seen_.insert(child).second) continue;
      std::string key = key_(child);
      if (key.empty()) continue;
      arrangement_.by_key[key].push_back(child);
      // The rank grows only for windows that are listed: with a grab box, A, a keyless B and C
      // from the top, A gets 0 and C gets 1. Listing before the descent puts the child ahead of
      // its own children.
      arrangement_.windows.push_back({child, key, parent_key, rank++});
      Below(child, key);
    }
  }

 private:
  const WindowKey& key_;
  Arrangement& arrangement_;
  std::set<HWND> seen_;
};

std::string Handle(HWND window) { return std::to_string(m_API::HandleValue(window)); }

}  // namespace

std::optional<LayoutError> ReadArrangement(std::span<const HWND> containers, const WindowKey& key,
                                           Arrangement& arrangement) {
  // Clears what an earlier call left, so a reused argument does not mix two arrangements.
  arrangement = {};
  if (containers.empty()) return LayoutError{0, "no container was given"};
  for (HWND container : containers) {
    if (!IsAttachedContainer(container))
      return LayoutError{0, "window " + Handle(container) + " is not an attached container"};
    std::string container_key = key(container);
    if (container_key.empty()) return LayoutError{0, "the container " + Handle(container) + " has no key"};
    if (std::find(arrangement.container_keys.begin(), arrangement.container_keys.end(), container_key) !=
        arrangement.container_keys.end())
      return LayoutError{0, "two containers have the key '" + container_key + "'"};
    arrangement.containers.push_back(container);
    arrangement.container_keys.push_back(container_key);
  }
  Walk walk(key, arrangement);
  for (size_t i = 0; i < containers.size(); ++i) walk.Below(containers[i], arrangement.container_keys[i]);
  return std::nullopt;
}

// The two vectors are filled in step, so the position of a key is also the position of its
// container.
HWND Arrangement::Container(const std::string& key) const {
  const auto it = std::find(container_keys.begin(), container_keys.end(), key);
  return it == container_keys.end() ? nullptr : containers[static_cast<size_t>(it - container_keys.begin())];
}

// Subtracts the screen position of the parent's client origin: a child at screen 140,90 in a
// parent whose client area starts at 100,50 is at 40,40.
RECT PlaceInParent(HWND child) {
  RECT rect{};
  GetWindowRect(child, &rect);
  POINT origin{0, 0};
  ClientToScreen(GetParent(child), &origin);
  OffsetRect(&rect, -origin.x, -origin.y);
  return rect;
}

std::string WindowText(HWND window) {
  const int length = GetWindowTextLengthA(window);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  text.resize(static_cast<size_t>(std::max(0, GetWindowTextA(window, text.data(), length + 1))));
  return text;
}

}  // namespace m_Layout
