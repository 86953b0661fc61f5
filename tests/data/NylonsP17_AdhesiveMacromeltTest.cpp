// The silver-filled polyamide adhesive and the Macromelt moulding compounds
// (zDefineNylonsPolyamidesP17): two separators and eight grades, their
// resistivity loops, one expansion coefficient each, the densities through
// 0.98 g/cm3 at 293 K and the dielectric curves of MM 6208 S.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/NylonsP12_Support.h"

namespace {

using namespace NylonsP12Test;
using P = DefinePropNames;

// The section is built on the first call and then shared by every test here, so the tests may run
// in any order, and the const reference keeps one from altering what another reads. The last
// argument matches the ten rows of the record table below, separators included.
const Nylons& run() {
  static const Nylons n(17, 17, 150, 10);
  return n;
}

// The property goes in twice: first to pick the block, then to tell valueAt what to evaluate at x.
// Orientation -1 is passed for the sets that the tests address by phase alone.
double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP17_AdhesiveMacromelt, AppendsEightGradesBehindTwoSeparators) {
  // Rows stand in append order, and -1 marks a separator, which carries no data. The final figure
  // is the sum of both count columns, 34 + 21 = 55, so a changed row needs a changed total.
  expectRecordCounts(run(),
                     {{-1, 0, 0}, {11211, 3, 2}, {-1, 0, 0}, {10421, 7, 4}, {10425, 4, 3}, {10416, 4, 4},
                      {10419, 4, 2}, {10422, 4, 2}, {10423, 4, 2}, {10424, 4, 2}},
                     55);
  const std::string pcb = "PCB protection, low pressure molding, ";
  // These strings are named locals because rows takes their c_str() pointers, which must stay
  // valid until the loop below has ended.
  const std::string n1 = pcb + "black, hardness Shore 78 A, breakdown strength = DS(23 kV/mm)DS",
                    n2 = pcb + "blazed orange, hardness Shore 92 A, breakdown strength = DS(1530 V/mil)DS",
                    n3 = pcb + "amber, hardness Shore 90 A, breakdown strength > DS(16 kV/mm)DS, at 1 kHz: Dk = 5 to 7",
                    n4 = pcb + "black, hardness Shore 90 A",
                    n5 = pcb + "amber, hardness Shore 92 A, breakdown strength = DS(25 kV/mm)DS, at 1 kHz: Dk = 5.1",
                    n6 = pcb + "black, hardness Shore 92 A, breakdown strength = DS(22 kV/mm)DS, at 1 kHz: Dk = 5.5",
                    n7 = pcb + "black, hardness Shore 93 A";
  // The glass transition is left as a sum, such as -42 + 273.15, because it is compared exactly
  // and a rounded literal could differ in the last bit.
  const Identity rows[] = {
      {11211, "LOCTITE ABLESTIK 969-1", "", "Ag filled polyamide", {}, 509.15, 0, 0, 27, "heat cure, gray"},
      {10421, "Macromelt MM 6208 S", "technomelt MM 6208 S", "polyamide", {}, -42 + 273.15, 483.15, 0, 27, n1.c_str()},
      {10425, "Macromelt OM 341", "technomelt OM 341 technomelt PA 341", "polyamide", {}, -25 + 273.15, 0, 0, 27, n2.c_str()},
      {10416, "Macromelt OM 633", "technomelt OM 633 technomelt PA 633", "polyamide", {}, -36 + 273.15, 0, 0, 27, n3.c_str()},
      {10419, "Macromelt OM 638", "technomelt OM 638 technomelt PA 638", "polyamide", {}, -36 + 273.15, 0, 0, 27, n4.c_str()},
      {10422, "Macromelt OM 641", "technomelt OM 641 technomelt PA 641", "polyamide", {}, -35 + 273.15, 0, 0, 27, n5.c_str()},
      {10423, "Macromelt OM 646", "technomelt OM 646 technomelt PA 646", "polyamide", {}, -35 + 273.15, 0, 0, 27, n6.c_str()},
      {10424, "Macromelt OM 648", "technomelt OM 648 technomelt PA 648", "polyamide", {}, -30 + 273.15, 0, 0, 27, n7.c_str()},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
    expectVersions(run(), id.uid, "948");
  }
  EXPECT_EQ(-42 + 273.15, run().byId(10421).getTg());
}

