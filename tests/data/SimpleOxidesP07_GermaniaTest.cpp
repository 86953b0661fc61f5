// Germania, crystalline and vitreous (zDefineSimpleOxidesP07): the three
// records and their counts, the phases the labels belong to, the shared
// liquid data and the relations of the derived sets.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/SimpleOxidesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SimpleOxidesTest;
using P = DefinePropNames;

constexpr long CRYSTALLINE = 2677, VITREOUS = 2678;
// The class is loaded once, on the first call, and the tests then share it read-only. The
// arguments are the first and last part, the starting index and the expected number of records.
const Oxides& run() { static const Oxides o(7, 7, 190, 3); return o; }
// The property is passed twice: once to find the set and once to tell valueAt how to read it.
// Orientation -1 selects the phase-level set.
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

TEST(SimpleOxidesP07_Germania, ThreeRecordsWithTheirCounts) {
  EXPECT_EQ(run().start() + 3, run().end());
  expectSeparator(run().record(0), "Gd Ge O");
  expectIdentity(run().record(1), {CRYSTALLINE, "CC(GeO2)CC (crystalline)", "germanium dioxide", "germanium oxide", "Ge O", {{31, 1}, {7, 2}}, 1389.15});
  expectIdentity(run().record(2), {VITREOUS, "CC(GeO2)CC (vitreous)", "germanium dioxide", "germanium oxide", "Ge O", {{31, 1}, {7, 2}}, 0});
  EXPECT_EQ(18, countSets(run().byId(CRYSTALLINE)).curves);
  EXPECT_EQ(11, countSets(run().byId(VITREOUS)).curves);
  for (long uid : {CRYSTALLINE, VITREOUS}) EXPECT_EQ(0, countSets(run().byId(uid)).singles);
}

// A phase number has meaning only within its property: in the crystalline record, phase 1 is
// tetragonal for specific heat, condensed for vapour pressure and liquid for surface tension.
TEST(SimpleOxidesP07_Germania, LabelsBelongToThePhaseOfOneProperty) {
  EXPECT_EQ("hexagonal", run().phaseLabel(CRYSTALLINE, P::HEAT_CAPACITY, 0));
  EXPECT_EQ("tetragonal", run().phaseLabel(CRYSTALLINE, P::SPECIFIC_HEAT, 1));
  EXPECT_EQ("hexagonal", str(run().at(CRYSTALLINE, P::HEAT_CAPACITY, 0).note));
  EXPECT_EQ(1389.0, run().at(CRYSTALLINE, P::HEAT_CAPACITY, 0).getTemperature(1));
  EXPECT_EQ(1308.16, run().at(CRYSTALLINE, P::HEAT_CAPACITY, 1).getTemperature(1));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(CRYSTALLINE, P::DENSITY, 0));
  EXPECT_EQ(str(PhaseOrientationNames::CONDENSED_PHASE), run().phaseLabel(CRYSTALLINE, P::VAPOR_PRESSURE, 1));
  // Both records hold the same vapour pressure curve at phase 1, yet label it differently:
  // condensed for the crystalline form, liquid for the vitreous one.
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(VITREOUS, P::VAPOR_PRESSURE, 1));
  for (int p : {P::SURFACE_TENSION, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(CRYSTALLINE, p, 1)) << p;
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), run().orientationLabel(CRYSTALLINE, p, 0, 0));
    EXPECT_EQ(str(PhaseOrientationNames::A_AXIS()), run().orientationLabel(CRYSTALLINE, p, 0, 1));
    EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(CRYSTALLINE, p, 0, 2));
  }
}

// Both forms melt to the same liquid: one resistivity curve stored twice
// each, and one vapour pressure whose note names the other form.
TEST(SimpleOxidesP07_Germania, TheFormsShareTheirLiquid) {
  for (long uid : {CRYSTALLINE, VITREOUS}) {
    const BlockOfData& r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 1);
    const BlockOfData& c = run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 1);
    // The conductivity set stores the resistivity curve unchanged, and the reciprocal is taken on
    // evaluation according to the property. At 1389 K, 315.25 becomes 1 / 315.25 = 3.172e-3.
    // Storing inverted coefficients would invert twice.
    EXPECT_TRUE(FeAlloysTest::sameCurve(r, c));
    EXPECT_EQ("", str(r.note));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.note));
    EXPECT_NEAR(315.25, value(uid, P::ELECTRICAL_RESISTIVITY, 1, -1, 1389), 0.05);
    EXPECT_NEAR(3.172e-3, value(uid, P::ELECTRICAL_CONDUCTIVITY, 1, -1, 1389), 1e-6);
    EXPECT_NEAR(43.36, value(uid, P::ELECTRICAL_RESISTIVITY, 1, -1, 1623.16), 0.01);
    EXPECT_NEAR(9.53e-4, value(uid, P::VAPOR_PRESSURE, 1, -1, 1320), 1e-6);
    EXPECT_NEAR(4.76e-3, value(uid, P::VAPOR_PRESSURE, 1, -1, 1370), 1e-5);
  }
  EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(CRYSTALLINE, P::SURFACE_TENSION, 1), run().at(VITREOUS, P::SURFACE_TENSION, 1)));
  EXPECT_TRUE(FeAlloysTest::sameCurve(run().at(CRYSTALLINE, P::VAPOR_PRESSURE, 1), run().at(VITREOUS, P::VAPOR_PRESSURE, 1)));
  const std::string nc = str(run().at(CRYSTALLINE, P::VAPOR_PRESSURE, 1).note), nv = str(run().at(VITREOUS, P::VAPOR_PRESSURE, 1).note);
  // The notes differ in their last word, so "vitreous" (8 characters) and "crystalline" (11) are
  // cut off before comparing. The tails checked next add the 17 characters of "same data as for ",
  // giving 25 and 28.
  EXPECT_EQ(nc.substr(0, nc.size() - 8), nv.substr(0, nv.size() - 11));
  EXPECT_EQ("same data as for vitreous", nc.substr(nc.size() - 25));
  EXPECT_EQ("same data as for crystalline", nv.substr(nv.size() - 28));
}

