// zDefineOrganicsHydrocarbonsP030 against well-established values: the
// room-temperature densities, the vapour pressure at 25 C and at the
// normal boiling points, the sodium-line index at 20 C, p-cymene's surface
// tension, the bicycloheptanes' ideal gas at room temperature and at
// 1500 K against the classical limit; the sources' own deviations
// (cis-bicyclo[4.3.0]nonane's density, the ethyltoluenes' boiling points);
// and the supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include <set>

#include "data/OrganicsHydrocarbonsP030_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Alkylbenzenes::handbook;

constexpr int RI_WL = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr int RI_T = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr const char* M_ET = "CC(C9H12)CC (1-ethyl-3-methylbenzene)";
constexpr const char* P_ET = "CC(C9H12)CC (1-ethyl-4-methylbenzene)";
constexpr const char* CIS = "CC(C9H16)CC (cis-bicyclo[4.3.0]nonane)";
constexpr const char* TRANS = "CC(C9H16)CC (trans-bicyclo[4.3.0]nonane)";
constexpr const char* O_PT = "CC(C10H14)CC (1-methyl-2-propylbenzene)";
constexpr const char* O_CY = "CC(C10H14)CC (1-methyl-2-isopropylbenzene)";
constexpr const char* M_CY = "CC(C10H14)CC (1-methyl-3-isopropylbenzene)";
constexpr const char* P_CY = "CC(C10H14)CC (1-methyl-4-isopropylbenzene)";
constexpr const char* IBB = "CC(C10H14)CC (isobutylbenzene)";

// Norbornane's ideal gas, 25.9 cal/(mol-K) at 298 K, and twice the 6.1 a
// ring methyl adds (methylcyclohexane less cyclohexane 6.9, toluene less
// benzene 5.3).
constexpr double DIMETHYLNORBORNANE_298 = 25.9 + 2 * 6.1;

const Case CASES[] = {
    // Densities at 20 C: 4-ethyltoluene 0.8614 g/cm^3, trans-hydrindane
    // 0.8636, 1-methyl-2-propylbenzene 0.8744, the cymenes 0.8766, 0.8610
    // and 0.8573, isobutylbenzene 0.8532 (stored to two or three decimals;
    // the o- and m-cymene values at phase 0, as stored).
    {17782, P_ET, RHO, 1, -1, 293.15, 0.8614, 0.005},
    {18438, TRANS, RHO, 1, -1, 293.15, 0.8636, 0.005},
    {17999, O_PT, RHO, 1, -1, 293.15, 0.8744, 0.01},
    {18001, O_CY, RHO, 0, -1, 293.15, 0.8766, 0.005},
    {18002, M_CY, RHO, 0, -1, 293.15, 0.8610, 0.005},
    {17709, P_CY, RHO, 1, -1, 293.15, 0.8573, 0.005},
    {17998, IBB, RHO, 1, -1, 293.15, 0.8532, 0.005},
    // One atmosphere at the normal boiling points: 3-ethyltoluene 161.3 C,
    // 4-ethyltoluene 162.0 C, isobutylbenzene 172.8 C, p-cymene 177.1 C;
    // p-cymene 1.50 mm Hg at 25 C.
    {17996, M_ET, VP, 1, -1, 434.45, 760, 0.01},
    {17782, P_ET, VP, 1, -1, 435.15, 760, 0.01},
    {17998, IBB, VP, 1, -1, 445.95, 760, 0.01},
    {17709, P_CY, VP, 1, -1, 450.25, 760, 0.01},
    {17709, P_CY, VP, 1, -1, 298.15, 1.50, 0.05},
    // nD at 20 C: 1.4966, 1.4950 and 1.4865; p-cymene's surface tension
    // 27.1 mN/m at 20 C.
    {17996, M_ET, RI_T, 0, 2, 293.15, 1.4966, 0.0001},
    {17782, P_ET, RI_T, 0, 2, 293.15, 1.4950, 0.0001},
    {17998, IBB, RI_WL, 0, 0, 589.26, 1.4865, 0.0001},
    {17709, P_CY, ST, 1, -1, 293.15, 0.0271, 0.01},
    // The ideal gases at 298 K.
    {18431, "CC(C9H16)CC (1,4-dimethylbicyclo[2.2.1]heptane)", HC, 4, -1, 298.15, DIMETHYLNORBORNANE_298, 0.03},
    {18432, "CC(C9H16)CC (endo,endo-2,3-dimethylbicyclo[2.2.1]heptane)", HC, 4, -1, 298.15, DIMETHYLNORBORNANE_298,
     0.03},
    {18435, "CC(C9H16)CC (7,7-dimethylbicyclo[2,2.1]heptane)", HC, 4, -1, 298.15, DIMETHYLNORBORNANE_298, 0.03},
    // The source's own: cis-hydrindane's density, 0.86 g/cm^3, lies 2.4 %
    // under the handbook's 0.8807 at 20 C.
    {18437, CIS, RHO, 1, -1, 293.15, 0.8807, 0.01, S},
};

}  // namespace

