// A queue in one vector that keeps its capacity: taking from the front moves
// a start index, and the vector empties whenever the reader catches up, so a
// queue that is written and read in turn never allocates once it is warm.
#pragma once

#include <cstddef>
#include <vector>

namespace w32 {

template <class T>
class Fifo {
 public:
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  bool empty() const { return head_ == items_.size(); }
  iterator begin() { return items_.begin() + static_cast<ptrdiff_t>(head_); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin() + static_cast<ptrdiff_t>(head_); }
  const_iterator end() const { return items_.end(); }
  T& front() { return items_[head_]; }
  T& back() { return items_.back(); }

  void push_back(const T& item) { items_.push_back(item); }
  T& emplace_back() { return items_.emplace_back(); }
  void push_front(const T& item) {
    if (head_) items_[--head_] = item;
    else items_.insert(items_.begin(), item);
  }
  // A reader that never quite catches up has the taken part dropped once it
  // is half of the vector.
  void pop_front() {
    if (++head_ == items_.size()) {
      clear();
    } else if (head_ >= kDropFrom && head_ * 2 >= items_.size()) {
      items_.erase(items_.begin(), begin());
      head_ = 0;
    }
  }
  iterator erase(iterator at) { return items_.erase(at); }
  iterator erase(iterator first, iterator last) { return items_.erase(first, last); }
  void clear() {
    items_.clear();
    head_ = 0;
  }

 private:
  static constexpr size_t kDropFrom = 64;
  std::vector<T> items_;
  size_t head_ = 0;
};

}  // namespace w32
