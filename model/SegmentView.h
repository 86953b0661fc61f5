// The break points or the segment texts of a data set: n values in storage
// that the data set owns (both lie in one block, see BlockOfData).  Read and
// written like an FXArray of fixed size.
#pragma once

#include "base/FoxCompat.h"

template <class T>
class SegmentView {
public:
  SegmentView() : items_(nullptr), count_(0) {}
  SegmentView(const SegmentView&) = delete;
  SegmentView& operator=(const SegmentView&) = delete;

  FXint no() const { return count_; }
  T& operator[](FXint i) { return items_[i]; }
  const T& operator[](FXint i) const { return items_[i]; }
  const T* data() const { return items_; }
  T* data() { return items_; }

private:
  friend class BlockOfData;
  void point(T* items, FXint count) {
    items_ = items;
    count_ = count;
  }

  T* items_;
  FXint count_;
};
