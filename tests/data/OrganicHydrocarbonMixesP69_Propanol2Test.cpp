// Soybean oil with 2-propanol (zDefineOrganicHydrocarbonMixesP69): the blend
// record and its identity, all five curves of the richest composition from 293
// K; each composition's curves under its label and composition text, printed
// from the mole percentages its mole fraction gives; each expansion as its
// density gives it.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP65_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::SoybeanBlends;
using OrganicHydrocarbonMixesTest::Mixtures;

constexpr long UID = 17291;

const Mixtures& run() { return runOf(propanol2()); }

TEST(OrganicHydrocarbonMixesP69_Propanol2, TheRecordAndItsIdentity) {
  EXPECT_EQ(run().start() + 1, run().end());
  expectBlendRecord(propanol2());
  EXPECT_EQ(85, DataTest::countDataSets(run().record(0)));
}

TEST(OrganicHydrocarbonMixesP69_Propanol2, TheCompositionsAndTheirCurves) { expectBlendLayout(propanol2()); }

// The printed percentages follow from the computed doubles: 100 x 0.149 is
// 14.899999999999999 and prints 14.90 and 14.9; 24.98 and 75.02 print 25.0
// and 75.0 in the label.
TEST(OrganicHydrocarbonMixesP69_Propanol2, LabelsAndCompositionTexts) {
  const auto label = [](int p, int o) { return run().orientationLabel(UID, p, LIQUID, o); };
  const auto compo = [](int o) { return str(run().at(UID, P::DENSITY, LIQUID, o).getComposition()); };
  EXPECT_EQ("4.1 2-propanol, 95.9 soybean oil (mol %)", label(P::DENSITY, 0));
  EXPECT_EQ(0u, compo(0).find("4.06 2-propanol, 95.94 soybean oil (mol %) (soybean oil: 53.9 linoleic"));
  EXPECT_EQ("14.9 2-propanol, 85.1 soybean oil (mol %)", label(P::DENSITY, 2));
  EXPECT_EQ(0u, compo(2).find("14.90 2-propanol, 85.10 soybean oil (mol %) ("));
  EXPECT_EQ("25.0 2-propanol, 75.0 soybean oil (mol %)", label(P::MTE, 4));
  EXPECT_EQ("85.0 2-propanol, 15.0 soybean oil (mol %)", label(P::REFRACTIVE_INDEX_VS_T, 16));
  // The richest composition's five curves all start at 293 K; its
  // refractive index is linear.
  EXPECT_EQ(1, OrganicHydrocarbonMixesTest::Refrigerants::degreeOf(
                   run().at(UID, P::REFRACTIVE_INDEX_VS_T, LIQUID, 16).getEquation(0)));
}

TEST(OrganicHydrocarbonMixesP69_Propanol2, EachExpansionFollowsItsDensity) { expectBlendExpansion(propanol2()); }

}  // namespace
