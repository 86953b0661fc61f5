// The Reny polyamide MXD6 grades N-252, NXG5050, NXG5050NF and NXG5945S
// (zDefineNylonsPolyamidesP31) with their two separators: set counts and
// metadata, N-252's dry elongation kept at 1.1 %, NXG5050NF's unconditioned
// data-sheet values, the resistivity loops, the expansion over the Reny
// range and the dielectric curves.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(31, 31, 4, 6);
  return n;
}

TEST(NylonsP31_RenyNxg, AppendsFourGradesAfterTwoSeparators) {
  expectRecordCounts(run(), {{-1, 0, 0}, {10018, 14, 16}, {-1, 0, 0}, {10019, 12, 16}, {12645, 10, 5}, {10020, 14, 10}},
                     97);
  for (const RenyGrade& g :
       std::vector<RenyGrade>{{10018, 25, true}, {10019, 50, true}, {12645, 50, true}, {10020, 45, true}}) {
    expectRenyMetadata(run(), g);
    expectVersions(run(), g.uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  }
}

// The guide prints N-252's dry elongation as 11 %, ten times its
// conditioned 1.4 % and the 1-2 % of every glass-filled grade: 1.1 % is
// stored and the note keeps the guide's remark on it.
TEST(NylonsP31_RenyNxg, NTwoFiftyTwoDryElongationIsTheSoundValue) {
  const BlockOfData& dry = run().at(10018, P::PERCENT_ELONGATION, 0, 0);
  EXPECT_EQ(1.1, valueAt(dry, P::PERCENT_ELONGATION, 293.15));
  EXPECT_LT(valueAt(dry, P::PERCENT_ELONGATION, 293.15),
            valueAt(run().at(10018, P::PERCENT_ELONGATION, 0, 1), P::PERCENT_ELONGATION, 293.15));
  const std::string plain = str(run().at(10019, P::PERCENT_ELONGATION, 0, 0).note), noted = str(dry.note);
  EXPECT_GT(noted.size(), plain.size());
  EXPECT_EQ(plain.substr(plain.rfind(", ")), noted.substr(noted.rfind(", ")));
  EXPECT_EQ(run().orientationLabel(10019, P::PERCENT_ELONGATION, 0, 0),
            run().orientationLabel(10018, P::PERCENT_ELONGATION, 0, 0));
}

// NXG5050NF's data sheet names no conditioning: modulus and strength at
// phase level, elongation and flexural values at orientation 0 alone, the
// flexural ones labelled with the cross-head speed the note opens with; no
// electrical or dielectric data; its mean coefficients name the standard.
TEST(NylonsP31_RenyNxg, NxgFiftyFiftyNfFromTheDataSheet) {
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH}) {
    EXPECT_NE(nullptr, run().find(12645, p, 0)) << p;
    EXPECT_EQ(nullptr, run().orientation(12645, p, 0, 0)) << p;
  }
  for (int p : {P::PERCENT_ELONGATION, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS}) {
    EXPECT_NE(nullptr, run().find(12645, p, 0, 0)) << p;
    EXPECT_EQ(nullptr, run().find(12645, p, 0, 1)) << p;
  }
  for (int p : {P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS}) {
    const std::string label = run().orientationLabel(12645, p, 0, 0), note = str(run().at(12645, p, 0, 0).note);
    EXPECT_EQ(0u, note.find(label)) << note;
    EXPECT_NE(run().orientationLabel(10019, p, 0, 0), label);
  }
  for (int p : {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR})
    EXPECT_EQ(0, countSets(run().byId(12645), p).singles + countSets(run().byId(12645), p).curves) << p;
  const std::string sheet = str(run().at(12645, P::ELASTIC_MODULUS, 0).getReference());
  DataTest::forEachDataSet(run().byId(12645), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(sheet, str(d.getReference())) << p;
  });
  EXPECT_NE(str(run().at(10019, P::ELASTIC_MODULUS, 0, 0).getReference()), sheet);
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(o == 2, str(run().at(12645, P::MTE, 0, o).note) == str(run().at(12645, P::CTE, 0, o).note)) << o;
    EXPECT_EQ(str(run().at(10019, P::MTE, 0, o).note), str(run().at(10019, P::CTE, 0, o).note)) << o;
  }
}

TEST(NylonsP31_RenyNxg, ResistivityLoops) {
  const auto sigma = [](long uid, int o) {
    return valueAt(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, o), P::ELECTRICAL_CONDUCTIVITY, 293.15);
  };
  for (long uid : {10018L, 10019L}) {
    expectResistivityPair(run(), uid, 0, 0);
    expectResistivityPair(run(), uid, 0, 1);
    EXPECT_EQ(2, countSets(run().byId(uid), P::SURFACE_ELECTRICAL_RESISTIVITY).singles);
  }
  EXPECT_NEAR(1.0 / 6e13, sigma(10018, 0), 1e-27);
  EXPECT_NEAR(1.0 / 7e12, sigma(10018, 1), 1e-26);
  EXPECT_NEAR(1e-14, sigma(10019, 0), 1e-27);
  EXPECT_NEAR(2.5e-13, sigma(10019, 1), 1e-25);
  for (int p : {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
    EXPECT_EQ(0, countSets(run().byId(10020), p).singles) << p;
}

TEST(NylonsP31_RenyNxg, ExpansionOverTheRenyRange) {
  const struct {
    long uid;
    double density;
  } grades[] = {{10018, 1.72}, {10019, 1.62}, {12645, 1.67}, {10020, 1.52}};
  for (const auto& g : grades) expectRenyExpansion(run(), g.uid, g.density);
  EXPECT_NEAR(1.4032e-3, valueAt(run().at(10018, P::DL_L, 0, 0), P::DL_L, RENY_HIGH), 1e-9);
}

// N-252 and NXG5945S dry as molded and at 50 % RH; NXG5050 at 50 % RH
// alone, at phase 0.
TEST(NylonsP31_RenyNxg, DielectricCurves) {
  EXPECT_EQ(10, expectTestedAtTheirLabelTemperature(run(), {10018, 10019, 12645, 10020}));
  expectRenyDielectrics(run(), {{10018, 0, 5, 5, 0.011, 0.008},
                                {10018, 1, 5, 5, 0.011, 0.018},
                                {10019, 0, 5, 5, 0.018, 0.013},
                                {10020, 0, 4.2, 4.1, 0.006, 0.007},
                                {10020, 1, 4.6, 4.2, 0.020, 0.012}});
  EXPECT_EQ(run().phaseLabel(10018, P::DISSIPATION_FACTOR, 1), run().phaseLabel(10019, P::DISSIPATION_FACTOR, 0));
  EXPECT_EQ(nullptr, run().find(10019, P::DISSIPATION_FACTOR, 1, 0));
}

}  // namespace
