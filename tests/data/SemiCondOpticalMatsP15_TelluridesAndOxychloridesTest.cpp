// zDefineSemiCondOpticalMatsP15: ternary tellurides, then after separators
// KRS-5 and the oxychlorides: expansion along the axes hanging together,
// solid and melt conductivities, FeSe0.5Te0.5's resistivity twins, KRS-5's
// data-sheet values and index; their values against well-established ones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/SemiCondOpticalMatsHandbookSupport.h"
#include "data/SemiCondOpticalMatsTestSupport.h"
#include "notes/ConstantsForRefractiveIndexData.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

// The function-local static is built on the first call and then shared, so the tests all read one
// const run and none depends on another having gone first. Its last argument, 15, equals the
// length of the id list below, separators included.
const Mats& p15() {
  static const Mats run(15, 15, 40, 15);
  return run;
}

const long AGIN5TE8 = 15674, AGTLTE2 = 2565, CDIN2TE4 = 2574, CUGATE2 = 2548, CUSBTE2 = 2554, CUTLTE2 = 2566,
           FESETE = 14638, MNIN2TE4 = 2575, KRS5 = 18489, LAOCL = 2165;

TEST(SemiCondOpticalMatsP15_TelluridesAndOxychlorides, AppendsThirteenMaterialsAndTwoSeparators) {
  const Mats& run = p15();
  // The two lists pair up by position: a -1 separator goes with 0 sets, and 14638 goes with 2, its
  // resistivity and its conductivity. A new record needs an entry in both.
  expectRecordIdsAndSets(run,
                         {15674, 2565, 2574, 2548, 2551, 2554, 2566, 14638, 2575, -1, 18489, -1, 15822, 15885, 2165},
                         {2, 3, 3, 10, 10, 3, 2, 2, 3, 0, 9, 0, 2, 2, 10});
  // These two mixtures carry a weight of zero, so nothing that divides a heat capacity by the
  // molecular weight can be applied to them.
  EXPECT_EQ(0.0, run.byId(FESETE).getMolecularWeight());
  EXPECT_EQ(0.0, run.byId(KRS5).getMolecularWeight());
  EXPECT_NEAR(414.5 + 273.15, run.byId(KRS5).getTmp(), 1e-9);
  EXPECT_NEAR(5.905263157894738, valueAt(run.at(AGIN5TE8, P::DENSITY, 0), P::DENSITY, 293.15), 1e-7);
}

// Expansion: dL/L zero at 293 K, the coefficient its slope, the mean
// coefficient dL/L over (T - 293).
TEST(SemiCondOpticalMatsP15_TelluridesAndOxychlorides, ExpansionHangsTogether) {
  const Mats& run = p15();
  struct Axis {
    long uid;
    int o;
    double hi;
  };
  const Axis axes[] = {{CDIN2TE4, 0, 650},   {MNIN2TE4, 0, 650}, {CUGATE2, 0, 573.16}, {CUGATE2, 1, 573.16},
                       {CUGATE2, 2, 573.16}, {2551, 0, 573.16},  {2551, 1, 573.16},    {2551, 2, 573.16}};
  for (const Axis& a : axes) {
    SCOPED_TRACE(testing::Message() << a.uid << " orientation " << a.o);
    const BlockOfData& dll = run.at(a.uid, P::DL_L, 0, a.o);
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-11);
    // The midpoint keeps T - h and T + h inside the curve and T - 293 well away from zero, which
    // the mean coefficient divides by. With hi = 650, T is 471.5 K.
    const double T = 0.5 * (293 + a.hi), h = 0.01;
    const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
    // The coefficient is the plain slope of dL/L, not the slope over 1 + dL/L. Near 1e-5/K and a
    // dL/L of 0.0014 the two differ by about 1.4e-8, which this tolerance would reject.
    EXPECT_NEAR(slope, valueAt(run.at(a.uid, P::CTE, 0, a.o), P::CTE, T), 1e-9);
    EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - 293), valueAt(run.at(a.uid, P::MTE, 0, a.o), P::MTE, T), 1e-10);
  }
  EXPECT_NEAR(0.002886, valueAt(run.at(CUGATE2, P::DL_L, 0, 1), P::DL_L, 573.16), 1e-6);
  EXPECT_NEAR(0.002586, valueAt(run.at(CDIN2TE4, P::DL_L, 0, 0), P::DL_L, 650), 1e-6);
  EXPECT_EQ(str(PhaseOrientationNames::A_AXIS()), run.orientationLabel(CDIN2TE4, P::DL_L, 0, 0));
  expectPolycrystalAveragesAxes(run, LAOCL, {400, 793.16});
  expectPolycrystalAveragesAxes(run, CUGATE2, {400, 573.16});
  EXPECT_EQ("cubic", run.orientationLabel(LAOCL, P::DENSITY, 0, 0));
}

