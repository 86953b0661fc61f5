// The last Macromelt moulding compounds and the Meldin polyimides
// (zDefineNylonsPolyamidesP18): nine records with a separator sixth, the
// expansion blocks and densities, the resistivity loops, and the Meldin
// forms with their strength and modulus lines.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/NylonsP12_Support.h"

namespace {

using namespace NylonsP12Test;
using P = DefinePropNames;

// One instance serves all tests of this section. The unnamed namespace keeps this run() apart from
// the functions of the same name in the sibling tests. The last argument equals the nine records
// expected below.
const Nylons& run() {
  static const Nylons n(18, 18, 90, 9);
  return n;
}

// x is a temperature in K in each call made through this helper; the dielectric checks call
// valueAt directly and pass a frequency.
double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP18_MacromeltMeldin, AppendsEightGradesAndASeparator) {
  // The two count columns add up to 80 + 20 = 100, the total given last. The separator stands
  // between the hot-melt grades and the Meldin ones, and its place in the list is part of the
  // check.
  expectRecordCounts(run(),
                     {{10417, 4, 2}, {10420, 4, 3}, {10414, 4, 2}, {10415, 4, 2}, {10418, 4, 1}, {-1, 0, 0},
                      {12241, 20, 4}, {12242, 21, 4}, {12243, 19, 2}},
                     100);
  const std::string pcb = "PCB protection, low pressure molding, ";
  const std::string n1 = pcb + "amber, hardness Shore 77 A, breakdown strength > DS(14 kV/mm)DS",
                    n2 = pcb + "black, hardness Shore 77 A, breakdown strength = DS(15 kV/mm)DS",
                    n3 = pcb + "amber, hardness Shore 88 A", n4 = pcb + "black, hardness Shore 88 A",
                    n5 = pcb + "amber, hardness Shore 79 A";
  // The number before the 27 or 36 is the filling in percent and has to agree with the composition
  // text: 15 and 40 for the graphite grades, 0 for the unfilled one.
  const Identity rows[] = {
      {10417, "Macromelt OM 652", "technomelt OM 652 technomelt PA 652", "polyamide", {}, -45 + 273.15, 0, 0, 27, n1.c_str()},
      {10420, "Macromelt OM 657", "technomelt OM 657 technomelt PA 657", "polyamide", {}, -45 + 273.15, 0, 0, 27, n2.c_str()},
      {10414, "Macromelt OM 673", "technomelt OM 673 technomelt PA 673", "polyamide", {}, -50 + 273.15, 0, 0, 27, n3.c_str()},
      {10415, "Macromelt OM 678", "technomelt OM 678 technomelt PA 678", "polyamide", {}, -50 + 273.15, 0, 0, 27, n4.c_str()},
      {10418, "Macromelt OM 6208", "technomelt OM 6208 technomelt PA 6208", "polyamide", {}, -37 + 273.15, 0, 0, 27, n5.c_str()},
      {12241, "Meldin 7001", "nylon 66 PA66-MD40", "non-reinforced, polyimide", {}, 0, 0, 0, 36, ""},
      {12242, "Meldin 7021", "nylon 66 PA66-MD40", "15% graphite reinforced, polyimide", {}, 0, 0, 15, 36, ""},
      {12243, "Meldin 7022", "nylon 66 PA66-MD40", "40% graphite reinforced, polyimide", {}, 0, 0, 40, 36, ""},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
    expectVersions(run(), id.uid, "948");
  }
}

