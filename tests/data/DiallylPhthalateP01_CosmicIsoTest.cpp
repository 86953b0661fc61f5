// The Cosmic Plastics diallyl iso-phthalate compounds
// (zDefineDiallylPhthalateP01): the separator that opens them, the eight
// data-sheet sets of each through their stated values, the sets they share
// with each other and with the ortho-phthalates, and their notes.
#include <gtest/gtest.h>

#include <string>

#include "data/DiallylPhthalateTestSupport.h"

namespace {

using namespace DiallylPhthalateTest;

constexpr long START = 5;  // away from 0: the class appends from any index

const DiallylPhthalate& run() {
  static const DiallylPhthalate n(1, 1, START, 6);
  return n;
}

// The ortho-phthalates too, for the sets the two classes share.
const DiallylPhthalate& family() {
  static const DiallylPhthalate n(0, 1, 0, 16);
  return n;
}

// The data sheets' values (see DataSheet).
const DataSheet GRADES[] = {
    {11561, 2.5e-5, 1.76, {4.1, 4.0}, {0.006, 0.012}, {4.3, 4.1}, {0.010, 0.015}},
    {11562, 4.6e-5, 1.80, {4.6, 4.0}, {0.035, 0.031}, {4.7, 4.0}, {0.043, 0.039}},
    {11563, 2.4e-5, 1.72, {4.0, 3.8}, {0.008, 0.012}, {4.1, 3.9}, {0.009, 0.013}},
    {11564, 2.4e-5, 1.82, {4.0, 3.8}, {0.008, 0.012}, {4.1, 3.9}, {0.009, 0.013}},
    {11565, 1.5e-5, 1.78, {4.2, 3.9}, {0.007, 0.014}, {4.3, 4.2}, {0.010, 0.015}},
};

TEST(DiallylPhthalateP01_CosmicIso, ASeparatorThenFiveCompounds) {
  ASSERT_EQ(START + 6, run().end());
  const Material& separator = run().record(0);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(Material::BREAK_STRING, separator.getFullName());
  EXPECT_EQ("C", str(separator.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(separator));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(GRADES[i].uid, run().record(i + 1).getUniqueID()) << i;
}

TEST(DiallylPhthalateP01_CosmicIso, DataSheetSetsPassThroughTheStatedValues) {
  for (const DataSheet& g : GRADES) expectDataSheetSets(run(), g);
}

// K61 and K66 share their dielectric pairs but not their densities, which
// are those of D69 and D62 of the same coefficient.
TEST(DiallylPhthalateP01_CosmicIso, SharedSetsAreIdentical) {
  for (int phase = 0; phase < 2; ++phase)
    for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR})
      EXPECT_TRUE(sameCurve(run().at(11563, p, phase, 0), run().at(11564, p, phase, 0))) << p;
  EXPECT_FALSE(sameCurve(run().at(11563, P::DENSITY, 0), run().at(11564, P::DENSITY, 0)));
  for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::CTE, (int)P::MTE}) {
    EXPECT_TRUE(sameCurve(family().at(11563, p, 0), family().at(11557, p, 0))) << p;
    EXPECT_TRUE(sameCurve(family().at(11564, p, 0), family().at(11556, p, 0))) << p;
  }
}

// A dissipation-factor line whose intercept comes out exactly 0 has no
// constant term (K77 dry); K31's dry line keeps its tiny one.
TEST(DiallylPhthalateP01_CosmicIso, ZeroInterceptsAreLeftOut) {
  EXPECT_EQ("1.01335379E-03x", str(run().at(11565, P::DISSIPATION_FACTOR, 0, 0).getEquation(0)));
  EXPECT_NE(std::string::npos, str(run().at(11561, P::DISSIPATION_FACTOR, 0, 0).getEquation(0)).find("E-17"));
}

// K66 and K77 lead with their UL 94 rating, the others with their heat
// resistance or breakdown strength; every note gives the heat distortion
// load as a stress; all but K43 have an estimated loading.
TEST(DiallylPhthalateP01_CosmicIso, NotesAndCompositions) {
  const struct {
    long uid;
    const char* lead;
    bool estimated;
  } cases[] = {
      {11561, "high heat resistant, breakdown strength (dry or wet) = ", true},
      {11562, "ultra-high heat resistant, breakdown strength (dry) = ", false},
      {11563, "breakdown strength (dry) = ", true},
      {11564, "UL 94: V-0 (3.2), breakdown strength (dry) = ", true},
      {11565, "UL 94: V-0 (1.6), breakdown strength (dry or wet) = ", true},
  };
  for (const auto& c : cases) {
    const std::string note = str(run().byId(c.uid).getMaterialNote());
    EXPECT_EQ(0u, note.find(c.lead)) << c.uid;
    EXPECT_NE(std::string::npos, note.find("heat distortion temperature (18.6 kg/cm^2) = $$260C$$")) << c.uid;
    EXPECT_EQ(std::string::npos, note.find("kg/cm^3")) << c.uid;
    const std::string composition = str(run().byId(c.uid).getComposition());
    EXPECT_EQ(c.estimated, composition.find(" (estimated)") == composition.size() - 12) << c.uid;
    EXPECT_EQ("DAP DAIP", str(run().byId(c.uid).getOtherNames())) << c.uid;
  }
}

}  // namespace
