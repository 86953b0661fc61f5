// The Hostaform grades MT12U03 ECO-B, MT24F01 (PTFE filled), MT24U01,
// MT24U01 ECO-B and MT SlideX 1203 (zDefineAcetalsP58): records and counts,
// sources and versions, the ECO-B grades as their base grades, values to
// ISO with Poisson's ratio, tensile curves over temperature, the density
// or the expansion, and stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP51_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long MT12U03_ECO_B = 13573, MT24F01 = 13574, MT24U01 = 13575, MT24U01_ECO_B = 13576, SLIDEX_1203 = 13577,
               MT12U03 = 13572;
constexpr int EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(58, 5); }

// clang-format off
const Record RECORDS[] = {
    {MT12U03_ECO_B, "Hostaform MT12U03 ECO-B",  0, 443.15, 0,  13, 2},
    {MT24F01,       "Hostaform MT24F01",        0, 0,      -1, 1,  8},
    {MT24U01,       "Hostaform MT24U01",        0, 439.15, 0,  10, 2},
    {MT24U01_ECO_B, "Hostaform MT24U01 ECO-B",  0, 439.15, 0,  10, 2},
    {SLIDEX_1203,   "Hostaform MT SlideX 1203", 0, 443.15, 0,  17, 2},
};
// clang-format on

TEST(AcetalsP58_HostaformMT12U03ECOBToMTSlideX1203, AppendsFiveGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(Material::UNDEFINED_FILLER_CONTENT_WT_PCT, run().byId(MT24F01).getFillerContentWtPct());
  EXPECT_EQ("PTFE filled POM polyoxymethylene acetal copolymer", str(run().byId(MT24F01).getOtherNames()));
  EXPECT_EQ("low level PTFE filled, acetal resin, POM", str(run().byId(MT24F01).getComposition()));
  for (long uid : {MT12U03_ECO_B, MT24U01, MT24U01_ECO_B, SLIDEX_1203}) {
    EXPECT_EQ("unfilled, acetal resin, POM", str(run().byId(uid).getComposition())) << uid;
  }
}

TEST(AcetalsP58_HostaformMT12U03ECOBToMTSlideX1203, SourcesAndVersions) { expectHostaformSources(run()); }

// MT24U01 ECO-B repeats MT24U01 set for set; MT12U03 ECO-B holds the sets
// of the MT12U03 of the class before but its creep.
TEST(AcetalsP58_HostaformMT12U03ECOBToMTSlideX1203, EcoBGradesRepeatTheirBaseGrades) {
  expectSameSets(run(), MT24U01, MT24U01_ECO_B);
  expectSameSets(run(), MT12U03_ECO_B, classRun(57, 4), MT12U03, false);
  EXPECT_EQ(nullptr, run().find(MT12U03_ECO_B, P::CREEP_MODULUS_PLASTICS, 0, 0));
  EXPECT_EQ(nullptr, run().find(MT12U03_ECO_B, P::CREEP_STRENGTH, 0, 0));
}

