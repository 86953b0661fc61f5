// The records of zDefineOrganicsHydrocarbonsP038 against well-established
// values: one atmosphere at the boiling points, the liquid densities near
// 1 g/cm^3 of the alkylnaphthalenes, 1,3-butadiene's saturated states and
// heat capacities, the dimethylbutanes' surface tension, conductivity and
// index; the source's own deviation (the 1,4,5-trimethylnaphthalene's
// boiling point); and the supplied curves of sound trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/OrganicsHydrocarbonsP036_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Cycloalkanes::handbook;

constexpr int RIT = DefinePropNames::REFRACTIVE_INDEX_VS_T;

const Case CASES[] = {
    // 1-Isopropylnaphthalene boils at 268 C, 2-isopropylnaphthalene at
    // 268.2 C, 1,3,7-trimethylnaphthalene at 270 C, 2-n-butylnaphthalene
    // at 287 C; 2-isopropylnaphthalene's density 0.975 g/cm^3 at 293 K.
    {18037, "CC(C13H14)CC (1-isopropylnaphthalene)", VP, 1, -1, 541.15, 760, 0.015},
    {18038, "CC(C13H14)CC (2-isopropylnaphthalene)", VP, 1, -1, 541.35, 760, 0.01},
    {18040, "CC(C13H14)CC (1,3,7-trimethylnaphthalene)", VP, 1, -1, 543.15, 760, 0.01},
    {18043, "CC(C14H16)CC (2-n-butylnaphthalene)", VP, 1, -1, 560.15, 760, 0.01},
    {18038, "CC(C13H14)CC (2-isopropylnaphthalene)", RHO, 1, -1, 293.15, 0.975, 0.01},
    // The source's own: 1,4,5-trimethylnaphthalene's boiling point of 145 C
    // lies below its vapour-pressure range, which reaches one atmosphere at
    // 285 C, like its isomers near 270 C to 285 C.
    {18041, "CC(C13H14)CC (1,4,5-trimethylnaphthalene)", VP, 1, -1, 558.15, 760, 0.01},
    // 1,3-Butadiene boils at 268.74 K, its saturated liquid 0.6211 g/cm^3
    // at 20 C and its saturated vapour 0.00254 g/cm^3 at the boiling point
    // (Z = 0.965); the liquid's heat capacity 123.6 J/(mol-K) and the ideal
    // gas's 79.5 J/(mol-K) at 298.15 K.
    {18522, "CC(C4H6)CC (1,3-butadiene)", VP, 2, -1, 268.74, 760, 0.01},
    {18522, "CC(C4H6)CC (1,3-butadiene)", RHO, 2, -1, 293.15, 0.6211, 0.005},
    {18522, "CC(C4H6)CC (1,3-butadiene)", RHO, 4, -1, 268.74, 0.00254, 0.04},
    {18522, "CC(C4H6)CC (1,3-butadiene)", HC, 1, -1, 298.15, 123.6 / 4.184, 0.01},
    {18522, "CC(C4H6)CC (1,3-butadiene)", HC, 3, -1, 298.15, 79.5 / 4.184, 0.01},
    // 1,3-Cyclohexadiene boils at 80.5 C.  2,2-Dimethylbutane boils at
    // 49.73 C, 2,3-dimethylbutane at 57.99 C; their surface tension 16.30
    // and 17.37 mN/m and index nD 1.36876 and 1.37495 at 20 C; the
    // 2,2-isomer's conductivity 0.0936 W/(m-K) at 300 K.
    {17978, "CC(C6H8)CC (1,3-cyclohexadiene)", VP, 1, -1, 353.65, 760, 0.03},
    {17613, "CC(C6H14)CC (2,2-dimethylbutane)", VP, 2, -1, 322.88, 760, 0.01},
    {17614, "CC(C6H14)CC (2,3-dimethylbutane)", VP, 2, -1, 331.14, 760, 0.01},
    {17613, "CC(C6H14)CC (2,2-dimethylbutane)", ST, 1, -1, 293.15, 0.01630, 0.01},
    {17614, "CC(C6H14)CC (2,3-dimethylbutane)", ST, 1, -1, 293.15, 0.01737, 0.01},
    {17613, "CC(C6H14)CC (2,2-dimethylbutane)", RIT, 0, 0, 293.15, 1.36876, 0.0005},
    {17614, "CC(C6H14)CC (2,3-dimethylbutane)", RIT, 0, 0, 293.15, 1.37495, 0.0005},
    {17613, "CC(C6H14)CC (2,2-dimethylbutane)", K, 1, -1, 300, 0.000936, 0.02},
};


}  // namespace

TEST(OrganicsHydrocarbonsP038_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, handbook().expectAgreeingUnsourced(CASES));
}

// The source's own: at the record's boiling point, 145 C, its vapour
// pressure is some 10 mm Hg, not one atmosphere.
TEST(OrganicsHydrocarbonsP038_HandbookValues, TheSourcesOwnBoilingPoint) {
  using namespace OrganicsHydrocarbonsTest;
  const Material& m = Cycloalkanes::run38().record(4);
  ASSERT_EQ(18041, m.getUniqueID());
  EXPECT_NEAR(418.15, m.getTbp(), 1e-9);
  const BlockOfData& vp = Cycloalkanes::run38().at(18041, P::VAPOR_PRESSURE, Liquids::LIQUID_PHASE);
  EXPECT_LT(valueAt(vp, P::VAPOR_PRESSURE, m.getTbp()), 20);
}

// The supplied vapour pressures rise with temperature and stay positive.
TEST(OrganicsHydrocarbonsP038_HandbookValues, SuppliedVapourPressuresRise) {
  const std::vector<long> records = {18038, 18039, 18040, 18041, 18042, 18043, 18044, 18045};
  handbook().expectTrend(VP, +1, 0, 1e4, {}, records);
  int supplied = 0;
  handbook().forEachSuppliedCurve({VP}, [&](const Material& m, int, int, int, const BlockOfData&) {
    for (long uid : records)
      if (m.getUniqueID() == uid) ++supplied;
  });
  EXPECT_EQ(8, supplied);
}

// The supplied curves of the dienes and butanes: the vapour pressures rise,
// the surface tension, conductivity and index fall, the heat capacities and
// specific heats rise (the fit may wander back 0.2 %), the expansion rises.
// 1,3-Butadiene's specific heats follow its quoted heat capacities, of
// which the solid's dips 0.7 % from 5 K to 5.15 K (the source's own).
TEST(OrganicsHydrocarbonsP038_HandbookValues, SuppliedCurvesOfDienesAndButanesTrend) {
  const std::vector<long> rings = {17977, 17978, 17979, 17981, 17982};
  handbook().expectTrend(VP, +1, 0, 1e4, {}, {17978, 17979, 18046, 17614});
  handbook().expectTrend(ST, -1, 0, 1e4, {}, {17614});
  handbook().expectTrend(K, -1, 0, 1e4, {}, {17614});
  handbook().expectTrend(DefinePropNames::REFRACTIVE_INDEX_VS_T, -1, 0, 1e4, {}, {17614});
  handbook().expectTrend(HC, +1, 0.002, 1e4, {}, rings);
  handbook().expectTrend(CP, +1, 0.002, 1e4, {}, rings);
  handbook().expectTrend(CP, +1, 0.002, 1e4, {18522}, {18522});
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, {18522});
  handbook().expectTrend(MTE, +1, 0, 1e4, {}, {18522});
}
