// Soybean oil with 1-propanol (zDefineOrganicHydrocarbonMixesP68): the blend
// record and its identity, the two compositions richest in 1-propanol with no
// refractive index; each composition's curves under its label and composition
// text, printed from the mole percentages its mole fraction gives; each
// expansion as its density gives it.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP65_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::SoybeanBlends;
using OrganicHydrocarbonMixesTest::Mixtures;

constexpr long UID = 17290;

const Mixtures& run() { return runOf(propanol1()); }

TEST(OrganicHydrocarbonMixesP68_Propanol1, TheRecordAndItsIdentity) {
  EXPECT_EQ(run().start() + 1, run().end());
  expectBlendRecord(propanol1());
  EXPECT_EQ(93, DataTest::countDataSets(run().record(0)));
}

TEST(OrganicHydrocarbonMixesP68_Propanol1, TheCompositionsAndTheirCurves) { expectBlendLayout(propanol1()); }

// The printed percentages follow from the computed doubles: 100 x 0.3595
// lies just below 35.95 and 100 x (1 - 0.3595) just above 64.05; 19.98
// and 80.02 print 20.0 and 80.0 in the label.
TEST(OrganicHydrocarbonMixesP68_Propanol1, LabelsAndCompositionTexts) {
  const auto label = [](int p, int o) { return run().orientationLabel(UID, p, LIQUID, o); };
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_EQ("10.0 1-propanol, 90.0 soybean oil (mol %)", label(P::DENSITY, 1));
  EXPECT_EQ(0u, compo(1).find("10.00 1-propanol, 90.00 soybean oil (mol %) (soybean oil: 53.9 linoleic"));
  EXPECT_EQ("35.9 1-propanol, 64.1 soybean oil (mol %)", label(P::REFRACTIVE_INDEX_VS_T, 6));
  EXPECT_EQ(0u, compo(6).find("35.95 1-propanol, 64.05 soybean oil (mol %) ("));
  EXPECT_EQ("20.0 1-propanol, 80.0 soybean oil (mol %)", label(P::DL_L, 3));
  // The two compositions richest in 1-propanol have no refractive index.
  EXPECT_EQ(nullptr, run().find(UID, P::REFRACTIVE_INDEX_VS_T, LIQUID, 17));
  EXPECT_NE(nullptr, run().find(UID, P::CTE, LIQUID, 18));
}

TEST(OrganicHydrocarbonMixesP68_Propanol1, EachExpansionFollowsItsDensity) { expectBlendExpansion(propanol1()); }

}  // namespace
