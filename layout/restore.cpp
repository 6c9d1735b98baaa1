#include <algorithm>
#include <map>

#include "engine/engine.h"
#include "layout/arrangement.h"
#include "layout/engine_windows.h"
#include "layout/layout.h"

namespace m_Layout {

namespace {

// A child line whose window and parent were both found.
struct Placement {
  // Points into layout_.children, so that vector must not change once placements are being
  // collected.
  const LayoutChild* line = nullptr;
  HWND window = nullptr;
  HWND parent = nullptr;
};

// True when the rectangle shares no pixel with the client area; an empty
// window counts by its top-left pixel.
bool WhollyOutside(long long x, long long y, long long width, long long height, const RECT& client) {
  // A size of 0 counts as 1, so an empty window at the client's top-left corner is inside. The
  // sums are made in long long because x + width can exceed a LONG.
  width = std::max(width, 1LL);
  height = std::max(height, 1LL);
  return x >= client.right || y >= client.bottom || x + width <= 0 || y + height <= 0;
}

// The least move that puts [at, at + size) inside [0, room), or at 0 when it does not fit.
LONG MovedInside(LONG at, LONG size, LONG room) {
  // In a room of 300, a size of 100 at 500 moves to 200, and at -150 to 0. In a room of 50 the
  // upper limit would be -50, so it is raised to 0.
  return static_cast<LONG>(std::clamp<long long>(at, 0, std::max<long long>(0, static_cast<long long>(room) - size)));
}

class Restore {
 public:
  Restore(std::span<const HWND> containers, std::string_view text, const WindowKey& key,
          std::span<const std::string> to_come = {})
      : containers_(containers), text_(text), key_(key), to_come_(to_come) {}

  // On an error the notes are dropped, since they describe a restore that did not take place.
  RestoreResult Run() {
    if ((result_.error = Resolve())) {
      result_.notes.clear();
      return result_;
    }
    Apply();
    return result_;
  }

  std::optional<LayoutError> Check() { return Resolve(); }

 private:
  std::optional<LayoutError> Resolve() {
    if (auto error = ReadArrangement(containers_, key_, arrangement_)) return error;
    ReadResult read = ReadLayout(text_);
    if (read.error) return read.error;
    layout_ = std::move(read.layout);
    for (const LayoutContainer& container : layout_.containers) {
      if (!arrangement_.Container(container.key) &&
          std::find(to_come_.begin(), to_come_.end(), container.key) == to_come_.end())
        return LayoutError{container.line, "the container '" + container.key + "' is not attached"};
    }
    const LONG screen_width = GetSystemMetrics(SM_CXSCREEN);
    const LONG screen_height = GetSystemMetrics(SM_CYSCREEN);
    std::map<std::string, HWND> found;
    for (const LayoutChild& child : layout_.children) {
      if (child.width > screen_width) return BeyondScreen(child, "width", child.width, screen_width);
      if (child.height > screen_height) return BeyondScreen(child, "height", child.height, screen_height);
      HWND parent = arrangement_.Container(child.parent);
      if (!parent && found.count(child.parent)) parent = found[child.parent];
      const auto windows = arrangement_.by_key.find(child.key);
      if (windows != arrangement_.by_key.end() && windows->second.size() > 1)
        return LayoutError{child.line, "two windows have the key '" + child.key + "'"};
      if (windows == arrangement_.by_key.end()) {
        Note(LayoutNote::Kind::no_window, child);
      } else if (!parent) {
        Note(LayoutNote::Kind::parent_missing, child);
      } else {
        found[child.key] = windows->second.front();
        placements_.push_back({&child, windows->second.front(), parent});
      }
    }
    for (const KeyedWindow& keyed : arrangement_.windows) {
      const bool listed = std::any_of(layout_.children.begin(), layout_.children.end(),
                                      [&](const LayoutChild& child) { return child.key == keyed.key; });
      if (!listed) result_.notes.push_back({LayoutNote::Kind::not_in_layout, 0, keyed.key});
    }
    return InsideItself();
  }

  static LayoutError BeyondScreen(const LayoutChild& child, const char* what, LONG value, LONG screen) {
    return LayoutError{child.line, std::string("the ") + what + " " + std::to_string(value) +
                                       " is beyond the screen's " + std::to_string(screen) + " pixels"};
  }

  void Note(LayoutNote::Kind kind, const LayoutChild& child) { result_.notes.push_back({kind, child.line, child.key}); }

  // The new parents must not put a window below itself, as moving a window
  // into one of its own children would.
  std::optional<LayoutError> InsideItself() const {
    // The parent each placed window will have. For windows not placed, the walk below falls back
    // on their present parent.
    std::map<HWND, HWND> parent_after;
    for (const Placement& placement : placements_) parent_after[placement.window] = placement.parent;
    // Bounds the walk, which could otherwise circle forever in a loop that does not include the
    // window it started from. That loop is reported when the walk starts from one of its members.
    const size_t longest = parent_after.size() + 64;
    for (const Placement& placement : placements_) {
      HWND above = placement.parent;
      for (size_t step = 0; above && step < longest; ++step) {
        // For example, container C lies inside window W and the layout puts W in C: the walk goes
        // from C to its present parent W and meets the window being placed.
        if (above == placement.window)
          return LayoutError{placement.line->line, "'" + placement.line->key + "' would lie inside itself"};
        const auto next = parent_after.find(above);
        above = next != parent_after.end() ? next->second : GetParent(above);
      }
    }
    return std::nullopt;
  }