TEST(NylonsP17_AdhesiveMacromelt, ResistivityLoops) {
  const struct {
    long uid;
    double value;
  } rows[] = {{11211, 2e-6}, {10421, 1e9}, {10425, 3.1e11}, {10416, 1.7e11}};
  for (const auto& r : rows) {
    expectResistivityPair(run(), r.uid, 0, -1);
    // Exact comparison: the stored resistivity has to be the table's number itself, not a
    // converted or fitted one.
    EXPECT_EQ(r.value, at(r.uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << r.uid;
    EXPECT_EQ("", str(run().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0).note)) << r.uid;
  }
  // The conductivity is the reciprocal, 1 / 2e-6 = 5e5, so it gets a small tolerance for the
  // division.
  EXPECT_NEAR(5e5, at(11211, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-6);
  // Absence is tested through find, which returns a pointer; at returns a reference and cannot
  // express a missing set.
  EXPECT_EQ(nullptr, run().find(10419, P::ELECTRICAL_RESISTIVITY, 0));
}

// One coefficient per record: dL/L = a (T - 293), CTE = MTE = a; the solid
// densities give 0.98 g/cm3 at 293 K and follow the expansion; the melt of
// MM 6208 S spans its melting point and 10 K above.
TEST(NylonsP17_AdhesiveMacromelt, ExpansionAndDensity) {
  // a is the coefficient in 1/K, lo and hi the limits in K that the expansion blocks must carry
  // exactly.
  const struct {
    long uid;
    double a, lo, hi;
  } rows[] = {{11211, 2.5e-5, 273, 488.16}, {10421, 1.93e-4, 233, 403.16}, {10425, 1.6e-4, 253, 398.16},
              {10416, 2.24e-4, 273, 398.16}, {10419, 2.24e-4, 273, 398.16}, {10422, 1.6e-4, 273, 398.16},
              {10423, 1.6e-4, 273, 398.16}, {10424, 1.6e-4, 248, 403.16}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    for (int p : {P::DL_L, P::CTE, P::MTE}) {
      const BlockOfData& d = run().at(r.uid, p, 0);
      EXPECT_EQ(r.lo, d.getTemperature(0));
      EXPECT_EQ(r.hi, d.getTemperature(1));
      // The mean coefficient and dL/L are both counted from 293 K, whereas the CTE at a
      // temperature needs no reference and stores 0.
      EXPECT_EQ(p == P::CTE ? 0 : 293, d.getRefTemperatureK());
    }
    EXPECT_NEAR(0.0, at(r.uid, P::DL_L, 0, -1, 293), 1e-12);
    // At the upper limit the line must reach a (hi - 293); for 10421 that is 1.93e-4 * 110.16 =
    // 0.02126.
    EXPECT_NEAR(r.a * (r.hi - 293), at(r.uid, P::DL_L, 0, -1, r.hi), 1e-10);
    EXPECT_EQ(r.a, at(r.uid, P::MTE, 0, -1, 300));
    // 0.98 g/cm3 belongs to the moulding compounds, so the silver-filled adhesive is left out of
    // the density checks.
    if (r.uid != 11211) {
      EXPECT_NEAR(0.98, at(r.uid, P::DENSITY, 0, -1, 293), 2e-4);
      // Volume grows with the cube of length, hence the third power. For 10416 at 393 K, 1 +
      // 2.24e-4 * 100 = 1.0224 and the density is 0.98 / 1.0687 = 0.917.
      for (double x = r.lo; x <= r.hi; x += 15)
        EXPECT_NEAR(0.98 / std::pow(1 + r.a * (x - 293), 3), at(r.uid, P::DENSITY, 0, -1, x), 3e-3) << x;
    }
  }
  // Both grades have the same coefficient and limits in the table above, so their density
  // equations must be the same text.
  EXPECT_EQ(str(run().at(10422, P::DENSITY, 0).getEquation(0)), str(run().at(10423, P::DENSITY, 0).getEquation(0)));
  const BlockOfData& melt = run().at(10421, P::DENSITY, 1);
  EXPECT_EQ(483.15, melt.getTemperature(0));
  EXPECT_EQ(493.15, melt.getTemperature(1));
  // 488 K lies between the two melt limits, and the exact comparison expects 0.98 there without
  // any expansion term.
  EXPECT_EQ(0.98, valueAt(melt, P::DENSITY, 488));
  EXPECT_EQ("liquid", run().phaseLabel(10421, P::DENSITY, 1));
}

TEST(NylonsP17_AdhesiveMacromelt, DielectricCurvesOverLnF) {
  const BlockOfData& dk = run().at(10421, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
  const BlockOfData& df = run().at(10421, P::DISSIPATION_FACTOR, 0, 0);
  // The fit type matters as much as the coefficients: with another type the same numbers would be
  // evaluated on a different scale. The frequency is the variable here, so the test temperature,
  // 23 C, sits in the reference field.
  for (const BlockOfData* d : {&dk, &df}) {
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d->getEquationType());
    EXPECT_DOUBLE_EQ(296.15, d->getRefTemperatureK());
  }
  // The three arrays are read by one index. Permittivity falls from 3.70 to 2.70 and then rises to
  // 2.80, so the last point also checks the upturn.
  const double f[] = {1e6, 1e9, 1.8e9}, k[] = {3.70, 2.70, 2.80}, l[] = {0.084, 0.027, 0.028};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(k[i], valueAt(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, f[i]), 2e-3) << f[i];
    EXPECT_NEAR(l[i], valueAt(df, P::DISSIPATION_FACTOR, f[i]), 2e-4) << f[i];
  }
}

// Where the strength values sit: at the standard's phase with the speed in
// the orientation; on OM 648 at the phase named by its hardness.
TEST(NylonsP17_AdhesiveMacromelt, StrengthPlaces) {
  EXPECT_EQ("DIN 53455", run().phaseLabel(10416, P::YIELD_STRENGTH, 0));
  EXPECT_EQ("ISO 527", run().phaseLabel(10419, P::YIELD_STRENGTH, 0));
  EXPECT_EQ("50 mm/min", run().orientationLabel(10422, P::YIELD_STRENGTH, 0, 0));
  // Here the speed is part of the phase label, unlike the yield strength of 10422, where it is the
  // orientation.
  EXPECT_EQ("DIN 53455, 50 mm/min", run().phaseLabel(10423, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(7, at(10424, P::YIELD_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ("hardness Shore 93 A", run().phaseLabel(10424, P::YIELD_STRENGTH, 0));
  // The elongation is addressed at orientation 0, while the yield strength of the same grade is
  // read with -1.
  EXPECT_EQ(550, at(10424, P::PERCENT_ELONGATION, 0, 0, 293.15));
  EXPECT_EQ("at break", run().phaseLabel(10421, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(nullptr, run().find(10421, P::YIELD_STRENGTH, 0, 0));
}

}  // namespace
