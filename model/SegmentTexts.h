// The segment texts handed to a new data set: copied from the caller's
// plain texts, or shared with the caller's shared texts (nothing is
// allocated then).  A plain array converts to the copying form, so every
// caller that passes `const FXString*` keeps its meaning.
#pragma once

#include <cstddef>

#include "model/SharedText.h"

class SegmentTexts {
public:
  SegmentTexts(std::nullptr_t) : plain_(nullptr), shared_(nullptr) {}
  SegmentTexts(const FXString* texts) : plain_(texts), shared_(nullptr) {}
  SegmentTexts(const SharedText* texts) : plain_(nullptr), shared_(texts) {}

  bool empty() const { return !plain_ && !shared_; }
  /// Stores text i in target.
  void store(int i, SharedText& target) const {
    if (shared_) target = shared_[i];
    else target = plain_[i];
  }

private:
  const FXString* plain_;
  const SharedText* shared_;
};
