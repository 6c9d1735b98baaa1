// Tokens that stand for live objects in window properties, where any code
// holding the window handle can overwrite them. A token is never reused, so a
// stale or forged value finds nothing (or, at worst, another live entry).
#pragma once

#include <windows.h>

#include <unordered_map>
#include <utility>

namespace m_Tolvane {

template <typename Entry>
class TokenTable {
 public:
  // Never 0, so 0 keeps meaning "none".
  LONG_PTR Add(Entry entry) {
    const LONG_PTR token = next_++;
    entries_.emplace(token, std::move(entry));
    return token;
  }

  const Entry* Find(LONG_PTR token) const {
    const auto found = entries_.find(token);
    return found == entries_.end() ? nullptr : &found->second;
  }

  void Remove(LONG_PTR token) { entries_.erase(token); }

  // Drops every entry for which gone(entry) holds.
  template <typename Predicate>
  void RemoveIf(Predicate gone) {
    std::erase_if(entries_, [&](const auto& item) { return gone(item.second); });
  }

 private:
  std::unordered_map<LONG_PTR, Entry> entries_;
  LONG_PTR next_ = 1;
};

}  // namespace m_Tolvane
