// The Kanthal alloys A1, AE, AF, APM, D, Alkrothal and Nifethal K52
// (zDefineResistanceAlloysP03): identity, the resistivity and conductivity
// twins, the expansion the iron-chromium-aluminium grades share, their
// emissivity, the data sheet's single values and Nifethal K52's short
// expansion range and diffusivity.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ResistanceAlloysTestSupport.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ResistanceAlloysTest;
using P = DefinePropNames;

const Alloys& alloys() {
  static const Alloys run(3, 3, 60, 8);
  return run;
}

const long A1 = 2413, AE = 2414, AF = 2415, APM = 2416, D = 2417, ALKROTHAL = 2418, NIFETHAL = 2419;
const std::vector<long> FECRAL = {A1, AE, AF, APM, D, ALKROTHAL};
const std::vector<long> ALL = {A1, AE, AF, APM, D, ALKROTHAL, NIFETHAL};

double rtValue(long uid, int p) { return valueAt(alloys().at(uid, p, 0), p, 293.15); }

TEST(ResistanceAlloysP03_Kanthal, AppendsEightRecordsAtTheIndex) {
  // clang-format off
  expectEntries(alloys(), {
      {A1,        "Kanthal A1",           "Fe",    {}, "", 0, 0, 0, 7, 6, true},
      {AE,        "Kanthal AE",           "Fe",    {}, "", 0, 0, 0, 7, 6, true},
      {AF,        "Kanthal AF",           "Fe",    {}, "", 0, 0, 0, 7, 6, true},
      {APM,       "Kanthal APM",          "Fe",    {}, "", 0, 0, 0, 7, 6, true},
      {D,         "Kanthal D",            "Fe",    {}, "", 0, 0, 0, 7, 6, true},
      {ALKROTHAL, "Kanthal Alkrothal",    "Fe",    {}, "", 0, 0, 0, 6, 6, true},
      {-1,        "-----",                "Fe Cr Ni"},
      {NIFETHAL,  "Kanthal Nifethal K52", "Ni Fe", {}, "", 0, 0, 0, 6, 6, true},
  });
  // clang-format on
  const std::string curie = str(ConstantsForDiscontinuities::CURIE);
  for (long uid : FECRAL) {
    EXPECT_EQ(curie + " point near $$600C$$", str(alloys().byId(uid).getMaterialNote())) << uid;
  }
  EXPECT_EQ(curie + " point near $$530C$$", str(alloys().byId(NIFETHAL).getMaterialNote()));
}

TEST(ResistanceAlloysP03_Kanthal, EveryResistivityHasItsConductivityTwin) {
  for (long uid : ALL) EXPECT_EQ(1, expectConductivityTwins(alloys(), uid));
}

// One expansion for the six iron-chromium-aluminium grades; AE and AF share
// density and resistivity, A1 and APM their density; every grade's mean
// coefficient, coefficient and density follow from its linear expansion.
TEST(ResistanceAlloysP03_Kanthal, GradesShareTheirExpansionAndDensity) {
  for (long uid : FECRAL) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      EXPECT_TRUE(sameCurve(alloys().at(A1, p, 0), alloys().at(uid, p, 0))) << uid << " property " << p;
    }
  }
  EXPECT_TRUE(sameCurve(alloys().at(AE, P::DENSITY, 0), alloys().at(AF, P::DENSITY, 0)));
  EXPECT_TRUE(sameCurve(alloys().at(AE, P::ELECTRICAL_RESISTIVITY, 0), alloys().at(AF, P::ELECTRICAL_RESISTIVITY, 0)));
  EXPECT_TRUE(sameCurve(alloys().at(A1, P::DENSITY, 0), alloys().at(APM, P::DENSITY, 0)));
  EXPECT_FALSE(sameCurve(alloys().at(A1, P::DENSITY, 0), alloys().at(D, P::DENSITY, 0)));
  for (long uid : ALL) expectExpansionFromDlL(alloys(), uid, 0.005);
}

// The data sheet's break points are stored as written, not as 0.15 K
// conversions; Kanthal A1's resistivity is constant at both ends.
TEST(ResistanceAlloysP03_Kanthal, BreakPointsAreStoredAsWritten) {
  struct Last {
    long uid;
    int property;
    int segments;
    double end;
  };
  const Last cases[] = {
      {A1, P::DL_L, 1, 1273.16},
      {A1, P::ELECTRICAL_RESISTIVITY, 3, 1473.16},
      {AE, P::ELECTRICAL_RESISTIVITY, 3, 1573.16},
      {APM, P::ELECTRICAL_RESISTIVITY, 2, 1473.16},
      {D, P::ELECTRICAL_RESISTIVITY, 2, 1473.16},
      {ALKROTHAL, P::ELECTRICAL_RESISTIVITY, 3, 1373.16},
      {NIFETHAL, P::ELECTRICAL_RESISTIVITY, 1, 773.16},
      {NIFETHAL, P::MTE, 1, 373.16},
  };
  for (const Last& c : cases) {
    const BlockOfData& d = alloys().at(c.uid, c.property, 0);
    ASSERT_EQ(c.segments, d.getNumOfEqu()) << c.uid << " property " << c.property;
    EXPECT_EQ(293, d.getTemperature(0)) << c.uid;
    EXPECT_EQ(c.end, d.getTemperature(c.segments)) << c.uid << " property " << c.property;
  }
  const BlockOfData& r = alloys().at(A1, P::ELECTRICAL_RESISTIVITY, 0);
  EXPECT_EQ(std::string::npos, str(r.getEquation(0)).find('x'));
  EXPECT_EQ(std::string::npos, str(r.getEquation(2)).find('x'));
}

