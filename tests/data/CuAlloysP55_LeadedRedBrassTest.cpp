// The leaded red brasses C83600 and C83800 (zDefineCuAlloysP55): the
// records and their counts, the constants computed from each record's own
// values, the resistivity pairs, the expansion chains, C83600's tensile
// curves, stress rupture and creep strength with their master curves and
// its isochronous creep curves by temperature and time.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C83600 = 799, C83800 = 12382;
const Coppers run(55, 55);

}  // namespace

TEST(CuAlloysP55, AppendsTwoLeadedRedBrasses) {
  expectAppends({55, 2, 0, C83600}, 275);
  expectRecordIds(run, {C83600, C83800});
  expectMelting(run, {{C83600, 1128.15, 1283.15}, {C83800, 1118.15, 1278.15}});
  expectRecordCounts(run, {{C83600, 49, 4}, {C83800, 4, 9}});
}

// The diffusivity k / (rho cp) at 293 K, C83600's conductivity the 1958
// study's curve; the resistivity stored twice.
TEST(CuAlloysP55, ConstantsAndResistivityPairs) {
  for (long uid : {C83600, C83800}) {
    expectDiffusivityFromOwnValues(run, uid, -1, -1);
    expectResistivityPair(run, uid, 1.149e-7, "solid");
  }
  EXPECT_FALSE(run.at(C83600, DP::THERMAL_CONDUCTIVITY, 0).isSinglePointData());
  EXPECT_NE(std::string::npos, str(run.at(C83600, DP::THERMAL_CONDUCTIVITY, 0).getReference())
                                   .find("TT(Mechanical and Physical Properties of Three Low-Shrinkage"));
}

// C83600's cast rod from 170 K to 1000 K (its mean coefficient and
// coefficient computed from dL/L), C83800's from 293 K to 473 K.
TEST(CuAlloysP55, ExpansionChains) {
  expectExpansionChain(run, C83600, 170, 1000, 8.80, 2e-5);
  expectExpansionChain(run, C83800, 293, 473.16, 8.64, 1e-4);
  EXPECT_EQ("cast rod", str(run.at(C83600, DP::DL_L, 0).note));
}

// C83600 sand cast: strength and elongation curves to 573 K (the yield
// under the tensile strength, both falling); stress rupture at four
// temperatures and creep strength to 0.1% and 0.2% plastic strain at four,
// each with its Larson-Miller master curve within its stated scatter (and
// one per cent for rounding; the 0.1% curve at 450 F parts from its master
// curve by up to 12%, the source's own).
TEST(CuAlloysP55, HighTemperatureStrength) {
  double uts = 1e9;
  for (double T = 293; T <= 573; T += 40) {
    EXPECT_LT(run.value(C83600, DP::YIELD_STRENGTH, 0, -1, T),
              run.value(C83600, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, T));
    EXPECT_LT(run.value(C83600, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, T), uts) << T;
    uts = run.value(C83600, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, T);
  }
  expectMasterFollowsTests(run, C83600, DP::STRESS_RUPTURE, 0, 4, 14, 0.06, 12);
  expectMasterFollowsTests(run, C83600, DP::CREEP_STRENGTH, 0, 4, 9, 0.12, 12);
  expectMasterFollowsTests(run, C83600, DP::CREEP_STRENGTH, 1, 4, 12, 0.11, 12);
  const double fahrenheit[] = {400, 450, 500, 550};
  for (int q = 0; q < 2; ++q) {
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = run.at(C83600, DP::CREEP_STRENGTH, q, o);
      EXPECT_EQ((fahrenheit[o] - 32) / 1.8 + 273.15, d.getRefTemperatureK()) << q << " " << o;
      expectExtras(d, q == 0 ? 0.1 : 0.2, 1e10, 1.0);
    }
    expectExtras(run.at(C83600, DP::CREEP_STRENGTH, q, 4), q == 0 ? 0.1 : 0.2, 1e10, 1.0);
  }
  expectExtras(run.at(C83600, DP::STRESS_RUPTURE, 0, 4), 1e10, 1e10, 1.0);
  EXPECT_EQ(423.15, run.at(C83600, DP::STRESS_RUPTURE, 0, 0).getRefTemperatureK());
  EXPECT_EQ(0, run.at(C83600, DP::STRESS_RUPTURE, 0, 4).getRefTemperatureK());
}

// The isochronous curves: one orientation per time in every phase (30 h to
// 1,000,000 h), each from zero stress, its two segments meeting at 0.001
// plastic strain; stress falling with time at a given strain.
TEST(CuAlloysP55, IsochronousCreep) {
  EXPECT_EQ(25, expectSegmentsMeet(run.byId(C83600), 1e-3));
  expectIsochronousByTime(
      run, C83600, {{30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000}, {3, 2, 1, 0}, {9, 7, 6, 5}});
  EXPECT_EQ("1,000,000 h", run.orientationLabel(C83600, DP::ISOCHRONOUS_CREEP, 0, 9));
}

// C83800's one temper group, the yield at 0.5% offset.
TEST(CuAlloysP55, SandAndCentrifugalCastings) {
  EXPECT_EQ("M01 & M02 tempers, 0.5% offset", run.orientationLabel(C83800, DP::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ("sand and centrifugal castings", run.phaseLabel(C83800, DP::ULTIMATE_TENSILE_STRENGTH, 0));
  expectYieldBelowTensileValues(run, C83800);
  EXPECT_EQ(nullptr, DataTest::phase(run.byId(C83800), DP::STRESS_RUPTURE, 0));
}