TEST(SimpleOxidesP07_Germania, DerivedSetsKeepTheirRelations) {
  for (int o = 0; o < 3; ++o) {
    EXPECT_NEAR(0.0, value(CRYSTALLINE, P::DL_L, 0, o, 293), 1e-12);
    for (double x = 273; x <= 1273.16; x += 50) {
      const double slope = (value(CRYSTALLINE, P::DL_L, 0, o, x + 0.01) - value(CRYSTALLINE, P::DL_L, 0, o, x - 0.01)) / 0.02;
      EXPECT_NEAR(slope, value(CRYSTALLINE, P::CTE, 0, o, x), 1e-9) << o << " at " << x;
      // The mean coefficient is undefined at 293 K, where expansion and temperature difference are
      // both zero. The nearest samples are 273 and 323.
      if (std::fabs(x - 293) > 1) {
        EXPECT_NEAR(value(CRYSTALLINE, P::DL_L, 0, o, x), value(CRYSTALLINE, P::MTE, 0, o, x) * (x - 293), 1e-10) << o << " at " << x;
      }
    }
  }
  // The polycrystal is the average over three directions, two along a and one along c, so it
  // equals (2a + c) / 3 with a at orientation 1 and c at 2.
  for (double x : {273.0, 800.0, 1273.16})
    EXPECT_NEAR(value(CRYSTALLINE, P::DL_L, 0, 0, x), (2 * value(CRYSTALLINE, P::DL_L, 0, 1, x) + value(CRYSTALLINE, P::DL_L, 0, 2, x)) / 3, 1e-9);
  // Densities from their expansions, within the fits' stated error.
  const struct {
    // The tolerance is relative and is scaled by rho293: 2e-5 of 4.25 allows 8.5e-5 for the
    // crystal, and 2e-4 of 3.66 allows about 7.3e-4 for the glass.
    long uid;
    int orientation;
    double rho293, lo, hi, tolerance;
  } densities[] = {{CRYSTALLINE, 0, 4.25, 273, 1273.16, 2e-5}, {VITREOUS, -1, 3.66, 93, 873.16, 2e-4}};
  for (const auto& d : densities) {
    EXPECT_NEAR(d.rho293, value(d.uid, P::DENSITY, 0, -1, 293), 1e-4);
    for (double x = d.lo; x <= d.hi; x += 10)
      EXPECT_NEAR(value(d.uid, P::DENSITY, 0, -1, 293) / std::pow(1 + value(d.uid, P::DL_L, 0, d.orientation, x), 3), value(d.uid, P::DENSITY, 0, -1, x),
                  d.tolerance * d.rho293) << d.uid << " at " << x;
  }
  // These are the two ends of the glass's density range; the expansion is negative at 93 K because
  // the glass has contracted from its 293 K length.
  EXPECT_NEAR(4.763e-3, value(VITREOUS, P::DL_L, 0, -1, 873.16), 1e-6);
  EXPECT_NEAR(-9.988e-4, value(VITREOUS, P::DL_L, 0, -1, 93), 1e-6);
  // The two records divide by slightly different molar masses, 104.64 and 104.59. The allowed
  // error is about 0.001, so exchanging them would fail.
  const struct {
    long uid;
    int phase;
    double mw;
  } heats[] = {{CRYSTALLINE, 0, 104.64}, {CRYSTALLINE, 1, 104.64}, {VITREOUS, 0, 104.59}};
  for (const auto& h : heats) {
    // Each phase is sampled over its own range, since the hexagonal and tetragonal fits end at
    // different temperatures.
    const BlockOfData& cp = run().at(h.uid, P::HEAT_CAPACITY, h.phase);
    for (double x = cp.getTemperature(0); x <= cp.getTemperature(cp.getNumOfEqu()); x += 50)
      EXPECT_NEAR(h.mw, value(h.uid, P::HEAT_CAPACITY, h.phase, -1, x) / value(h.uid, P::SPECIFIC_HEAT, h.phase, -1, x), 1e-5 * h.mw) << h.uid << " at " << x;
  }
}

}  // namespace
