// The glass-fibre Reny polyamide MXD6 grades 1025, 1032H, 1071, 1313H and
// 1501AH (zDefineNylonsPolyamidesP28): five grades and no separator, their
// set counts and metadata, the surface resistivity at the conditioning
// phases, the resistivity loops, the expansion over the Reny range and the
// dielectric curves at 50 % relative humidity.
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(28, 28, 6, 5);
  return n;
}

// The unique IDs come in the guide's order, not ascending.
TEST(NylonsP28_RenyGlassFibre, AppendsFiveGradesAndNoSeparator) {
  expectRecordCounts(run(), {{12037, 10, 10}, {10013, 12, 16}, {12038, 10, 10}, {10017, 12, 16}, {10015, 12, 16}},
                     124);
  for (const RenyGrade& g : std::vector<RenyGrade>{
           {12037, 50, true}, {10013, 60, true}, {12038, 50, false}, {10017, 40, true}, {10015, 30, true}}) {
    expectRenyMetadata(run(), g);
    expectVersions(run(), g.uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  }
}

// Only 1032H, 1313H and 1501AH have electrical data: the surface
// resistivity at phase level with the conditioning as the phase, the
// volume resistivity dry and conditioned in one loop of two passes.
TEST(NylonsP28_RenyGlassFibre, ElectricalValuesOfThreeGrades) {
  for (long uid : {10013L, 10017L, 10015L}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(2, countSets(run().byId(uid), P::SURFACE_ELECTRICAL_RESISTIVITY).singles);
    EXPECT_EQ("dry", run().phaseLabel(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ("50% RH", run().phaseLabel(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 1));
    EXPECT_EQ(nullptr, run().orientation(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, 0));
    expectResistivityPair(run(), uid, 0, 0);
    expectResistivityPair(run(), uid, 0, 1);
  }
  for (long uid : {12037L, 12038L}) {
    SCOPED_TRACE(uid);
    for (int p : {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                  P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR})
      EXPECT_EQ(0, countSets(run().byId(uid), p).singles + countSets(run().byId(uid), p).curves) << p;
  }
  const BlockOfData& dry = run().at(10013, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ(2e13, valueAt(run().at(10013, P::ELECTRICAL_RESISTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, 293.15));
  EXPECT_NEAR(5e-14, valueAt(dry, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-26);
  EXPECT_NEAR(1.25e-13, valueAt(run().at(10013, P::ELECTRICAL_CONDUCTIVITY, 0, 1), P::ELECTRICAL_CONDUCTIVITY, 293.15),
              1e-25);
}

TEST(NylonsP28_RenyGlassFibre, ExpansionOverTheRenyRange) {
  const struct {
    long uid;
    double density;
  } grades[] = {{12037, 1.67}, {10013, 1.79}, {12038, 1.70}, {10017, 1.47}, {10015, 1.56}};
  for (const auto& g : grades) expectRenyExpansion(run(), g.uid, g.density);
  EXPECT_NEAR(1.6595, valueAt(run().at(12037, P::DENSITY, 0), P::DENSITY, RENY_HIGH), 1e-4);
}

// The permittivity falls linearly in ln f, the dissipation factor as a
// power of f, both at phase 0 "50% RH".
TEST(NylonsP28_RenyGlassFibre, DielectricCurvesAtFiftyPercentHumidity) {
  EXPECT_EQ(6, expectTestedAtTheirLabelTemperature(run(), {12037, 10013, 12038, 10017, 10015}));
  expectRenyDielectrics(run(), {{10013, 0, 6.0, 5.0, 0.020, 0.013},
                                {10017, 0, 5.0, 4.0, 0.020, 0.015},
                                {10015, 0, 5.0, 4.0, 0.016, 0.014}});
  for (long uid : {10013L, 10017L, 10015L}) {
    EXPECT_EQ("50% RH", run().phaseLabel(uid, P::DISSIPATION_FACTOR, 0));
    EXPECT_EQ(nullptr, run().find(uid, P::DISSIPATION_FACTOR, 1, 0));
  }
}

}  // namespace
