// The Hostaform grades MT8F01 ECO-B, MT8R02, MT8U01, MT8U01 ECO-B, MT8U05,
// MT8U05 ECO-B and MT12R01 (zDefineAcetalsP56): records and counts,
// sources and versions, the ECO-B grades as their base grades, values to
// ISO with Poisson's ratio, tensile curves over temperature, the density
// or the expansion parallel to the flow, and stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP51_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long MT8F01_ECO_B = 13562, MT8R02 = 13563, MT8U01 = 13564, MT8U01_ECO_B = 13565, MT8U05 = 13566,
               MT8U05_ECO_B = 13567, MT12R01 = 13568, MT8F01 = 13561;
constexpr int EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(56, 7); }

// clang-format off
const Record RECORDS[] = {
    {MT8F01_ECO_B, "Hostaform MT8F01 ECO-B", 0, 439.15, 0, 11, 4},
    {MT8R02,       "Hostaform MT8R02",       0, 439.15, 0, 1,  8},
    {MT8U01,       "Hostaform MT8U01",       0, 439.15, 0, 10, 2},
    {MT8U01_ECO_B, "Hostaform MT8U01 ECO-B", 0, 439.15, 0, 10, 2},
    {MT8U05,       "Hostaform MT8U05",       0, 439.15, 0, 5,  5},
    {MT8U05_ECO_B, "Hostaform MT8U05 ECO-B", 0, 439.15, 0, 5,  5},
    {MT12R01,      "Hostaform MT12R01",      0, 439.15, 0, 5,  8},
};
// clang-format on

TEST(AcetalsP56_HostaformMT8F01ECOBToMT12R01, AppendsSevenGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {MT8F01_ECO_B, MT8R02, MT12R01}) {
    EXPECT_EQ("lubricated, unfilled, acetal resin, POM", str(run().byId(uid).getComposition())) << uid;
  }
  for (long uid : {MT8U01, MT8U01_ECO_B, MT8U05, MT8U05_ECO_B}) {
    EXPECT_EQ("unfilled, acetal resin, POM", str(run().byId(uid).getComposition())) << uid;
  }
}

TEST(AcetalsP56_HostaformMT8F01ECOBToMT12R01, SourcesAndVersions) { expectHostaformSources(run()); }

// The ECO-B grades repeat their base grades set for set, MT8F01 ECO-B the
// MT8F01 of the class before.
TEST(AcetalsP56_HostaformMT8F01ECOBToMT12R01, EcoBGradesRepeatTheirBaseGrades) {
  expectSameSets(run(), MT8U01, MT8U01_ECO_B);
  expectSameSets(run(), MT8U05, MT8U05_ECO_B);
  expectSameSets(classRun(55, 8), MT8F01, run(), MT8F01_ECO_B);
}

// Both elongations in every grade; MT8U01's tensile values over -40 to
// 80 C, the elongation at yield in two segments meeting at 296 K; Poisson's
// ratio 0.39 and the moduli from it in MT8R02 and MT12R01.
TEST(AcetalsP56_HostaformMT8F01ECOBToMT12R01, TensileValues) {
  for (long uid : {MT8F01_ECO_B, MT8R02, MT8U01, MT8U05, MT12R01}) {
    expectIso527At50(run(), uid, P::YIELD_STRENGTH, 0, false);
    expectIso527At50(run(), uid, EL, 0, true);
    expectIso527At50(run(), uid, EL, 1, false);
  }
  const double ys[][2] = {{233, 101.85}, {296.15, 67.78}, {353.16, 40.31}};
  for (const auto& v : ys) {
    EXPECT_NEAR(v[1], run().value(MT8U01, P::YIELD_STRENGTH, 0, 0, v[0]), 0.01) << v[0];
  }
  EXPECT_NEAR(15.40, run().value(MT8U01, EL, 0, 0, 233), 0.01);
  EXPECT_NEAR(48.40, run().value(MT8U01, EL, 0, 0, 353.16), 0.01);
  const BlockOfData& yield = run().at(MT8U01, EL, 0, 1);
  ASSERT_EQ(2, yield.getNumOfEqu());
  EXPECT_EQ(296.0, yield.getTemperature(1));
  EXPECT_NEAR(6.684, DataTest::polynomialValue(yield.getEquation(0), 296), 1e-3);
  EXPECT_NEAR(6.684, DataTest::polynomialValue(yield.getEquation(1), 296), 1e-3);
  for (long uid : {MT8R02, MT12R01}) {
    const double e = run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15);
    EXPECT_EQ(0.39, run().value(uid, P::POISSONS_RATIO, 0, -1, 293.15)) << uid;
    EXPECT_EQ("", str(run().at(uid, P::POISSONS_RATIO, 0).note)) << uid;
    EXPECT_NEAR(e / (2 * 1.39), run().value(uid, P::SHEAR_MODULUS, 0, -1, 293.15), 5e-8) << uid;
    EXPECT_NEAR(e / (3 * 0.22), run().value(uid, P::BULK_MODULUS, 0, -1, 293.15), 5e-8) << uid;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(uid, P::SHEAR_MODULUS, 0).note));
  }
  EXPECT_EQ(2.9, run().value(MT12R01, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(MT8R02, P::FLEXURAL_MODULUS, 0));
}

