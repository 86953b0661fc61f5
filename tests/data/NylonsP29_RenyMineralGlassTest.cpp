// The mineral and glass reinforced Reny polyamide MXD6 grades 2041,
// 2051DS, 2502AH and 2620 (zDefineNylonsPolyamidesP29): their set counts
// and metadata, the electrical values where the guide gives them (2041 at
// 50 % relative humidity only), 2051DS's values dry only, the expansion
// over the Reny range and the dielectric curves.
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(29, 29, 3, 4);
  return n;
}

TEST(NylonsP29_RenyMineralGlass, AppendsFourGrades) {
  expectRecordCounts(run(), {{10014, 14, 13}, {12040, 10, 5}, {10016, 12, 16}, {12039, 10, 10}}, 90);
  for (const RenyGrade& g :
       std::vector<RenyGrade>{{10014, 40, true}, {12040, 20, false}, {10016, 20, true}, {12039, 20, true}}) {
    expectRenyMetadata(run(), g);
    expectVersions(run(), g.uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  }
}

// 2051DS's five tensile and flexural values are dry only: orientation 0.
TEST(NylonsP29_RenyMineralGlass, DryOnlyValues) {
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION, P::FLEXURAL_STRENGTH,
                P::FLEXURAL_MODULUS}) {
    EXPECT_NE(nullptr, run().find(12040, p, 0, 0)) << p;
    EXPECT_EQ(nullptr, run().find(12040, p, 0, 1)) << p;
    EXPECT_EQ(run().orientationLabel(12039, p, 0, 0), run().orientationLabel(12040, p, 0, 0)) << p;
  }
}

// 2041 has its surface and volume resistivity at 50 % RH alone, each at
// the first place (phase 0, orientation 0); 2502AH has both conditionings.
TEST(NylonsP29_RenyMineralGlass, ElectricalValues) {
  EXPECT_EQ(1, countSets(run().byId(10014), P::SURFACE_ELECTRICAL_RESISTIVITY).singles);
  EXPECT_EQ(run().phaseLabel(10016, P::SURFACE_ELECTRICAL_RESISTIVITY, 1),
            run().phaseLabel(10014, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  expectResistivityPair(run(), 10014, 0, 0);
  EXPECT_EQ(nullptr, run().find(10014, P::ELECTRICAL_CONDUCTIVITY, 0, 1));
  EXPECT_EQ(run().orientationLabel(10016, P::ELECTRICAL_RESISTIVITY, 0, 1),
            run().orientationLabel(10014, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ(str(run().at(10016, P::ELECTRICAL_CONDUCTIVITY, 0, 1).note),
            str(run().at(10014, P::ELECTRICAL_CONDUCTIVITY, 0, 0).note));
  expectResistivityPair(run(), 10016, 0, 0);
  expectResistivityPair(run(), 10016, 0, 1);
  const auto sigma = [](long uid, int o) {
    return valueAt(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, o), P::ELECTRICAL_CONDUCTIVITY, 293.15);
  };
  EXPECT_NEAR(1.25e-12, sigma(10014, 0), 1e-24);
  EXPECT_NEAR(5e-15, sigma(10016, 0), 1e-27);
  EXPECT_NEAR(1e-13, sigma(10016, 1), 1e-25);
  for (long uid : {12040L, 12039L})
    for (int p : {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                  P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR})
      EXPECT_EQ(0, countSets(run().byId(uid), p).singles + countSets(run().byId(uid), p).curves) << uid << " " << p;
}

TEST(NylonsP29_RenyMineralGlass, ExpansionOverTheRenyRange) {
  const struct {
    long uid;
    double density;
  } grades[] = {{10014, 1.70}, {12040, 1.62}, {10016, 1.66}, {12039, 1.66}};
  for (const auto& g : grades) expectRenyExpansion(run(), g.uid, g.density);
  EXPECT_NEAR(1.6858, valueAt(run().at(10014, P::DENSITY, 0), P::DENSITY, RENY_HIGH), 1e-4);
}

// 2041 is given dry as molded (phase 0) and at 50 % RH (phase 1), 2502AH
// at 50 % RH alone, at phase 0.
TEST(NylonsP29_RenyMineralGlass, DielectricCurves) {
  EXPECT_EQ(6, expectTestedAtTheirLabelTemperature(run(), {10014, 12040, 10016, 12039}));
  expectRenyDielectrics(run(), {{10014, 0, 5.0, 5.0, 0.008, 0.009},
                                {10014, 1, 8.0, 5.0, 0.096, 0.038},
                                {10016, 0, 5.0, 5.0, 0.05, 0.017}});
  EXPECT_EQ(run().phaseLabel(10014, P::DISSIPATION_FACTOR, 1), run().phaseLabel(10016, P::DISSIPATION_FACTOR, 0));
  EXPECT_EQ(nullptr, run().find(10016, P::DISSIPATION_FACTOR, 1, 0));
}

}  // namespace