// Conductivities of the solid and the melt, with the gap between them;
// FeSe0.5Te0.5's resistivity twins.
TEST(SemiCondOpticalMatsP15_TelluridesAndOxychlorides, ConductivitiesAndResistivity) {
  const Mats& run = p15();
  for (long uid : {AGTLTE2, CUSBTE2, CUTLTE2}) {
    const BlockOfData& solid = run.at(uid, P::THERMAL_CONDUCTIVITY, 0);
    const BlockOfData& melt = run.at(uid, P::THERMAL_CONDUCTIVITY, 1);
    // A curve of n equations has n + 1 temperatures, so the index getNumOfEqu() gives the solid's
    // upper end. The two ranges may touch but not overlap.
    EXPECT_LE(solid.getTemperature(solid.getNumOfEqu()), melt.getTemperature(0)) << uid;
  }
  const BlockOfData& k = run.at(CUSBTE2, P::THERMAL_CONDUCTIVITY, 0);
  // Each equation is evaluated directly at the shared breakpoint, because a lookup by temperature
  // yields one value and would hide a jump between the pieces.
  EXPECT_NEAR(0.029963, DataTest::polynomialValue(k.getEquation(0), 525), 1e-6);
  EXPECT_NEAR(0.029963, DataTest::polynomialValue(k.getEquation(1), 525), 1e-6);
  // Continuity is required within a phase, not across melting: at 800 K the value steps from
  // 0.033481 to 0.039001, about 16 %.
  EXPECT_NEAR(0.033481, valueAt(k, P::THERMAL_CONDUCTIVITY, 800), 1e-6);
  EXPECT_NEAR(0.039001, valueAt(run.at(CUSBTE2, P::THERMAL_CONDUCTIVITY, 1), P::THERMAL_CONDUCTIVITY, 800), 1e-6);
  EXPECT_EQ("948 978", str(k.getAddEditHistoryVersionStr()));
  expectConductivityTwins(run, FESETE, 0, {0});
  // Comparing twins with each other cannot catch an error in their common scale, so one absolute
  // value is pinned too.
  EXPECT_NEAR(5.59246e-06, valueAt(run.at(FESETE, P::ELECTRICAL_RESISTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, 293),
              1e-10);
  EXPECT_NE(std::string::npos, str(run.at(FESETE, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getComposition()).find("Se"));
}

// KRS-5: the moduli agree, the diffusivity is k / (4.184 cp density), the
// index sits under "measured in air" at 27 C.
TEST(SemiCondOpticalMatsP15_TelluridesAndOxychlorides, KRS5AndOxychlorides) {
  const Mats& run = p15();
  auto value = [&](int p) { return valueAt(run.at(KRS5, p, 0), p, 293.15); };
  EXPECT_NEAR(value(P::ELASTIC_MODULUS) / (2 * value(P::SHEAR_MODULUS)) - 1, value(P::POISSONS_RATIO), 1e-3);
  // The factor 4.184 turns calories into joules, so W/cm-K over J/cm3-K leaves cm2/s.
  EXPECT_NEAR(value(P::THERMAL_CONDUCTIVITY) / (4.184 * value(P::SPECIFIC_HEAT) * value(P::DENSITY)),
              value(P::THERMAL_DIFFUSIVITY), 1e-5);
  const BlockOfData& n = run.at(KRS5, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), run.phaseLabel(KRS5, P::REFRACTIVE_INDEX_VS_WL, 0));
  EXPECT_NEAR(300.15, n.getRefTemperatureK(), 1e-9);
  const double nm[] = {1000, 2500, 7000, 19500, 39500};
  const double index[] = {2.44784, 2.39084, 2.37826, 2.34491, 2.21882};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(index[i], valueAt(n, P::REFRACTIVE_INDEX_VS_WL, nm[i]), 2e-5) << nm[i];
  for (long uid : {15822L, 15885L}) expectSpecificHeatFromHeatCapacity(run, uid, 0);
}

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

// The data sheets' KRS-5 (7.37 g/cm3, 0.544 W/m-K), LaOCl 5.38 g/cm3,
// CuInTe2 6.10 g/cm3 and a CuGaTe2 coefficient near 1e-5/K.
const Case CASES[] = {
    {18489, "42 TlBr - 58 TlI (mol %) (KRS-5)", RHO, 0, -1, 293.15, 7.37, 0.01},
    {18489, "42 TlBr - 58 TlI (mol %) (KRS-5)", K, 0, -1, 293.15, 0.00544, 0.02},
    {2165, "LaOCl", RHO, 0, 0, 293, 5.38, 0.01},
    {2551, "CC(CuInTe2)CC", RHO, 0, -1, 293, 6.10, 0.01},
    {2548, "CC(CuGaTe2)CC", CTE, 0, 0, 400, 1.02e-5, 0.05},
};

TEST(SemiCondOpticalMatsP15_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  const HandbookCheck::Family& f = SemiCondOpticalMatsTest::handbookClass(15);
  // The count must match the rows of CASES, so adding or removing a case means changing it here.
  EXPECT_EQ(5, f.expectAgreeing(CASES));
  f.expectNonNegative({HC, CP, K, RHO, RES});
  // Density and dL/L must move in opposite directions, since volume grows as (1 + dL/L)^3: a dL/L
  // of 0.002886 on every axis lowers density by about 0.86 %.
  f.expectTrend(RHO, -1, 1e-4, 1e4);
  f.expectTrend(DLL, +1, 1e-6, 1e4);
}

}  // namespace
