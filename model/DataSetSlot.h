// Where a phase or an orientation keeps its data set: nothing, the data set
// itself, or a deferred one of the compiled tables (see DeferredDataSet),
// which its owner builds when the set is first read and then keeps.  The
// slot owns what it holds.  It is one word; a deferred set is its node's
// address with the lowest bit set (pooled nodes lie at even addresses).
#pragma once

#include <cstdint>

#include "model/BlockOfData.h"
#include "model/DeferredDataSet.h"

class DataSetSlot {
 public:
  DataSetSlot() : bits_(0) {}
  DataSetSlot(const DataSetSlot&) = delete;
  DataSetSlot& operator=(const DataSetSlot&) = delete;
  ~DataSetSlot() { clear(); }

  /// Whether the slot holds a data set, built or not.
  explicit operator bool() const { return bits_ != 0; }
  /// The built data set, or null (also while it is deferred); a const slot
  /// gives it to read only.
  const BlockOfData* built() const { return isDeferred() ? nullptr : reinterpret_cast<const BlockOfData*>(bits_); }
  BlockOfData* built() { return isDeferred() ? nullptr : reinterpret_cast<BlockOfData*>(bits_); }
  /// The deferred set, or null once it is built (or when there is none).
  const DeferredDataSet* deferred() const {
    return isDeferred() ? reinterpret_cast<const DeferredDataSet*>(bits_ & ~DEFERRED) : nullptr;
  }

  /// Holds data from now on (null: nothing); what it held is deleted.
  void set(BlockOfData* data) { replace(reinterpret_cast<std::uintptr_t>(data)); }
  void defer(DeferredDataSet* set) { replace(set ? reinterpret_cast<std::uintptr_t>(set) | DEFERRED : 0); }
  /// The data set, a deferred one built first by make(values, identifier)
  /// (which returns the new set, or null when there is no memory for it).
  /// A read of the owner may build it, so this works on a const slot.
  template <class Make>
  const BlockOfData* get(Make make) const {
    const DeferredDataSet* set = deferred();
    if (!set) return built();
    DeferredDataSet::Values values;
    if (!set->read(values)) return nullptr;
    DataSetIdentifier identifier = set->identifier();
    fill(make(values, identifier));
    return built();
  }
  void clear() { replace(0); }

 private:
  static constexpr std::uintptr_t DEFERRED = 1;
  bool isDeferred() const { return (bits_ & DEFERRED) != 0; }
  /// The deferred set built: data takes its place.
  void fill(BlockOfData* data) const;
  void replace(std::uintptr_t bits) const;

  mutable std::uintptr_t bits_;
};
