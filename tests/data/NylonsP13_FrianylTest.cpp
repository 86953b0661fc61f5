// The flame-retardant Frianyl grades (zDefineNylonsPolyamidesP13): fourteen
// glass-fibre and unfilled PA66, PA6 and semi-aromatic grades in one call,
// the sets each carries with their citations and version codes, the five
// resistivity loops, the tensile curves from -40 to 120 C and the curves of
// strength and elongation over temperature.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/NylonsP12_Support.h"

namespace {

using namespace NylonsP12Test;
using P = DefinePropNames;

// Builds one Nylons run and checks the records it appends, from set counts and identities down to
// single values of the curves. run() constructs the object on its first call and keeps it as a
// function-local static, so the tests share one const result and can run alone or in another
// order. at() reads a value from it, while find() serves where a set has to be absent. The helpers
// of NylonsP12_Support.h hold the rules common to a family of sets, and the tables here add the
// numbers of the grades.
const Nylons& run() {
  static const Nylons n(13, 13, 310, 14);
  return n;
}

// x is on the property's own axis, kelvin for a strength and strain for a stress-strain curve. The
// property is passed twice, once to find the set and once for valueAt to read it: a resistivity
// and its conductivity hold the same equation text yet have to give reciprocal values.
double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

// The rows add up to 66 curves and 107 single values, the 173 passed as the total. A set added to
// a grade therefore changes two numbers here, its row and the total.
TEST(NylonsP13_Frianyl, AppendsFourteenGrades) {
  expectRecordCounts(run(),
                     {{13149, 7, 5}, {13150, 7, 2}, {13151, 1, 4}, {13152, 7, 7}, {13153, 1, 10}, {13154, 1, 11},
                      {13155, 12, 11}, {13156, 12, 11}, {13157, 8, 6}, {13158, 2, 10}, {13159, 2, 10},
                      {13160, 2, 10}, {13161, 2, 5}, {13162, 2, 5}},
                     173);
}

TEST(NylonsP13_Frianyl, RecordsCarryTheirIdentity) {
  // These strings are named locals so that the pointers from c_str() stay valid as long as the
  // rows are in use. The wording is not uniform, "AC, dry" in b3 and w but "dry, AC" in xs, so the
  // pieces cannot be merged without changing the expected text.
  const std::string v0 = "UL 94: V-0 (0.8-3.2)";
  const std::string b3 = "UL 94: V-0 (0.8-3.2): RTIe (d = 0.8 mm) = 120C, breakdown strength (AC, dry) = ";
  const std::string w = "UL 94: V-0 (1.6-3.2), breakdown strength (AC, dry) = DS(48 kV/mm)DS";
  const std::string xs = v0 + ", breakdown strength (dry, AC) = DS(44 kV/mm)DS";
  const std::string n7 = b3 + "DS(27 kV/mm)DS", n8 = b3 + "DS(40 kV/mm)DS", n11 = v0 + ", Vicat softening temperature = $$235C$$",
                    n12 = v0 + ", Vicat softening temperature = $$213C$$";
  const Identity rows[] = {
      {13149, "Frianyl A3 GF30 V0 BK 9005", "PA66 polyamide", "30% glass fiber reinforced, black, heat resistant, PA66", {},
       0, 533.15, 30, 36, "UL 94: V-0 (0.4-3.2), breakdown strength (AC, dry) = DS(40 kV/mm)DS"},
      {13150, "Frianyl A3 GF30 V0 OR 2003/T", "PA66 polyamide", "30% glass fiber reinforced, heat resistant, PA66", {}, 0,
       533.15, 30, 36, ""},
      {13151, "Frianyl A3 GF25 V0 GY 7016/E", "PA66 polyamide",
       "25% glass fiber reinforced, flame retardant, heat resistant, PA66", {}, 0, 0, 25, 36, ""},
      {13152, "Frianyl A3 RV0", "PA66 polyamide", "unfilled, flame retardant, heat resistant, PA66", {}, 0, 533.15, 0, 36,
       "UL 94: V-0 (0.4-3.2)"},
      {13153, "Frianyl A3 W GF30 V0E", "PA66 polyamide", "30% glass fiber reinforced, flame retardant heat resistant, PA66",
       {}, 0, 533.15, 30, 36, w.c_str()},
      {13154, "Frianyl A3 W GF35 V0E", "PA66 polyamide", "35% glass fiber reinforced, flame retardant heat resistant, PA66",
       {}, 0, 533.15, 35, 36, w.c_str()},
      {13155, "Frianyl B3 GF25 V0 BK 9005/P/F1", "PA6 polyamide",
       "25% glass fiber reinforced, black, flame retardant heat resistant, PA6", {}, 0, 498.15, 25, 30, n7.c_str()},
      {13156, "Frianyl B3 GF25 V0", "PA6 polyamide", "25% glass fiber reinforced, flame retardant heat resistant, PA6", {},
       0, 498.15, 25, 30, n8.c_str()},
      {13157, "Frianyl B3 GF30 V0 BK 9005", "PA6 polyamide", "30% glass fiber reinforced, black, heat resistant, PA6", {},
       0, 498.15, 30, 30, "UL 94: V-0 (0.4-3.2)"},
      {13158, "Frianyl DEV A GF30 V0 ECO-R", "PA66 polyamide",
       "30% glass fiber reinforced, flame retardant, heat resistant, PA66", {}, 0, 533.15, 30, 36, v0.c_str()},
      {13159, "Frianyl DEV ARX GF30 V0 ECO-R", "PA66 polyamide", "30% glass fiber reinforced, PA66", {}, 0, 493.15, 30, 36,
       n11.c_str()},
      {13160, "Frianyl DEV B GF30 V0 ECO-R", "PA6 polyamide", "30% glass fiber reinforced, PA6", {}, 0, 533.15, 30, 30,
       n12.c_str()},
      {13161, "Frianyl XS3 E GF30 V0", "PA66 polyamide",
       "30% glass fiber reinforced, flame retardant, heat resistant, semi-aromatic polyamide compound", {}, 0, 533.15, 30,
       36, xs.c_str()},
      {13162, "Frianyl XS3 E GF35 V0", "PA66 polyamide",
       "35% glass fiber reinforced, flame retardant, heat resistant, semi-aromatic polyamide compound", {}, 0, 533.15, 35,
       36, xs.c_str()},
  };
  // The lookup goes by unique ID, so the order of these rows is free, unlike that of the count
  // table.
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
  }
}

