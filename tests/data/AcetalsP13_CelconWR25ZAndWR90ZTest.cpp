// Behind a separator, the Celcon grades WR25Z and WR90Z
// (zDefineAcetalsP13): records and counts, sources and versions, values to
// ISO, WR90Z's tensile values over temperature, the shared expansion group
// and WR90Z's stress-strain curves.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long WR25Z = 13270, WR90Z = 13271;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(13, 3); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",        0, 0,      0, 0,  0},
    {WR25Z, "Celcon WR25Z", 0, 439.15, 0, 10, 5},
    {WR90Z, "Celcon WR90Z", 0, 439.15, 0, 16, 6},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(AcetalsP13_CelconWR25ZAndWR90Z, AppendsASeparatorAndTwoGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(text(run().byId(WR25Z).getOtherNames()), text(run().byId(WR90Z).getOtherNames()));
  EXPECT_EQ(text(run().byId(WR25Z).getComposition()), text(run().byId(WR90Z).getComposition()));
}

TEST(AcetalsP13_CelconWR25ZAndWR90Z, SourcesAndVersions) { expectDataSheetSources(run()); }

// WR25Z's yield strength and elongation at yield are single values, WR90Z's
// curves from 243 K to 358.16 K with the elongation at break (0) in two
// segments meeting at 296 K and at yield (1); WR90Z alone has Poisson's
// ratio with the moduli from it.
TEST(AcetalsP13_CelconWR25ZAndWR90Z, TensileValues) {
  EXPECT_TRUE(run().at(WR25Z, P::YIELD_STRENGTH, 0, 0).isSinglePointData());
  EXPECT_EQ(61.0, run().value(WR25Z, P::YIELD_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(text(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(WR25Z, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(text(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(WR90Z, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(text(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(WR90Z, P::PERCENT_ELONGATION, 0, 1));
  const std::pair<int, int> keys[] = {{P::YIELD_STRENGTH, 0}, {P::PERCENT_ELONGATION, 0}, {P::PERCENT_ELONGATION, 1}};
  for (const auto& k : keys) {
    const BlockOfData& d = run().at(WR90Z, k.first, 0, k.second);
    EXPECT_EQ(243.0, d.getTemperature(0)) << k.first;
    EXPECT_EQ(358.16, d.getTemperature(d.getNumOfEqu())) << k.first;
    EXPECT_EQ(0.0, d.getRefTemperatureK()) << k.first;
  }
  const BlockOfData& el = run().at(WR90Z, P::PERCENT_ELONGATION, 0, 0);
  ASSERT_EQ(2, el.getNumOfEqu());
  EXPECT_EQ(296.0, el.getTemperature(1));
  EXPECT_NEAR(DataTest::polynomialValue(el.getEquation(0), 296), DataTest::polynomialValue(el.getEquation(1), 296),
              0.01);
  for (double t : {250.0, 296.0, 350.0}) {
    EXPECT_GT(run().value(WR90Z, P::PERCENT_ELONGATION, 0, 0, t), run().value(WR90Z, P::PERCENT_ELONGATION, 0, 1, t))
        << t;
  }
  const double e = run().value(WR90Z, P::ELASTIC_MODULUS, 0, -1, 293.15),
               nu = run().value(WR90Z, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(WR90Z, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(WR90Z, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_EQ("", text(run().at(WR90Z, P::POISSONS_RATIO, 0).note));
  EXPECT_EQ(nullptr, run().find(WR25Z, P::POISSONS_RATIO, 0));
}

// One expansion group and density for both grades.
TEST(AcetalsP13_CelconWR25ZAndWR90Z, ExpansionByFlowDirection) {
  expectFlowExpansion(run(), WR25Z, 1e-4, 1.1e-4, 1.4101);
  expectFlowExpansion(run(), WR90Z, 1e-4, 1.1e-4, 1.4101);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(text(run().at(WR25Z, p, 0, o).getEquation(0)), text(run().at(WR90Z, p, 0, o).getEquation(0)));
    }
  }
  EXPECT_EQ(text(run().at(WR25Z, P::DENSITY, 0).getEquation(0)), text(run().at(WR90Z, P::DENSITY, 0).getEquation(0)));
}

// WR90Z at -30, 23 and 85 C and 50 mm/min, tested to fracture, softer the
// hotter; WR25Z has none.
TEST(AcetalsP13_CelconWR25ZAndWR90Z, StressStrainOfWR90Z) {
  expectSheetStressStrain(
      run(), WR90Z, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
      {{-30, {0, 0.0348, 0.0623, 0.17}}, {23, {0, 0.037, 0.1, 0.23}}, {85, {0, 0.036, 0.12, 0.53}}});
  for (int o = 1; o < 3; ++o) {
    EXPECT_LT(run().value(WR90Z, SS, 0, o, 0.02), run().value(WR90Z, SS, 0, o - 1, 0.02)) << o;
  }
  EXPECT_EQ(nullptr, run().find(WR25Z, SS, 0, 0));
}

}  // namespace