// MT8R02 gives the density to ISO 1183 alone; MT8U01 to MT12R01 the
// expansion parallel to the flow; MT8F01 ECO-B alike in every direction.
TEST(AcetalsP56_HostaformMT8F01ECOBToMT12R01, ExpansionOrDensity) {
  EXPECT_EQ(1.4, run().value(MT8R02, P::DENSITY, 0, -1, 293.15));
  EXPECT_TRUE(run().at(MT8R02, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ(nullptr, run().find(MT8R02, P::DL_L, 0, 0));
  expectFlowExpansion(run(), MT8F01_ECO_B, 1.2e-4, 1.2e-4, 1.4403);
  for (long uid : {MT8U01, MT8U01_ECO_B, MT8U05, MT8U05_ECO_B}) {
    expectParallelExpansion(run(), uid, 1.1e-4, 1.4103);
  }
  expectParallelExpansion(run(), MT12R01, 1.1e-4, 1.4101);
}

// Every curve to fracture: MT8U01 at -40, 23 and 80 C, the others at 23 C.
TEST(AcetalsP56_HostaformMT8F01ECOBToMT12R01, StressStrainCurves) {
  expectTensileCurves(run(), MT8F01_ECO_B, {{23, {0, 0.03, 0.082, 0.257}, End::BREAK, 56.235}});
  expectTensileCurves(run(), MT8R02, {{23, {0, 0.027, 0.0767, 0.261}, End::BREAK, 56.914}});
  expectTensileCurves(run(), MT8U01,
                      {{-40, {0, 0.038, 0.06, 0.154}, End::BREAK, 96.667},
                       {23, {0, 0.0347, 0.085, 0.347}, End::BREAK, 61.734},
                       {80, {0, 0.0334, 0.125, 0.484}, End::BREAK, 33.503}});
  expectTensileCurves(run(), MT8U05, {{23, {0, 0.0345, 0.084, 0.3}, End::BREAK, 56.967}});
  expectTensileCurves(run(), MT12R01, {{23, {0, 0.0328, 0.087, 0.268}, End::BREAK, 57.527}});
  // Breakpoint values and the highest stress of each curve.
  const double points[][4] = {
      {MT8R02, 0, 0.027, 48.220},  {MT8R02, 0, 0.104, 61.60}, {MT8U01, 0, 0.038, 93.778},  {MT8U01, 0, 0.069, 101.88},
      {MT8U01, 1, 0.0347, 61.467}, {MT8U01, 1, 0.072, 67.80}, {MT8U01, 2, 0.125, 40.207},  {MT8U01, 2, 0.110, 40.40},
      {MT8U05, 0, 0.0345, 53.243}, {MT8U05, 0, 0.109, 62.56}, {MT12R01, 0, 0.087, 64.284},
  };
  for (const auto& p : points) {
    EXPECT_NEAR(p[3], run().value((long)p[0], SS, 0, (int)p[1], p[2]), 0.01) << p[0] << " " << p[2];
  }
}

}  // namespace
