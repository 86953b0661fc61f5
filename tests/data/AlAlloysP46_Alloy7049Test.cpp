// Alloy 7049 (one class): identity, 7075's expansion with the alloy's own
// density, the modulus of T76 extrusions, tensile properties of T7351
// plate, and for that plate S-N, stress-rupture, creep-strength and
// isochronous creep curves.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "support/LarsonMillerCheck.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              CYS = DefinePropNames::COMP_YIELD_STRENGTH, EL = DefinePropNames::PERCENT_ELONGATION,
              SN = DefinePropNames::FATIGUE_S_N_CURVE, SR = DefinePropNames::STRESS_RUPTURE,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's record, loaded on its own at index 1070.
const Grades& p46() {
  static const Grades g(46, 46, 1070, 1);
  return g;
}
const Material& alloy() { return p46().byId(83); }
const BlockOfData& at(int property, int phase, int orientation = -1) {
  return p46().at(83, property, phase, orientation);
}

/// The plate's test temperatures of its fatigue (from 20 C), rupture and
/// creep data (250 F, 350 F and 500 F), by orientation or phase.
const double HOT[] = {F(250), F(350), F(500)};
constexpr double LEVELS[] = {0.1, 0.2, 0.5, 1.0, 2.0};

}  // namespace

// One record of 60 curves, no single values, all of the default version
// history; its three designations and solidus and liquidus.
TEST(AlAlloysP46, TheRecord) {
  const Grades& g = p46();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = g.record(0);
  EXPECT_EQ(83, m.getUniqueID());
  EXPECT_EQ("7049", str(m.getFullName()));
  for (int s : {0, 2, 8}) {
    EXPECT_NE("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s))) << s;
  }
  EXPECT_EQ("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)1)));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, "));
  EXPECT_TRUE(endsWith(str(m.getComposition()), " (wt %)"));
  EXPECT_EQ(749.15, m.getTsol());
  EXPECT_EQ(908.15, m.getTliq());
  expectCurvesOf(m, 60, {DLL, CTE, MTE, RHO, E, UTS, YS, CYS, EL, SN, SR, CS, IC});
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {MTE, 1}, {RHO, 1}, {E, 6},   {UTS, 2}, {YS, 2},
                               {CYS, 2}, {EL, 2},  {SN, 6},  {SR, 4},  {CS, 15}, {IC, 17}};
  EXPECT_EQ(60, expectSetsPerProperty(m, rows));
}

// 7075's expansion, coefficient and mean coefficient (those of 7010), and
// the density 2.84 g/cm3 over (1 + dL/L)^3 of that dL/L, all of one source.
TEST(AlAlloysP46, ExpansionOf7075AndDensityOf7049) { expect7075Expansion(alloy(), 2.84); }

// The T76 extrusions' modulus in tension (phase 0) and compression (phase
// 1), along, across and on average, from 20 C to 260 C: notes that begin
// with the phase's sense, the average between the two directions, the
// compression modulus above the tension one, each falling with
// temperature.
TEST(AlAlloysP46, ModulusOfExtrusions) {
  const Material& m = alloy();
  const char* directions[] = {"longitudinal", "transverse", "average"};
  const std::string senses[] = {str(ConstantsForEstimatedFrom::IN_TENSION),
                                str(ConstantsForEstimatedFrom::IN_COMPRESSION)};
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ("T76 temper, extrusions, " + senses[q], str(DataTest::phaseLabel(m, E, q)));
    EXPECT_EQ(3, orientations(m, E, q));
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(E, q, o);
      EXPECT_EQ(directions[o], str(DataTest::orientationLabel(m, E, q, o)));
      EXPECT_EQ(0u, str(d.getNote()).find(senses[q] + ", "));
      EXPECT_NE(std::string::npos, str(d.getNote()).find(directions[o]));
      EXPECT_EQ(293.0, d.getTemperature(0));
      EXPECT_EQ(533.16, lastBreakpoint(d));
      EXPECT_EQ(q == 1 && o > 0 ? 2 : 1, d.getNumOfEqu());
      expectPiecesJoin(d, E, 1e-6);
      for (double t = 293; t < 533; t += 20) {
        EXPECT_GT(valueAt(d, E, t), valueAt(d, E, t + 20)) << t;
      }
    }
    for (double t = 293; t <= 533; t += 40) {
      const double l = valueAt(at(E, q, 0), E, t), tr = valueAt(at(E, q, 1), E, t);
      EXPECT_NEAR((l + tr) / 2, valueAt(at(E, q, 2), E, t), 1e-3) << t;
    }
  }
  for (int o = 0; o < 3; ++o) {
    EXPECT_GT(valueAt(at(E, 1, o), E, 293), valueAt(at(E, 0, o), E, 293)) << o;
  }
}

