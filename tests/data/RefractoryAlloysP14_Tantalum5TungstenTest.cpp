// Ta-5W (zDefineRefractoryAlloysP14, a class without atomic weights): its
// one record after the tantalum group of the previous class, its version
// codes, the compressive data that follow the source's Zerilli-Armstrong
// law, and the rupture and creep-rate lines.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/RefractoryAlloysTestSupport.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return tantalumTungsten5(); }

constexpr long TA_5W = 2323;
const char* const TA_5W_COMPO = "bal. Ta, 5.2 W, 0.0015 C, 0.005 O max, 0.001 N max, 0.0005 H max, 0.0065 Nb (wt %)";

const std::vector<Row> ROWS = {
    {TA_5W, "Ta - 5 W (wt %)", "Ta", Per::WT, {}, 3330, 3340, 45, 1, TA_5W_COMPO},
};

// No designation; the compressive and density sets are of 948, the rupture
// and creep-rate sets of 994; the phase labels belong to each property.
TEST(RefractoryAlloysP14_Tantalum5Tungsten, AppendsOneRecordAtTheIndex) {
  expectRecords(a(), ROWS);
  for (int type = 0; type <= 12; ++type)
    EXPECT_EQ("", str(a().byId(TA_5W).getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(type))));
  DataTest::forEachDataSet(a().byId(TA_5W), [&](int p, int q, int o, const BlockOfData& d) {
    const bool creep = p == P::STRESS_RUPTURE || p == P::CREEP_RATE;
    EXPECT_EQ(creep ? "994" : "948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << o;
  });
  EXPECT_EQ("annealed", a().phaseLabel(TA_5W, P::COMP_YIELD_STRENGTH, 0));
  EXPECT_EQ("recrystallized", a().phaseLabel(TA_5W, P::STRESS_RUPTURE, 0));
  EXPECT_EQ("recrystallized", a().phaseLabel(TA_5W, P::CREEP_RATE, 0));
}

TEST(RefractoryAlloysP14_Tantalum5Tungsten, CompressiveDataFollowTheLaw) {
  expectCompressiveDataFollow(a(), TA_5W, ZerilliArmstrong{55, 950, 0.005, 0.000325});
}

// The rupture lines lie on the quoted master curve; the creep-rate lines
// keep their 2 and 4 measured points and pass within 5 % of them.
TEST(RefractoryAlloysP14_Tantalum5Tungsten, RuptureAndCreepRates) {
  expectFamiliesFollowMasters(a(), {{TA_5W, P::STRESS_RUPTURE, 0, 2, 15.7, 1755, 2200, 7, 1e-6}});
  expectThroughMeasuredPoints(a(), TA_5W, P::CREEP_RATE, 0, 0, 2, 0.05);
  expectThroughMeasuredPoints(a(), TA_5W, P::CREEP_RATE, 0, 1, 4, 0.05);
}

}  // namespace