TEST(NylonsP18_MacromeltMeldin, ResistivityLoops) {
  expectResistivityPair(run(), 10417, 0, -1);
  expectResistivityPair(run(), 10420, 0, -1);
  // The tolerance is scaled to the value: 1e-22 on 1e-10 is one part in 1e12, whereas a customary
  // 1e-12 would let an error of one percent pass.
  EXPECT_NEAR(1e-10, at(10417, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-22);
  EXPECT_NEAR(1 / 7.2e9, at(10420, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-22);
  EXPECT_EQ("", str(run().at(10417, P::ELECTRICAL_RESISTIVITY, 0).note));
}

// Each hot-melt grade: one coefficient, dL/L 0 at 293 K, 0.98 g/cm3 at
// 293 K following the expansion.
TEST(NylonsP18_MacromeltMeldin, HotMeltExpansionAndDensity) {
  const struct {
    long uid;
    double a, lo, hi;
  } rows[] = {{10417, 2.73e-4, 233, 373.16}, {10420, 2.35e-4, 233, 373.16}, {10414, 1.6e-4, 233, 413.16},
              {10415, 1.61e-4, 233, 413.16}, {10418, 1.93e-4, 273, 403.16}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    // All four sets of a grade must share the same limits, density included, since the density is
    // derived from the expansion.
    for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) {
      EXPECT_EQ(r.lo, run().at(r.uid, p, 0).getTemperature(0));
      EXPECT_EQ(r.hi, run().at(r.uid, p, 0).getTemperature(1));
    }
    EXPECT_NEAR(0.0, at(r.uid, P::DL_L, 0, -1, 293), 1e-12);
    EXPECT_EQ(r.a, at(r.uid, P::CTE, 0, -1, 300));
    EXPECT_NEAR(0.98, at(r.uid, P::DENSITY, 0, -1, 293), 2e-4);
    // Sampling starts below the reference, so both signs of the expansion are covered. For 10417
    // the density is 0.98 / 0.98362^3 = 1.030 at 233 K and 0.98 / 1.02184^3 = 0.918 at 373 K.
    for (double x = r.lo; x <= r.hi; x += 20)
      EXPECT_NEAR(0.98 / std::pow(1 + r.a * (x - 293), 3), at(r.uid, P::DENSITY, 0, -1, x), 3e-3) << x;
  }
  EXPECT_EQ("hardness Shore 88 A", run().phaseLabel(10415, P::YIELD_STRENGTH, 0));
  EXPECT_EQ("50 mm/min", run().orientationLabel(10414, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ("at break", run().phaseLabel(10418, P::PERCENT_ELONGATION, 0));
}

// Meldin: the forms as phases of the mechanical sets and as orientations of
// the expansion under "solid"; the average lines the mean of the forms; the
// 40 % grade's density the same text as the unfilled grade's.
TEST(NylonsP18_MacromeltMeldin, MeldinForms) {
  EXPECT_EQ("isostatically molded", run().phaseLabel(12241, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("solid", run().phaseLabel(12241, P::MTE, 0));
  EXPECT_EQ("direct formed", run().orientationLabel(12241, P::MTE, 0, 1));
  EXPECT_NEAR(90.32, at(12241, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293), 0.01);
  EXPECT_NEAR(3.781, at(12241, P::FLEXURAL_MODULUS, 0, -1, 293), 1e-3);
  for (long uid : {12241L, 12242L, 12243L})
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS}) {
      // Both loop variables go into the trace, because a failing line alone would not tell which
      // grade or property was being checked.
      SCOPED_TRACE(testing::Message() << uid << " " << p);
      // The flexural averages end at 534 K, which is why the highest sample below is 530 K.
      EXPECT_EQ(p == P::ULTIMATE_TENSILE_STRENGTH ? 573.16 : 534, run().at(uid, p, 2).getTemperature(1));
      for (double x : {293.0, 400.0, 530.0}) {
        // Phases 0 and 1 are the two forms and phase 2 their average. The tolerance is relative
        // because strengths near 90 and moduli near 4 pass through the same check.
        const double mean = (at(uid, p, 0, -1, x) + at(uid, p, 1, -1, x)) / 2;
        EXPECT_NEAR(mean, at(uid, p, 2, -1, x), 1e-4 * mean) << x;
        // The mean stays the same if the two forms are swapped, so their order needs this separate
        // check.
        EXPECT_GT(at(uid, p, 0, -1, x), at(uid, p, 1, -1, x)) << x;
      }
      // This reads the first form's own line, not the average, as 573 K is beyond the end of the
      // flexural averages.
      EXPECT_GT(at(uid, p, 0, -1, 293), at(uid, p, 0, -1, 573));
    }
  EXPECT_EQ(str(run().at(12241, P::DENSITY, 0, 0).getEquation(0)), str(run().at(12243, P::DENSITY, 0, 0).getEquation(0)));
  // The 40 % grade has no second form in its density, although its strength sets do have both.
  EXPECT_EQ(nullptr, run().find(12243, P::DENSITY, 0, 1));
  EXPECT_EQ(nullptr, run().find(12243, P::THERMAL_CONDUCTIVITY, 0));
  // Orientation 2 is the average of the two forms checked next: (1.51 + 1.42) / 2 = 1.465.
  EXPECT_NEAR(1.465, at(12242, P::DENSITY, 0, 2, 293), 1e-3);
  EXPECT_NEAR(1.51, at(12242, P::DENSITY, 0, 0, 293), 1e-4);
  EXPECT_NEAR(1.42, at(12242, P::DENSITY, 0, 1, 293), 1e-4);
  const BlockOfData& dk = run().at(12241, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, dk.getEquationType());
  // The plain frequency is passed, not its logarithm, even though the fit is in ln x.
  EXPECT_NEAR(3.18, valueAt(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 100), 1e-6);
  EXPECT_NEAR(3.14, valueAt(dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e6), 1e-6);
  EXPECT_EQ(23 + 273.15, dk.getRefTemperatureK());
}

}  // namespace
