// The segment texts handed to a new data set: read from the caller's array
// (each is copied) or taken over from it (the caller's texts are left
// empty, nothing is allocated).  A plain array converts to the copying form,
// so every caller that passes `const FXString*` keeps its meaning.
#pragma once

#include "widgets/FoxCompat.h"

class SegmentTexts {
public:
  SegmentTexts(const FXString* texts) : read_(texts), taken_(nullptr) {}
  static SegmentTexts takeFrom(FXString* texts) { return SegmentTexts(texts, texts); }

  bool empty() const { return read_ == nullptr; }
  /// Stores text i in target: a copy, or the caller's text itself.
  void store(int i, FXString& target) const {
    if (taken_) target.adopt(taken_[i]);
    else target = read_[i];
  }

private:
  SegmentTexts(const FXString* read, FXString* taken) : read_(read), taken_(taken) {}

  const FXString* read_;
  FXString* taken_;
};
