// The 200- and 300-series austenitic stainless steels of zDefineFeAlloysP070
// onwards against handbook values of each grade or its class, and their
// supplied curves against plain physics over their whole range.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SteelHandbookTableP070_P0xx.h"
#include "support/DataTestSupport.h"

using SteelHandbookP070::CASES;
using SteelHandbookP070::Case;
using SteelHandbookP070::Source;

namespace {

/// The classes of this piece (types 201 to 304L) that are compiled in, in load order.
std::vector<std::string> compiledClasses() {
  const std::vector<std::string> classes = DataTest::registeredOnly(DataTest::range("zDefineFeAlloysP", 70, 77, 3));
  return classes;
}

const HandbookCheck::Family& steels() {
  static const HandbookCheck::Family f(compiledClasses(), 100, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

}  // namespace

TEST(SteelHandbookValuesP070, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && steels().expectAgrees(c)) ++checked;
  EXPECT_GT(checked, 10);
}

TEST(SteelHandbookValuesP070, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) steels().expectSourcesOwn(c);
}

TEST(SteelHandbookValuesP070, SuppliedCurvesStayNonNegative) {
  steels().expectNonNegative({DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY,
                              DefinePropNames::SPECIFIC_HEAT, DefinePropNames::THERMAL_DIFFUSIVITY,
                              DefinePropNames::ELASTIC_MODULUS, DefinePropNames::ULTIMATE_TENSILE_STRENGTH,
                              DefinePropNames::YIELD_STRENGTH, DefinePropNames::PERCENT_ELONGATION,
                              DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::STRESS_RUPTURE,
                              DefinePropNames::COMP_TRUE_STRESS_STRAIN, DefinePropNames::COMP_YIELD_STRENGTH,
                              DefinePropNames::CREEP_STRENGTH, DefinePropNames::ISOCHRONOUS_CREEP,
                              DefinePropNames::FATIGUE_S_N_CURVE, DefinePropNames::FATIGUE_E_N_CURVE,
                              DefinePropNames::CREEP_RATE, DefinePropNames::SHEAR_MODULUS,
                              DefinePropNames::BULK_MODULUS, DefinePropNames::POISSONS_RATIO,
                              DefinePropNames::SURFACE_TENSION, DefinePropNames::HEMI_TOTAL_EMISSIVITY,
                              DefinePropNames::NORMAL_TOTAL_EMISSIVITY});
}

// Density, moduli and strengths fall with temperature, resistivity and
// specific heat rise: austenite has no phase change below the melt.
TEST(SteelHandbookValuesP070, SuppliedCurvesFollowTheirTrend) {
  steels().expectSteelTrends();
  steels().expectTrend(DefinePropNames::YIELD_STRENGTH, -1, 0.01, 1200);
  steels().expectTrend(DefinePropNames::ULTIMATE_TENSILE_STRENGTH, -1, 0.01, 1200);
  steels().expectYieldBelowTensile();
}

// Stress-strain curves harden and rupture stress falls with time: the
// supplied curves rise (or fall) over their whole strain (or time) range.
TEST(SteelHandbookValuesP070, SuppliedCurvesHardenAndRuptureStressFalls) {
  steels().expectTrend(DefinePropNames::TRUE_STRESS_TRUE_STRAIN, 1, 0.001, 1e30);
  steels().expectTrend(DefinePropNames::STRESS_RUPTURE, -1, 0.001, 1e30);
}

// Creep strength and fatigue strength fall with time and cycles, the
// isochronous stress and the stress for a creep rate rise with strain and
// rate, compressive flow stress with strain (to within the saturation of the
// hot-working curves) and falls with temperature.
TEST(SteelHandbookValuesP070, SuppliedCreepAndFatigueCurvesFollowTheirTrend) {
  steels().expectTrend(DefinePropNames::CREEP_STRENGTH, -1, 0.001, 1e30);
  steels().expectTrend(DefinePropNames::FATIGUE_S_N_CURVE, -1, 0.001, 1e30);
  steels().expectTrend(DefinePropNames::FATIGUE_E_N_CURVE, -1, 0.001, 1e30);
  steels().expectTrend(DefinePropNames::ISOCHRONOUS_CREEP, 1, 0.001, 1e30);
  steels().expectTrend(DefinePropNames::CREEP_RATE, 1, 0.001, 1e30);
  steels().expectTrend(DefinePropNames::COMP_TRUE_STRESS_STRAIN, 1, 0.01, 1e30);
  steels().expectTrend(DefinePropNames::COMP_YIELD_STRENGTH, -1, 0.01, 1200);
}
