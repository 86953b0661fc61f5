// Zirconium tetrachloride (zDefineSaltsChloridesP07): one record with no
// melting or boiling point, its solid density a single value beside its
// vapour pressure over the entire range at phase 0, and its melt sets from
// the 710 K triple point.
#include <gtest/gtest.h>

#include "data/SaltsChloridesP04_Support.h"

namespace {

using namespace chlorides04;

constexpr long ZRCL4 = 3454;

const Mixtures& p07() { return classRun(7); }

}  // namespace

TEST(SaltsChloridesP07, OneRecordWithoutMeltingOrBoilingPoint) {
  ASSERT_EQ(1, p07().count());
  const Material& m = p07().record(0);
  EXPECT_EQ(ZRCL4, m.getUniqueID());
  EXPECT_EQ(10, DataTest::countDataSets(m));
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ(0.0, m.getTbp());
  EXPECT_EQ(-1, p07().materials()[(FXint)p07().end()].getUniqueID());
  expectSaltRecord(m);
}

TEST(SaltsChloridesP07, PhaseZeroHoldsTheSolidDensityAndTheVapourPressure) {
  const BlockOfData& rho = p07().at(ZRCL4, RHO, SOLID);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_NEAR(2.8, valueAt(rho, RHO, 293.15), 1e-9);
  EXPECT_NE(str(rho.getReference()), str(p07().at(ZRCL4, RHO, LIQUID).getReference()));
  const BlockOfData& vp = p07().at(ZRCL4, VP, SOLID);
  // One atmosphere at the 604 K sublimation point.
  EXPECT_NEAR(761, valueAt(vp, VP, 604), 10);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
}

// The melt from 710 K, where the solid heat capacity ends: its density
// 1.632 g/cm3 falling to 1.221 at 765 K, its viscosity 4.0e-4 Pa-s at
// 710 K and 1.6e-4 at 760 K; the specific heat the heat capacity per gram.
TEST(SaltsChloridesP07, MeltFromTheTriplePoint) {
  EXPECT_EQ(710, high(p07().at(ZRCL4, HCAP, SOLID)));
  EXPECT_EQ(710, low(p07().at(ZRCL4, RHO, LIQUID)));
  EXPECT_NEAR(1.632, valueAt(p07().at(ZRCL4, RHO, LIQUID), RHO, 710), 1e-3);
  EXPECT_NEAR(0.1015, valueAt(p07().at(ZRCL4, DLL, LIQUID), DLL, 765), 2e-4);
  EXPECT_NEAR(4.0e-4, valueAt(p07().at(ZRCL4, VIS, LIQUID), VIS, 710), 0.1e-4);
  EXPECT_NEAR(1.6e-4, valueAt(p07().at(ZRCL4, VIS, LIQUID), VIS, 760), 0.1e-4);
  EXPECT_NEAR(28.64 / 233.032, valueAt(p07().at(ZRCL4, SPH, SOLID), SPH, 298.15), 2e-4);
}
