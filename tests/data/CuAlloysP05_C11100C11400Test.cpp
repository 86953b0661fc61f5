// Tough-pitch coppers C11100 and C11400 (zDefineCuAlloysP05): the two
// records it appends, their tables of counts, the data they share with each
// other, the resistivity loop pairs, the values converted at load, the
// tempers' ordering and the stress-rupture and creep master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

// These are the unique ids that byId() and at() look records up by. They differ from positions in
// the list, where record(0) is C11100 and record(1) is C11400.
const long C11100 = 742;
const long C11400 = 743;

// The static is built on the first call and then shared by the tests in this file, so the records
// are loaded once. It is handed out as a const reference because a test that changed a record
// would change what later tests read.
const Coppers& coppers() {
  static const Coppers c(5, 5);
  return c;
}

}  // namespace

TEST(CuAlloysP05, AppendsTwoRecordsAndNoSeparator) {
  expectAppends({5, 2, 0, C11100}, 17);
  // With two records the valid positions are 0 and 1 and end() is 2. A separator in front would
  // move C11400 to position 2 and fail both this line and the next.
  EXPECT_EQ(2, coppers().end());
  EXPECT_EQ(C11400, coppers().record(1).getUniqueID());
}

TEST(CuAlloysP05, RecordIdentity) {
  const Material& a = coppers().byId(C11100);
  expectIdentity(a, C11100, "UNS C11100", "ETP Electrolytic Tough Pitch Anneal Resistant",
                 "bal. Cu, 0.04 O, 0.01 other (wt %)");
  expectDesignations(a, {{0, "C11100"}});
  // The melting range in kelvin comes from whole Celsius figures: 1338.15 K is 1065 C and 1358.15
  // K is 1085 C, a range of 20 K.
  EXPECT_DOUBLE_EQ(1338.15, a.getTsol());
  EXPECT_DOUBLE_EQ(1358.15, a.getTliq());
  const Material& b = coppers().byId(C11400);
  expectIdentity(b, C11400, "UNS C11400", "STP Tough Pitch Cu-LSTP Cu-STP", "bal. Cu, 0.034 Ag (wt %)");
  expectDesignations(b, {{0, "C11400"}, {1, "1.7666"}, {2, "CuAg0.03"}});
  EXPECT_DOUBLE_EQ(1353.15, b.getTliq());
  // C11400 has a liquidus but no solidus, and the missing value reads as 0. Code that takes a
  // melting range from a record has to treat 0 as absent, not as a temperature.
  EXPECT_EQ(0.0, b.getTsol());
  for (const Material* m : {&a, &b}) EXPECT_EQ("", str(m->getMaterialNote()));
}

