// Behind a separator, the UV stabilized Celcon grades UV25Z, UV90Z,
// UV140LG and UV270Z (zDefineAcetalsP12): records and counts, sources and
// versions, values to ISO, tensile values over temperature, expansion by
// flow direction and stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long UV25Z = 13266, UV90Z = 13267, UV140LG = 13268, UV270Z = 13269;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(12, 5); }

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",          0, 0,      0, 0,  0},
    {UV25Z,   "Celcon UV25Z",   0, 439.15, 0, 16, 3},
    {UV90Z,   "Celcon UV90Z",   0, 438.15, 0, 11, 9},
    {UV140LG, "Celcon UV140LG", 0, 438.15, 0, 16, 6},
    {UV270Z,  "Celcon UV270Z",  0, 440.15, 0, 16, 6},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(AcetalsP12_CelconUV25ZToUV270Z, AppendsASeparatorAndFourGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {UV25Z, UV90Z, UV140LG, UV270Z}) {
    EXPECT_EQ("copolymer POM", text(run().byId(uid).getComposition())) << uid;
  }
}

TEST(AcetalsP12_CelconUV25ZToUV270Z, SourcesAndVersions) { expectDataSheetSources(run()); }

// The tensile values over temperature at 50 mm/min (single values in
// UV90Z): the yield strength falling, the elongation at break above that
// at yield; UV140LG's elongation at break in two segments meeting at 296
// K; Poisson's ratio and the moduli from it but in UV25Z.
TEST(AcetalsP12_CelconUV25ZToUV270Z, TensileValues) {
  const double ranges[][4] = {{UV25Z, 243, 243, 358.16}, {UV140LG, 293, 233, 353.16}, {UV270Z, 293, 233, 353.16}};
  for (const auto& r : ranges) {
    const long uid = (long)r[0];
    SCOPED_TRACE(uid);
    const BlockOfData &ys = run().at(uid, P::YIELD_STRENGTH, 0, 0), &brk = run().at(uid, P::PERCENT_ELONGATION, 0, 0);
    EXPECT_EQ(r[1], ys.getTemperature(0));
    EXPECT_EQ(r[2], brk.getTemperature(0));
    EXPECT_EQ(r[3], brk.getTemperature(brk.getNumOfEqu()));
    EXPECT_EQ(r[3], run().at(uid, P::PERCENT_ELONGATION, 0, 1).getTemperature(1));
    EXPECT_GT(run().value(uid, P::YIELD_STRENGTH, 0, 0, 300), run().value(uid, P::YIELD_STRENGTH, 0, 0, 350));
    for (double t : {300.0, 350.0}) {
      EXPECT_GT(run().value(uid, P::PERCENT_ELONGATION, 0, 0, t), run().value(uid, P::PERCENT_ELONGATION, 0, 1, t))
          << t;
    }
  }
  const BlockOfData& el = run().at(UV140LG, P::PERCENT_ELONGATION, 0, 0);
  ASSERT_EQ(2, el.getNumOfEqu());
  EXPECT_EQ(296.0, el.getTemperature(1));
  EXPECT_NEAR(DataTest::polynomialValue(el.getEquation(0), 296), DataTest::polynomialValue(el.getEquation(1), 296),
              0.01);
  for (int p : {P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_TRUE(run().at(UV90Z, p, 0, 0).isSinglePointData()) << p;
  }
  EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(UV90Z, P::YIELD_STRENGTH, 0, 0));
  for (long uid : {UV90Z, UV140LG, UV270Z}) {
    const double e = run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15),
                 nu = run().value(uid, P::POISSONS_RATIO, 0, -1, 293.15);
    EXPECT_NEAR(e / (2 * (1 + nu)), run().value(uid, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8) << uid;
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(uid, P::BULK_MODULUS, 0, -1, 293.15), 1e-8) << uid;
    EXPECT_EQ("", text(run().at(uid, P::POISSONS_RATIO, 0).note)) << uid;
    EXPECT_EQ(text(ConstantsForPlasticsData::FS_AT_3p5_STRAIN),
              run().orientationLabel(uid, P::FLEXURAL_STRENGTH, 0, 0));
  }
  EXPECT_EQ(nullptr, run().find(UV25Z, P::POISSONS_RATIO, 0));
}

// UV25Z and UV140LG expand alike in every direction; UV90Z and UV270Z
// share one group and density.
TEST(AcetalsP12_CelconUV25ZToUV270Z, ExpansionByFlowDirection) {
  expectFlowExpansion(run(), UV25Z, 1.1e-4, 1.1e-4, 1.4101);
  expectFlowExpansion(run(), UV90Z, 1.1e-4, 1.2e-4, 1.4101);
  expectFlowExpansion(run(), UV140LG, 1.3e-4, 1.3e-4, 1.3301);
  expectFlowExpansion(run(), UV270Z, 1.1e-4, 1.2e-4, 1.4101);
  EXPECT_EQ(text(run().at(UV90Z, P::DENSITY, 0).getEquation(0)), text(run().at(UV270Z, P::DENSITY, 0).getEquation(0)));
}

// The curves tested to fracture: UV25Z and UV140LG at 50 mm/min, UV90Z
// and UV270Z at 5 mm/min; UV25Z's 85 C curve in five segments to 93.5 %
// strain.
TEST(AcetalsP12_CelconUV25ZToUV270Z, StressStrainCurves) {
  const double at50 = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
               at5 = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  expectSheetStressStrain(
      run(), UV25Z, 50, at50,
      {{-30, {0, 0.0342, 0.075, 0.195}}, {23, {0, 0.0359, 0.126, 0.42}}, {85, {0, 0.0585, 0.173, 0.39, 0.453, 0.935}}});
  expectSheetStressStrain(run(), UV90Z, 5, at5, {{23, {0, 0.0359, 0.11, 0.448}}});
  expectSheetStressStrain(
      run(), UV140LG, 50, at50,
      {{-40, {0, 0.0259, 0.041, 0.079}}, {23, {0, 0.02, 0.06, 0.152}}, {80, {0, 0.028, 0.1, 0.532}}});
  expectSheetStressStrain(run(), UV270Z, 5, at5,
                          {{-40, {0, 0.0188, 0.049}}, {23, {0, 0.0324, 0.0855, 0.2}}, {80, {0, 0.041, 0.113, 0.42}}});
  for (long uid : {UV25Z, UV140LG, UV270Z}) {
    for (int o = 1; o < 3; ++o) {
      EXPECT_LT(run().value(uid, SS, 0, o, 0.015), run().value(uid, SS, 0, o - 1, 0.015)) << uid << " " << o;
    }
  }
}

}  // namespace
