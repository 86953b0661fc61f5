// Haynes 1002 and Haynes NS-163 (zDefineCobaltAlloysP04): two records with
// eleven curves each, the cast alloy's physical, elastic and tensile data
// and the nitrided alloy's physical data and rupture curve.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CobaltAlloysTestSupport.h"

namespace {

using namespace CobaltAlloysTest;
using P = DefinePropNames;

// Loads the run of alloy class 4 on the first call of p04() and hands the same const object to the
// tests, which read its data sets by record id, property, phase and orientation. One test fixes
// the records as a whole; the other two take one alloy each and compare labels, ranges, reference
// temperatures, notes and values with literals. They also check relations inside the data:
// neighbouring segments meet, notes grow from a common text, and diffusivity follows from
// conductivity, specific heat and density.
const Alloys& p04() {
  static const Alloys run(4, 4, 90, 2);
  return run;
}

const long H1002 = 474, NS163 = 14914;

TEST(CobaltAlloysP04_Haynes1002AndNS163, AppendsTwoRecordsAtTheIndex) {
  expectRecords(p04(), {{H1002, "Haynes 1002", "Co", {}, "", 1578.15, 1693.15, 11, 0},
                        {NS163, "Haynes NS-163", "Co", {}, "", 0, 0, 11, 0}});
  EXPECT_EQ("", str(p04().byId(NS163).getMaterialNote()));
}

// Haynes 1002: "solid" for the physical sets, "as-cast" for the mechanical
// ones; its conductivity and diffusivity sit at orientation 0 "as-cast".
TEST(CobaltAlloysP04_Haynes1002AndNS163, CastAlloyLabelsRangesAndReferenceTemperatures) {
  // Eleven rows, one per property, match the eleven curves counted for H1002 above, so a curve
  // added to the record needs a row here and a higher count there.
  const struct {
    int property;
    bool solid, asCastOrientation;
    double hi, refT;
  } ROWS[] = {
      {P::DL_L, true, false, 1255.41, 293},
      {P::CTE, true, false, 1255.41, 0},
      {P::DENSITY, true, false, 1255.41, 0},
      {P::MTE, true, false, 1255.41, 293},
      {P::SPECIFIC_HEAT, true, false, 1366.51, 0},
      {P::THERMAL_CONDUCTIVITY, true, true, 1366.51, 0},
      {P::THERMAL_DIFFUSIVITY, true, true, 1255.41, 0},
      {P::ELASTIC_MODULUS, false, false, 1144, 0},
      {P::ULTIMATE_TENSILE_STRENGTH, false, false, 1255.41, 0},
      {P::YIELD_STRENGTH, false, false, 1255.41, 0},
      {P::PERCENT_ELONGATION, false, false, 1255.41, 0},
  };
  const std::string solid = p04().phaseLabel(H1002, P::DL_L, 0);
  const std::string reference = str(p04().at(H1002, P::DL_L, 0).getReference());
  for (const auto& r : ROWS) {
    SCOPED_TRACE(r.property);
    // Orientation -1 asks for the phase-level set. The two thermal sets are stored one level
    // deeper, which is why find() without an orientation has to return nullptr for them.
    const BlockOfData& d = p04().at(H1002, r.property, 0, r.asCastOrientation ? 0 : -1);
    EXPECT_EQ(r.solid ? solid : "as-cast", p04().phaseLabel(H1002, r.property, 0));
    if (r.asCastOrientation) {
      EXPECT_EQ("as-cast", p04().orientationLabel(H1002, r.property, 0, 0));
      EXPECT_EQ(nullptr, p04().find(H1002, r.property, 0));
    }
    EXPECT_EQ(293, d.getTemperature(0));
    // A curve of n segments has breakpoints 0 to n, so the index getNumOfEqu() reads the upper end
    // of the range: with three segments that is breakpoint 3.
    EXPECT_EQ(r.hi, d.getTemperature(d.getNumOfEqu()));
    // Only dL/L and the mean coefficient are measured from a starting temperature and hold 293;
    // the other sets hold 0.
    EXPECT_EQ(r.refT, d.getRefTemperatureK());
    EXPECT_EQ(reference, str(d.getReference()));
  }
  EXPECT_EQ(str(p04().at(H1002, P::DL_L, 0).getNote()), str(p04().at(H1002, P::CTE, 0).getNote()));
  const std::string uts = str(p04().at(H1002, P::ULTIMATE_TENSILE_STRENGTH, 0).getNote());
  const std::string tail = ", Haynes International Inc.";
  // The closing words are cut off by length alone, so the tensile note has to end in exactly this
  // tail. The other two notes are then rebuilt with their own text between base and tail.
  const std::string base = uts.substr(0, uts.size() - tail.size());
  EXPECT_EQ(base + ", 0.2% offset" + tail, str(p04().at(H1002, P::YIELD_STRENGTH, 0).getNote()));
  EXPECT_EQ(base + ", elongation in LL(2 inch)LL" + tail, str(p04().at(H1002, P::PERCENT_ELONGATION, 0).getNote()));
  // The tensile strength is continuous at its inner breakpoints.
  const BlockOfData& d = p04().at(H1002, P::ULTIMATE_TENSILE_STRENGTH, 0);
  // Takes three segments as given: breakpoints 1 and 2 are the inner ones, and at breakpoint k
  // equation k - 1 hands over to equation k.
  for (int k = 1; k < 3; ++k) {
    const double x = d.getTemperature(k);
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x), 1.0)
        << x;
  }
  expectExpansionSetsAgree(p04(), H1002, 0.01);
}

