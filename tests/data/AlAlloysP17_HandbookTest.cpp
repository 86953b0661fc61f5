// Aluminium alloys 2224, 2297, 2319 and 2419 against handbook values of the
// grades or of the alloys they refine, at room temperature and above.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloys() { return AlAlloysTest::handbookClass(17); }

constexpr int SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              CYS = DefinePropNames::COMP_YIELD_STRENGTH, FSN = DefinePropNames::FATIGUE_S_N_CURVE,
              FEN = DefinePropNames::FATIGUE_E_N_CURVE;

// ASM Handbook vol. 2 and the aluminium-alloys data book.  2224, the
// high-purity 2024: density 2.78 g/cm3; as 2024-T351 plate mean expansion
// 23.2e-6 1/K from 20 C to 100 C, specific heat 875 J/kg-K and thermal
// conductivity 121 W/m-K at room temperature, tensile strength 470 MPa.
// 2297-T87 plate: density 2.65 g/cm3, tensile / yield strength 448 / 414
// MPa.  2319: density 2.84 g/cm3, modulus 73.8 GPa (as 2219), mean
// expansion 22.3e-6 1/K from 20 C to 100 C.  2419, the high-purity 2219:
// density 2.85 g/cm3, mean expansion 22.3e-6 1/K, modulus 73.8 GPa; as
// 2219-T851 plate tensile / yield strength 455 / 350 MPa at room
// temperature, 370 MPa tensile at 150 C, and a 1000 h rupture strength of
// about 190 MPa at 350 F.  The source's 2224 conductivity is two thirds of
// the 2024 value.
const Case CASES[] = {
    {3013, "2224", RHO, 0, 0, 293, 2.78, 0.01},    {3013, "2224", MTE, 0, 0, 373, 23.2e-6, 0.03},
    {3013, "2224", CP, 0, 0, 293, 0.2091, 0.05},   {3013, "2224", K, 0, 0, 293, 1.21, 0.05, Q},
    {3013, "2224", UTS, 0, 0, 293, 470.0, 0.06},   {3014, "2297", RHO, 0, -1, 293, 2.65, 0.01},
    {3014, "2297", UTS, 0, 0, 293, 448.0, 0.03},   {3014, "2297", YS, 0, 0, 293, 414.0, 0.03},
    {41, "2319", RHO, 0, -1, 293, 2.84, 0.01},     {41, "2319", E, 0, -1, 293, 73.8, 0.02},
    {41, "2319", MTE, 0, -1, 373, 22.3e-6, 0.03},  {8998, "2419", RHO, 0, 0, 293, 2.85, 0.015},
    {8998, "2419", MTE, 0, 0, 373, 22.3e-6, 0.02}, {8998, "2419", E, 0, 2, 293, 73.8, 0.02},
    {8998, "2419", UTS, 0, 0, 293, 455.0, 0.03},   {8998, "2419", YS, 0, 0, 293, 350.0, 0.05},
    {8998, "2419", UTS, 0, 0, 423, 370.0, 0.1},    {8998, "2419", SR, 0, 1, 1000, 190.0, 0.1},
};

}  // namespace

TEST(AlAlloysP17Handbook, ValuesAgreeWithTheHandbook) { AlAlloysTest::expectHandbookCases(alloys(), CASES); }

// Every curve of the class is the source's own; strengths still fall with
// temperature, fatigue, rupture and creep stresses with cycles and time,
// and the yield lies below the tensile strength (2419 plate).
TEST(AlAlloysP17Handbook, QuotedCurvesFollowTheirTrend) {
  int supplied = 0;
  alloys().forEachSuppliedCurve({RHO, K, CP, DIF, E, UTS, YS, CYS, FSN, FEN, SR, CS},
                                [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  EXPECT_EQ(0, supplied);
  alloys().expectYieldBelowTensile();
  const Material& plate = alloys().materials()[5];
  DataTest::forEachDataSet(plate, [&](int p, int q, int o, const BlockOfData& d) {
    for (int falling : {UTS, YS, CYS, FSN, SR, CS})
      if (p == falling) HandbookCheck::Family::expectMonotone(plate, p, q, o, d, true, 1e-6, NAN, true);
  });
}
