// The boride data against well-established handbook values: room
// temperature and one elevated temperature of the borides whose values are
// known, the deviations that are the sources' own, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/BoridesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& borides() {
  static const HandbookCheck::Family f(BoridesTest::classNames(0, 2), 110, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const BAS = "BAs";
const char* const BP = "BP";
const char* const CAB6 = "CC(CaB6)CC";
const char* const CEB6 = "CC(CeB6)CC";
const char* const CRB2 = "CC(CrB2)CC";
const char* const DYB4 = "CC(DyB4)CC";
const char* const EUB6 = "CC(EuB6)CC";
const char* const HFB2 = "CC(HfB2)CC";
const char* const LAB6 = "CC(LaB6)CC";
const char* const MGB2 = "CC(MgB2)CC";
const char* const MOB = "MoB";
const char* const NBB2 = "CC(NbB2)CC";
const char* const NDB4 = "CC(NdB4)CC";
const char* const NDB6 = "CC(NdB6)CC";
const char* const PRB6 = "CC(PrB6)CC";
const char* const REB2 = "CC(ReB2)CC";

const Case CASES[] = {
    // Boron arsenide: 5.22 g/cm3 (zinc blende), about 0.40 J/g-K at 300 K
    // (85.73 g/mol).  Boron phosphide: 2.97 g/cm3, about 0.72 J/g-K at 300 K
    // and near its classical 1.1 J/g-K by 800 K (41.78 g/mol); bulk
    // crystals conduct about 4.6 W/cm-K at 300 K.
    {143, BAS, RHO, 0, 0, 293, 5.22, 0.01},
    {143, BAS, CP, 0, -1, 300, 0.40 / 4.184, 0.06},
    {145, BP, RHO, 0, -1, 293, 2.97, 0.01},
    {145, BP, CP, 0, -1, 300, 0.72 / 4.184, 0.08},
    {145, BP, CP, 0, -1, 800, 1.10 / 4.184, 0.08},
    {145, BP, K, 0, -1, 300, 4.6, 0.10},
    // The hexaborides: CaB6 2.45 g/cm3, about 6.5e-6 /K to 700 C; CeB6
    // 4.80 g/cm3; EuB6 4.91 g/cm3, 7 to 8e-6 /K to 1000 C; their heat
    // capacity near 95 J/mol-K at 298 K and 165 J/mol-K at 1000 K.
    {148, CAB6, RHO, 0, -1, 293, 2.45, 0.01},
    {148, CAB6, MTE, 0, -1, 973, 6.5e-6, 0.10},
    {150, CEB6, RHO, 0, 0, 293, 4.80, 0.01},
    {150, CEB6, CPM, 0, -1, 298, 95.0 / 4.184, 0.10},
    {150, CEB6, CPM, 0, -1, 1000, 165.0 / 4.184, 0.10},
    {153, EUB6, RHO, 0, -1, 293, 4.91, 0.01},
    {153, EUB6, MTE, 0, -1, 1273, 7.5e-6, 0.10},
    {153, EUB6, CPM, 0, -1, 298, 95.0 / 4.184, 0.10},
    // Chromium diboride: 5.22 g/cm3 from its lattice, a polycrystal
    // expansion near 10e-6 /K to 1000 C.  DyB4 6.77 g/cm3 at room
    // temperature from its lattice.
    {151, CRB2, RHO, 0, -1, 293, 5.22, 0.01},
    {151, CRB2, MTE, 0, 0, 1273, 10.0e-6, 0.10},
    {3252, DYB4, RHO, 0, -1, 293, 6.77, 0.01},
    // Hafnium diboride: 11.2 g/cm3, about 1.0 W/cm-K at room temperature,
    // its heat capacity 49 J/mol-K at 298 K and 82 J/mol-K at 1000 K.
    // LaB6: 4.71 g/cm3, 6.4e-6 /K near room temperature and about 7e-6 /K
    // to 1000 C, 97 J/mol-K at 298 K.  MgB2: 2.63 g/cm3, 48 J/mol-K at 298 K.
    {156, HFB2, RHO, 0, -1, 293, 11.2, 0.01},
    {156, HFB2, K, 0, -1, 293, 1.04, 0.15},
    {156, HFB2, CPM, 0, -1, 298, 49.0 / 4.184, 0.05},
    {156, HFB2, CPM, 0, -1, 1000, 82.0 / 4.184, 0.05},
    {158, LAB6, RHO, 0, -1, 293, 4.71, 0.01},
    {158, LAB6, CTE, 0, -1, 300, 6.4e-6, 0.05},
    {158, LAB6, MTE, 0, -1, 1273, 7.0e-6, 0.08},
    {158, LAB6, CPM, 0, -1, 298, 97.0 / 4.184, 0.05},
    {159, MGB2, RHO, 0, -1, 293, 2.63, 0.01},
    {159, MGB2, CPM, 0, -1, 298, 48.0 / 4.184, 0.05},
    // MoB 8.7 g/cm3, NbB2 6.97 g/cm3 with about 8e-6 /K to 1000 C, ReB2
    // 12.7 g/cm3; NdB6 and PrB6 like the other hexaborides, near 95 J/mol-K
    // at 298 K and 165 J/mol-K at 1000 K.
    {162, MOB, RHO, 0, -1, 293, 8.7, 0.02},
    {164, NBB2, RHO, 0, -1, 293, 6.97, 0.01},
    {164, NBB2, MTE, 0, 0, 1273, 8.0e-6, 0.10},
    {169, REB2, RHO, 0, -1, 293, 12.7, 0.01},
    {166, NDB6, CPM, 0, -1, 298, 95.0 / 4.184, 0.10},
    {166, NDB6, CPM, 0, -1, 1000, 165.0 / 4.184, 0.10},
    {168, PRB6, CPM, 0, -1, 298, 95.0 / 4.184, 0.10},
    // NdB4: its lattice gives 5.8 g/cm3, like the other rare-earth
    // tetraborides; the single-crystal study's stated 4.07 is kept.
    {165, NDB4, RHO, 0, 0, 293, 5.8, 0.05, Source::STATED},
};

}  // namespace

TEST(BoridesHandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && borides().expectAgrees(c)) ++checked;
  EXPECT_EQ(34, checked);
}

TEST(BoridesHandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) borides().expectSourcesOwn(c);
}

TEST(BoridesHandbookValues, SuppliedCurvesArePositive) {
  borides().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, CPM});
}

// Below their melting points the borides' densities fall with temperature,
// their heat capacities and mean expansion coefficients rise, and their
// conductivities and diffusivities fall.
TEST(BoridesHandbookValues, SuppliedCurvesRunTheRightWay) {
  borides().expectTrend(RHO, -1, 0.0005, 1e9);
  borides().expectTrend(CP, 1, 0.002, 1e9);
  borides().expectTrend(CPM, 1, 0.002, 1e9);
  borides().expectTrend(MTE, 1, 0.01, 1e9);
  borides().expectTrend(K, -1, 0.002, 1e9);
  // BeB6's diffusivity follows its quoted conductivity, which rises again
  // above 1300 K.
  borides().expectTrend(DIF, -1, 0.002, 1e9, {18595});
}
