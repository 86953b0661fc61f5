// The dimethylcyclopentanes and cyclohexanes (zDefineOrganicsHydrocarbonsP034)
// against well-established values: the 1,3 isomers' densities, the vapour
// pressure at the normal boiling points, the sodium-line index at 20 C,
// methylcyclohexane's density and viscosity, ethylcyclohexane's surface
// tension; the sources' own deviations (1,cis-2's, ethylcyclohexane's and
// 1,1-dimethylcyclohexane's densities, 1,trans-2's vapour pressure); and
// the dimethylcyclopentanes' supplied index curves of sound sign and
// trend.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/OrganicsHydrocarbonsP030_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Alkylbenzenes::handbook;

constexpr int RI_WL = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr int RI_T = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr const char* CIS12 = "CC(C7H14)CC (1,cis-2-dimethylcyclopentane)";
constexpr const char* TRANS12 = "CC(C7H14)CC (1,trans-2-dimethylcyclopentane)";
constexpr const char* CIS13 = "CC(C7H14)CC (1,cis-3-dimethylcyclopentane)";
constexpr const char* TRANS13 = "CC(C7H14)CC (1,trans-3-dimethylcyclopentane)";
constexpr const char* MCH = "CC(C7H14)CC (methylcyclohexane)";
constexpr const char* ECH = "CC(C8H16)CC (ethylcyclohexane)";
constexpr const char* DMCH = "CC(C8H16)CC (1,1-dimethylcyclohexane)";

const Case CASES[] = {
    // The 1,3 isomers 0.7448 and 0.7488 g/cm^3 at 20 C (stored 0.74).
    {18051, CIS13, RHO, 1, -1, 293.15, 0.7448, 0.01},
    {18472, TRANS13, RHO, 1, -1, 293.15, 0.7488, 0.015},
    // One atmosphere at 99.5 C, 90.8 C and 91.7 C.
    {18049, CIS12, VP, 1, -1, 372.65, 760, 0.02},
    {18051, CIS13, VP, 1, -1, 363.95, 760, 0.01},
    {18472, TRANS13, VP, 1, -1, 364.85, 760, 0.03},
    // nD at 20 C: 1.4222 and 1.4120.
    {18049, CIS12, RI_T, 0, 2, 293.15, 1.4222, 0.0001},
    {18050, TRANS12, RI_WL, 0, 0, 589.26, 1.4120, 0.0001},
    // Methylcyclohexane: 0.7694 g/cm^3 at 20 C and 0.5 MPa, viscosity
    // 0.73 mPa-s at 20 C, nD 1.4231; ethylcyclohexane nD 1.4330, surface
    // tension 25.1 mN/m at 25 C; 1,1-dimethylcyclohexane nD 1.4290.
    {17846, MCH, RHO, 1, 0, 293.15, 0.7694, 0.003},
    {17846, MCH, VIS, 1, 0, 293.15, 0.73e-3, 0.02},
    {17846, MCH, RI_T, 0, 0, 293.15, 1.4231, 0.0001},
    {17115, ECH, RI_T, 0, 0, 293.15, 1.4330, 0.0001},
    {17115, ECH, ST, 1, -1, 298.15, 0.0251, 0.01},
    {18052, DMCH, RI_T, 0, 2, 293.15, 1.4290, 0.0001},
    // The sources' own: ethylcyclohexane's 0.1 MPa density, carried from
    // 326 K down to 20 C, 0.7960 g/cm^3 at 20 C, 1 % above the handbook's
    // 0.7880; 1,1-dimethylcyclohexane's 0.77 under the handbook's 0.7809.
    {17115, ECH, RHO, 1, 0, 293.15, 0.7880, 0.005, Q},
    {18052, DMCH, RHO, 1, -1, 293.15, 0.7809, 0.01, S},
    // The sources' own: 1,cis-2's density, 0.8 g/cm^3, lies 3.6 % above
    // the handbook's 0.7725; 1,trans-2's curve gives under half an atmosphere at
    // its normal boiling point of 91.9 C, one atmosphere only near 123 C.
    {18049, CIS12, RHO, 1, -1, 293.15, 0.7725, 0.01, S},
    {18050, TRANS12, VP, 1, -1, 365.05, 760, 0.1, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP034_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP034_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied index curves fall with temperature and wavelength and stay
// positive: the 27 of the three isomers other than 1,cis-2.
TEST(OrganicsHydrocarbonsP034_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const std::vector<long> only = {18049, 18050, 18051, 18472};
  const std::set<long> p034(only.begin(), only.end());
  handbook().expectNonNegative({RI_WL, RI_T});
  handbook().expectTrend(RI_WL, -1, 0, 1e4, {}, only);
  handbook().expectTrend(RI_T, -1, 0, 1e4, {}, only);
  int supplied = 0;
  handbook().forEachSuppliedCurve({VP, RI_WL, RI_T}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (p034.count(m.getUniqueID())) ++supplied;
  });
  EXPECT_EQ(27, supplied);
}
