// A growable list of 32-bit ints that behaves like a standard managed list: it keeps a
// backing array whose length is its capacity (0 when new, 4 at the first add, then
// doubling) and a version that counts every change. Removing items does not clear the
// vacated entries, so the backing array may hold stale values past the count.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace hw {

class ManagedIntList {
 public:
  int32_t count() const { return size_; }
  int32_t capacity() const { return static_cast<int32_t>(items_.size()); }
  int32_t version() const { return version_; }
  const std::vector<int32_t>& backing() const { return items_; }

  int32_t at(int32_t i) const {
    check_index(i);
    return items_[i];
  }
  int32_t operator[](int32_t i) const { return at(i); }
  void set(int32_t i, int32_t v) {
    check_index(i);
    items_[i] = v;
    ++version_;
  }

  void add(int32_t v) {
    if (size_ == capacity()) grow(size_ + 1);
    items_[size_++] = v;
    ++version_;
  }
  void insert(int32_t index, int32_t v) {
    if (index < 0 || index > size_) throw std::out_of_range("list index out of range");
    if (size_ == capacity()) grow(size_ + 1);
    for (int32_t i = size_; i > index; --i) items_[i] = items_[i - 1];
    items_[index] = v;
    ++size_;
    ++version_;
  }
  void remove_at(int32_t index) {
    check_index(index);
    --size_;
    for (int32_t i = index; i < size_; ++i) items_[i] = items_[i + 1];
    ++version_;
  }
  // Removes the first entry equal to v; false when there is none.
  bool remove(int32_t v) {
    for (int32_t i = 0; i < size_; ++i)
      if (items_[i] == v) {
        remove_at(i);
        return true;
      }
    return false;
  }
  void clear() {
    size_ = 0;
    ++version_;
  }
  // Setting the capacity reallocates the backing array but is not a change.
  void set_capacity(int32_t cap) {
    if (cap < size_) throw std::out_of_range("capacity below count");
    items_.resize(static_cast<size_t>(cap), 0);
  }

  // Restores a list exactly as a file stores it.
  static ManagedIntList from_parts(std::vector<int32_t> backing, int32_t size, int32_t version) {
    if (size < 0 || size > static_cast<int32_t>(backing.size()))
      throw std::out_of_range("list count outside its backing array");
    ManagedIntList l;
    l.items_ = std::move(backing);
    l.size_ = size;
    l.version_ = version;
    return l;
  }

  std::vector<int32_t> items() const { return {items_.begin(), items_.begin() + size_}; }

 private:
  void check_index(int32_t i) const {
    if (i < 0 || i >= size_) throw std::out_of_range("list index out of range");
  }
  void grow(int32_t min) {
    int32_t cap = items_.empty() ? 4 : capacity() * 2;
    if (cap < min) cap = min;
    items_.resize(static_cast<size_t>(cap), 0);
  }

  std::vector<int32_t> items_;
  int32_t size_ = 0;
  int32_t version_ = 0;
};

}  // namespace hw
