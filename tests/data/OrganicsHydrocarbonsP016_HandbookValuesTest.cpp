// The octane isomers and nonanes (zDefineOrganicsHydrocarbonsP016) against
// well-established values: each liquid's density at 293 K (the one stated
// density apart from the handbook recorded: 2,2,3-trimethylpentane's, that
// of 2,3,3-trimethylpentane), the refractive index, heat capacity,
// conductivity and surface tension at room temperature, the vapour pressure
// at the boiling point; n-nonane at room temperature, compressed and at
// the boiling point; and the supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/OrganicsHydrocarbonsP020_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Alkanes::handbook;

constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T;

const Case CASES[] = {
    // Densities at 293 K, g/cm^3.
    {17721, "CC(C8H18)CC (2-methylheptane)", RHO, 1, -1, 293.15, 0.6980, 0.003},
    {17724, "CC(C8H18)CC (3-methylheptane)", RHO, 1, -1, 293.15, 0.7058, 0.003},
    {18510, "CC(C8H18)CC (4-methylheptane)", RHO, 1, -1, 293.15, 0.7046, 0.003},
    {18519, "CC(C8H18)CC (3-ethyl-2-methylpentane)", RHO, 1, -1, 293.15, 0.7193, 0.003},
    {18520, "CC(C8H18)CC (3-ethyl-3-methylpentane)", RHO, 1, -1, 293.15, 0.7274, 0.003},
    {18513, "CC(C8H18)CC (2,3,3-trimethylpentane)", RHO, 1, -1, 293.15, 0.7262, 0.003},
    {17784, "CC(C8H18)CC (2,3,4-trimethylpentane)", RHO, 1, -1, 293.15, 0.7191, 0.003},
    {18514, "CC(C8H18)CC (3-ethylhexane)", RHO, 1, -1, 293.15, 0.7136, 0.003},
    {18515, "CC(C8H18)CC (2,2-dimethylhexane)", RHO, 1, -1, 293.15, 0.6953, 0.003},
    {18516, "CC(C8H18)CC (2,3-dimethylhexane)", RHO, 1, -1, 293.15, 0.7121, 0.003},
    {18517, "CC(C8H18)CC (2,4-dimethylhexane)", RHO, 1, -1, 293.15, 0.7004, 0.003},
    {18511, "CC(C8H18)CC (2,5-dimethylhexane)", RHO, 1, -1, 293.15, 0.6935, 0.003},
    {18512, "CC(C8H18)CC (3,3-dimethylhexane)", RHO, 1, -1, 293.15, 0.7100, 0.003},
    {18518, "CC(C8H18)CC (3,4-dimethylhexane)", RHO, 1, -1, 293.15, 0.7192, 0.003},
    // 2-methylheptane: nD 1.3949 at 293 K, 252.0 J/(mol-K), 0.114 W/(m-K)
    // and 20.3 mN/m at 298 K, one atmosphere at its boiling point.
    {17721, "CC(C8H18)CC (2-methylheptane)", RI, 0, 0, 293.15, 1.3949, 0.0005},
    {17721, "CC(C8H18)CC (2-methylheptane)", HC, 1, -1, 298.15, 252.0 / 4.184, 0.02},
    {17721, "CC(C8H18)CC (2-methylheptane)", K, 1, -1, 298.15, 1.14e-3, 0.08},
    {17721, "CC(C8H18)CC (2-methylheptane)", ST, 1, -1, 298.15, 0.0203, 0.03},
    {17721, "CC(C8H18)CC (2-methylheptane)", VP, 2, -1, 390.8, 760, 0.01},
    // 2,3,4-trimethylpentane: 0.103 W/(m-K) at 298 K; 3-methylheptane
    // 250.2 J/(mol-K) and 2,5-dimethylhexane 249.2 at 298 K.
    {17784, "CC(C8H18)CC (2,3,4-trimethylpentane)", K, 1, -1, 298.15, 1.03e-3, 0.08},
    {17724, "CC(C8H18)CC (3-methylheptane)", HC, 1, -1, 298.15, 250.2 / 4.184, 0.02},
    {18511, "CC(C8H18)CC (2,5-dimethylhexane)", HC, 1, -1, 298.15, 249.2 / 4.184, 0.02},
    // n-Nonane: 0.718 g/cm^3 at 293 K, 0.757 at 60 MPa; 0.71 mPa-s at 293 K
    // and 0.49 at 323 K; 0.130 W/(m-K), 284.4 J/(mol-K) and, as the ideal
    // gas, 211.7 J/(mol-K) at 298 K; k / (rho cp) = 8.0e-4 cm^2/s; 22.85
    // mN/m at 293 K; one atmosphere at the boiling point; nD 1.4054 at 293 K.
    // The nonane isomers: 0.7134 and 0.7254 g/cm^3 at 293 K.
    {17077, "CC(C9H20)CC (n-nonane)", RHO, 1, 0, 293.15, 0.7180, 0.002},
    {17077, "CC(C9H20)CC (n-nonane)", RHO, 1, 3, 293.15, 0.757, 0.005},
    {17077, "CC(C9H20)CC (n-nonane)", VIS, 1, 0, 293.15, 0.71e-3, 0.03},
    {17077, "CC(C9H20)CC (n-nonane)", VIS, 1, 0, 323.16, 0.49e-3, 0.04},
    {17077, "CC(C9H20)CC (n-nonane)", K, 1, -1, 298.15, 1.30e-3, 0.05},
    {17077, "CC(C9H20)CC (n-nonane)", HC, 1, -1, 298.15, 284.4 / 4.184, 0.01},
    {17077, "CC(C9H20)CC (n-nonane)", HC, 3, -1, 298.15, 211.7 / 4.184, 0.02},
    {17077, "CC(C9H20)CC (n-nonane)", DIF, 1, -1, 298.15, 8.0e-4, 0.05},
    {17077, "CC(C9H20)CC (n-nonane)", ST, 1, -1, 293.15, 0.02285, 0.02},
    {17077, "CC(C9H20)CC (n-nonane)", VP, 1, -1, 423.95, 760, 0.01},
    {17077, "CC(C9H20)CC (n-nonane)", RI, 0, 2, 293.15, 1.4054, 0.0005},
    {18496, "CC(C9H20)CC (2-methyloctane)", RHO, 1, -1, 293.15, 0.7134, 0.003},
    {18497, "CC(C9H20)CC (3,3-dimethylheptane)", RHO, 1, -1, 293.15, 0.7254, 0.003},
    // The source's own: 2,2,3-trimethylpentane's stated 0.727 g/cm^3 is
    // the 2,3,3 isomer's; the handbook gives 0.7161.
    {18521, "CC(C8H18)CC (2,2,3-trimethylpentane)", RHO, 1, -1, 293.15, 0.7161, 0.003, S},
};

}  // namespace