// The T7351 plate's tensile, yield and compressive yield strength and
// elongation along and across the rolling direction from 20 C to 260 C,
// with the strain rate of each test as extra value; strengths fall and the
// elongation rises with temperature, the yield below the tensile strength.
TEST(AlAlloysP46, TensilePropertiesOfPlate) {
  const Material& m = alloy();
  const struct {
    int property;
    double rate;
    int direction;
  } rows[] = {{UTS, 0.000833, -1}, {YS, 4.17e-05, -1}, {CYS, 4.17e-05, -1}, {EL, 0.000833, 1}};
  for (const auto& r : rows) {
    EXPECT_EQ(2, orientations(m, r.property, 0));
    for (int o = 0; o < 2; ++o) {
      SCOPED_TRACE(std::to_string(r.property) + "|" + std::to_string(o));
      const BlockOfData& d = at(r.property, 0, o);
      EXPECT_EQ(r.rate, extraOf(d));
      EXPECT_EQ(str(at(UTS, 0, o).getNote()), str(d.getNote()));
      EXPECT_EQ(str(DataTest::orientationLabel(m, UTS, 0, o)), str(DataTest::orientationLabel(m, r.property, 0, o)));
      EXPECT_EQ(293.0, d.getTemperature(0));
      EXPECT_EQ(533.16, lastBreakpoint(d));
      for (double t = 293; t < 533; t += 10) {
        EXPECT_GT(r.direction * (valueAt(d, r.property, t + 10) - valueAt(d, r.property, t)), 0.0) << t;
      }
    }
  }
  EXPECT_NE(str(at(UTS, 0, 0).getNote()), str(at(UTS, 0, 1).getNote()));
  for (int o = 0; o < 2; ++o) {
    for (double t = 293; t <= 533; t += 20) {
      EXPECT_LT(valueAt(at(YS, 0, o), YS, t), valueAt(at(UTS, 0, o), UTS, t)) << o << " at " << t;
    }
  }
}

// S-N curves of the plate at R = 0.1, smooth (phase 0) and at Kt 3.0
// (phase 1), at 20 C, 250 F and 350 F: the fatigue record, test
// temperatures, ranges and pieces; labels and notes end with the
// maximum-stress kind; the notched curve at 250 F and 350 F is one pair of
// texts whose note says so; notched below smooth, warmer below colder.
TEST(AlAlloysP46, FatigueOfPlate) {
  const Material& m = alloy();
  const double kelvin[] = {C(20), F(250), F(350)};
  const int pieces[2][3] = {{3, 3, 2}, {2, 2, 2}};
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ(3, orientations(m, SN, q));
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(SN, q, o);
      EXPECT_EQ(0.1, extraOf(d));
      EXPECT_EQ(q ? 3.0 : 1.0, d.KtForFatigue);
      EXPECT_EQ(1e10, d.trueStrainAtOnsetOfNecking_eNStrainRate);
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_EQ(1000.0, d.getTemperature(0));
      EXPECT_EQ(1e7, lastBreakpoint(d));
      EXPECT_EQ(pieces[q][o], d.getNumOfEqu());
      EXPECT_TRUE(endsWith(str(d.getNote()), kind));
      EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(m, SN, q, o)), kind));
      EXPECT_EQ(str(at(SN, 0, 0).getReference()), str(d.getReference()));
      expectPiecesJoin(d, SN, 1e-6);
      for (double n = 1000; n < 1e7; n *= 2) {
        EXPECT_LT(valueAt(at(SN, 1, o), SN, n), valueAt(at(SN, 0, o), SN, n)) << n;
        if (o > 0 && !(q == 1 && o == 2)) {
          EXPECT_LT(valueAt(d, SN, n), valueAt(at(SN, q, o - 1), SN, n)) << n;
        }
      }
    }
  }
  const BlockOfData &n250 = at(SN, 1, 1), &n350 = at(SN, 1, 2);
  ASSERT_EQ(n250.getNumOfEqu(), n350.getNumOfEqu());
  for (int k = 0; k <= n250.getNumOfEqu(); ++k) {
    EXPECT_EQ(n250.getTemperature(k), n350.getTemperature(k)) << k;
    if (k < n250.getNumOfEqu()) {
      EXPECT_EQ(str(n250.getEquation(k)), str(n350.getEquation(k))) << k;
    }
  }
  EXPECT_EQ(str(n250.getNote()), str(n350.getNote()));
  EXPECT_NE(str(at(SN, 1, 0).getNote()), str(n250.getNote()));
  EXPECT_TRUE(endsWith(str(n250.getNote()), str(at(SN, 1, 0).getNote())));
}