// Every set cites the Celanese sheet but the flexural values of the two
// A3 W grades (the Solvay sheet); the surface resistivities carry "992",
// every other set "942".
TEST(NylonsP13_Frianyl, CitationsAndVersions) {
  // Both citations are taken from the run itself, so the test fixes which sets agree and not the
  // wording. The two must differ, or the choice between them in the loop below would prove
  // nothing.
  const std::string celanese = str(run().at(13149, P::DENSITY, 0).getReference());
  const std::string solvay = str(run().at(13153, P::FLEXURAL_MODULUS, 0, 0).getReference());
  EXPECT_NE(celanese, solvay);
  for (long uid = 13149; uid <= 13162; ++uid) {
    expectVersions(run(), uid, "942", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      // Both conditions are needed: a flexural set of another grade has to cite the common source,
      // and so do the other properties of 13153 and 13154.
      const bool flexural = (uid == 13153 || uid == 13154) && (p == P::FLEXURAL_MODULUS || p == P::FLEXURAL_STRENGTH);
      EXPECT_EQ(flexural ? solvay : celanese, str(d.getReference())) << uid << " " << p << " " << q << " " << o;
    });
  }
  // These four grades have no surface resistivity at all, so the "992" exception above matches
  // nothing in them.
  for (long uid : {13150L, 13151L, 13152L, 13157L})
    EXPECT_EQ(nullptr, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0)) << uid;
}

