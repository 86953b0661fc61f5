// The PPcompound grades 7510 to 7706 (zDefinePolypropylenesP14): three
// groups with their IMDS IDs, sources and versions, the values to ISO
// 527/1A and 178 and the expansion with the density along it.
#include <gtest/gtest.h>

#include <string>

#include "data/PolypropylenesP04_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesSabic.h"

namespace {

using namespace pp04;

constexpr long M7510 = 12521, M7530 = 12522, M7536 = 12523, M7575 = 12524, M7575U = 12525, M7605 = 12526, M7632 = 12527,
               M7693 = 12528, T7705 = 12529, M7706 = 12530;

const Run& run() { return classRun(14, 12); }

// clang-format off
const Record RECORDS[] = {
    {M7510,  "PPcompound 7510",  0, 0, 10, 4, 4},
    {M7530,  "PPcompound 7530",  0, 0, 20, 4, 4},
    {M7536,  "PPcompound 7536",  0, 0, 20, 4, 4},
    {M7575,  "PPcompound 7575",  0, 0, 20, 4, 4},
    {M7575U, "PPcompound 7575U", 0, 0, 20, 4, 3},
    {-1,     "-----",            0, 0, 0,  0, 0},
    {M7605,  "PPcompound 7605",  0, 0, 10, 4, 4},
    {M7632,  "PPcompound 7632",  0, 0, 15, 4, 4},
    {M7693,  "PPcompound 7693",  0, 0, 15, 4, 4},
    {-1,     "-----",            0, 0, 0,  0, 0},
    {T7705,  "PPcompound 7705",  0, 0, 20, 4, 4},
    {M7706,  "PPcompound 7706",  0, 0, 15, 4, 4},
};
// clang-format on

// Each grade: IMDS ID, tensile modulus (0: none), yield strength,
// elongation at break, flexural modulus, mean coefficient of expansion
// and room temperature density.
const struct Grade {
  long uid;
  const char* imds;
  double e, ys, el, fm, a, rho;
} GRADES[] = {
    {M7510, "16486115", 1.25, 18, 100, 1.3, 8.5e-5, 0.96}, {M7530, "16486752", 1.35, 18, 600, 1.25, 5.8e-5, 1.02},
    {M7536, "16487166", 1.4, 18, 500, 1.3, 5.5e-5, 1.04},  {M7575, "156562467", 1.4, 18, 200, 1.4, 5.8e-5, 1.04},
    {M7575U, "452798703", 0, 18, 200, 1.4, 5.8e-5, 1.04},  {M7605, "16486153", 1.4, 22, 500, 1.5, 9.0e-5, 0.96},
    {M7632, "63606903", 1.35, 19, 200, 1.2, 7.0e-5, 1.0},  {M7693, "70133104", 1.45, 22, 150, 1.4, 7.5e-5, 1.01},
    {T7705, "16161010", 1.8, 22.2, 35, 1.9, 7.3e-5, 1.04}, {M7706, "16486539", 1.65, 22, 500, 1.8, 8.0e-5, 1.0},
};

TEST(PolypropylenesP04_PPcompound7510To7706, AppendsThreeGroups) {
  expectRecords(run(), RECORDS);
  const auto imds = (MaterialStandardsEnums::MaterialStandardsTypes)10;
  for (const Grade& g : GRADES) {
    EXPECT_EQ(g.imds, str(run().byId(g.uid).getMaterialStandard(imds))) << g.uid;
    EXPECT_EQ("", str(run().byId(g.uid).getMaterialNote())) << g.uid;
    EXPECT_LT(0, expectSources(run(), g.uid, ReferencesSabic::SABIC_PPC_COMPOUND_DATA_SHEET, "938")) << g.uid;
  }
  EXPECT_EQ("20% talc filled PP" + str(ConstantsForEstimatedFrom::FILLED_MATS_ESTIMATED_LOADING),
            str(run().byId(T7705).getComposition()));
  EXPECT_EQ(str(run().byId(M7575).getComposition()), str(run().byId(M7575U).getComposition()));
}

// Values to ISO (the 7575U without a tensile modulus, the 7575s'
// elongations minimums); expansion from 243 to 373.16 K and the density
// lines through the sheets' densities at 293 K; the 7575U's sets those of
// the 7575.
TEST(PolypropylenesP04_PPcompound7510To7706, ValuesExpansionAndDensity) {
  const std::string note = "limited data, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
                    minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE) + ", ";
  for (const Grade& g : GRADES) {
    SCOPED_TRACE(g.uid);
    if (g.e > 0) {
      EXPECT_EQ(g.e, run().value(g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    } else {
      EXPECT_EQ(nullptr, run().find(g.uid, P::ELASTIC_MODULUS, 0));
    }
    EXPECT_EQ(g.ys, run().value(g.uid, P::YIELD_STRENGTH, 0, -1, 293.15));
    EXPECT_EQ(g.el, run().value(g.uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    EXPECT_EQ(g.fm, run().value(g.uid, P::FLEXURAL_MODULUS, 0, -1, 293.15));
    const bool least = g.uid == M7575 || g.uid == M7575U;
    EXPECT_EQ((least ? minimum : std::string()) + "ISO(527/1A)ISO, " + str(ConstantsForPlasticsData::AT_BREAK),
              str(run().at(g.uid, P::PERCENT_ELONGATION, 0, 0).note));
    expectPhaseExpansion(run(), g.uid, g.a, g.rho, note);
  }
  EXPECT_NEAR(0.97235, run().value(M7510, P::DENSITY, 0, -1, 243), 1e-5);
  EXPECT_NEAR(0.94064, run().value(M7510, P::DENSITY, 0, -1, 373.16), 1e-5);
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    EXPECT_EQ(str(run().at(M7575, p, 0).getEquation(0)), str(run().at(M7575U, p, 0).getEquation(0))) << p;
  }
  EXPECT_NE(str(run().at(M7536, P::DENSITY, 0).getEquation(0)), str(run().at(M7575, P::DENSITY, 0).getEquation(0)));
  EXPECT_EQ("3.82493924E-08x2 - 2.62434552E-04x + 1.07360965E+00", str(run().at(M7706, P::DENSITY, 0).getEquation(0)));
}

}  // namespace
