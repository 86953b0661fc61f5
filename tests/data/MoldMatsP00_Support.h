// The mould-materials line, zDefineMoldMatsP00, for its tests: a run of the
// family's class loaded once, and the family's record checks (kept general
// for every class of the family): a separator tagged "Si", a mould
// material with its unique ID, an element family of element symbols and a
// literal composition without a molecular weight, and nothing else.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/MineralsRocksSoilsP03_Support.h"

namespace mold00 {

using min03::expectConductivityTriple;
using min03::P;
using min03::str;
using min03::valueAt;

/// Names of the family's classes first to last ("zDefineMoldMatsP00").
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineMoldMatsP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class MoldMats : public WeightedClassRun {
 public:
  MoldMats(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// zDefineMoldMatsP00 loaded at an index away from 0.
inline const MoldMats& p00() {
  static const MoldMats m(0, 0, 40, 17);
  return m;
}

/// The family's check of one record.
inline void expectMouldRecord(const Material& r, bool separator) {
  if (separator) {
    SimpleOxidesTest::expectSeparator(r, "Si");
    return;
  }
  EXPECT_GT(r.getUniqueID(), 0);
  min03::expectElementFamily(r);
  EXPECT_FALSE(str(r.getComposition()).empty()) << str(r.getFullName());
  EXPECT_EQ(0.0, r.getMolecularWeight()) << str(r.getFullName());
  EXPECT_EQ("", str(r.getOtherNames()));
  EXPECT_EQ("", str(r.getMaterialNote()));
}

/// Expects a mean-CTE set and a CTE set to be the quotient (p(T) - p(293))
/// / (T - 293) and the derivative of the dL/L polynomial p.
inline void expectExpansionCoefficientsOf(const BlockOfData& dll, const BlockOfData& cte, const BlockOfData& mte) {
  const double lo = dll.getTemperature(0), hi = dll.getTemperature(dll.getNumOfEqu());
  const double e0 = valueAt(dll, P::DL_L, 293);
  for (int i = 1; i <= 10; ++i) {
    const double x = lo + (hi - lo) * i / 10, h = 0.01;
    const double slope = (valueAt(dll, P::DL_L, x + h) - valueAt(dll, P::DL_L, x - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, x), 1e-3 * std::fabs(slope) + 1e-9) << x;
    const double mean = (valueAt(dll, P::DL_L, x) - e0) / (x - 293);
    EXPECT_NEAR(mean, valueAt(mte, P::MTE, x), 1e-3 * std::fabs(mean) + 1e-9) << x;
  }
}

}  // namespace mold00
