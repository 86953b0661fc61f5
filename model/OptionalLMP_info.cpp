/*
 * Keeps an LMP_info on the heap only while one of its four fields is nonzero.
 */
#include "model/OptionalLMP_info.h"

#include <new>

const LMP_info& OptionalLMP_info::none() {
  static const LMP_info* const zero = new LMP_info;  // outlives every static holder
  return *zero;
}

void OptionalLMP_info::set(const LMP_info& lmp) {
  const bool zero = lmp.minT == 0 && lmp.maxT == 0 && lmp.percentSpread == 0 && lmp.constant == 0.0;
  if (zero) {
    delete lmp_;
    lmp_ = nullptr;
  } else if (lmp_) {
    *lmp_ = lmp;
  } else {
    // A failed allocation leaves null, which get() reports as all zero.
    lmp_ = new (std::nothrow) LMP_info(lmp);
  }
}
