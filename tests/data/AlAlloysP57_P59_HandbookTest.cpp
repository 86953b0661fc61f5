// The casting alloys 206.0 and 208.0 (zDefineAlAlloysP57) against handbook
// values at room temperature and above, and their supplied curves against
// their plain trend.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

constexpr int SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

// ASM Handbook vol. 2: 206.0 density 2.80 g/cm3 and mean expansion
// 19.3e-6 1/K from 20 C to 100 C; 208.0 2.79 g/cm3 and 22.0e-6 1/K, modulus
// about 71 GPa.
const Case ALLOYS_206_208[] = {
    {2954, "206.0", RHO, 0, -1, 293, 2.80, 0.005}, {2954, "206.0", MTE, 0, -1, 373, 19.3e-6, 0.01},
    {95, "208.0", RHO, 0, -1, 293, 2.79, 0.005},   {95, "208.0", MTE, 0, -1, 373, 22.0e-6, 0.01},
    {95, "208.0", E, 0, -1, 293, 71.0, 0.02},
};

const HandbookCheck::Family& p57() { return AlAlloysTest::handbookClass(57); }

/// The number of supplied curves of a class among the properties.
int suppliedCurves(const HandbookCheck::Family& f, const std::vector<int>& properties) {
  int supplied = 0;
  f.forEachSuppliedCurve(properties, [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  return supplied;
}

}  // namespace

TEST(AlAlloysP57_P59Handbook, ValuesAgreeWithTheHandbook) { AlAlloysTest::expectHandbookCases(p57(), ALLOYS_206_208); }

// 206.0 and 208.0 carry only the sources' own curves.
TEST(AlAlloysP57_P59Handbook, TheSourcesOwnCurvesOnly) {
  const std::vector<int> all = {DLL, CTE, MTE, RHO, CP, DIF, E, G, NU, B, UTS, YS, SR, CS, IC};
  EXPECT_EQ(0, suppliedCurves(p57(), all));
}
