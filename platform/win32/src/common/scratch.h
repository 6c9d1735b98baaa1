// Lists lent for the length of a call and kept afterwards, so that a hot path
// that needs one allocates only when a list grows past every one before it.
// Leases nest (a call lends again inside a message it sends) and end in the
// reverse order, so each element type keeps a stack of lists.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace w32 {

template <class T>
class Scratch {
 public:
  Scratch() : list_(take()) {}
  // Cleared on return, so that what the elements hold (pins) is let go at once.
  ~Scratch() {
    list_.clear();
    --depth();
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  std::vector<T>& operator*() { return list_; }
  std::vector<T>* operator->() { return &list_; }
  const std::vector<T>& operator*() const { return list_; }
  const std::vector<T>* operator->() const { return &list_; }

 private:
  // A deque, so that the lists lent already stay in place as more are added.
  static std::deque<std::vector<T>>& lists() {
    static std::deque<std::vector<T>> kept;
    return kept;
  }
  static size_t& depth() {
    static size_t lent = 0;
    return lent;
  }
  static std::vector<T>& take() {
    std::deque<std::vector<T>>& kept = lists();
    if (depth() == kept.size()) kept.emplace_back();
    return kept[depth()++];
  }

  std::vector<T>& list_;
};

}  // namespace w32
