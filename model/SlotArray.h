// A fixed number of owned-pointer slots (phases of a property, orientations
// of a phase) whose storage grows only as far as the highest slot in use, so
// that an entry with one phase pays for one pointer, not for 86.
//
// Reads outside the used part, and indices outside 0 to N-1, answer null;
// writes outside 0 to N-1 are refused.  slots[i] = p, delete slots[i] and
// if (slots[i]) work as with a plain pointer array.  The array never deletes
// the entries it points to: its owner does.  It holds a raw pointer and two
// counts and so may be moved bitwise.  The small slot blocks, which nearly
// every entry of the database has, come from node blocks (see PooledNode.h).
#pragma once

#include <cstdlib>
#include <cstring>

#include "model/PooledNode.h"

namespace SlotStorage {

/// Blocks of up to this many slots are cut from node blocks, larger ones
/// come from malloc.
constexpr int POOLED_SLOTS = 15;

inline NodeBlocks* blocks(int slots) {
  static NodeBlocks* made[POOLED_SLOTS + 1] = {};
  if (!made[slots]) made[slots] = new (std::nothrow) NodeBlocks(sizeof(void*) * slots);
  return made[slots];
}

inline void* take(int slots) {
  if (slots > POOLED_SLOTS) return std::malloc(sizeof(void*) * slots);
  NodeBlocks* pool = blocks(slots);
  return pool ? pool->take() : nullptr;
}

inline void give(void* block, int slots) {
  if (!block) return;
  if (slots > POOLED_SLOTS) std::free(block);
  else blocks(slots)->give(block);
}

}  // namespace SlotStorage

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
  ~SlotArray() { SlotStorage::give(slots_, allocated_); }
  SlotArray(const SlotArray&) = delete;
  SlotArray& operator=(const SlotArray&) = delete;

  static bool isValidIndex(int i) { return i >= 0 && i < N; }

  /// The entry at i, or null (also for i outside 0 to N-1); a const array
  /// gives its entries to read only.
  const T* get(int i) const { return (i >= 0 && i < used_) ? slots_[i] : nullptr; }
  T* get(int i) { return (i >= 0 && i < used_) ? slots_[i] : nullptr; }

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
  const T* operator[](int i) const { return get(i); }

  /// One past the highest slot that may be in use; slots from here on are null.
  int used() const { return used_; }

  /// Forgets every slot (the owner has deleted the entries).
  void clear() {
    SlotStorage::give(slots_, allocated_);
    slots_ = nullptr;
    used_ = 0;
    allocated_ = 0;
  }

private:
  bool grow(int needed) {
    if (needed > allocated_) {
      // 3, 7, 15, ... slots: most entries never grow past the first.
      int size = allocated_ == 0 ? 3 : allocated_ * 2 + 1;
      while (size < needed) size = size * 2 + 1;
      if (size > N) size = N;
      T** bigger = static_cast<T**>(SlotStorage::take(size));
      if (!bigger) return false;
      if (used_ > 0) std::memcpy(bigger, slots_, sizeof(T*) * used_);
      SlotStorage::give(slots_, allocated_);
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
