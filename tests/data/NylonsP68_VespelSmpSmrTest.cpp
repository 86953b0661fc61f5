// The separators, the direct-formed Vespel SMP-40025 and the carbon-fibre
// and graphite filled Vespel SMR-0454 (zDefineNylonsPolyamidesP68): counts
// and metadata, each property's own phase labels, the molding routes as
// phases and orientations, the resistivity pair, the expansion with its
// weighted average and the density made of it, and the notes that differ
// within an expansion triple.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(68, 68, 4, 4);
  return n;
}

constexpr long SMP = 11889, SMR = 11890;

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(NylonsP68_VespelSmpSmr, AppendsTheSeparatorsAndTheGrades) {
  expectRecordCounts(run(), {{-1, 0, 0}, {SMP, 15, 1}, {-1, 0, 0}, {SMR, 3, 12}}, 31);
  expectGradeMetadata(run(), {{SMP, 0, 0, Material().getFillerContentWtPct(), POLYIMIDE, false},
                              {SMR, 608.15, 0, Material::UNDEFINED_FILLER_CONTENT_WT_PCT, POLYIMIDE, false}});
  expectResistivityPair(run(), SMR, 0, -1);
}

// SMP-40025's Poisson's ratio sits in "solid" with the route as its
// orientation, its curves in the route's phase; SMR-0454's densities take
// the route as orientation, its mechanical values as phase, and only the
// tensile strength and the flexural values have both routes.
TEST(NylonsP68_VespelSmpSmr, RoutesAsPhasesAndOrientations) {
  EXPECT_EQ("solid", run().phaseLabel(SMP, P::POISSONS_RATIO, 0));
  EXPECT_EQ("direct-formed", run().orientationLabel(SMP, P::POISSONS_RATIO, 0, 0));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION, P::ELASTIC_MODULUS, P::FLEXURAL_STRENGTH,
                P::FLEXURAL_MODULUS, P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    EXPECT_EQ("direct-formed", run().phaseLabel(SMP, p, 0)) << p;
  }
  EXPECT_EQ("solid", run().phaseLabel(SMR, P::DENSITY, 0));
  EXPECT_EQ("transfer molded", run().orientationLabel(SMR, P::DENSITY, 0, 0));
  EXPECT_EQ("compression molded", run().orientationLabel(SMR, P::DENSITY, 0, 1));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS}) {
    EXPECT_EQ("compression molded", run().phaseLabel(SMR, p, 1)) << p;
    EXPECT_EQ("perpendicular to molding pressure", run().orientationLabel(SMR, p, 1, 0)) << p;
    // Compression molding weakens and softens the grade.
    EXPECT_GT(valueOf(run(), SMR, p, 0, 0, 293.15), valueOf(run(), SMR, p, 1, 0, 293.15)) << p;
  }
  for (int p : {P::ELASTIC_MODULUS, P::PERCENT_ELONGATION}) {
    EXPECT_EQ("transfer molded", run().phaseLabel(SMR, p, 0)) << p;
    EXPECT_EQ(nullptr, run().find(SMR, p, 1, 0)) << p;
  }
  EXPECT_EQ("perpendicular to molding pressure, at break", run().orientationLabel(SMR, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("compression molded", run().phaseLabel(SMR, P::DL_L, 0));
}

// SMP-40025's mechanical lines end at 533.16 K, its strengths and moduli
// falling and its elongation growing; its expansion and density reach
// 573.16 K with the weighted average (2 parallel + perpendicular) / 3 and
// the density 1.39 g/cm3 at 293 K made of it; SMR-0454 expands along the
// molding pressure to 588.71 K.
TEST(NylonsP68_VespelSmpSmr, LinesExpansionAndDensity) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS}) {
    const BlockOfData& d = run().at(SMP, p, 0);
    EXPECT_EQ(533.16, d.getTemperature(1)) << p;
    EXPECT_GT(valueAt(d, p, 296), valueAt(d, p, 533)) << p;
  }
  EXPECT_GT(valueOf(run(), SMP, P::ELASTIC_MODULUS, 0, 0, 296), valueOf(run(), SMP, P::ELASTIC_MODULUS, 0, 0, 533));
  EXPECT_LT(valueOf(run(), SMP, P::PERCENT_ELONGATION, 0, 0, 296),
            valueOf(run(), SMP, P::PERCENT_ELONGATION, 0, 0, 533));
  expectPressureWeightedExpansion(run(), SMP);
  const BlockOfData& rho = run().at(SMP, P::DENSITY, 0);
  EXPECT_EQ(573.16, rho.getTemperature(1));
  EXPECT_NEAR(1.39, valueAt(rho, P::DENSITY, 293), 1e-6);
  expectDensityFollowsDlL(run(), SMP, rho, 2, 573.16, 1e-5);
  expectExpansionFollowsDlL(run(), SMR, {0, 0, 0, 0}, 1e-6);
  EXPECT_EQ(588.71, run().at(SMR, P::CTE, 0, 0).getTemperature(1));
  EXPECT_EQ(nullptr, run().orientation(SMR, P::DL_L, 0, 1));
}

// Within a triple each set keeps its own note: SMP-40025's measured
// directions note the derivation on dL/L alone, its weighted average on
// dL/L and the coefficient; SMR-0454's mean coefficient lacks "limited data".
TEST(NylonsP68_VespelSmpSmr, ExpansionNotesDifferWithinATriple) {
  const std::string derived = "calculated from the mean coefficient of thermal expansion";
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    EXPECT_TRUE(endsWith(str(run().at(SMP, P::DL_L, 0, o).note), derived));
    EXPECT_FALSE(endsWith(str(run().at(SMP, P::MTE, 0, o).note), derived));
    EXPECT_EQ(o == 2, endsWith(str(run().at(SMP, P::CTE, 0, o).note), derived));
  }
  EXPECT_NE(std::string::npos, str(run().at(SMR, P::DL_L, 0, 0).note).find("limited data"));
  EXPECT_NE(std::string::npos, str(run().at(SMR, P::CTE, 0, 0).note).find("limited data"));
  EXPECT_EQ(std::string::npos, str(run().at(SMR, P::MTE, 0, 0).note).find("limited data"));
}

}  // namespace
