#include "engine/attaching/subclass.h"

#include <algorithm>
#include <unordered_map>

#include "engine/properties.h"
#include "winapi/func_ptr.h"
#include "winapi/host_bool.h"

namespace m_Tolvane {

namespace {

struct SavedProc {
  LONG_PTR token;
  WNDPROC procedure;
};

// One entry per subclassed window. Tokens are never reused, so a window that
// went and whose handle came back finds no entry under its new property.
class SavedProcs {
 public:
  LONG_PTR Save(HWND window, WNDPROC procedure) {
    if (saved_.size() >= 2 * kept_after_pruning_) Prune();
    const LONG_PTR token = next_token_++;
    saved_.insert_or_assign(window, SavedProc{token, procedure});
    return token;
  }

  WNDPROC Find(HWND window, LONG_PTR token) const {
    if (token == 0) return nullptr;
    const auto found = saved_.find(window);
    return found != saved_.end() && found->second.token == token ? found->second.procedure : nullptr;
  }

  bool Keeps(HWND window) const { return saved_.contains(window); }

  // The procedure saved for window, whatever its property now says.
  WNDPROC Take(HWND window) {
    const auto found = saved_.find(window);
    if (found == saved_.end()) return nullptr;
    const WNDPROC procedure = found->second.procedure;
    saved_.erase(found);
    return procedure;
  }

 private:
  // Windows destroyed while subclassed never restore; dropping them only once
  // the table has doubled keeps saving constant time on average.
  void Prune() {
    std::erase_if(saved_, [](const auto& item) { return !IsWindow(item.first); });
    kept_after_pruning_ = std::max<size_t>(saved_.size(), kMinPruneSize);
  }

  static constexpr size_t kMinPruneSize = 64;
  std::unordered_map<HWND, SavedProc> saved_;
  size_t kept_after_pruning_ = kMinPruneSize;
  LONG_PTR next_token_ = 1;
};

SavedProcs& Saved() {
  static SavedProcs saved;
  return saved;
}

}  // namespace

void Subclass(HWND window, WNDPROC procedure) {
  const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
  SetPropValue(window, Prop::PrevWndProc, Saved().Save(window, previous));
  SetWindowLongPtrA(window, GWLP_WNDPROC, m_API::FuncPtrToLong(procedure));
}

bool Subclassed(HWND window) { return GetPropValue(window, Prop::PrevWndProc) != 0; }

WNDPROC PrevWndProc(HWND window) { return Saved().Find(window, GetPropValue(window, Prop::PrevWndProc)); }

bool KeepsSavedProc(HWND window) { return Saved().Keeps(window); }

BOOL RestoreWndProc(HWND window) {
  if (!Subclassed(window)) return m_API::HostFalse;
  if (const WNDPROC previous = Saved().Take(window)) {
    SetWindowLongPtrA(window, GWLP_WNDPROC, m_API::FuncPtrToLong(previous));
  }
  RemovePropA(window, Prop::PrevWndProc);
  return m_API::HostTrue;
}

}  // namespace m_Tolvane