  void Apply() {
    std::vector<HWND> left_behind;  // containers whose selected child moves away
    for (const Placement& placement : placements_) {
      const HWND before = GetParent(placement.window);
      if (before != placement.parent) {
        if (GetPropA(before, "SelectedHwnd") == placement.window && IsAttachedContainer(before))
          left_behind.push_back(before);
        SetParent(placement.window, placement.parent);
      }
      Place(placement);
    }
    std::vector<HWND> parents;
    for (const Placement& placement : placements_) {
      if (std::find(parents.begin(), parents.end(), placement.parent) == parents.end())
        parents.push_back(placement.parent);
    }
    for (HWND parent : parents) Reorder(parent);
    for (const Placement& placement : placements_) {
      // A text saved that differs from the program's own is one the user edited.
      if (placement.line->text && WindowText(placement.window) != *placement.line->text) {
        SetWindowTextA(placement.window, placement.line->text->c_str());
        m_Tolvane::MarkTextEdited(placement.window);
      }
    }
    // The arrangement as restored is where the user starts: nothing before it can be undone.
    m_Tolvane::ClearHistory();
    for (HWND container : left_behind) HideGrabBoxesOf(container);
  }

  void Place(const Placement& placement) {
    const LayoutChild& line = *placement.line;
    RECT client{};
    GetClientRect(placement.parent, &client);
    LONG x = line.x, y = line.y;
    // A window that shows even one pixel keeps its saved position. With a client area of 400 by
    // 300, a 100 by 30 child at 500, 10 is moved to 300, 10.
    if (WhollyOutside(x, y, line.width, line.height, client)) {
      x = MovedInside(x, line.width, client.right);
      y = MovedInside(y, line.height, client.bottom);
      result_.notes.push_back({LayoutNote::Kind::moved_inside, line.line, line.key});
    }
    // The z-order is left alone here because Reorder sets it later.
    SetWindowPos(placement.window, nullptr, x, y, line.width, line.height, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // The listed children of the parent take the z-order slots they hold now,
  // in the order of their ranks; the other children keep their slots.
  void Reorder(HWND parent) {
    std::vector<const Placement*> ranked;
    for (const Placement& placement : placements_) {
      if (placement.parent == parent) ranked.push_back(&placement);
    }
    std::sort(ranked.begin(), ranked.end(),
              [](const Placement* a, const Placement* b) { return a->line->z < b->line->z; });
    std::vector<HWND> order;
    size_t next = 0;
    // Walks from the topmost child down. If the siblings are A, X, B, X is not listed, and B ranks
    // before A, the order becomes B, X, A.
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      const bool listed =
          std::any_of(ranked.begin(), ranked.end(), [&](const Placement* p) { return p->window == child; });
      order.push_back(listed ? ranked[next++]->window : child);
    }
    // Works from the top, so the window above is already in its final slot when the next one is
    // put below it. Windows already in the right slot are skipped.
    for (size_t i = 0; i < order.size(); ++i) {
      const HWND above = i ? order[i - 1] : nullptr;
      if (GetWindow(order[i], GW_HWNDPREV) == above) continue;
      SetWindowPos(order[i], above ? above : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }

  std::span<const HWND> containers_;
  std::string_view text_;
  const WindowKey& key_;
  std::span<const std::string> to_come_;
  Arrangement arrangement_;
  Layout layout_;
  std::vector<Placement> placements_;
  RestoreResult result_;
};

}  // namespace

std::string LayoutNote::Message() const {
  const std::string at = line > 0 ? "line " + std::to_string(line) + ": " : "";
  switch (kind) {
    case Kind::no_window: return at + "no window has the key '" + key + "'; it is left out";
    case Kind::parent_missing: return at + "'" + key + "' stays where it is: its parent names no window";
    case Kind::not_in_layout: return "'" + key + "' is not in the layout; it stays where it is";
    case Kind::moved_inside: return at + "'" + key + "' lay outside its parent and was moved inside";
  }
  // Reached only by a kind that the switch does not handle.
  return at + key;
}

RestoreResult RestoreLayout(std::span<const HWND> containers, std::string_view text, const WindowKey& key) {
  return Restore(containers, text, key).Run();
}

std::optional<LayoutError> CheckLayout(std::span<const HWND> containers, std::string_view text, const WindowKey& key,
                                       std::span<const std::string> to_come) {
  return Restore(containers, text, key, to_come).Check();
}

}  // namespace m_Layout