// Stress rupture of the plate at 250 F, 350 F and 500 F in ln-ln form and
// its master curve (C 19, 394 K to 534 K, 10%, x 7.49 to 11.74), which the
// tested curves follow within 0.5%.
TEST(AlAlloysP46, RuptureOfPlate) {
  const Material& m = alloy();
  const BlockOfData& master = at(SR, 0, 3);
  EXPECT_EQ("Master curve (LMP)", str(DataTest::orientationLabel(m, SR, 0, 3)));
  EXPECT_EQ(19.0, master.getLMP_Constant());
  EXPECT_EQ(394, master.getLMP_MinT());
  EXPECT_EQ(534, master.getLMP_MaxT());
  EXPECT_EQ(10, master.getLMP_info().percentSpread);
  EXPECT_EQ(6, (int)master.getEquationType());
  EXPECT_EQ(0.0, master.getRefTemperatureK());
  EXPECT_EQ(7.49, master.getTemperature(0));
  EXPECT_EQ(11.74, lastBreakpoint(master));
  const double ranges[3][2] = {{1, 1000}, {10, 1300}, {10, 1000}};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = at(SR, 0, o);
    EXPECT_EQ(HOT[o], d.getRefTemperatureK());
    EXPECT_EQ(3, (int)d.getEquationType());
    EXPECT_EQ(str(master.getNote()), str(d.getNote()));
    EXPECT_EQ(ranges[o][0], d.getTemperature(0));
    EXPECT_EQ(ranges[o][1], lastBreakpoint(d));
    for (int s = 0; s <= 10; ++s) {
      const double h = ranges[o][0] * std::pow(ranges[o][1] / ranges[o][0], s / 10.0), v = valueAt(d, SR, h);
      const double x = LarsonMillerCheck::parameter(HOT[o], 19.0, h);
      EXPECT_NEAR(valueAt(master, SR, x), v, 0.005 * v) << h;
    }
  }
}

// Creep strength of the plate at 0.1% to 2% plastic strain (phases 0 to 4)
// at 250 F, 350 F and 500 F (orientations 0 to 2): the strain as extra
// value, one note, each curve falling with time, above the level below and
// under the rupture curve wherever both are given.
TEST(AlAlloysP46, CreepStrengthOfPlate) {
  const Material& m = alloy();
  for (int q = 0; q < 5; ++q) {
    EXPECT_EQ(3, orientations(m, CS, q)) << q;
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(CS, q, o);
      EXPECT_EQ(LEVELS[q], extraOf(d));
      EXPECT_EQ(HOT[o], d.getRefTemperatureK());
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_EQ(str(at(CS, 0, 0).getNote()), str(d.getNote()));
      const double t0 = d.getTemperature(0), t1 = lastBreakpoint(d);
      for (int s = 0; s <= 20; ++s) {
        const double h = t0 * std::pow(t1 / t0, s / 20.0), v = valueAt(d, CS, h);
        if (s > 0) {
          EXPECT_LT(v, valueAt(d, CS, t0 * std::pow(t1 / t0, (s - 1) / 20.0))) << h;
        }
        const BlockOfData& rupture = at(SR, 0, o);
        if (h >= rupture.getTemperature(0) && h <= lastBreakpoint(rupture)) {
          EXPECT_LT(v, valueAt(rupture, SR, h)) << h;
        }
        if (q == 0) continue;
        const BlockOfData& below = at(CS, q - 1, o);
        if (h >= below.getTemperature(0) && h <= lastBreakpoint(below)) {
          EXPECT_GT(v, valueAt(below, CS, h)) << h;
        }
      }
    }
  }
}

// Isochronous creep of the plate at 250 F, 350 F and 500 F (phases 0 to
// 2): orientation by time (0.1 h to 1000 h, 1,000 h with its comma), only
// the times each phase has; each from zero stress at zero strain, rising,
// its note naming its first breakpoint, and at each breakpoint the creep
// strength of that strain at its temperature and time within 1%.
TEST(AlAlloysP46, IsochronousCurvesOfPlate) {
  const Material& m = alloy();
  const char* times[] = {"0.1", "1", "10", "30", "100", "300", "1,000"};
  const double hours[] = {0.1, 1, 10, 30, 100, 300, 1000};
  const std::set<int> present[] = {{0, 1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}};
  int curves = 0;
  for (int q = 0; q < 3; ++q) {
    for (int o = 0; o < 7; ++o) {
      const BlockOfData* d = DataTest::dataSet(m, IC, q, o);
      EXPECT_EQ(present[q].count(o) == 1, d != nullptr) << q << "|" << o;
      if (!d) continue;
      ++curves;
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      EXPECT_EQ(std::string(times[o]) + " h", str(DataTest::orientationLabel(m, IC, q, o)));
      EXPECT_EQ(hours[o], extraOf(*d));
      EXPECT_EQ(HOT[q], d->getRefTemperatureK());
      EXPECT_TRUE(endsWith(str(d->getNote()), str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(
                                                  d->getTemperature(1), FXString(times[o])))));
      EXPECT_EQ(0.0, d->getTemperature(0));
      EXPECT_EQ(0.0, valueAt(*d, IC, 0));
      expectPiecesJoin(*d, IC, 1e-6);
      const double end = lastBreakpoint(*d);
      for (int k = 1; k <= 100; ++k) {
        EXPECT_GT(valueAt(*d, IC, end * k / 100), valueAt(*d, IC, end * (k - 1) / 100)) << k;
      }
      for (int k = 1; k <= d->getNumOfEqu(); ++k) {
        const double strain = d->getTemperature(k), v = valueAt(*d, IC, strain);
        int level = 0;
        while (level < 4 && std::fabs(LEVELS[level] / 100 - strain) > 1e-12) ++level;
        ASSERT_NEAR(LEVELS[level] / 100, strain, 1e-12);
        EXPECT_NEAR(valueAt(at(CS, level, q), CS, hours[o]), v, 0.01 * v) << strain;
      }
    }
  }
  EXPECT_EQ(17, curves);
}
