// Objects found from their windows: a table by window handle, each window
// holding in a property a number that must match its entry. The window holds
// no address that other code could set and have called through, and a later
// window given a destroyed one's handle is not taken for the old one.
#pragma once

#include <windows.h>

#include <unordered_map>

#include <brisquel/forms/property_reads.h>

namespace forms {

template <class T>
class WindowTable {
 public:
  // property: the name of the window property that holds the mark, a literal.
  explicit WindowTable(const char* property) : property_(property) {}

  void bind(HWND window, T* object) {
    const LONG_PTR mark = ++last_mark_;
    SetPropA(window, property_, reinterpret_cast<HANDLE>(mark));
    entries_.insert_or_assign(window, Entry{object, mark});
  }

  // Forgets the window's object; with only_for, only when it is that object.
  void unbind(HWND window, const T* only_for = nullptr) {
    const auto found = entries_.find(window);
    if (found == entries_.end() || (only_for && found->second.object != only_for)) return;
    if (mark_of(window) == found->second.mark) RemovePropA(window, property_);
    entries_.erase(found);
  }

  // nullptr for no window, a window bound to nothing, and a window whose mark
  // is not its entry's (destroyed, or changed by other code).
  T* find(HWND window) const {
    const auto found = entries_.find(window);
    if (!window || found == entries_.end() || mark_of(window) != found->second.mark) return nullptr;
    return found->second.object;
  }

 private:
  struct Entry {
    T* object;
    LONG_PTR mark;
  };

  // Every message to a bound window looks its object up; a repaint sends them
  // to each window of a form in turn, so there is a set for each of a form's windows.
  LONG_PTR mark_of(HWND window) const { return reinterpret_cast<LONG_PTR>(reads_.get(window, property_)); }

  const char* property_;
  mutable PropertyReads<64> reads_;
  std::unordered_map<HWND, Entry> entries_;
  LONG_PTR last_mark_ = 0;
};

}  // namespace forms
