// A fixed number of owned-pointer slots (phases of a property, orientations
// of a phase) whose storage grows only as far as the highest slot in use, so
// that an entry with one phase pays for one pointer, not for 86.
//
// Reads outside the used part, and indices outside 0 to N-1, answer null;
// writes outside 0 to N-1 are refused.  slots[i] = p, delete slots[i] and
// if (slots[i]) work as with a plain pointer array.  The array never deletes
// the entries it points to: its owner does.  It holds a raw pointer and two
// counts and so may be moved bitwise.
#pragma once

#include <cstdlib>
#include <cstring>

template <class T, int N>
class SlotArray {
public:
  static constexpr int CAPACITY = N;

  class Slot {
  public:
    Slot(SlotArray* array, int index) : array_(array), index_(index) {}
    operator T*() const { return array_->get(index_); }
    T* operator->() const { return array_->get(index_); }
    Slot& operator=(T* entry) {
      array_->set(index_, entry);
      return *this;
    }
    Slot& operator=(const Slot& other) { return *this = static_cast<T*>(other); }

  private:
    SlotArray* array_;
    int index_;
  };

  SlotArray() : slots_(nullptr), used_(0), allocated_(0) {}
  ~SlotArray() { std::free(slots_); }
  SlotArray(const SlotArray&) = delete;
  SlotArray& operator=(const SlotArray&) = delete;

  static bool isValidIndex(int i) { return i >= 0 && i < N; }

  /// The entry at i, or null (also for i outside 0 to N-1).
  T* get(int i) const { return (i >= 0 && i < used_) ? slots_[i] : nullptr; }

  /// Stores an entry at i; false when i lies outside 0 to N-1 or memory
  /// runs out (nothing is stored then).
  bool set(int i, T* entry) {
    if (!isValidIndex(i)) return false;
    if (i >= used_) {
      if (!entry) return true;
      if (!grow(i + 1)) return false;
    }
    slots_[i] = entry;
    return true;
  }

  Slot operator[](int i) { return Slot(this, i); }
  T* operator[](int i) const { return get(i); }

  /// One past the highest slot that may be in use; slots from here on are null.
  int used() const { return used_; }

  /// Forgets every slot (the owner has deleted the entries).
  void clear() {
    std::free(slots_);
    slots_ = nullptr;
    used_ = 0;
    allocated_ = 0;
  }

private:
  bool grow(int needed) {
    if (needed > allocated_) {
      // 3, 7, 15, ... slots: with the allocator's 8-byte header each size
      // fills its block, and most entries never grow past the first.
      int size = allocated_ == 0 ? 3 : allocated_ * 2 + 1;
      while (size < needed) size = size * 2 + 1;
      if (size > N) size = N;
      T** bigger = static_cast<T**>(std::realloc(slots_, sizeof(T*) * size));
      if (!bigger) return false;
      slots_ = bigger;
      allocated_ = size;
    }
    std::memset(slots_ + used_, 0, sizeof(T*) * (needed - used_));
    used_ = needed;
    return true;
  }

  T** slots_;
  int used_;
  int allocated_;
};
