// Soybean oil with 1-butanol (zDefineOrganicHydrocarbonMixesP70): the blend
// record and its identity, every composition with all five curves; each
// composition's curves under its label and composition text, printed from the
// mole percentages its mole fraction gives; each expansion as its density gives
// it.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP65_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::SoybeanBlends;
using OrganicHydrocarbonMixesTest::Mixtures;

constexpr long UID = 17292;

const Mixtures& run() { return runOf(butanol1()); }

TEST(OrganicHydrocarbonMixesP70_Butanol1, TheRecordAndItsIdentity) {
  EXPECT_EQ(run().start() + 1, run().end());
  expectBlendRecord(butanol1());
  EXPECT_EQ(95, DataTest::countDataSets(run().record(0)));
}

TEST(OrganicHydrocarbonMixesP70_Butanol1, TheCompositionsAndTheirCurves) { expectBlendLayout(butanol1()); }

// The printed percentages follow from the computed doubles: 100 x 0.3475 is
// 34.75 exactly and prints 34.8 while 100 x (1 - 0.3475) lies above 65.25
// and prints 65.3; 100 x 0.6055 lies above 60.55 and prints 60.6.
TEST(OrganicHydrocarbonMixesP70_Butanol1, LabelsAndCompositionTexts) {
  const auto label = [](int p, int o) { return run().orientationLabel(UID, p, LIQUID, o); };
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_EQ("4.6 1-butanol, 95.4 soybean oil (mol %)", label(P::DENSITY, 0));
  EXPECT_EQ("4.59 1-butanol, 95.41 soybean oil (mol %) (soybean oil: 53.9 linoleic, 23.95 oleic, 10.9 palmitic, "
            "6.5 linolenic, 4.5 stearic, 0.55 behenic (wt %))",
            compo(0));
  EXPECT_EQ("34.8 1-butanol, 65.3 soybean oil (mol %)", label(P::DENSITY, 6));
  EXPECT_EQ(0u, compo(6).find("34.75 1-butanol, 65.25 soybean oil (mol %) ("));
  EXPECT_EQ("60.6 1-butanol, 39.4 soybean oil (mol %)", label(P::REFRACTIVE_INDEX_VS_T, 11));
  EXPECT_EQ("49.0 1-butanol, 51.0 soybean oil (mol %)", label(P::CTE, 9));
  EXPECT_EQ("90.0 1-butanol, 10.0 soybean oil (mol %)", label(P::DENSITY, 17));
}

TEST(OrganicHydrocarbonMixesP70_Butanol1, EachExpansionFollowsItsDensity) { expectBlendExpansion(butanol1()); }

}  // namespace