TEST(OrganicsHydrocarbonsP016_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(35, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP016_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied curves of the isomers: the vapour pressure rises with
// temperature, the index, conductivity and surface tension fall, the heat
// capacity rises; nothing supplied goes below zero.
TEST(OrganicsHydrocarbonsP016_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  const std::vector<long> isomers = {17724, 18510, 18519, 18520, 18521, 18513, 17784, 18514,
                                     18515, 18516, 18517, 18511, 18512, 18518};
  handbook().expectNonNegative({VP, RI, K, ST, HC, CP, DIF});
  for (int p : {VP, HC, CP}) handbook().expectTrend(p, +1, 0, 1e4, {}, isomers);
  for (int p : {RI, K, ST, DIF}) handbook().expectTrend(p, -1, 0, 1e4, {}, isomers);
  int supplied = 0;
  handbook().forEachSuppliedCurve({VP, RI, K, ST, HC, CP, DIF}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (std::find(isomers.begin(), isomers.end(), m.getUniqueID()) != isomers.end()) ++supplied;
  });
  // Fourteen vapour pressures and indices, six specific heats and heat
  // capacities, the 3-methylheptane conductivity, and the diffusivities and
  // surface tensions of 3-methylheptane and 2,3,4-trimethylpentane.
  EXPECT_EQ(14 + 14 + 6 + 6 + 1 + 2 + 2, supplied);
}