TEST(CuAlloysP05, TableOfCounts) {
  const Material& a = coppers().byId(C11100);
  // The three counts have to be changed together: 4 single points and 17 curves make the 21 sets,
  // and the numbers in the map below also add up to 21.
  EXPECT_EQ(21, DataTest::countDataSets(a));
  EXPECT_EQ(4, countSets(a).singles);
  EXPECT_EQ(17, countSets(a).curves);
  // The whole map is compared, so a property that gains its first data set fails the test just as
  // a changed count does. A new set therefore needs an entry here as well as a new total.
  const std::map<int, int> first = {
      {DP::DL_L, 2}, {DP::CTE, 2}, {DP::MTE, 2}, {DP::DENSITY, 2}, {DP::SPECIFIC_HEAT, 2},
      {DP::THERMAL_CONDUCTIVITY, 1}, {DP::THERMAL_DIFFUSIVITY, 2}, {DP::ELASTIC_MODULUS, 1},
      {DP::SHEAR_MODULUS, 1}, {DP::POISSONS_RATIO, 1}, {DP::BULK_MODULUS, 1},
      {DP::ULTIMATE_TENSILE_STRENGTH, 1}, {DP::PERCENT_ELONGATION, 1}, {DP::ELECTRICAL_RESISTIVITY, 1},
      {DP::ELECTRICAL_CONDUCTIVITY, 1}};
  EXPECT_EQ(first, perProperty(a));

  const Material& b = coppers().byId(C11400);
  EXPECT_EQ(54, DataTest::countDataSets(b));
  // C11400 holds curves alone, so its 54 sets are 54 curves. The map below adds up to the same
  // figure, 34 sets up to the elongations and then 14 rupture and 6 creep curves.
  EXPECT_EQ(0, countSets(b).singles);
  const std::map<int, int> second = {
      {DP::DL_L, 2}, {DP::CTE, 2}, {DP::MTE, 2}, {DP::DENSITY, 2}, {DP::SPECIFIC_HEAT, 2},
      {DP::THERMAL_CONDUCTIVITY, 1}, {DP::THERMAL_DIFFUSIVITY, 2}, {DP::ELECTRICAL_RESISTIVITY, 1},
      {DP::ELECTRICAL_CONDUCTIVITY, 1}, {DP::ELASTIC_MODULUS, 4}, {DP::ULTIMATE_TENSILE_STRENGTH, 5},
      {DP::YIELD_STRENGTH, 5}, {DP::PERCENT_ELONGATION, 5}, {DP::STRESS_RUPTURE, 14}, {DP::CREEP_STRENGTH, 6}};
  EXPECT_EQ(second, perProperty(b));
  // no phase-level elastic constants on the second record
  for (int p : {DP::ELASTIC_MODULUS, DP::SHEAR_MODULUS, DP::POISSONS_RATIO, DP::BULK_MODULUS})
    EXPECT_EQ(nullptr, coppers().find(C11400, p, 0, -1)) << p;
  // stress rupture: 5, 4, 4 and 1 orientations per temper
  std::map<int, int> rupture;
  // The walk visits the record's data sets and counts the rupture curves by phase, ignoring the
  // orientation. A phase seen for the first time starts from 0 in the map. The result 5 + 4 + 4 +
  // 1 gives the 14 of the table above.
  DataTest::forEachDataSet(b, [&](int p, int q, int, const BlockOfData&) {
    if (p == DP::STRESS_RUPTURE) ++rupture[q];
  });
  EXPECT_EQ((std::map<int, int>{{0, 5}, {1, 4}, {2, 4}, {3, 1}}), rupture);
}

// The expansion, specific heat and liquid diffusivity are one copper's
// data: both records hold the same texts; only the specific-heat notes
// differ.
TEST(CuAlloysP05, SharedDataGiveTheSameTexts) {
  // The solid's thermal diffusivity is left out of this list on purpose: its equation differs
  // between the two records, as the last check of this test demands.
  const struct {
    int property, phase;
  } shared[] = {{DP::DL_L, 0}, {DP::CTE, 0}, {DP::MTE, 0}, {DP::DENSITY, 0}, {DP::DL_L, 1}, {DP::DENSITY, 1},
                {DP::MTE, 1}, {DP::CTE, 1}, {DP::SPECIFIC_HEAT, 0}, {DP::SPECIFIC_HEAT, 1},
                {DP::THERMAL_DIFFUSIVITY, 1}};
  for (const auto& s : shared) {
    SCOPED_TRACE(testing::Message() << s.property << "|" << s.phase);
    const BlockOfData& a = coppers().at(C11100, s.property, s.phase);
    const BlockOfData& b = coppers().at(C11400, s.property, s.phase);
    expectSameSegments(a, b);
    EXPECT_EQ(str(a.reference), str(b.reference));
    // For specific heat only the note is exempt; its segments and reference have been compared
    // above like the others.
    if (s.property != DP::SPECIFIC_HEAT) {
      EXPECT_EQ(str(a.note), str(b.note));
    }
  }
  EXPECT_EQ("error less than 2%, oxygen free high conductivity", str(coppers().at(C11100, DP::SPECIFIC_HEAT, 1).note));
  EXPECT_EQ("error less than 2%", str(coppers().at(C11400, DP::SPECIFIC_HEAT, 0).note));
  // the liquid's expansion coefficients are one constant
  EXPECT_EQ(str(coppers().at(C11100, DP::MTE, 1).getEquation(0)), str(coppers().at(C11100, DP::CTE, 1).getEquation(0)));
  // Break points are counted from 0 and segment k runs from point k to point k + 1, so point 1 is
  // where the first segment of the liquid's curve ends.
  EXPECT_EQ(1474, coppers().at(C11400, DP::THERMAL_DIFFUSIVITY, 1).getTemperature(1));
  // the solid's diffusivity follows each record's own conductivity
  EXPECT_NE(str(coppers().at(C11100, DP::THERMAL_DIFFUSIVITY, 0).getEquation(0)),
            str(coppers().at(C11400, DP::THERMAL_DIFFUSIVITY, 0).getEquation(0)));
}