TEST(OrganicsHydrocarbonsP030_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP030_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The source gives the two ethyltoluenes the xylenes' boiling points
// (139.1 C and 138.4 C, where their own vapour pressure is barely half an
// atmosphere); they store their own, where it is one atmosphere.
TEST(OrganicsHydrocarbonsP030_HandbookValues, TheEthyltoluenesBoilAtOneAtmosphere) {
  const OrganicsHydrocarbonsTest::Fluids& run = OrganicsHydrocarbonsTest::classRun(30, 40, 16);
  for (long uid : {17996L, 17782L}) {
    const Material& m = run.byId(uid);
    const BlockOfData& vp = run.at(uid, VP, 1);
    EXPECT_GT(m.getTbp(), 434) << uid;
    EXPECT_NEAR(760, DataChecker::value(vp, VP, m.getTbp()), 0.05 * 760) << uid;
  }
}

// C9H16 has 25 atoms: 69 vibrations, each worth R at most, with 3R of
// translation and rotation and R of pV give Cp at most 73 R = 145.1
// cal/(mol-K); at 1500 K every bicycloheptane lies within 20 % below it.
TEST(OrganicsHydrocarbonsP030_HandbookValues, IdealGasNearTheClassicalLimit) {
  const double limit = 73 * 8.314462618 / 4.184;
  const Case AT_1500_K[] = {
      {18431, "CC(C9H16)CC (1,4-dimethylbicyclo[2.2.1]heptane)", HC, 4, -1, 1500, limit, 0.2},
      {18433, "CC(C9H16)CC (exo,exo-2,3-dimethylbicyclo[2.2.1]heptane)", HC, 4, -1, 1500, limit, 0.2},
      {18434, "CC(C9H16)CC (trans-2,3-dimethylbicyclo[2.2.1]heptane)", HC, 4, -1, 1500, limit, 0.2},
  };
  EXPECT_EQ(3, handbook().expectAgreeing(AT_1500_K));
}

// The supplied vapour pressures and heat capacities rise with temperature,
// the supplied index curves fall with temperature and wavelength; none
// goes below zero.
TEST(OrganicsHydrocarbonsP030_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const std::set<long> p030 = {17996, 17782, 18431, 18432, 18433, 18434, 18435, 18437,
                               18438, 17999, 18003, 18000, 18001, 18002, 17709, 17998};
  handbook().expectNonNegative({VP, HC, CP, RI_WL, RI_T});
  const std::vector<long> only(p030.begin(), p030.end());
  handbook().expectTrend(VP, +1, 0, 1e4, {}, only);
  handbook().expectTrend(HC, +1, 0, 1e4, {}, only);
  handbook().expectTrend(CP, +1, 0, 1e4, {}, only);
  handbook().expectTrend(RI_WL, -1, 0, 1e4, {}, only);
  handbook().expectTrend(RI_T, -1, 0, 1e4, {}, only);
  int supplied = 0;
  handbook().forEachSuppliedCurve({VP, HC, CP, RI_WL, RI_T}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (p030.count(m.getUniqueID())) ++supplied;
  });
  // Eight vapour pressures, the index of 4-ethyltoluene and
  // isobutylbenzene (twenty curves), four ideal-gas pairs and the
  // trans-bicyclononane's two pairs.
  EXPECT_EQ(8 + 20 + 8 + 4, supplied);
}
