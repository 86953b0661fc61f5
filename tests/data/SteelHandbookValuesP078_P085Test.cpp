// The 300-series stainless steels of zDefineFeAlloysP078 onwards against
// handbook values of each grade or its class, and their supplied curves
// against plain physics over their whole range.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SteelHandbookTableP078_P085.h"
#include "data/DataChecker.h"
#include "support/DataTestSupport.h"

using SteelHandbookP078::CASES;
using SteelHandbookP078::Case;
using SteelHandbookP078::Source;

namespace {

/// The classes of this run that are compiled in, in load order.
std::vector<std::string> compiledClasses() {
  const std::vector<std::string> classes = DataTest::registeredOnly(DataTest::range("zDefineFeAlloysP", 78, 85, 3));
  return classes;
}

const HandbookCheck::Family& steels() {
  static const HandbookCheck::Family f(compiledClasses(), 60, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

}  // namespace

TEST(SteelHandbookValuesP078_P085, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && steels().expectAgrees(c)) ++checked;
  EXPECT_GE(checked, 30);
}

TEST(SteelHandbookValuesP078_P085, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) steels().expectSourcesOwn(c);
}

TEST(SteelHandbookValuesP078_P085, SuppliedCurvesStayNonNegative) {
  steels().expectNonNegative({DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY,
                              DefinePropNames::SPECIFIC_HEAT, DefinePropNames::THERMAL_DIFFUSIVITY,
                              DefinePropNames::ELASTIC_MODULUS, DefinePropNames::SHEAR_MODULUS,
                              DefinePropNames::BULK_MODULUS, DefinePropNames::POISSONS_RATIO, DefinePropNames::MTE,
                              DefinePropNames::HEMI_TOTAL_EMISSIVITY, DefinePropNames::NORMAL_TOTAL_EMISSIVITY,
                              DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::COMP_TRUE_STRESS_STRAIN,
                              DefinePropNames::FATIGUE_E_N_CURVE});
}

// Austenitic steels keep one phase to the melt: density and moduli fall,
// specific heat, conductivity and tensile flow stress rise over the whole solid range.
// The shear and bulk moduli of 316 follow its quoted dynamic modulus, which rises
// 1 % from 5 K to 60 K: they fall from 80 K on.
TEST(SteelHandbookValuesP078_P085, SuppliedCurvesFollowTheirTrend) {
  steels().expectSteelTrends();
  for (int p : {DefinePropNames::SHEAR_MODULUS, DefinePropNames::BULK_MODULUS}) {
    const BlockOfData* d = nullptr;
    for (FXint i = 0; i < steels().materials().no(); ++i)
      if (steels().materials()[i].getUniqueID() == 1259) d = DataTest::dataSet(steels().materials()[i], p, 0, -1);
    ASSERT_TRUE(d) << p;
    for (double T = 80; T < 1173; T += 10)
      EXPECT_GT(DataChecker::value(*d, p, T), DataChecker::value(*d, p, T + 10)) << p << " at " << T;
  }
  steels().expectTrend(DefinePropNames::THERMAL_CONDUCTIVITY, 1, 0.002, 1700);
  steels().expectTrend(DefinePropNames::SPECIFIC_HEAT, 1, 0.002, 1700);
  steels().expectTrend(DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 1, 0.002, 1);
}
