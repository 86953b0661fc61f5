// The PPcompound grades 2632/8 to 5040 (zDefinePolypropylenesP12): six
// groups behind separators with their IMDS IDs, sources and versions, the
// values to ISO (the 3710E's yield strength mended) and the expansion with
// the density along it.
#include <gtest/gtest.h>

#include <string>

#include "data/PolypropylenesP04_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesSabic.h"

namespace {

using namespace pp04;

constexpr long M2632_8 = 12503, B3020 = 12504, B3021 = 12505, H3220 = 12506, U3237 = 12507, EH3320 = 12508,
               E3710 = 12509, E3720 = 12510, M5020 = 12511, M5040 = 12512;

const Run& run() { return classRun(12, 15); }

// clang-format off
const Record RECORDS[] = {
    {M2632_8, "PPcompound 2632/8",  0, 0, 15, 4, 4},
    {-1,      "-----",              0, 0, 0,  0, 0},
    {B3020,   "PPcompound 3020B",   0, 0, 20, 4, 4},
    {B3021,   "PPcompound 3021B",   0, 0, 20, 4, 4},
    {-1,      "-----",              0, 0, 0,  0, 0},
    {H3220,   "PPcompound 3220H",   0, 0, 20, 4, 4},
    {U3237,   "PPcompound 3237U",   0, 0, 20, 4, 4},
    {-1,      "-----",              0, 0, 0,  0, 0},
    {EH3320,  "PPcompound 3320EH",  0, 0, 20, 4, 4},
    {-1,      "-----",              0, 0, 0,  0, 0},
    {E3710,   "PPcompound 3710E",   0, 0, 10, 4, 4},
    {E3720,   "PPcompound 3720E",   0, 0, 20, 4, 4},
    {-1,      "-----",              0, 0, 0,  0, 0},
    {M5020,   "PPcompound 5020",    0, 0, 0,  4, 4},
    {M5040,   "PPcompound 5040",    0, 0, 0,  4, 4},
};
// clang-format on

// every grade's data: tensile modulus, yield strength, elongation at break
// and flexural modulus; mean coefficient of expansion and room temperature
// density.
const struct Grade {
  long uid;
  const char* imds;
  double e, ys, el, fm, a, rho;
} GRADES[] = {
    {M2632_8, "16486702", 1.5, 18, 100, 1.5, 8.0e-5, 1.0},   {B3020, "137751676", 2.4, 29, 30, 2.5, 7.5e-5, 1.04},
    {B3021, "604675870", 2.2, 29, 30, 2.25, 7.5e-5, 1.04},   {H3220, "181948154", 2.7, 36, 50, 2.7, 7.5e-5, 1.04},
    {U3237, "820279066", 2.1, 28, 45, 2.35, 1.0e-4, 1.04},   {EH3320, "136529742", 2.55, 30, 15, 2.6, 7.0e-5, 1.04},
    {E3710, "962253510", 2.0, 30, 17, 2.0, 9.0e-5, 0.97},    {E3720, "96146063", 2.0, 28, 45, 2.2, 9.5e-5, 1.04},
    {M5020, "229129721", 1.0, 19, 40, 1.05, 1.18e-4, 0.905}, {M5040, "666993041", 1.45, 25, 25, 1.5, 1.35e-4, 0.905},
};

// The 5020 and 5040 set no filler content and keep 0.
TEST(PolypropylenesP04_PPcompound2632_8To5040, AppendsSixGroups) {
  expectRecords(run(), RECORDS);
  const auto imds = (MaterialStandardsEnums::MaterialStandardsTypes)10;
  for (const Grade& g : GRADES) {
    EXPECT_EQ(g.imds, str(run().byId(g.uid).getMaterialStandard(imds))) << g.uid;
    EXPECT_EQ("", str(run().byId(g.uid).getMaterialNote())) << g.uid;
  }
  EXPECT_EQ("impact-modified PP", str(run().byId(M5040).getComposition()));
  EXPECT_EQ("20% talc filled PP, heat stabilized", str(run().byId(H3220).getComposition()));
}

TEST(PolypropylenesP04_PPcompound2632_8To5040, SourcesAndVersions) {
  for (const Grade& g : GRADES) {
    EXPECT_EQ(8, expectSources(run(), g.uid, ReferencesSabic::SABIC_PPC_COMPOUND_DATA_SHEET, "938")) << g.uid;
  }
}

// Each grade's values to ISO; the expansion from 243 to 373.16 K and the
// density line through the sheet's density at 293 K, noted as limited
// data; equal inputs, equal texts.
TEST(PolypropylenesP04_PPcompound2632_8To5040, ValuesExpansionAndDensity) {
  const std::string note = "limited data, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L);
  for (const Grade& g : GRADES) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(g.e, run().value(g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(g.ys, run().value(g.uid, P::YIELD_STRENGTH, 0, -1, 293.15));
    EXPECT_EQ(g.el, run().value(g.uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    EXPECT_EQ(g.fm, run().value(g.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
    EXPECT_EQ("ISO(527/1A)ISO", str(run().at(g.uid, P::ELASTIC_MODULUS, 0).note));
    expectPhaseExpansion(run(), g.uid, g.a, g.rho, note);
  }
  EXPECT_NEAR(1.0121, run().value(M2632_8, P::DENSITY, 0, -1, 243), 1e-4);
  EXPECT_NEAR(0.9810, run().value(M2632_8, P::DENSITY, 0, -1, 373.16), 1e-4);
  for (int p : {P::DL_L, P::MTE, P::DENSITY}) {
    EXPECT_EQ(str(run().at(B3020, p, 0).getEquation(0)), str(run().at(H3220, p, 0).getEquation(0))) << p;
  }
}

// The 3710E's listing gives 3 MPa, a tenth of the 18 to 36 MPa of the
// others and of PP with that filler and stiffness: the record holds 30.
TEST(PolypropylenesP04_PPcompound2632_8To5040, MendedYieldStrengthOf3710E) {
  EXPECT_EQ(30.0, run().value(E3710, P::YIELD_STRENGTH, 0, -1, 293.15));
  for (const Grade& g : GRADES) {
    EXPECT_LE(18.0, run().value(g.uid, P::YIELD_STRENGTH, 0, -1, 293.15)) << g.uid;
    EXPECT_GE(36.0, run().value(g.uid, P::YIELD_STRENGTH, 0, -1, 293.15)) << g.uid;
  }
}

}  // namespace
