// The gear, bearing, chromium and heat-resisting steels of zDefineFeAlloysP062
// onwards against handbook values of each grade or its class, and their
// supplied curves against plain physics over their whole range.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SteelHandbookTableP062_P069.h"
#include "support/DataTestSupport.h"

using SteelHandbookP062::CASES;
using SteelHandbookP062::Case;
using SteelHandbookP062::Source;

namespace {

/// The classes of this run that are compiled in, in load order.
std::vector<std::string> compiledClasses() {
  const std::vector<std::string> classes = DataTest::registeredOnly(DataTest::range("zDefineFeAlloysP", 62, 69, 3));
  return classes;
}

const HandbookCheck::Family& steels() {
  static const HandbookCheck::Family f(compiledClasses(), 200, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

}  // namespace

TEST(SteelHandbookValuesP062_P069, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && steels().expectAgrees(c)) ++checked;
  EXPECT_GT(checked, 50);
}

TEST(SteelHandbookValuesP062_P069, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) steels().expectSourcesOwn(c);
}

TEST(SteelHandbookValuesP062_P069, SuppliedCurvesStayNonNegative) {
  steels().expectNonNegative({DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY,
                              DefinePropNames::SPECIFIC_HEAT, DefinePropNames::THERMAL_DIFFUSIVITY,
                              DefinePropNames::ELASTIC_MODULUS, DefinePropNames::SHEAR_MODULUS,
                              DefinePropNames::BULK_MODULUS, DefinePropNames::ULTIMATE_TENSILE_STRENGTH,
                              DefinePropNames::YIELD_STRENGTH, DefinePropNames::COMP_TRUE_STRESS_STRAIN,
                              DefinePropNames::FATIGUE_S_N_CURVE});
}

// Density and moduli fall with temperature, resistivity and specific heat
// rise (below the ferrite-austenite change of the ferritic grades).
TEST(SteelHandbookValuesP062_P069, SuppliedCurvesFollowTheirTrend) {
  const struct {
    int property, direction;
    double slack;
  } trends[] = {
      {DefinePropNames::DENSITY, -1, 0.0005},           {DefinePropNames::ELASTIC_MODULUS, -1, 0.002},
      {DefinePropNames::SHEAR_MODULUS, -1, 0.002},      {DefinePropNames::BULK_MODULUS, -1, 0.01},
      {DefinePropNames::ELECTRICAL_RESISTIVITY, 1, 0.001}, {DefinePropNames::SPECIFIC_HEAT, 1, 0.002},
      {DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.01},
  };
  for (const auto& t : trends) steels().expectTrend(t.property, t.direction, t.slack, 950);
}
