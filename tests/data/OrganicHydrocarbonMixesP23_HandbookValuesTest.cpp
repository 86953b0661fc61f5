// The mixtures of zDefineOrganicHydrocarbonMixesP23 against
// well-established values: the alcohol and alkane conductivities against
// the Filippov rule (k = w1 k1 + w2 k2 - 0.72 w1 w2 |k1 - k2|) of the pure
// liquids' handbook values at 20 C and at the top of each range; the water
// and butanol mixtures more viscous than water (the supplied isobars' sign
// and trend are the line's, see the class before).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicHydrocarbonMixesP22_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::WaterAlcohols;

const std::string MEOH_HEX = "75 CC(CH4O)CC - 25 CC(C6H14)CC (wt %) (methanol/n-hexane)";
const std::string BUOH_DEC_30 = "30 CC(C4H9OH)CC - 70 CC(C10H22)CC (wt %) (butanol/n-decane)";
const std::string BUOH_DEC_70 = "70 CC(C4H9OH)CC - 30 CC(C10H22)CC (wt %) (butanol/n-decane)";
const std::string ETOH_HEX_25 = "25 CC(C2H6O)CC - 75 CC(C6H14)CC (wt %) (ethanol/n-hexane)";
const std::string ETOH_HEX_50 = "50 CC(C2H6O)CC - 50 CC(C6H14)CC (wt %) (ethanol/n-hexane)";
const std::string ETOH_HEX_75 = "75 CC(C2H6O)CC - 25 CC(C6H14)CC (wt %) (ethanol/n-hexane)";

// The pure liquids at 20 C, W/(m-K), and their slopes per kelvin: methanol
// 0.200 and -2.4e-4, ethanol 0.167 and -2.5e-4, 1-butanol 0.154 and
// -1.7e-4, n-hexane 0.124 and -3.4e-4, n-decane 0.132 and -2.25e-4.  The
// rule's values below in W/(cm-K).
const Case CASES[] = {
    {17133, MEOH_HEX.c_str(), K, 1, 0, 293.15, 1.707e-3, 0.05},
    {17133, MEOH_HEX.c_str(), K, 1, 0, 323.16, 1.624e-3, 0.05},
    {17165, BUOH_DEC_30.c_str(), K, 1, 0, 293.15, 1.353e-3, 0.05},
    {17165, BUOH_DEC_30.c_str(), K, 1, 0, 343.16, 1.244e-3, 0.05},
    {17166, BUOH_DEC_70.c_str(), K, 1, 0, 293.15, 1.441e-3, 0.05},
    {17166, BUOH_DEC_70.c_str(), K, 1, 0, 328.16, 1.373e-3, 0.05},
    {17134, ETOH_HEX_25.c_str(), K, 1, 0, 293.15, 1.289e-3, 0.07},
    {17134, ETOH_HEX_25.c_str(), K, 1, 0, 328.16, 1.174e-3, 0.05},
    {17135, ETOH_HEX_50.c_str(), K, 1, 0, 293.15, 1.378e-3, 0.06},
    {17135, ETOH_HEX_50.c_str(), K, 1, 0, 328.16, 1.269e-3, 0.05},
    {17136, ETOH_HEX_75.c_str(), K, 1, 0, 293.15, 1.504e-3, 0.05},
    {17136, ETOH_HEX_75.c_str(), K, 1, 0, 328.16, 1.405e-3, 0.05},
};

TEST(OrganicHydrocarbonMixesP23_HandbookValues, ConductivitiesFollowTheMixingRule) {
  EXPECT_EQ(12, handbook().expectAgreeingUnsourced(CASES));
}

// Water 1.002 mPa-s at 20 C, 0.547 at 50 C and 0.378 at 75 C.
TEST(OrganicHydrocarbonMixesP23_HandbookValues, WaterButanolsMoreViscousThanWater) {
  const Mixtures& run = classRun(23, 30, 23);
  for (long uid : {17057L, 17058L, 17059L, 17060L, 17061L, 17062L, 17063L, 17064L, 17065L}) {
    const BlockOfData& atm = run.at(uid, DefinePropNames::VISCOSITY, LIQUID, 0);
    const double top = atm.getTemperature(1);
    EXPECT_GT(1e3 * valueAt(atm, DefinePropNames::VISCOSITY, 293.15), 1.002) << uid;
    EXPECT_GT(1e3 * valueAt(atm, DefinePropNames::VISCOSITY, top), top > 340 ? 0.378 : 0.547) << uid;
  }
}

}  // namespace
