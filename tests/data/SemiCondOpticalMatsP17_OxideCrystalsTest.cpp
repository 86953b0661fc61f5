// zDefineSemiCondOpticalMatsP17: the calcium orthovanadates, Nd:KGdP4O12,
// the calcium cobalt oxides and the rare-earth calcium oxoborates along
// their directions, each group after a separator; their values against
// well-established ones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/SemiCondOpticalMatsHandbookSupport.h"
#include "data/SemiCondOpticalMatsTestSupport.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

// Loads class 17 alone into a record table and checks what it appended: identities and set counts
// first, then stored curves, then handbook figures. The tests on records share the one run built
// here on first use, holding 20 records from index 40, and only read it, so their order doesn't
// matter. Curve checks fetch a set by record ID, property, phase and orientation, then evaluate it
// or compare its text. The handbook test takes its curves from handbookClass(17) instead.
const Mats& oxides() {
  static const Mats run(17, 17, 40, 20);
  return run;
}

const long CA9LA = 17442, CA10LI = 17445, CA2CO2O5 = 2580, BI05 = 2582, ERCOB = 15112, HOCOB = 16197, LACOB = 15110,
           NDCOB = 16096;

TEST(SemiCondOpticalMatsP17_OxideCrystals, AppendsFifteenCrystalsInFiveGroups) {
  const Mats& run = oxides();
  // The two lists pair by position, a separator (-1) taking 0 sets. Inserting a record means
  // editing both lists and the 20 passed to the run.
  expectRecordIdsAndSets(run, {-1, 17442, 17443, 17444, -1, 17445, 17446, 17447, -1,    9534,
                               -1, 2580,  2581,  2582,  -1, 15109, 15112, 16197, 15110, 16096},
                         {0, 2, 2, 2, 0, 5, 2, 2, 0, 4, 0, 2, 1, 1, 0, 2, 22, 17, 20, 7});
  EXPECT_EQ(1793.15, run.byId(ERCOB).getTmp());
  // Orientation numbers are not packed from zero: this record has conductivity at 2 but none at 0,
  // so code reading it must ask for 2.
  EXPECT_NE(nullptr, run.find(CA9LA, P::THERMAL_CONDUCTIVITY, 0, 2));
  EXPECT_EQ(nullptr, run.find(CA9LA, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_NE(nullptr, run.find(17443, P::THERMAL_CONDUCTIVITY, 0, 0));
}

// The quoted curves' values; the oxoborates' expansion hanging together.
TEST(SemiCondOpticalMatsP17_OxideCrystals, QuotedValuesAndExpansion) {
  const Mats& run = oxides();
  const BlockOfData& k = run.at(CA9LA, P::THERMAL_CONDUCTIVITY, 0, 2);
  EXPECT_NEAR(4.38867e-3, valueAt(k, P::THERMAL_CONDUCTIVITY, 50), 1e-8);
  EXPECT_NEAR(1.13762e-2, valueAt(k, P::THERMAL_CONDUCTIVITY, 300.16), 1e-7);
  const BlockOfData& d = run.at(CA10LI, P::THERMAL_DIFFUSIVITY, 0, 0);
  const double at[] = {65, 95, 165};
  const double expected[] = {1.09136e-2, 7.36296e-3, 5.76132e-3};
  // Evaluates the equations on both sides of each breakpoint directly, so a jump shows up; at 95,
  // equations 1 and 2 must both give 7.36296e-3.
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(expected[i], DataTest::polynomialValue(d.getEquation(i), at[i]), 1e-7) << at[i];
    EXPECT_NEAR(expected[i], DataTest::polynomialValue(d.getEquation(i + 1), at[i]), 1e-7) << at[i];
  }
  const BlockOfData& k14 = run.at(BI05, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_NEAR(1.88711e-2, DataTest::polynomialValue(k14.getEquation(0), 873), 1e-6);
  EXPECT_NEAR(1.88711e-2, DataTest::polynomialValue(k14.getEquation(1), 873), 1e-6);
  EXPECT_NEAR(0.131453, valueAt(run.at(NDCOB, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293), 1e-6);
  EXPECT_NEAR(0.212762, valueAt(run.at(NDCOB, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 573.16), 1e-6);
  EXPECT_NEAR(0.0, valueAt(run.at(ERCOB, P::DL_L, 0, 0), P::DL_L, 293), 1e-11);
  // The mean coefficient dL/L / (T - 293) is 0/0 at 293 K, and its limit there is the slope of
  // dL/L, so MTE and CTE must share one value.
  EXPECT_NEAR(7.40041e-06, valueAt(run.at(ERCOB, P::MTE, 0, 0), P::MTE, 293), 1e-10);
  EXPECT_NEAR(7.40041e-06, valueAt(run.at(ERCOB, P::CTE, 0, 0), P::CTE, 293), 1e-10);
  struct Crystal {
    long uid;
    int directions, poly;
    double hi;
  };
  for (const Crystal& c :
       {Crystal{ERCOB, 4, 4, 1050.16}, Crystal{HOCOB, 3, 3, 768.16}, Crystal{LACOB, 4, 4, 1200.16}}) {
    SCOPED_TRACE(c.uid);
    EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), run.orientationLabel(c.uid, P::DL_L, 0, c.poly));
    // The bound is inclusive: directions is also the polycrystal's index, so 4 means the sets 0 to
    // 4.
    for (int o = 0; o <= c.directions; ++o) {
      const BlockOfData& dll = run.at(c.uid, P::DL_L, 0, o);
      // The midpoint stays well above 293, which keeps the division by T - 293 sound; for ERCOB, T
      // is 725.08.
      const double T = 0.5 * (400 + c.hi), h = 0.01;
      // A central difference of dL/L over 0.02 K stands in for its derivative, which the stored
      // CTE must match.
      EXPECT_NEAR((valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h),
                  valueAt(run.at(c.uid, P::CTE, 0, o), P::CTE, T), 2e-9)
          << o;
      EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - 293), valueAt(run.at(c.uid, P::MTE, 0, o), P::MTE, T), 2e-9) << o;
    }
  }
  // Compared as text because evaluation can't see this term: at 1200 K it adds about 5e-17, far
  // below the 2e-9 tolerance above.
  EXPECT_EQ("-2.52435490E-29x4", str(run.at(LACOB, P::MTE, 0, 4).getEquation(0)).substr(0, 17));
  for (long uid : {ERCOB, LACOB, NDCOB}) {
    expectSameCurve(run.at(uid, P::ELECTRICAL_RESISTIVITY, 0), run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0));
  }
  EXPECT_DOUBLE_EQ(3e15, valueAt(run.at(ERCOB, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 293.15));
  EXPECT_EQ("orthorhombic", run.orientationLabel(CA2CO2O5, P::DENSITY, 0, 0));
}

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

// The oxoborates near 0.55 J/g-K and 2 W/m-K at room temperature, the
// orthovanadates' low conductivity near 1.1 W/m-K.
const Case CASES[] = {
    {15112, "CC(ErCa4O(BO3)3)CC", CP, 0, -1, 293, 0.55 * J, 0.10},
    {15112, "CC(ErCa4O(BO3)3)CC", K, 0, 0, 300, 0.020, 0.10},
    {17443, "CC(Ca9Nd(VO4)7)CC", K, 0, 0, 300, 0.011, 0.10},
    {2580, "CC(Ca2Co2O5)CC", K, 0, -1, 300, 0.013, 0.10},
};

TEST(SemiCondOpticalMatsP17_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  const HandbookCheck::Family& f = SemiCondOpticalMatsTest::handbookClass(17);
  // The 4 is the number of rows in CASES, so the two change together.
  EXPECT_EQ(4, f.expectAgreeing(CASES));
  f.expectNonNegative({HC, CP, K, DIF, RHO});
  for (int p : {HC, CP}) f.expectTrend(p, +1, 1e-3, 1e4);
  f.expectTrend(RHO, -1, 1e-4, 1e4);
}

}  // namespace
