// Soybean oil with methanol and with ethanol (zDefineOrganicHydrocarbonMixesP67):
// a bare separator, then the two blend records with their identities; each
// composition's curves under its label and composition text, printed from
// the mole percentages its mole fraction gives; each expansion as its
// density gives it.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP65_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::SoybeanBlends;
using OrganicHydrocarbonMixesTest::Mixtures;

TEST(OrganicHydrocarbonMixesP67_MethanolEthanol, ASeparatorThenTheTwoBlends) {
  const Mixtures& run = runOf(methanol());
  EXPECT_EQ(run.start() + 3, run.end());
  const Material& s = run.record(0);
  EXPECT_EQ("-----", str(s.getFullName()));
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ("", str(s.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(s));
  expectBlendRecord(methanol());
  expectBlendRecord(ethanol());
  EXPECT_EQ(57, DataTest::countDataSets(run.record(1)));
  EXPECT_EQ(70, DataTest::countDataSets(run.record(2)));
}

TEST(OrganicHydrocarbonMixesP67_MethanolEthanol, TheCompositionsAndTheirCurves) {
  expectBlendLayout(methanol());
  expectBlendLayout(ethanol());
}

// The printed percentages follow from the computed doubles: 100 x 0.4435
// lies just above 44.35 and 100 x (1 - 0.4435) just below 55.65.
TEST(OrganicHydrocarbonMixesP67_MethanolEthanol, LabelsAndCompositionTexts) {
  const Mixtures& run = runOf(methanol());
  const auto label = [&](long uid, int p, int o) { return run.orientationLabel(uid, p, LIQUID, o); };
  const auto compo = [&](long uid, int o) { return str(run.at(uid, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_EQ("8.6 methanol, 91.4 soybean oil (mol %)", label(17288, P::DENSITY, 1));
  EXPECT_EQ(0u, compo(17288, 1).find("8.64 methanol, 91.36 soybean oil (mol %) (soybean oil: 53.9 linoleic"));
  EXPECT_EQ("93.4 methanol, 6.6 soybean oil (mol %)", label(17288, P::REFRACTIVE_INDEX_VS_T, 11));
  EXPECT_EQ("44.4 ethanol, 55.6 soybean oil (mol %)", label(17289, P::DENSITY, 8));
  EXPECT_EQ(0u, compo(17289, 8).find("44.35 ethanol, 55.65 soybean oil (mol %) ("));
  EXPECT_EQ("15.3 ethanol, 84.7 soybean oil (mol %)", label(17289, P::CTE, 2));
  EXPECT_EQ(0u, compo(17289, 2).find("15.30 ethanol, 84.70 soybean oil (mol %) ("));
  const std::string c = compo(17289, 2);
  EXPECT_EQ("0.55 behenic (wt %))", c.substr(c.size() - 20));
}

TEST(OrganicHydrocarbonMixesP67_MethanolEthanol, EachExpansionFollowsItsDensity) {
  expectBlendExpansion(methanol());
  expectBlendExpansion(ethanol());
}

}  // namespace
