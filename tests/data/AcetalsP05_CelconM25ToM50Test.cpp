// The copolymer Celcon grades M25, M25UV and M50 (zDefineAcetalsP05):
// records and counts, sources and versions, values to ISO, M25's curves
// over temperature, elastic constants and melt properties, the expansion
// alike in every direction and M25's stress-strain curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "catalog/UserLabels.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long M25 = 13243, M25UV = 13244, M50 = 13245;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(5, 3); }

// clang-format off
const Record RECORDS[] = {
    {M25,   "Celcon M25",   0, 439.15, 0, 22, 6},
    {M25UV, "Celcon M25UV", 0, 439.15, 0, 10, 5},
    {M50,   "Celcon M50",   0, 439.15, 0, 10, 5},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(AcetalsP05_CelconM25ToM50, AppendsThreeGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(text(run().byId(M25).getOtherNames()), text(run().byId(M25UV).getOtherNames()));
  EXPECT_EQ(text(run().byId(M25).getComposition()), text(run().byId(M25UV).getComposition()));
  for (long uid : {M25, M25UV, M50}) {
    EXPECT_EQ(text(run().byId(uid).getComposition()) + " acetal", text(run().byId(uid).getOtherNames())) << uid;
  }
}

TEST(AcetalsP05_CelconM25ToM50, SourcesAndVersions) { expectDataSheetSources(run()); }

// M25's yield strength and elongations are curves from 233 K to 393.16 K
// at 50 mm/min, the others' single values; its shear and bulk moduli come
// from E and v.
TEST(AcetalsP05_CelconM25ToM50, ValuesAndCurvesOverTemperature) {
  const int keys[][2] = {{P::YIELD_STRENGTH, 0}, {P::PERCENT_ELONGATION, 0}};
  for (const auto& k : keys) {
    EXPECT_FALSE(run().at(M25, k[0], 0, k[1]).isSinglePointData()) << k[0];
    for (long uid : {M25UV, M50}) EXPECT_TRUE(run().at(uid, k[0], 0, k[1]).isSinglePointData()) << uid;
  }
  const std::pair<int, int> curves[] = {{P::YIELD_STRENGTH, 0}, {P::PERCENT_ELONGATION, 0}, {P::PERCENT_ELONGATION, 1}};
  for (const auto& c : curves) {
    const BlockOfData& d = run().at(M25, c.first, 0, c.second);
    EXPECT_EQ(233.0, d.getTemperature(0)) << c.first;
    EXPECT_EQ(393.16, d.getTemperature(1)) << c.first;
    EXPECT_EQ(0u, text(d.note).find("ISO(527)ISO, ")) << c.first;
  }
  EXPECT_EQ(text(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(M25, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(text(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(M25, P::PERCENT_ELONGATION, 0, 1));
  EXPECT_EQ(nullptr, run().find(M25UV, P::PERCENT_ELONGATION, 0, 1));
  for (double t : {233.0, 293.0, 353.0, 393.0}) {
    EXPECT_GT(run().value(M25, P::PERCENT_ELONGATION, 0, 0, t), run().value(M25, P::PERCENT_ELONGATION, 0, 1, t)) << t;
  }
  const double e = run().value(M25, P::ELASTIC_MODULUS, 0, -1, 293.15),
               nu = run().value(M25, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(M25, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(M25, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_EQ("", text(run().at(M25, P::POISSONS_RATIO, 0).note));
  for (long uid : {M25UV, M50}) {
    for (int p : {P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS, P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 0)) << uid << " " << p;
      EXPECT_EQ(nullptr, run().find(uid, p, 1)) << uid << " " << p;
    }
  }
}

// M25's melt: density, specific heat and conductivity, the diffusivity
// calculated from them.
TEST(AcetalsP05_CelconM25ToM50, MeltPropertiesOfM25) {
  expectMeltConstant(run(), M25, P::DENSITY, 1.2);
  expectMeltConstant(run(), M25, P::SPECIFIC_HEAT, 0.5282027);
  expectMeltConstant(run(), M25, P::THERMAL_CONDUCTIVITY, 1.55e-3);
  expectMeltConstant(run(), M25, P::THERMAL_DIFFUSIVITY, 5.844646e-4);
  EXPECT_EQ(0u, text(run().at(M25, P::THERMAL_DIFFUSIVITY, 1).note)
                    .find(text(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) + ", "));
  EXPECT_NEAR(1.55e-3 / (1.2 * 0.5282027 * 4.184), run().value(M25, P::THERMAL_DIFFUSIVITY, 1, -1, 440), 1e-9);
}

// Each grade expands alike in every direction, M25 and M25UV with one
// group.
TEST(AcetalsP05_CelconM25ToM50, ExpansionAlikeInEveryDirection) {
  expectFlowExpansion(run(), M25, 1.2e-4, 1.2e-4, 1.4101);
  expectFlowExpansion(run(), M25UV, 1.2e-4, 1.2e-4, 1.4101);
  expectFlowExpansion(run(), M50, 1e-4, 1e-4, 1.4101);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(text(run().at(M25, p, 0, o).getEquation(0)), text(run().at(M25UV, p, 0, o).getEquation(0)));
    }
  }
  EXPECT_EQ(text(run().at(M25, P::DENSITY, 0).getEquation(0)), text(run().at(M25UV, P::DENSITY, 0).getEquation(0)));
}

// M25's five curves at 50 mm/min from -40 to 120 C, tested to fracture,
// each in three segments; the peak stress falling with the temperature,
// at 23 C about the yield strength of the sister grades.
TEST(AcetalsP05_CelconM25ToM50, StressStrainOfM25) {
  expectSheetStressStrain(run(), M25, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{-40, {0, 0.0374, 0.084, 0.278}},
                           {23, {0, 0.0336, 0.098, 0.503}},
                           {80, {0, 0.0659, 0.128, 0.494}},
                           {90, {0, 0.0517, 0.16, 0.62}},
                           {120, {0, 0.0465, 0.18, 0.487}}});
  double last = 1e9;
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = run().at(M25, SS, 0, o);
    double top = 0;
    for (int k = 1; k <= 200; ++k) top = std::max(top, run().value(M25, SS, 0, o, d.getTemperature(3) * k / 200));
    EXPECT_LT(top, last) << o;
    last = top;
    if (o == 1) {
      EXPECT_NEAR(run().value(M25UV, P::YIELD_STRENGTH, 0, 0, 293.15), top, 0.05 * top);
    }
  }
  for (long uid : {M25UV, M50}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}

}  // namespace
