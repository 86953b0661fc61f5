// The Nypel nylon 6 and the Orgalloy polyamide 6 grades
// (zDefineNylonsPolyamidesP23): fifteen records with separators first and
// seventh, their set counts, the resistivity loop, and the quoted curves
// (shear moduli, melt viscosity, tensile curves, specific volumes) where
// their segments meet.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/NylonsP19_Support.h"

namespace {

using namespace NylonsP19Test;
using P = DefinePropNames;

// Checks one span of the nylon catalog against expected counts, identities, notes and curve
// values. The tests share one Nylons object, built on the first call of run() and handed out as
// const, so their order does not matter. A test finds a record by uid, or a set by uid, property,
// phase and orientation, then reads its text or evaluates its curve at x. Helpers from
// NylonsP19Test do most of the comparing. The constructor's 15 equals the number of rows in the
// first test, both separators included.
const Nylons& run() {
  static const Nylons n(23, 23, 3, 15);
  return n;
}

// The property is passed twice, first to find the set and then for valueAt to evaluate it. What x
// means depends on the property: a temperature for the conductivity, a frequency for the
// dielectric constant, a strain for the tensile curve.
double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP23_NypelOrgalloy, AppendsTwoGroupsEachAfterASeparator) {
  // The closing 60 is the sum of both counts over the rows: 10 for the five Nypel grades, then 3 +
  // 2 + 7 + 2 + 12 + 9 + 8 + 7 for the Orgalloy ones. Adding a set to a grade therefore changes
  // its row and this total together.
  expectRecordCounts(run(),
                     {{-1, 0, 0}, {2047, 1, 1}, {2048, 1, 1}, {2049, 1, 1}, {2050, 1, 1}, {2051, 1, 1}, {-1, 0, 0},
                      {11743, 1, 2}, {2056, 1, 1}, {2057, 2, 5}, {2058, 1, 1}, {2055, 7, 5}, {11744, 6, 3},
                      {2059, 5, 3}, {11745, 2, 5}},
                     60);
  const std::string hb = "UL 94: HB, Vicat softening temperature = ";
  // These notes are named strings so that the c_str() pointers placed in rows stay valid through
  // the loop below.
  const std::string n2057 = hb + "$$86C$$", n2055 = hb + "$$118C$$", n11744 = hb + "$$62C$$, hardness Shore 50D",
                    n2059 = hb + "$$62C$$", n11745 = hb + "$$75C$$, hardness Shore 55D, breakdown strength = DS(36 kV/mm)DS";
  const char* pa6 = "polyamide 6 PA 6";
  // The two separators are left out because they share uid -1, so a lookup by uid could not tell
  // them apart.
  const Identity rows[] = {
      {2047, "Nypel 2314", "nylon 6", "nylon 6", {}, 0, 0, 0, 30, ""},
      {2048, "Nypel 2367G", "40% mineral glass reinforced, nylon 6", "40% mineral + glass reinforced, nylon 6", {}, 0, 0, 40, 30, ""},
      {2049, "Nypel 6030G", "30% glass reinforced, nylon 6", "30% glass reinforced, nylon 6", {}, 0, 0, 30, 30, ""},
      {2050, "Nypel 6033G", "30% glass reinforced, nylon 6", "30% glass reinforced, nylon 6", {}, 0, 0, 30, 30, ""},
      {2051, "Nypel 6033G BK", "33% glass reinforced, black pigment, nylon 6",
       "33% glass reinforced, black pigment, nylon 6", {}, 0, 0, 33, 30, ""},
      {11743, "Orgalloy GT 01 NAT", pa6, "polyamide 6", {}, 0, 493.15, 0, 30, "Vicat softening temperature = $$75C$$"},
      {2056, "Orgalloy LE 60 LM", pa6, "polyamide 6", {}, 0, 493.15, 0, 30, ""},
      {2057, "Orgalloy LE 60 LM XV NAT", pa6, "polyamide 6", {}, 0, 493.15, 0, 30, n2057.c_str()},
      {2058, "Orgalloy LE 60 XV", pa6, "polyamide 6", {}, 0, 493.15, 0, 30, ""},
      {2055, "Orgalloy LE 6000 NAT", pa6, "polyamide 6", {}, 0, 493.15, 0, 30, n2055.c_str()},
      {11744, "Orgalloy LT 4060 NAT", pa6, "polyamide 6", {}, 0, 493.15, 0, 30, n11744.c_str()},
      {2059, "Orgalloy LT 4060 ES Black T6L", pa6, "polyamide 6", {}, 0, 493.15, 0, 30, n2059.c_str()},
      {11745, "Orgalloy LT 5050 ES Black", pa6, "polyamide 6", {}, 0, 493.15, 0, 30, n11745.c_str()},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
    expectVersions(run(), id.uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  }
  EXPECT_EQ(15, expectTestedAtTheirLabelTemperature(run(), {11743, 2057, 2055, 11744, 11745}));
}

TEST(NylonsP23_NypelOrgalloy, ResistivityLoopAndDielectricCurves) {
  expectResistivityPair(run(), 11745, 0, 0);
  EXPECT_EQ("conditioned", str(run().at(11745, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  // The expected value is about 1.33e-12, so the tolerance has to be far smaller still; an
  // ordinary 1e-9 would accept zero.
  EXPECT_NEAR(1 / 7.5e11, at(11745, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-20);
  EXPECT_EQ("minimum value", str(run().at(11745, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  for (double f : {100.0, 1e4, 1e6}) EXPECT_EQ(4.0, at(11745, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f));
  const double df[][2] = {{100, 0.110}, {1e3, 0.095}, {1e6, 0.050}};
  // Half a unit in the third decimal is allowed, and the frequency is streamed so that a failure
  // shows which point missed.
  for (const auto& c : df) EXPECT_NEAR(c[1], at(11745, P::DISSIPATION_FACTOR, 0, 0, c[0]), 5e-4) << c[0];
}

// Where the quoted segments meet, and values at the curves' ends.
TEST(NylonsP23_NypelOrgalloy, QuotedCurvesJoin) {
  // A row ends with the x where two segments meet, the value expected there and the tolerance,
  // here 0.7945 at 318.
  expectJoins(run(), 2047, {{P::SHEAR_MODULUS, 0, -1, 0, 318, 0.7945, 1e-3}});
  expectJoins(run(), 11743, {{P::ENG_STRESS_ENG_STRAIN, 0, 0, 0, 0.047, 14.54, 0.01}});
  expectJoins(run(), 2057,
              {{P::APPARENT_VISCOSITY, 1, 0, 0, 562, 421.3, 0.5}, {P::SHEAR_MODULUS, 0, 0, 0, 277, 0.517, 1e-3}});
  expectJoins(run(), 2059, {{P::SPECIFIC_VOLUME, 0, -1, 0, 456, 1.0668, 1e-3}});
  // Points on both sides of a join catch a wrong segment that still meets its neighbour: Nypel
  // 2314's modulus is read at 223 and 293 below its join at 318, and at 484 above it.
  expectValuesAt(run(), {{2047, P::SHEAR_MODULUS, 0, -1, 223, 1.2043, 1e-3},
                         {2047, P::SHEAR_MODULUS, 0, -1, 293, 1.1264, 1e-3},
                         {2047, P::SHEAR_MODULUS, 0, -1, 484, 0.0709, 1e-3},
                         {11743, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0, 0, 1e-12},
                         {11743, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.118, 16.81, 0.01},
                         {11743, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.5, 20.23, 0.01},
                         {2057, P::APPARENT_VISCOSITY, 1, 0, 20, 2293, 1},
                         {2057, P::APPARENT_VISCOSITY, 1, 0, 16000, 43.3, 0.1},
                         {2057, P::SHEAR_MODULUS, 0, 0, 213, 0.962, 1e-3},
                         {2059, P::SPECIFIC_VOLUME, 0, -1, 323, 0.9734, 1e-4},
                         {2059, P::SPECIFIC_VOLUME, 0, -1, 543.16, 1.1383, 1e-4}});
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, run().at(2057, P::SHEAR_MODULUS, 0, 0).getEquationType());
  EXPECT_EQ("dynamic shear modulus", run().orientationLabel(2055, P::SHEAR_MODULUS, 0, 0));
}

// The specific volumes: one phase per pressure, the pressure in the label
// and as the extra value, the volume growing with temperature and falling
// with pressure.
TEST(NylonsP23_NypelOrgalloy, SpecificVolumesByPressure) {
  const double pressures[] = {0.1, 20, 40, 80, 120};
  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE(q);
    const BlockOfData& d = run().at(2059, P::SPECIFIC_VOLUME, q);
    EXPECT_EQ(pressures[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    // Comparing the position with 0 demands that the label begins with this text; finding it
    // further on, or not at all, fails.
    EXPECT_EQ(0u, run().phaseLabel(2059, P::SPECIFIC_VOLUME, q).find("tested at pressure = "));
    EXPECT_LT(valueAt(d, P::SPECIFIC_VOLUME, 330), valueAt(d, P::SPECIFIC_VOLUME, 540));
    // Phase 0 has no lower pressure to compare with. From q = 1 on, each phase is compared with
    // the one before, first 20 against 0.1, so the five volumes at 540 must fall strictly.
    if (q > 0) {
      EXPECT_LT(valueAt(d, P::SPECIFIC_VOLUME, 540), at(2059, P::SPECIFIC_VOLUME, q - 1, -1, 540));
    }
  }
  EXPECT_EQ(4, expectTensileCurves(run(), 2055, {{0, 2}, {0, 3}}));
}

}  // namespace