// The resistivity loops: the same value or curve under 2 and 10, the
// conductivity note the resistivity's with the reciprocal remark, the
// maximum and minimum wording swapping with the pass.
TEST(NylonsP13_Frianyl, ResistivityLoops) {
  // Orientation -1 stands for a set without an orientation, for which the pair helper skips the
  // label comparison. A value of 0 marks the two grades whose resistivity is a curve. 13150 and
  // 13151 have no row.
  const struct {
    long uid;
    int orientation;
    double value;
    const char* resistivityNote;
  } rows[] = {{13149, 0, 1e12, "dry, maximum value, IEC(62631-3-1)IEC"},
              {13152, 0, 1e12, "dry, maximum value, IEC(62631-3-1)IEC"},
              {13153, -1, 1e12, "dry, maximum value, IEC(62631-3-1)IEC"},
              {13154, -1, 1e12, "dry, maximum value, IEC(62631-3-1)IEC"},
              {13155, -1, 1e13, "dry, IEC(62631-3-1)IEC"},
              {13156, -1, 1e13, "dry, IEC(62631-3-1)IEC"},
              {13157, 0, 1e13, "dry, IEC(62631-3-1)IEC"},
              {13158, -1, 1e13, "dry, maximum value, IEC(62631-3-1)IEC"},
              {13159, 0, 1e13, "maximum value, dry, IEC(62631-3-1)IEC"},
              {13160, 0, 1e13, "maximum value, dry, IEC(62631-3-1)IEC"},
              {13161, 0, 0, "dry"},
              {13162, 0, 0, "dry"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    // The helper wants identical equation texts under both properties and a product of 1 for their
    // values: a set of 1e12 has to read as 1e12 for the resistivity and as 1e-12 for the
    // conductivity.
    expectResistivityPair(run(), r.uid, 0, r.orientation);
    EXPECT_EQ(r.resistivityNote, str(run().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0, r.orientation).note));
    // The comparison is exact, so a unit conversion that rounds would show; the curves have a test
    // of their own below.
    if (r.value > 0) {
      EXPECT_EQ(r.value, at(r.uid, P::ELECTRICAL_RESISTIVITY, 0, r.orientation, 293.15));
    }
  }
  // Taking the reciprocal turns a bound round: a resistivity of at most 1e13 means a conductivity
  // of at least 1e-13. Only that word changes, and its place in the note stays as in the
  // resistivity's.
  EXPECT_EQ("dry, minimum value, IEC(62631-3-1)IEC, calculated as the reciprocal of the resistivity",
            str(run().at(13158, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  EXPECT_EQ("minimum value, dry, IEC(62631-3-1)IEC, calculated as the reciprocal of the resistivity",
            str(run().at(13159, P::ELECTRICAL_CONDUCTIVITY, 0, 0).note));
  // The surface resistivity is not part of the pair, so its note is fixed here; it names part 3-2
  // of the standard where the resistivity names 3-1.
  EXPECT_EQ("minimum value, dry, IEC(62631-3-2)IEC", str(run().at(13149, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ("dry, IEC(62631-3-2)IEC", str(run().at(13155, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ("minimum value", str(run().at(13161, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
}

// The semi-aromatic grades' resistivity is a curve of ln(rho) over T,
// continuous at 392 K and falling with temperature; the 35 % grade's lies
// above the 30 % grade's.
TEST(NylonsP13_Frianyl, SemiAromaticResistivityCurves) {
  for (long uid : {13161L, 13162L}) {
    const BlockOfData& r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, r.getEquationType());
    EXPECT_EQ(392, r.getTemperature(1));
    // polynomialValue gives the bare polynomial, here ln(rho), so a gap of 1e-6 is a relative step
    // of about 1e-6 in the resistivity itself.
    EXPECT_NEAR(DataTest::polynomialValue(r.getEquation(0), 392), DataTest::polynomialValue(r.getEquation(1), 392),
                1e-6);
    // The start value lets the first point pass. The steps run from 293 to 423 inclusive, and 388
    // and 393 lie on either side of the breakpoint, so a jump upwards between the two pieces would
    // fail as well.
    double last = 1e300;
    for (double x = 293; x <= 423; x += 5) {
      const double v = at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0, x);
      EXPECT_GT(v, 0.0) << x;
      EXPECT_LT(v, last) << x;
      last = v;
    }
  }
  // This number is a logarithm, not a resistivity: e to the 16.72 is about 1.8e7.
  EXPECT_NEAR(16.72, DataTest::polynomialValue(run().at(13161, P::ELECTRICAL_RESISTIVITY, 0, 0).getEquation(1), 392),
              0.01);
  // One point in each piece and one at the breakpoint: a constant factor of 1.2 means the two
  // logarithmic curves lie ln 1.2, about 0.182, apart throughout.
  for (double x : {300.0, 392.0, 420.0})
    EXPECT_NEAR(1.2, at(13162, P::ELECTRICAL_RESISTIVITY, 0, 0, x) / at(13161, P::ELECTRICAL_RESISTIVITY, 0, 0, x),
                1e-6);
}

// Strength falls and elongation grows with temperature; the curves meet at
// their inner breakpoints, which are the kelvin values written.
TEST(NylonsP13_Frianyl, StrengthAndElongationOverTemperature) {
  // x1 is the inner breakpoint, top the upper end, and atRoom the value at 296 K. 13157 has two
  // rows because its strength changes piece at 353 K and its elongation at 296 K.
  const struct {
    long uid;
    int property, phase, orientation;
    double x1, top, atRoom;
  } rows[] = {{13149, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 373, 393.16, 131.8},
              {13150, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 353, 393.16, 123},
              {13155, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 353, 393.16, 120},
              {13156, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 353, 393.16, 138},
              {13157, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 353, 393.16, 140},
              {13157, P::PERCENT_ELONGATION, 0, 0, 296, 393.16, 2.645},
              {13152, P::PERCENT_ELONGATION, 0, 0, 296, 353.16, 8.9},
              {13155, P::PERCENT_ELONGATION, 0, 0, 296, 393.16, 3.12},
              {13156, P::PERCENT_ELONGATION, 0, 0, 296, 393.16, 3.12}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.property);
    const BlockOfData& d = run().at(r.uid, r.property, r.phase, r.orientation);
    // Exact equality holds because these temperatures are stored in kelvin as written; the tensile
    // curves below carry converted Celsius values instead.
    EXPECT_EQ(r.x1, d.getTemperature(1));
    EXPECT_EQ(r.top, d.getTemperature(2));
    // Temperature is the axis of these sets, so they have no single test temperature and the
    // reference stays 0.
    EXPECT_EQ(0, d.getRefTemperatureK());
    EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), r.x1), DataTest::polynomialValue(d.getEquation(1), r.x1),
                1e-5 * r.atRoom);
    // The band is 1 % of the room value, for 13156 from 136.62 to 139.38. Where x1 is 296 the
    // point is the breakpoint itself.
    EXPECT_NEAR(r.atRoom, valueAt(d, r.property, 296), 0.01 * r.atRoom);
    const double cold = valueAt(d, r.property, d.getTemperature(0)), hot = valueAt(d, r.property, r.top);
    // The two properties move in opposite directions. For 13156 the strength at the top has to be
    // below 0.7 * 138 = 96.6, and for 13157 the elongation there has to exceed 2 * 2.645 = 5.29.
    if (r.property == P::ULTIMATE_TENSILE_STRENGTH) {
      EXPECT_GT(cold, r.atRoom);
      EXPECT_LT(hot, 0.7 * r.atRoom);
    } else {
      EXPECT_GT(hot, 2 * r.atRoom);
    }
  }
  // 353 K is the inner breakpoint of this strength curve, so the value fixes the joint as well as
  // the curve.
  EXPECT_NEAR(82.0, at(13156, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 353), 1e-3);
  EXPECT_NEAR(65.94, at(13156, P::YIELD_STRENGTH, 0, 0, 353.16), 0.01);
  EXPECT_EQ("conditioned", run().orientationLabel(13156, P::YIELD_STRENGTH, 0, 0));
  // The yield strength of 13156 exists for the conditioned state only, as orientation 0; nothing
  // may follow it.
  EXPECT_EQ(nullptr, run().find(13156, P::YIELD_STRENGTH, 0, 1));
}

// Tensile curves: each starts at 0 and rises (the sheets' conditioned curves
// of the unfilled grade and of the B3 GF25 grade fall after their yield);
// its test temperature in the
// orientation label and, converted at load, as its reference temperature;
// the strain rate of its speed.
TEST(NylonsP13_Frianyl, TensileCurves) {
  int curves = 0;
  for (long uid = 13149; uid <= 13160; ++uid) {
    // The list is empty for the other grades, which holds them to the 0.1 % slack. A listed curve
    // gets a slack of 1.0, so the limit becomes best * 0 = 0: it may fall but not go below zero,
    // and the remaining checks still apply.
    std::vector<Place> quoted;
    if (uid == 13152) quoted = {{1, 0}};
    if (uid == 13156) quoted = {{1, 1}};
    curves += expectTensileCurves(run(), uid, quoted);
  }
  // One term for each grade from 13149 to 13160 in ID order, 43 in all, so a new curve belongs in
  // its own grade's term.
  EXPECT_EQ(5 + 5 + 1 + 4 + 1 + 1 + 7 + 7 + 6 + 2 + 2 + 2, curves);
  const struct {
    long uid;
    int phase, orientation;
    double t, rate;
    const char* label;
  } rows[] = {{13149, 0, 0, -40, 0.001, "tested at $$-40C$$, tested to fracture"},
              {13149, 0, 4, 120, 0.001, "tested at $$120C$$, tested to fracture"},
              {13150, 0, 2, 80, 0.008, "tested at $$80C$$, tested to fracture"},
              {13152, 0, 0, -35, 0.01, "tested at $$-35C$$, tested to fracture"},
              {13152, 1, 0, 23, 0.01, "tested at $$23C$$, tested to fracture"},
              {13154, 0, 0, 23, 0.008, "tested at $$23C$$, tested to fracture"},
              {13155, 1, 2, 80, 0.001, "tested at $$80C$$, tested to fracture"},
              {13156, 0, 3, 120, 0.008, "tested at $$120C$$, tested to fracture"},
              {13157, 1, 1, 23, 0.001, "tested at $$23C$$, test stopped before fracture"},
              {13158, 1, 0, 23, 0.001, "tested at $$23C$$, tested to yield"}};
  for (const auto& r : rows) {
    const BlockOfData& d = run().at(r.uid, P::ENG_STRESS_ENG_STRAIN, r.phase, r.orientation);
    // The sum is formed as the loaded value is, so the two can be compared exactly; a kelvin
    // literal in the table could miss by the last bit.
    EXPECT_EQ(r.t + 273.15, d.getRefTemperatureK()) << r.uid;
    EXPECT_EQ(r.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << r.uid;
    EXPECT_EQ(r.label, run().orientationLabel(r.uid, P::ENG_STRESS_ENG_STRAIN, r.phase, r.orientation)) << r.uid;
  }
  // In doubles -40 + 273.15 comes out one step below the literal 233.15. This line holds that the
  // value was converted at load and not written in kelvin.
  EXPECT_NE(233.15, run().at(13149, P::ENG_STRESS_ENG_STRAIN, 0, 0).getRefTemperatureK());
  // Phase 1 of 13157 begins at orientation 1, its 23 C curve, so orientation numbers may have gaps
  // and code must not count up from 0 to find the curves.
  EXPECT_EQ(nullptr, run().find(13157, P::ENG_STRESS_ENG_STRAIN, 1, 0));
  // The unfilled grade draws to 135 % conditioned; its dry curve at 80 C to 89 %.
  EXPECT_EQ(1.35, run().at(13152, P::ENG_STRESS_ENG_STRAIN, 1, 0).getTemperature(4));
  EXPECT_EQ(0.89, run().at(13152, P::ENG_STRESS_ENG_STRAIN, 0, 2).getTemperature(3));
  // Colder is stronger: -40 C above 23 C above 80 C at 1 % strain.
  for (long uid : {13149L, 13150L, 13155L, 13156L, 13157L}) {
    // Orientations 0, 1 and 2 stand for -40, 23 and 80 C in these five grades, so renumbering them
    // would break the comparison. 13152 is left out, as its coldest curve is at -35 C.
    EXPECT_GT(at(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.01), at(uid, P::ENG_STRESS_ENG_STRAIN, 0, 1, 0.01)) << uid;
    EXPECT_GT(at(uid, P::ENG_STRESS_ENG_STRAIN, 0, 1, 0.01), at(uid, P::ENG_STRESS_ENG_STRAIN, 0, 2, 0.01)) << uid;
  }
}

// The PA6 grades' elastic constants: shear and bulk moduli from E = 8.8 GPa
// and v = 0.35 as the sheet's rounded numbers.
TEST(NylonsP13_Frianyl, ElasticConstantsFollowEAndV) {
  for (long uid : {13155L, 13156L}) {
    // E sits at orientation 0 and the other constants at -1. With E = 8.8 and v = 0.35 the shear
    // modulus is 8.8 / 2.7 = 3.25925926 and the bulk modulus 8.8 / 0.9 = 9.77777778; the tolerance
    // of 1e-8 needs the data to keep that many digits.
    const double e = at(uid, P::ELASTIC_MODULUS, 0, 0, 293.15), v = at(uid, P::POISSONS_RATIO, 0, -1, 293.15);
    EXPECT_NEAR(e / (2 * (1 + v)), at(uid, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8) << uid;
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), at(uid, P::BULK_MODULUS, 0, -1, 293.15), 1e-8) << uid;
    EXPECT_EQ("", str(run().at(uid, P::POISSONS_RATIO, 0).note)) << uid;
    EXPECT_EQ("dry", run().phaseLabel(uid, P::POISSONS_RATIO, 0)) << uid;
  }
}

}  // namespace