// NS-163: every set under phase 0 "nitrided" but the rupture curve; the
// expansion notes join their appended texts with ", " and " "; the
// resistivity twins and the quoted rupture values.
TEST(CobaltAlloysP04_Haynes1002AndNS163, NitridedAlloySets) {
  const Material& m = p04().byId(NS163);
  const struct {
    int property;
    double lo, hi;
    int segments;
    double refT;
  } ROWS[] = {
      {P::DL_L, 293, 1273.16, 1, 293},
      {P::MTE, 293, 1273.16, 1, 293},
      {P::CTE, 293, 1273.16, 1, 0},
      {P::DENSITY, 293, 1273.16, 1, 0},
      {P::ELECTRICAL_RESISTIVITY, 673, 1273.16, 2, 0},
      {P::ELECTRICAL_CONDUCTIVITY, 673, 1273.16, 2, 0},
      {P::THERMAL_CONDUCTIVITY, 673, 1273.16, 3, 0},
      {P::THERMAL_DIFFUSIVITY, 673, 1273.16, 2, 0},
      {P::SPECIFIC_HEAT, 673, 1273.16, 3, 0},
      {P::ELASTIC_MODULUS, 673, 1273.16, 1, 0},
  };
  for (const auto& r : ROWS) {
    SCOPED_TRACE(r.property);
    const BlockOfData& d = p04().at(NS163, r.property, 0);
    EXPECT_EQ("nitrided", p04().phaseLabel(NS163, r.property, 0));
    EXPECT_EQ(r.lo, d.getTemperature(0));
    // The segment count doubles as the index of the last breakpoint, so a row's hi and segments
    // have to be changed together.
    EXPECT_EQ(r.hi, d.getTemperature(r.segments));
    EXPECT_EQ(r.segments, d.getNumOfEqu());
    EXPECT_EQ(r.refT, d.getRefTemperatureK());
    // Continuous at the inner breakpoints.
    for (int k = 1; k < r.segments; ++k) {
      const double x = d.getTemperature(k);
      const double left = DataTest::polynomialValue(d.getEquation(k - 1), x);
      // The tolerance is a share of the value because the properties differ by orders of
      // magnitude: a value of 200 may jump by 0.2, one of 1e-6 only by 1e-9.
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 1e-3 * std::fabs(left)) << x;
    }
  }
  const std::string mte = str(p04().at(NS163, P::MTE, 0).getNote());
  // Finding the text at position 0 is a starts-with test; a missing text or a later hit fails.
  EXPECT_EQ(0u, str(p04().at(NS163, P::DL_L, 0).getNote()).find(mte + ", "));
  EXPECT_EQ(0u, str(p04().at(NS163, P::CTE, 0).getNote()).find(mte + " "));
  EXPECT_NE(',', str(p04().at(NS163, P::CTE, 0).getNote())[mte.size()]);
  IntermetallicsTest::expectPair(m, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
  EXPECT_EQ("nitrided", str(p04().at(NS163, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  EXPECT_NEAR(9.9e-7, valueAt(p04().at(NS163, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 673), 1e-10);
  EXPECT_NEAR(1.08e-6, valueAt(p04().at(NS163, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 973), 1e-10);
  expectExpansionSetsAgree(p04(), NS163, 0.002);
  // Diffusivity = k / (4.184 cp density).
  for (double T = 680; T <= 1270; T += 50) {
    // The temperatures run from 680 to 1230 K, inside the 673 to 1273.16 K that the four sets
    // share. The factor 4.184 turns the specific heat from calories into joules.
    const double k = valueAt(p04().at(NS163, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T);
    const double cp = valueAt(p04().at(NS163, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T);
    const double rho = valueAt(p04().at(NS163, P::DENSITY, 0), P::DENSITY, T);
    EXPECT_NEAR(k / (4.184 * cp * rho), valueAt(p04().at(NS163, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T),
                0.01 * k / (4.184 * cp * rho))
        << T;
  }
  const BlockOfData& rupture = p04().at(NS163, P::STRESS_RUPTURE, 0, 0);
  EXPECT_EQ("nitrided sheet", p04().phaseLabel(NS163, P::STRESS_RUPTURE, 0));
  // The x axis of this curve is not temperature, so the test temperature sits in the reference
  // field: 1800 F is (1800 - 32) / 1.8 + 273.15 = 1255.3722 K. getTemperature() gives the ends of
  // the x range instead.
  EXPECT_NEAR(1255.3722, rupture.getRefTemperatureK(), 1e-4);
  EXPECT_EQ(100, rupture.getTemperature(0));
  EXPECT_EQ(1000, rupture.getTemperature(1));
  EXPECT_NEAR(67.0, valueAt(rupture, P::STRESS_RUPTURE, 100), 0.05);
  EXPECT_NEAR(45.0, valueAt(rupture, P::STRESS_RUPTURE, 1000), 0.05);
}

}  // namespace