// Each loop writes one resistivity twice; only the notes differ.
TEST(CuAlloysP05, ResistivityAndConductivityPairs) {
  // C11100 keeps this pair on the phase itself, so no orientation is passed and "annealed" is the
  // phase label. C11400 below keeps it on orientation 0, where "annealed" is the orientation label
  // and the phase is "solid".
  const BlockOfData& rho1 = coppers().at(C11100, DP::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& sigma1 = coppers().at(C11100, DP::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(rho1.isSinglePointData());
  expectTwin(rho1, sigma1, "");
  EXPECT_EQ("", str(rho1.note));
  EXPECT_EQ("annealed", coppers().phaseLabel(C11100, DP::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_DOUBLE_EQ(1.72e-08, valueAt(rho1, DP::ELECTRICAL_RESISTIVITY, 293.15));
  // The conductivity set holds the resistivity text, and reading it as a conductivity gives the
  // reciprocal: 1 / 1.72e-8 is about 5.814e7. Storing an already inverted number there would
  // invert it twice.
  EXPECT_NEAR(5.814e7, valueAt(sigma1, DP::ELECTRICAL_CONDUCTIVITY, 293.15), 1e4);
  EXPECT_EQ("948", str(sigma1.getAddEditHistoryVersionStr()));

  const BlockOfData& rho2 = coppers().at(C11400, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  const BlockOfData& sigma2 = coppers().at(C11400, DP::ELECTRICAL_CONDUCTIVITY, 0, 0);
  // The third argument is the resistivity's own note, which is empty for C11100 but not assumed to
  // be for C11400, so it is read from the record.
  expectTwin(rho2, sigma2, str(rho2.note));
  EXPECT_NEAR(1.7231e-08, valueAt(rho2, DP::ELECTRICAL_RESISTIVITY, 293), 1e-12);
  EXPECT_NEAR(5.8035e7, valueAt(sigma2, DP::ELECTRICAL_CONDUCTIVITY, 293), 1e4);
  EXPECT_EQ("solid", coppers().phaseLabel(C11400, DP::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("annealed", coppers().orientationLabel(C11400, DP::ELECTRICAL_RESISTIVITY, 0, 0));
}

// The hard wire's strength is 66 ksi at 6.895 MPa/ksi; the test
// temperatures in Celsius and Fahrenheit are converted, the master curves
// have none.
TEST(CuAlloysP05, ValuesConvertedAtLoad) {
  // The product is 455.07 MPa. It is written as a multiplication so that the expected value is
  // rounded the same way as the stored one.
  EXPECT_DOUBLE_EQ(66 * 6.895, valueAt(coppers().at(C11100, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0),
                                       DP::ULTIMATE_TENSILE_STRENGTH, 293.15));
  EXPECT_DOUBLE_EQ(1.5, valueAt(coppers().at(C11100, DP::PERCENT_ELONGATION, 0, 0), DP::PERCENT_ELONGATION, 293.15));
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::PERCENT_ELONGATION})
    EXPECT_EQ("978", str(coppers().at(C11100, p, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948 978", str(coppers().at(C11400, DP::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  // An orientation of -1 addresses data that sit on the phase itself. A reference temperature of 0
  // means that the set has none, as for the expansion coefficient and the two master curves, whose
  // argument already contains the temperature.
  const struct {
    int property, phase, orientation;
    double kelvin;
  } rows[] = {
      {DP::DL_L, 0, -1, 293},
      {DP::DL_L, 1, -1, 1358},
      {DP::MTE, 1, -1, 1358},
      {DP::CTE, 0, -1, 0},
      {DP::STRESS_RUPTURE, 0, 0, TempConversion::convertCtoK(100)},
      {DP::STRESS_RUPTURE, 0, 2, TempConversion::convertCtoK(250)},
      {DP::STRESS_RUPTURE, 0, 4, 0},
      {DP::STRESS_RUPTURE, 1, 2, TempConversion::convertCtoK(200)},
      {DP::STRESS_RUPTURE, 3, 0, TempConversion::convertFtoK(550)},
      {DP::CREEP_STRENGTH, 1, 1, TempConversion::convertCtoK(150)},
      {DP::CREEP_STRENGTH, 1, 2, 0},
  };
  for (const auto& r : rows)
    EXPECT_DOUBLE_EQ(r.kelvin, coppers().at(C11400, r.property, r.phase, r.orientation).getRefTemperatureK())
        << r.property << "|" << r.phase << "|" << r.orientation;
  // The rows above take their expected values from TempConversion, so an error in the conversion
  // would pass there. This figure is worked out by hand: (550 + 459.67) * 5 / 9 = 560.9278 K.
  EXPECT_NEAR(560.9278, coppers().at(C11400, DP::STRESS_RUPTURE, 3, 0).getRefTemperatureK(), 1e-4);
  for (int q : {0, 1})
    for (int o : {0, 1, 2}) expectExtras(coppers().at(C11400, DP::CREEP_STRENGTH, q, o), 1, 1e10, 1.0);
}

// Phase 0 carries a label per property.
TEST(CuAlloysP05, PhaseLabelsPerProperty) {
  EXPECT_EQ("hard", coppers().phaseLabel(C11100, DP::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("solid", coppers().phaseLabel(C11100, DP::DL_L, 0));
  EXPECT_EQ("annealed", coppers().phaseLabel(C11400, DP::STRESS_RUPTURE, 0));
  EXPECT_EQ("annealed", coppers().phaseLabel(C11400, DP::YIELD_STRENGTH, 0));
  EXPECT_EQ("solid", coppers().phaseLabel(C11400, DP::ELASTIC_MODULUS, 0));
  // Creep phases 0 and 1 are the 10% and 20% tempers, while rupture phase 0 is the annealed metal
  // and its cold-worked tempers start at phase 1. Comparing the two properties for one temper
  // therefore needs a shift of one phase.
  EXPECT_EQ("1% plastic strain, cold worked 10%", coppers().phaseLabel(C11400, DP::CREEP_STRENGTH, 0));
  EXPECT_EQ("1% plastic strain, cold worked 20%", coppers().phaseLabel(C11400, DP::CREEP_STRENGTH, 1));
  // the creep notes of both tempers name the 86 HV sheet, the rupture notes of 20% the 98 HV
  for (int q : {0, 1})
    EXPECT_NE(std::string::npos, str(coppers().at(C11400, DP::CREEP_STRENGTH, q, 0).note).find("hardness 86 HV")) << q;
  EXPECT_NE(std::string::npos, str(coppers().at(C11400, DP::STRESS_RUPTURE, 2, 0).note).find("hardness 98 HV"));
  EXPECT_NE(std::string::npos, str(coppers().at(C11400, DP::STRESS_RUPTURE, 0, 2).note).find("(Cu-OFS)"));
  EXPECT_NE(std::string::npos, str(coppers().at(C11400, DP::STRESS_RUPTURE, 3, 0).note).find("(Cu-LSTP)"));
}

// Cold work raises strength and lowers elongation and modulus, at every
// temperature of the tempers' range; strength falls with temperature.
TEST(CuAlloysP05, TempersInOrder) {
  // The steps of 10 K run from 293 K to 523 K, the bound lying just above the last one so that
  // rounding cannot drop it.
  for (double T = 293; T <= 523.16; T += 10) {
    SCOPED_TRACE(T);
    // These three hold the previous temper's values. They start with the annealed metal and are
    // overwritten at the end of each pass, so each temper is compared with the next softer one and
    // not just with the annealed state.
    double uts = valueAt(coppers().at(C11400, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0), DP::ULTIMATE_TENSILE_STRENGTH, T);
    double el = valueAt(coppers().at(C11400, DP::PERCENT_ELONGATION, 0, 0), DP::PERCENT_ELONGATION, T);
    double e = valueAt(coppers().at(C11400, DP::ELASTIC_MODULUS, 0, 0), DP::ELASTIC_MODULUS, T);
    for (int o = 0; o < 3; ++o) {
      const double u =
          valueAt(coppers().at(C11400, DP::ULTIMATE_TENSILE_STRENGTH, 1, o), DP::ULTIMATE_TENSILE_STRENGTH, T);
      const double y = valueAt(coppers().at(C11400, DP::YIELD_STRENGTH, 1, o), DP::YIELD_STRENGTH, T);
      const double l = valueAt(coppers().at(C11400, DP::PERCENT_ELONGATION, 1, o), DP::PERCENT_ELONGATION, T);
      // The modulus keeps its four tempers as orientations 0 to 3 of phase 0, annealed first,
      // whereas the strengths and elongation keep the annealed metal in phase 0 and the
      // cold-worked tempers in phase 1. Hence o + 1 here beside phase 1 and o above.
      const double m = valueAt(coppers().at(C11400, DP::ELASTIC_MODULUS, 0, o + 1), DP::ELASTIC_MODULUS, T);
      EXPECT_GT(u, uts);
      EXPECT_LT(y, u);
      EXPECT_LT(l, el);
      EXPECT_LT(m, e);
      EXPECT_LT(
          valueAt(coppers().at(C11400, DP::ULTIMATE_TENSILE_STRENGTH, 1, o), DP::ULTIMATE_TENSILE_STRENGTH, T + 10), u);
      uts = u;
      el = l;
      e = m;
    }
  }
  EXPECT_NEAR(103.1, valueAt(coppers().at(C11400, DP::ELASTIC_MODULUS, 0, 0), DP::ELASTIC_MODULUS, 293), 0.05);
  // the three-segment yield meets 73 and 59 MPa at its inner break points and ends at 524 K
  const BlockOfData& ys = coppers().at(C11400, DP::YIELD_STRENGTH, 0, 0);
  // Three segments need four break points, 0 to 3, so point 3 is the upper end of the curve.
  EXPECT_EQ(3, ys.getNumOfEqu());
  EXPECT_EQ(524, ys.getTemperature(3));
  EXPECT_NEAR(73, valueAt(ys, DP::YIELD_STRENGTH, 373.01), 0.05);
  EXPECT_NEAR(59, valueAt(ys, DP::YIELD_STRENGTH, 472.99), 0.05);
}

// Stress rupture and creep strength: the source's worked values, the master
// curves' information, and rupture outlasting the creep strain of a temper.
TEST(CuAlloysP05, RuptureAndCreepCurves) {
  EXPECT_NEAR(170.1, valueAt(coppers().at(C11400, DP::STRESS_RUPTURE, 0, 0), DP::STRESS_RUPTURE, 100), 0.1);
  EXPECT_NEAR(181.2, valueAt(coppers().at(C11400, DP::CREEP_STRENGTH, 0, 0), DP::CREEP_STRENGTH, 100), 0.1);
  // On a rupture or creep curve at one temperature the break points are times, although the
  // accessor is called getTemperature. The test temperature is the set's reference temperature.
  EXPECT_EQ(10000, coppers().at(C11400, DP::STRESS_RUPTURE, 0, 1).getTemperature(1));
  const struct {
    int property, phase, orientation;
    // The first three numbers are the constant of the Larson-Miller parameter T * (C + log10 t) /
    // 1000 and the range of test temperatures. For the creep curves 373 * (16 + 2) / 1000 = 6.714
    // at t = 100, which is close to their lower limit of 6.71.
    ElementTest::Lmp lmp;
    double first, last;
  } masters[] = {
      {DP::STRESS_RUPTURE, 0, 4, {5.58, 373, 523, 10}, 2.395, 4.475},
      {DP::STRESS_RUPTURE, 1, 3, {17, 373, 474, 5}, 5.21, 7.2},
      {DP::STRESS_RUPTURE, 2, 3, {12, 373, 474, 5}, 5.21, 7.2},
      {DP::CREEP_STRENGTH, 0, 2, {16, 373, 424, 5}, 6.71, 8.89},
      {DP::CREEP_STRENGTH, 1, 2, {16, 373, 424, 5}, 6.71, 8.89},
  };
  for (const auto& m : masters) {
    SCOPED_TRACE(testing::Message() << m.property << "|" << m.phase);
    // find() is used in place of at() because it gives a null pointer for an absent curve. The
    // note check below tests d first, so a missing curve does not end in a null dereference there.
    const BlockOfData* d = coppers().find(C11400, m.property, m.phase, m.orientation);
    FeAlloysTest::expectMasterCurve(d, coppers().orientation(C11400, m.property, m.phase, m.orientation), m.lmp,
                                    m.first, m.last);
    // the cold-worked master curves carry their tested curves' note, the annealed one its temper alone
    if (d && !(m.property == DP::STRESS_RUPTURE && m.phase == 0)) {
      EXPECT_EQ(str(coppers().at(C11400, m.property, m.phase, 0).note), str(d->note));
    }
  }
  const BlockOfData& annealed = coppers().at(C11400, DP::STRESS_RUPTURE, 0, 4);
  EXPECT_EQ("annealed", str(annealed.note));
  // The two samples are the ends of the curve's parameter range. The parameter grows with both
  // time and temperature, so the stress drops from 204.5 to 116.4 MPa across it.
  EXPECT_NEAR(204.5, valueAt(annealed, DP::STRESS_RUPTURE, 2.395), 0.1);
  EXPECT_NEAR(116.4, valueAt(annealed, DP::STRESS_RUPTURE, 4.475), 0.1);
  // at a temperature, cold-worked sheet ruptures later than it creeps 1%
  for (int q : {0, 1})
    for (int o : {0, 1})
      for (double t = 100; t < 100000; t *= 10) {
        // The shift q + 1 pairs each creep temper with the rupture curves of the same temper. Both
        // strengths fall with time, so a higher rupture stress at equal time also means a later
        // rupture at equal stress.
        const double rupture = valueAt(coppers().at(C11400, DP::STRESS_RUPTURE, q + 1, o), DP::STRESS_RUPTURE, t);
        EXPECT_GT(rupture, valueAt(coppers().at(C11400, DP::CREEP_STRENGTH, q, o), DP::CREEP_STRENGTH, t))
            << q << "|" << o << "|" << t;
        EXPECT_LT(valueAt(coppers().at(C11400, DP::STRESS_RUPTURE, q + 1, o), DP::STRESS_RUPTURE, t * 1.5), rupture);
      }
}