// MT24F01 gives single values with Poisson's ratio and the density to ISO
// 1183; the others tensile curves over temperature, MT SlideX 1203's
// elongation at break in two segments meeting at 333 K.
TEST(AcetalsP58_HostaformMT12U03ECOBToMTSlideX1203, TensileValues) {
  for (long uid : {MT12U03_ECO_B, MT24F01, MT24U01, SLIDEX_1203}) {
    expectIso527At50(run(), uid, P::YIELD_STRENGTH, 0, false);
    expectIso527At50(run(), uid, EL, 0, true);
    expectIso527At50(run(), uid, EL, 1, false);
  }
  for (int p : {(int)P::YIELD_STRENGTH, EL}) {
    EXPECT_TRUE(run().at(MT24F01, p, 0, 0).isSinglePointData()) << p;
  }
  EXPECT_EQ(0.37, run().value(MT24F01, P::POISSONS_RATIO, 0, -1, 293.15));
  EXPECT_NEAR(2.6 / (2 * 1.37), run().value(MT24F01, P::SHEAR_MODULUS, 0, -1, 293.15), 5e-8);
  EXPECT_NEAR(2.6 / (3 * 0.26), run().value(MT24F01, P::BULK_MODULUS, 0, -1, 293.15), 5e-8);
  EXPECT_EQ(1.44, run().value(MT24F01, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ("ISO(1183)ISO", str(run().at(MT24F01, P::DENSITY, 0).note));
  EXPECT_EQ(nullptr, run().find(MT24F01, P::FLEXURAL_MODULUS, 0));
  EXPECT_EQ(nullptr, run().find(MT24F01, P::DL_L, 0, 0));
  const BlockOfData& brk = run().at(SLIDEX_1203, EL, 0, 0);
  ASSERT_EQ(2, brk.getNumOfEqu());
  EXPECT_EQ(243.0, brk.getTemperature(0));
  EXPECT_EQ(333.0, brk.getTemperature(1));
  EXPECT_EQ(363.16, brk.getTemperature(2));
  const double left = DataTest::polynomialValue(brk.getEquation(0), 333);
  EXPECT_NEAR(left, DataTest::polynomialValue(brk.getEquation(1), 333), 0.01 * left);
  const double ranges[][3] = {{MT12U03_ECO_B, 233, 373.16}, {MT24U01, 233, 353.16}, {SLIDEX_1203, 243, 363.16}};
  for (const auto& r : ranges) {
    const BlockOfData& ys = run().at((long)r[0], P::YIELD_STRENGTH, 0, 0);
    EXPECT_EQ(r[1], ys.getTemperature(0)) << r[0];
    EXPECT_EQ(r[2], ys.getTemperature(1)) << r[0];
  }
}

// The expansion parallel to the flow in MT12U03 ECO-B and MT24U01, alike
// in every direction in MT SlideX 1203.
TEST(AcetalsP58_HostaformMT12U03ECOBToMTSlideX1203, Expansion) {
  expectParallelExpansion(run(), MT12U03_ECO_B, 1.2e-4, 1.410115);
  expectParallelExpansion(run(), MT24U01, 1.1e-4, 1.410096);
  expectFlowExpansion(run(), SLIDEX_1203, 1.3e-4, 1.3e-4, 1.40013);
  expectExchangedRemark(run(), SLIDEX_1203, false, false);
}

// Every curve to fracture; MT24U01's at -40 C in two segments; MT SlideX
// 1203's converted from true stress and strain, to 226 % strain at 90 C.
TEST(AcetalsP58_HostaformMT12U03ECOBToMTSlideX1203, StressStrainCurves) {
  expectTensileCurves(run(), MT24F01, {{23, {0, 0.032, 0.086, 0.26}, End::BREAK, NAN}});
  expectTensileCurves(run(), MT24U01,
                      {{-40, {0, 0.0406, 0.0785}, End::BREAK, NAN},
                       {23, {0, 0.028, 0.0758, 0.21}, End::BREAK, NAN},
                       {80, {0, 0.0358, 0.0964, 0.5}, End::BREAK, NAN}});
  expectTensileCurves(run(), SLIDEX_1203,
                      {{-30, {0, 0.0168, 0.0737, 0.181}, End::BREAK, NAN},
                       {23, {0, 0.023, 0.0884, 0.4}, End::BREAK, NAN},
                       {60, {0, 0.0245, 0.123, 0.78}, End::BREAK, NAN},
                       {90, {0, 0.0292, 0.13, 2.26}, End::BREAK, NAN}},
                      true);
  for (long uid : {MT24U01, SLIDEX_1203}) {
    for (int o = 1; o < 3; ++o) {
      EXPECT_LT(run().value(uid, SS, 0, o, 0.02), run().value(uid, SS, 0, o - 1, 0.02)) << uid << " " << o;
    }
  }
}

}  // namespace
