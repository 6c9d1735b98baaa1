/*
 * Keeps one process-wide table from ProgIDs to the factories that make their controls, and checks
 * the windows of controls made that way. Registering, removing and looking up go through the same
 * map, whose order ignores case, so "Grid.Box" and "GRID.BOX" share one entry. A control must
 * already have its window when create runs, since create just verifies the parent and applies the
 * visibility.
 */
#include "forms/external_control.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "forms/container.h"
#include "progid_registry.h"

namespace forms {

namespace {

struct CaseInsensitiveLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
      // tolower is undefined for negative values, which a plain char above 127 may have.
      const int x = std::tolower(static_cast<unsigned char>(a[i]));
      const int y = std::tolower(static_cast<unsigned char>(b[i]));
      if (x != y) return x < y;
    }
    // With an equal common part the shorter one sorts first: "abc" and "abcd" agree over 3
    // characters, then 3 < 4 decides.
    return a.size() < b.size();
  }
};

// Built at the first call, so code that registers during static initialisation finds a ready map.
std::map<std::string, ProgIdFactory, CaseInsensitiveLess>& registry() {
  static std::map<std::string, ProgIdFactory, CaseInsensitiveLess> factories;
  return factories;
}

}  // namespace

void ExternalControl::create(const Creation& creation) {
  if (!hwnd() || GetParent(hwnd()) != creation.container.container_window()) {
    throw ControlError("the control of ProgID '" + progid_ + "' made no window in its container");
  }
  ShowWindow(hwnd(), creation.settings.visible ? SW_SHOWNA : SW_HIDE);
}

std::string ExternalControl::describe() const { return progid_ + " " + name(); }

// Registering a ProgID again replaces its factory, while the key keeps its first spelling.
void register_progid(std::string progid, ProgIdFactory factory) {
  registry().insert_or_assign(std::move(progid), std::move(factory));
}

void unregister_progid(std::string_view progid) {
  auto& factories = registry();
  if (const auto found = factories.find(progid); found != factories.end()) factories.erase(found);
}

bool progid_registered(std::string_view progid) { return detail::find_progid(progid) != nullptr; }

namespace detail {

// The pointer leads into the map: it survives other registrations but dangles once this ProgID is
// unregistered.
const ProgIdFactory* find_progid(std::string_view progid) {
  auto& factories = registry();
  const auto found = factories.find(progid);
  return found == factories.end() ? nullptr : &found->second;
}

}  // namespace detail

}  // namespace forms
