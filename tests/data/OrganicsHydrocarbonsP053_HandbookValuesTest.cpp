// The dodecanols, tridecanols and tetradecanols
// (zDefineOrganicsHydrocarbonsP053) against well-established values:
// 1-dodecanol's density at 20 C and 100 C, heat capacity, conductivity,
// surface tension and sodium-line index, 1-tetradecanol's density at its
// melting point, heat capacity and vapour pressure at its boiling point;
// the sources' own boiling points; every supplied set of sound sign and
// trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP053_Support.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::p053::handbook;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr int TC = DefinePropNames::THERMAL_CONDUCTIVITY;
constexpr const char* DO1 = "CC(C12H26O)CC (1-dodecanol)";
constexpr const char* TE1 = "CC(C14H30O)CC (1-tetradecanol)";
constexpr const char* BO = "CC(C12H26O)CC (2-n-butyl-1-octanol)";

const Case CASES[] = {
    // 1-Dodecanol: 0.8309 g/cm^3 at 20 C (the isobar 0.8334), 0.777 at
    // 100 C; 438 J/(mol-K) at 25 C; 0.167 W/(m-K) at 50 C; 29.5 mN/m at
    // 25 C; nD 1.4428 at 20 C.
    {17107, DO1, RHO, 1, 0, 293.15, 0.8309, 0.005},
    {17107, DO1, RHO, 1, 0, 373.15, 0.777, 0.005},
    {17107, DO1, HC, 1, -1, 300, 438.0 / 4.184, 0.02},
    {17107, DO1, TC, 1, -1, 323.15, 1.67e-3, 0.03},
    {17107, DO1, ST, 1, -1, 298.15, 0.0295, 0.03},
    {17107, DO1, RI, 0, 0, 293.15, 1.4428, 0.0005},
    // 2-n-Butyl-1-octanol: nD 1.443 at 20 C.
    {18701, BO, RI, 0, 0, 293.15, 1.443, 0.001},
    // 1-Tetradecanol: 0.8236 g/cm^3 at 38 C; some 530 J/(mol-K) at 320 K;
    // one atmosphere at the record's boiling point.
    {17108, TE1, RHO, 1, 0, 311.15, 0.8236, 0.003},
    {17108, TE1, HC, 1, -1, 320, 530.0 / 4.184, 0.03},
    {17108, TE1, VP, 1, -1, 536.65, 760, 0.01},
};

}  // namespace

TEST(OrganicsHydrocarbonsP053_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, handbook().expectAgreeingUnsourced(CASES));
}

// The sources' own: 1-dodecanol's vapour pressure of the 1973 review gives
// some 674 mm Hg at its 532 K boiling point (its range ends at 503.15 K);
// 1-tridecanol is given to boil at 204 C and 1-tetradecanol at 263.5 C,
// where the handbooks give 274 C and 289 C.
TEST(OrganicsHydrocarbonsP053_HandbookValues, TheSourcesOwnBoilingPoints) {
  using namespace OrganicsHydrocarbonsTest;
  const Fluids& run = classRun(53, 40, 26);
  const Material& dodecanol = run.record(1);
  ASSERT_EQ(17107, dodecanol.getUniqueID());
  EXPECT_NEAR(674, valueAt(run.at(17107, P::VAPOR_PRESSURE, p053::LIQUID_PHASE), P::VAPOR_PRESSURE, 532), 5);
  EXPECT_NEAR(477.15, run.record(10).getTbp(), 1e-9);
  EXPECT_LT(run.record(10).getTbp(), dodecanol.getTbp());
  EXPECT_NEAR(536.65, run.record(23).getTbp(), 1e-9);
}

// The supplied liquid densities thin as they warm and the expansion grows;
// vapour pressures and heat capacities rise; refractive indices fall with
// temperature and wavelength; the conductivity falls; nothing goes below
// zero.
TEST(OrganicsHydrocarbonsP053_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, MTE, CTE, HC, CP, VP, VIS, TC, DefinePropNames::THERMAL_DIFFUSIVITY, RI,
                                DefinePropNames::REFRACTIVE_INDEX_VS_WL});
  handbook().expectTrend(RHO, -1, 0, 1e4, OrganicsHydrocarbonsTest::p053::NOT_LIQUID_ALCOHOLS);
  handbook().expectTrend(DLL, +1, 0, 1e4);
  handbook().expectTrend(VP, +1, 0, 1e4);
  handbook().expectTrend(HC, +1, 0, 1e4);
  handbook().expectTrend(VIS, -1, 0, 1e4);
  handbook().expectTrend(TC, -1, 0, 1e4, OrganicsHydrocarbonsTest::p053::NOT_LIQUID_ALCOHOLS);
  handbook().expectTrend(RI, -1, 0, 1e4);
  handbook().expectTrend(DefinePropNames::REFRACTIVE_INDEX_VS_WL, -1, 0, 1e4);
}
