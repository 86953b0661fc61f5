// The heat-stabilized mineral-reinforced Minlon grades
// (zDefineNylonsPolyamidesP20): three records, no separator, the
// resistivity loops, the melt of 11C40, its expansion, creep and fatigue,
// and 12T's moduli and expansion from the gears report.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/NylonsP19_Support.h"

namespace {

using namespace NylonsP19Test;
using P = DefinePropNames;

// The records are built on the first call, and every test then reads this one const instance, so
// the tests can run alone or in any order. As a function-local static, it is not loaded before a
// test asks for it.
const Nylons& run() {
  static const Nylons n(20, 20, 25, 3);
  return n;
}

// Evaluates one set at x. Orientation -1 asks for the set held at phase level, and x is in the
// curve's own variable: kelvins for a modulus, strain for an isochronous curve, cycles for
// fatigue.
double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP20_MinlonMineral, AppendsThreeGradesAndNoSeparator) {
  // Each row gives a uid and its two set counts, and the last number is their sum: 38 + 9 + 3 + 5
  // + 23 + 10 = 88. Adding or removing a set means changing both its row and the total.
  expectRecordCounts(run(), {{2024, 38, 9}, {2025, 3, 5}, {2026, 23, 10}}, 88);
  // hb is the opening shared by the notes of 2024 and 2026. The rows below hold c_str() pointers
  // into n1 and n3, so both strings must outlive the rows and stay unchanged.
  const std::string hb = "UL 94: HB, breakdown strength (DAM, short time) = ";
  const std::string n1 = hb + "DS(18.1 kV/mm)DS, breakdown strength (50% RH, short time) = DS(16.5 kV/mm)DS";
  const std::string n3 = hb + "DS(16.5 kV/mm)DS, breakdown strength (50% RH, short time) = DS(15.8 kV/mm)DS, "
                              "breakdown strength (DAM, step-by-step) = DS(13.7 kV/mm)DS, "
                              "breakdown strength (50% RH, step-by-step) = DS(12.6 kV/mm)DS";
  const Identity rows[] = {
      {2024, "Minlon 11C40", "40% mineral reinforced, heat stabilized nylon 66 PA66-IMD40",
       "40% mineral reinforced, heat stabilized, nylon 66", {}, 0, 532.15, 40, 36, n1.c_str()},
      {2025, "Minlon 11C140", "40% mineral reinforced, heat stabilized 66/6 nylon 66 nylon 6 PA66-IMD40",
       "40% mineral reinforced, heat stabilized, nylon 66/6 blend", {}, 0, 529.15, 40, 36, ""},
      {2026, "Minlon 12T", "36% mineral reinforced, toughened, heat stabilized, nylon 66",
       "36% mineral reinforced, toughened, heat stabilized, nylon 66", {}, 0, 532.15, 36, 36, n3.c_str()},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
  }
  expectVersions(run(), 2024, "948");
  expectVersions(run(), 2025, "948");
  // The gears report's values of 12T: moduli, expansion and density.
  expectVersions(run(), 2026, "948",
                 {{P::ELASTIC_MODULUS, "992"}, {P::SHEAR_MODULUS, "992"}, {P::BULK_MODULUS, "992"},
                  {P::DL_L, "992"}, {P::CTE, "992"}, {P::MTE, "992"}, {P::DENSITY, "992"}});
  EXPECT_EQ("", str(run().at(2025, P::DENSITY, 0).note));
  EXPECT_EQ(1.45, at(2025, P::DENSITY, 0, -1, 293.15));
}

