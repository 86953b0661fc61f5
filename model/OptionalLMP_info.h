// Larson-Miller information that takes room only when it is given: nearly
// every data set and orientation of the database has none (all zero), and
// the tree holds a quarter of a million of them.  Copies are deep; it holds
// one owned pointer and may be moved bitwise.
#pragma once

#include "model/LMP_info.h"

class OptionalLMP_info {
public:
  OptionalLMP_info() : lmp_(nullptr) {}
  OptionalLMP_info(const OptionalLMP_info& other) : lmp_(nullptr) { set(other.get()); }
  OptionalLMP_info& operator=(const OptionalLMP_info& other) {
    if (this != &other) set(other.get());
    return *this;
  }
  ~OptionalLMP_info() { delete lmp_; }

  /// The information; all zero when none is held.
  const LMP_info& get() const { return lmp_ ? *lmp_ : none(); }
  /// Holds a copy of lmp, or nothing when it is all zero.
  void set(const LMP_info& lmp);
  void clear() { set(LMP_info()); }

private:
  static const LMP_info& none();
  LMP_info* lmp_;
};
