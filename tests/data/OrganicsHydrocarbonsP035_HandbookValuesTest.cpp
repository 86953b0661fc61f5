// The dimethylcyclohexanes and C8 alkylcyclopentanes
// (zDefineOrganicsHydrocarbonsP035) against well-established values: the
// densities at 20 C, the vapour pressure at the normal boiling points, the
// sodium-line index at 20 C; the sources'
// own deviations (the 1,3 isomers' densities of the 1946 measurements,
// named the other way round, and 1,cis-2's heat capacity of the 1989
// measurements); and the supplied isobars and curves of sound sign and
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
constexpr const char* CIS12 = "CC(C8H16)CC (1,cis-2-dimethylcyclohexane)";
constexpr const char* TRANS12 = "CC(C8H16)CC (1,trans-2-dimethylcyclohexane)";
constexpr const char* CIS13 = "CC(C8H16)CC (1,cis-3-dimethylcyclohexane)";
constexpr const char* TRANS13 = "CC(C8H16)CC (1,trans-3-dimethylcyclohexane)";
constexpr const char* CIS14 = "CC(C8H16)CC (1,cis-4-dimethylcyclohexane)";
constexpr const char* TRANS14 = "CC(C8H16)CC (1,trans-4-dimethylcyclohexane)";
constexpr const char* IPCP = "CC(C8H16)CC (isopropylcyclopentane)";
constexpr const char* NPCP = "CC(C8H16)CC (n-propylcyclopentane)";
constexpr const char* EMCP11 = "CC(C8H16)CC (1-ethyl-1-methylcyclopentane)";
constexpr const char* EMCP12 = "CC(C8H16)CC (1-ethyl-2-methylcyclopentane)";
constexpr const char* TMCP112 = "CC(C8H16)CC (1,1,2-trimethylcyclopentane)";
constexpr const char* TMCP113 = "CC(C8H16)CC (1,1,3-trimethylcyclopentane)";
constexpr const char* TMCP124 = "CC(C8H16)CC (1,cis-2,trans-4-trimethylcyclopentane)";