TEST(NylonsP20_MinlonMineral, ResistivityLoopsMeltAndRoomTemperatureTests) {
  for (long uid : {2024L, 2026L})
    for (int o = 0; o < 2; ++o) expectResistivityPair(run(), uid, 0, o);
  EXPECT_EQ("solid", run().phaseLabel(2024, P::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_EQ("NC010", run().phaseLabel(2026, P::ELECTRICAL_CONDUCTIVITY, 0));
  // The tolerances are 1e-12 of the value itself. A usual absolute one such as 1e-6 would accept a
  // conductivity of zero here.
  EXPECT_NEAR(1e-12, at(2024, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-24);
  EXPECT_NEAR(1e-8, at(2026, P::ELECTRICAL_CONDUCTIVITY, 0, 1, 293.15), 1e-20);
  EXPECT_EQ("dry as molded (DAM), ASTM(D257)ASTM", str(run().at(2024, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_EQ("50% relative humidity, ASTM(D257)ASTM", str(run().at(2026, P::ELECTRICAL_RESISTIVITY, 0, 1).note));
  expectMinlonMelt(run(), 2024);
  // 537 K has to lie in the melt's range, which starts at the record's melting point and ends 10 K
  // above it.
  EXPECT_NEAR(1.27, at(2024, P::DENSITY, 1, 0, 537), 1e-12);
  // Sets whose labels name no test temperature are skipped without a failure, so the fixed count
  // is what catches a label that has lost its "tested at" wording.
  EXPECT_EQ(28, expectTestedAtTheirLabelTemperature(run(), {2024, 2025, 2026}));
}

// Both directions and their weighted average follow their dL/L within the
// rounding of the quoted coefficients; 12T's three constants likewise.
TEST(NylonsP20_MinlonMineral, ExpansionFollowsDlL) {
  for (int o = 0; o < 3; ++o) {
    // One index serves all three sets because dL/L, coefficient and mean coefficient use the same
    // orientation numbers in these records.
    expectExpansionFollowsDlL(run(), 2024, {0, o, o, o}, 2e-3);
    expectExpansionFollowsDlL(run(), 2026, {0, o, o, o}, 1e-9);
  }
  // This value and the next describe the same point: 1.06434e-2 / (433.16 - 293) = 7.5937e-5 per
  // K, the mean coefficient.
  EXPECT_NEAR(1.06434e-2, at(2024, P::DL_L, 0, 0, 433.16), 1e-6);
  EXPECT_NEAR(7.59372e-5, at(2024, P::MTE, 0, 0, 433.16), 1e-9);
  // With a constant coefficient dL/L is a straight line through 293 K: 6.4e-5 * (328.15 - 293) =
  // 2.2496e-3.
  EXPECT_NEAR(2.2496e-3, at(2026, P::DL_L, 0, 0, 328.15), 1e-7);
  EXPECT_EQ("DAM, weighted average", run().orientationLabel(2026, P::MTE, 0, 2));
  EXPECT_EQ("weighted average", run().orientationLabel(2024, P::MTE, 0, 2));
  EXPECT_EQ("DAM, BKB086", run().orientationLabel(2024, P::DENSITY, 0, 0));
}

// The isochronous curves: one per time, each from zero stress at zero
// strain, the two segments meeting at the strain the note names, the time
// as the extra value and, from 1,000 h, written with a thousands comma.
TEST(NylonsP20_MinlonMineral, IsochronousCreepAndCreepStrength) {
  const struct {
    double hours, x1;
    const char* label;
  } times[] = {{1, 0.00217, "1 h"},     {3, 0.00253, "3 h"},     {10, 0.00275, "10 h"},      {30, 0.00283, "30 h"},
               {100, 0.00291, "100 h"}, {300, 0.00311, "300 h"}, {1000, 0.00363, "1,000 h"}, {3000, 0.00437, "3,000 h"}};
  // The orientation is also the index into times, so the table must keep the order of the record's
  // orientations.
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(times[o].label);
    const BlockOfData& d = run().at(2024, P::ISOCHRONOUS_CREEP, 0, o);
    EXPECT_EQ(times[o].label, run().orientationLabel(2024, P::ISOCHRONOUS_CREEP, 0, o));
    EXPECT_EQ(times[o].hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, valueAt(d, P::ISOCHRONOUS_CREEP, 0));
    // Segments are picked by index here, not by x, so both can be evaluated at the shared strain.
    // The tolerance is relative because the stress at the breakpoint differs from one time to the
    // next.
    const double s = segmentValue(d, 0, times[o].x1);
    EXPECT_NEAR(s, segmentValue(d, 1, times[o].x1), 1e-3 * s);
    // The blank before "h" keeps the search exact: "data for 1 h" is not found in a note that says
    // "data for 10 h".
    const std::string note = str(d.note), time = std::string("data for ") + times[o].label;
    EXPECT_NE(std::string::npos, note.find(time)) << note;
  }
  EXPECT_EQ("tested at $$23C$$, total strain, 50% RH", run().phaseLabel(2024, P::ISOCHRONOUS_CREEP, 0));
  // The loop above compares the two segments with each other only. This also fixes the 1 h curve's
  // breakpoint at exactly 0.00217 and the stress there at 3.43924.
  expectJoins(run(), 2024, {{P::ISOCHRONOUS_CREEP, 0, 0, 0, 0.00217, 3.43924, 1e-4}});
  EXPECT_NEAR(13.7675, at(2024, P::ISOCHRONOUS_CREEP, 0, 0, 0.011), 1e-3);
  // These strains are in percent, as the extra value stores them, while the isochronous curves
  // take strain as a fraction: 0.5 here corresponds to x = 0.005 there.
  const double strains[] = {0.5, 0.75, 1};
  for (int q = 0; q < 3; ++q)
    EXPECT_EQ(strains[q], run().at(2024, P::CREEP_STRENGTH, q, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("0.75% total strain", run().phaseLabel(2024, P::CREEP_STRENGTH, 1));
  // For creep strength x is the time in hours, so these two lines follow the 0.5% curve from 1 h
  // to 3,000 h as the stress falls.
  EXPECT_NEAR(6.9048, at(2024, P::CREEP_STRENGTH, 0, 0, 1), 1e-4);
  EXPECT_NEAR(4.1555, at(2024, P::CREEP_STRENGTH, 0, 0, 3000), 1e-3);
}

// The quoted curves of several segments join where their sources say; the
// fatigue curves carry R = -1 alone.
TEST(NylonsP20_MinlonMineral, QuotedCurvesAndMetadata) {
  // The fourth number is the segment that ends at the join; the one after it starts there. Joins 0
  // and 1 of the flexural modulus therefore tie three segments together, at 296 K and 349 K.
  expectJoins(run(), 2024,
              {{P::FLEXURAL_MODULUS, 0, -1, 0, 296, 5.1674, 1e-4},
               {P::FLEXURAL_MODULUS, 0, -1, 1, 349, 1.2650, 1e-4},
               {P::FATIGUE_S_N_CURVE, 0, 0, 0, 2910, 30.361, 2e-3},
               {P::FATIGUE_S_N_CURVE, 0, 0, 1, 500000, 21.762, 2e-3}});
  // These points lie outside the joins, so they check the first and last segments away from the
  // breakpoints.
  EXPECT_NEAR(6.5882, at(2024, P::FLEXURAL_MODULUS, 0, -1, 233), 1e-4);
  EXPECT_NEAR(0.66581, at(2024, P::FLEXURAL_MODULUS, 0, -1, 422), 1e-4);
  EXPECT_NEAR(51.48, at(2024, P::FATIGUE_S_N_CURVE, 0, 0, 160), 0.01);
  EXPECT_NEAR(21.64, at(2024, P::FATIGUE_S_N_CURVE, 0, 0, 1e6), 0.01);
  for (long uid : {2024L, 2025L, 2026L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& sn = run().at(uid, P::FATIGUE_S_N_CURVE, 0, 0);
    // One getter serves several kinds of set: it returns the R ratio for a fatigue curve, but the
    // hours for an isochronous curve and the strain for creep strength.
    EXPECT_EQ(-1, sn.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1e10, sn.getTrueStrainAtOnsetOfNecking_eNStrainRate());
    EXPECT_EQ(1.0, sn.getKtForFatigue());
  }
  expectValuesAt(run(), {{2024, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e3, 3.8, 1e-4},
                         {2024, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 3.6, 1e-4},
                         {2024, P::DISSIPATION_FACTOR, 1, 0, 1e3, 0.16, 1e-4},
                         {2024, P::DISSIPATION_FACTOR, 1, 0, 1e6, 0.07, 1e-4},
                         {2025, P::DISSIPATION_FACTOR, 0, 0, 1e3, 0.015, 1e-4},
                         {2025, P::DISSIPATION_FACTOR, 0, 0, 1e6, 0.024, 1e-4}});
  // The two values above cannot tell the fit types apart, since a straight line through the same
  // two points would match them as well. The type has to be checked on its own.
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, run().at(2025, P::DISSIPATION_FACTOR, 0, 0).getEquationType());
  EXPECT_EQ("50% RH, NC010", run().phaseLabel(2026, P::DISSIPATION_FACTOR, 1));
}

// 11C40's shear and bulk moduli follow its E and v by orientation; 12T's are
// phase-level, the bulk modulus to two decimals.
TEST(NylonsP20_MinlonMineral, ModuliFollowEAndV) {
  expectModuliFollowEAndV(run(), 2024, 0, 0);
  // E and v are read at orientation 0, while the shear and bulk moduli derived from them sit at
  // orientation -1.
  const double e = at(2026, P::ELASTIC_MODULUS, 0, 0, 293.15), v = at(2026, P::POISSONS_RATIO, 0, 0, 293.15);
  EXPECT_NEAR(e / (2 * (1 + v)), at(2026, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-9);
  // Rounding to two decimals moves a value by up to 0.005, hence the wider tolerance than for the
  // shear modulus.
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), at(2026, P::BULK_MODULUS, 0, -1, 293.15), 0.005);
  EXPECT_EQ("ISO 527", run().phaseLabel(2026, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("DAM", run().phaseLabel(2026, P::SHEAR_MODULUS, 0));
}

}  // namespace
