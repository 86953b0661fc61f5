/*
 * Swaps the slot's word, deleting the old content by the type its lowest bit tells.
 */
#include "model/DataSetSlot.h"

void DataSetSlot::fill(BlockOfData* data) const {
  if (data && isDeferred()) replace(reinterpret_cast<std::uintptr_t>(data));
}

void DataSetSlot::replace(std::uintptr_t bits) const {
  if (bits == bits_) return;
  if (isDeferred())
    delete deferred();
  else
    delete built();
  bits_ = bits;
}