const Case CASES[] = {
    // Densities at 20 C: 1,cis-2 0.7963 g/cm^3 (0.1 MPa isobar, 0.5 %
    // above), 1,trans-2 0.7760, 1,cis-4 0.7829, 1,trans-4 0.7626; 1,cis-2
    // 0.7760 at 45 C.
    {17114, CIS12, RHO, 1, 0, 293.15, 0.7963, 0.01},
    {17114, CIS12, RHO, 1, 0, 318.15, 0.7760, 0.01},
    {18470, TRANS12, RHO, 1, -1, 293.15, 0.7760, 0.002},
    {18057, CIS14, RHO, 1, -1, 293.15, 0.7829, 0.002},
    {18058, TRANS14, RHO, 1, -1, 293.15, 0.7626, 0.002},
    // One atmosphere at the normal boiling points: 129.7, 123.4, 120.1
    // (1,cis-3), 124.5 (1,trans-3), 124.3 and 119.3 C.
    {17114, CIS12, VP, 1, -1, 402.85, 760, 0.005},
    {18470, TRANS12, VP, 1, -1, 396.55, 760, 0.005},
    {18055, CIS13, VP, 1, -1, 393.25, 760, 0.005},
    {18056, TRANS13, VP, 1, -1, 397.65, 760, 0.005},
    {18057, CIS14, VP, 1, -1, 397.45, 760, 0.005},
    {18058, TRANS14, VP, 1, -1, 392.45, 760, 0.005},
    // nD at 20 C: 1.4360, 1.4270, 1.4229 (1,cis-3), 1.4309 (1,trans-3),
    // 1.4297 and 1.4209.
    {17114, CIS12, RI_T, 0, 0, 293.15, 1.4360, 0.0001},
    {18470, TRANS12, RI_T, 0, 0, 293.15, 1.4270, 0.0001},
    {18055, CIS13, RI_T, 0, 0, 293.15, 1.4229, 0.0001},
    {18056, TRANS13, RI_T, 0, 0, 293.15, 1.4309, 0.0001},
    {18057, CIS14, RI_T, 0, 0, 293.15, 1.4297, 0.0001},
    {18058, TRANS14, RI_T, 0, 0, 293.15, 1.4209, 0.0001},
    // The cyclopentanes' densities at 20 C: 0.7765, 0.7763, 0.7809, 0.7855
    // (cis-1-ethyl-2-methyl), 0.7728, 0.7484 and 0.7627 g/cm^3 (stored to
    // two or three decimals).
    {18059, IPCP, RHO, 1, -1, 293.15, 0.7765, 0.002},
    {18060, NPCP, RHO, 1, -1, 293.15, 0.7763, 0.01},
    {18061, EMCP11, RHO, 1, -1, 293.15, 0.7809, 0.01},
    {18062, EMCP12, RHO, 1, -1, 293.15, 0.7855, 0.01},
    {18063, TMCP112, RHO, 1, -1, 293.15, 0.7728, 0.01},
    {18064, TMCP113, RHO, 1, -1, 293.15, 0.7484, 0.015},
    {18473, TMCP124, RHO, 1, -1, 293.15, 0.7627, 0.01},
    // One atmosphere at 126.4, 131.0, 121.5, 113.7, 104.9 and 116.7 C.
    {18059, IPCP, VP, 1, -1, 399.57, 760, 0.005},
    {18060, NPCP, VP, 1, -1, 404.10, 760, 0.005},
    {18061, EMCP11, VP, 1, -1, 394.67, 760, 0.01},
    {18063, TMCP112, VP, 1, -1, 386.88, 760, 0.01},
    {18064, TMCP113, VP, 1, -1, 378.04, 760, 0.01},
    {18473, TMCP124, VP, 1, -1, 389.88, 760, 0.005},
    // nD at 20 C: 1.4258, 1.4266, 1.4272, 1.4293, 1.4223, 1.4112 and
    // 1.4185, from the wavelength curves at the sodium line.
    {18059, IPCP, RI_WL, 0, 0, 589.26, 1.4258, 0.0001},
    {18060, NPCP, RI_WL, 0, 0, 589.26, 1.4266, 0.0001},
    {18061, EMCP11, RI_WL, 0, 0, 589.26, 1.4272, 0.0001},
    {18062, EMCP12, RI_WL, 0, 0, 589.26, 1.4293, 0.0001},
    {18063, TMCP112, RI_WL, 0, 0, 589.26, 1.4223, 0.0001},
    {18064, TMCP113, RI_WL, 0, 0, 589.26, 1.4112, 0.0001},
    {18473, TMCP124, RI_WL, 0, 0, 589.26, 1.4185, 0.0001},
    // The sources' own: the 1946 measurements give 1,cis-3 the density of
    // the isomer now named trans (0.7847 g/cm^3), and 1,trans-3 that of
    // cis (0.7660): 2.5 % over and 2.4 % under the handbook's.
    {18055, CIS13, RHO, 1, -1, 293.15, 0.7660, 0.01, S},
    {18056, TRANS13, RHO, 1, -1, 293.15, 0.7847, 0.01, S},
    // The sources' own: 1,cis-2's 1989 heat capacity at one atmosphere,
    // 41.5 cal/(mol-K) at 325 K, lies a fifth under the handbook's 52.6
    // (220 J/(mol-K)).
    {17114, CIS12, HC, 1, 0, 325, 52.6, 0.05, Q},
};

// The class's records.
const std::vector<long> P035 = {17114, 18470, 18055, 18056, 18057, 18058, 18059,
                                18060, 18061, 18062, 18063, 18064, 18473};

}  // namespace

TEST(OrganicsHydrocarbonsP035_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(37, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP035_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied isobars grow thinner and expand faster as they warm, conduct
// and diffuse less and hold more heat; the supplied vapour pressures rise
// and the index curves and lines fall; none goes below zero: the 31
// isobars of 1,cis-2, two curves of each other dimethylcyclohexane and
// the ten index sets of each cyclopentane after the first.
TEST(OrganicsHydrocarbonsP035_HandbookValues, SuppliedSetsRunTheHandbookWay) {
  const std::set<long> p035(P035.begin(), P035.end());
  handbook().expectNonNegative({RHO, CTE, MTE, K, CP, HC, DIF, VP, RI_WL, RI_T});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, P035);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, P035);
  handbook().expectTrend(CTE, +1, 0, 1e4, {}, P035);
  handbook().expectTrend(MTE, +1, 0, 1e4, {}, P035);
  handbook().expectTrend(K, -1, 0, 1e4, {}, P035);
  handbook().expectTrend(CP, +1, 0, 1e4, {}, P035);
  handbook().expectTrend(HC, +1, 0, 1e4, {}, P035);
  handbook().expectTrend(DIF, -1, 0, 1e4, {}, P035);
  handbook().expectTrend(VP, +1, 0, 1e4, {}, P035);
  handbook().expectTrend(RI_WL, -1, 0, 1e4, {}, P035);
  handbook().expectTrend(RI_T, -1, 0, 1e4, {}, P035);
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, K, CP, HC, DIF, VP, RI_WL, RI_T},
                                  [&](const Material& m, int, int, int, const BlockOfData&) {
                                    if (p035.count(m.getUniqueID())) ++supplied;
                                  });
  EXPECT_EQ(101, supplied);
}