// The plate emissivity of the 22 Cr grades: Kanthal A1's names no
// composition, that of AE, AF, APM and D the plate's; the 15 Cr and the
// nickel-iron grade have none.
TEST(ResistanceAlloysP03_Kanthal, TwentyTwoChromiumGradesHaveThePlateEmissivity) {
  const BlockOfData& a1 = alloys().at(A1, P::HEMI_TOTAL_EMISSIVITY, 0, 0);
  EXPECT_EQ("", str(a1.getComposition()));
  for (long uid : {AE, AF, APM, D}) {
    const BlockOfData& e = alloys().at(uid, P::HEMI_TOTAL_EMISSIVITY, 0, 0);
    EXPECT_TRUE(sameCurve(a1, e)) << uid;
    EXPECT_NE(std::string::npos, str(e.getComposition()).find("22 Cr")) << uid;
    EXPECT_EQ("smooth fully oxidized", alloys().orientationLabel(uid, P::HEMI_TOTAL_EMISSIVITY, 0, 0));
  }
  for (long uid : {ALKROTHAL, NIFETHAL}) {
    EXPECT_EQ(nullptr, alloys().find(uid, P::HEMI_TOTAL_EMISSIVITY, 0, 0)) << uid;
  }
}

// The specific heats are the data sheet's joules converted at load; the
// strengths and elongation are of 4 mm wire, the elongation's note running
// the other way with the diameter; every diffusivity follows from the
// record's conductivity, specific heat and density.
TEST(ResistanceAlloysP03_Kanthal, SingleValuesFollowTheDataSheet) {
  // The products, 0.10994263862332695 and 0.11950286806883365, as the
  // stored texts give them back (to 1E-9).
  for (long uid : FECRAL) EXPECT_NEAR(0.46 * CAL_PER_J, rtValue(uid, P::SPECIFIC_HEAT), 1e-9) << uid;
  EXPECT_NEAR(0.5 * CAL_PER_J, rtValue(NIFETHAL, P::SPECIFIC_HEAT), 1e-9);
  EXPECT_GT(std::fabs(0.46 - rtValue(A1, P::SPECIFIC_HEAT)), 0.3);
  for (long uid : ALL) {
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
      EXPECT_EQ("LL(4 mm)LL diameter samples", alloys().phaseLabel(uid, p, 0)) << uid;
    }
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), alloys().phaseLabel(uid, P::THERMAL_CONDUCTIVITY, 0));
    const std::string strength = str(alloys().at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0).getNote());
    EXPECT_EQ(strength, str(alloys().at(uid, P::YIELD_STRENGTH, 0).getNote())) << uid;
    EXPECT_NE(strength, str(alloys().at(uid, P::PERCENT_ELONGATION, 0).getNote())) << uid;
    EXPECT_LT(rtValue(uid, P::YIELD_STRENGTH), rtValue(uid, P::ULTIMATE_TENSILE_STRENGTH)) << uid;
    const double rho = valueAt(alloys().at(uid, P::DENSITY, 0), P::DENSITY, 293);
    const double a = rtValue(uid, P::THERMAL_DIFFUSIVITY);
    EXPECT_NEAR(a, rtValue(uid, P::THERMAL_CONDUCTIVITY) / (4.184 * rtValue(uid, P::SPECIFIC_HEAT) * rho), 0.001 * a)
        << uid;
  }
}

// Nifethal K52's expansion ends at 100 C though its notes name 250 C, at a
// constant coefficient.  Its diffusivity is given as 0.046897 cm2/s, the
// value Kanthal D's 7.25 g/cm3 gives; a 52 Ni alloy is 8.2 g/cm3, and the
// record holds the diffusivity of that density.
TEST(ResistanceAlloysP03_Kanthal, NifethalHasItsOwnDensityAndShortExpansion) {
  for (int p : {P::MTE, P::CTE}) {
    const BlockOfData& d = alloys().at(NIFETHAL, p, 0);
    EXPECT_NEAR(1.0e-5, valueAt(d, p, 293), 1e-12);
    EXPECT_NEAR(1.0e-5, valueAt(d, p, 373.16), 1e-12);
    EXPECT_NE(std::string::npos, str(d.getNote()).find("$$250C$$"));
  }
  EXPECT_NEAR(8.2, valueAt(alloys().at(NIFETHAL, P::DENSITY, 0), P::DENSITY, 293), 1e-4);
  const double given = 0.17 / (0.5 * 7.25);
  EXPECT_NEAR(0.046897, given, 1e-6);
  EXPECT_NEAR(0.17 / (0.5 * 8.2), rtValue(NIFETHAL, P::THERMAL_DIFFUSIVITY), 1e-6);
  EXPECT_LT(rtValue(NIFETHAL, P::THERMAL_DIFFUSIVITY), 0.9 * given);
}

}  // namespace
