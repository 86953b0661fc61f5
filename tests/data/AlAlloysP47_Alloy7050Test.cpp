// Alloy 7050 (one class): identity, the handbook's expansion and the
// elastic constants, tensile properties by temper, hot compression by
// strain rate, S-N curves, and stress rupture, creep strength and
// isochronous creep of T73651 and T7451 plate with their master curves.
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
#include "notes/ConstantsForStressStrainData.h"
#include "support/LarsonMillerCheck.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              CYS = DefinePropNames::COMP_YIELD_STRENGTH, EL = DefinePropNames::PERCENT_ELONGATION,
              CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN, SN = DefinePropNames::FATIGUE_S_N_CURVE,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's record, loaded on its own at index 1080.
const Grades& p47() {
  static const Grades g(47, 47, 1080, 1);
  return g;
}
const Material& alloy() { return p47().byId(84); }
const BlockOfData& at(int property, int phase, int orientation = -1) {
  return p47().at(84, property, phase, orientation);
}

/// The test temperatures of the T73651 plate's rupture and plastic creep
/// data and of the T7451 plate's rupture, creep and isochronous data.
const std::vector<double>& plateT73651() {
  static const std::vector<double> kelvin = {F(250), F(350), F(500)};
  return kelvin;
}
const std::vector<double>& plateT7451() {
  static const std::vector<double> kelvin = {F(75), C(100), F(300)};
  return kelvin;
}

}  // namespace

// One record of 106 curves in 17 properties, all of the default version
// history, with its designations, solidus and liquidus.
TEST(AlAlloysP47, TheRecord) {
  const Grades& g = p47();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = g.record(0);
  EXPECT_EQ(84, m.getUniqueID());
  EXPECT_EQ("7050", str(m.getFullName()));
  EXPECT_NE("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)0)));
  EXPECT_NE("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, "));
  EXPECT_TRUE(endsWith(str(m.getComposition()), " (wt %)"));
  EXPECT_EQ(797.15, m.getTsol());
  EXPECT_EQ(908.15, m.getTliq());
  expectCurvesOf(m, 106, {DLL, CTE, RHO, MTE, E, G, NU, B, UTS, YS, CYS, EL, CSS, SN, SR, CS, IC});
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1},  {E, 1},  {G, 1},  {NU, 1},  {B, 1},  {UTS, 10},
                               {YS, 10}, {CYS, 4}, {EL, 4},  {CSS, 18}, {SN, 9}, {SR, 8}, {CS, 20}, {IC, 15}};
  EXPECT_EQ(106, expectSetsPerProperty(m, rows));
}

// The handbook's expansion group from 223 K to 300 C with 2.83 g/cm3, the
// mean coefficient's note empty; the elastic constants E / (2 (1 + v)) and
// near E / (3 (1 - 2 v)), the modulus in two pieces at 375 K.
TEST(AlAlloysP47, ExpansionAndElasticConstants) {
  const Material& m = alloy();
  expectExpansionGroup(m, 223, 573.16, 2.83);
  EXPECT_EQ("", str(at(MTE, 0).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(at(DLL, 0).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(at(CTE, 0).getNote()));
  EXPECT_EQ(2, at(E, 0).getNumOfEqu());
  EXPECT_EQ(375.0, at(E, 0).getTemperature(1));
  for (int p : {G, NU, B}) {
    EXPECT_EQ(1, at(p, 0).getNumOfEqu()) << p;
    EXPECT_EQ(773.16, lastBreakpoint(at(p, 0))) << p;
    EXPECT_EQ(0u, str(at(p, 0).getReference()).find("temperature dependence from ")) << p;
  }
  EXPECT_EQ("errors may be large", str(at(B, 0).getNote()));
  for (int s = 0; s <= 20; ++s) {
    const double t = 773.16 * s / 20, e = valueAt(at(E, 0), E, t), v = valueAt(at(NU, 0), NU, t);
    EXPECT_NEAR(e / (2 * (1 + v)), valueAt(at(G, 0), G, t), 0.003 * e / 2.6) << t;
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), valueAt(at(B, 0), B, t), 0.02 * e) << t;
  }
}

// Tensile properties: T73 extrusions to 177 C and T73651 plate to 260 C
// along and across (four properties, the test's strain rate as extra
// value, one note for all four), and T7451 plate from 20 C and T7452
// forgings from 77 K after holds of 10 h, 100 h and 10,000 h; strength
// falls with temperature and the longer hold, elongation rises.
TEST(AlAlloysP47, TensileProperties) {
  const Material& m = alloy();
  const char* tempers[] = {"T73 temper", "T73651 temper", "T7451 temper", "T7452 temper"};
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(tempers[q], str(DataTest::phaseLabel(m, UTS, q)));
    EXPECT_EQ(q < 2 ? 2 : 3, orientations(m, UTS, q)) << q;
    EXPECT_EQ(q < 2 ? 2 : 3, orientations(m, YS, q)) << q;
  }
  EXPECT_EQ(2, orientations(m, CYS, 0) + orientations(m, CYS, 2));
  for (int p : {UTS, YS, CYS, EL}) {
    for (int q = 0; q < 2; ++q) {
      for (int o = 0; o < 2; ++o) {
        SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o));
        const BlockOfData& d = at(p, q, o);
        EXPECT_EQ(p == UTS || p == EL ? 0.000833 : 4.17e-05, extraOf(d));
        EXPECT_EQ(str(at(UTS, q, o).getNote()), str(d.getNote()));
        EXPECT_EQ(str(at(UTS, q, o).getReference()), str(d.getReference()));
        EXPECT_EQ(293.0, d.getTemperature(0));
        EXPECT_EQ(q == 0 ? 450.0 : 533.16, lastBreakpoint(d));
        const double last = lastBreakpoint(d);
        for (double t = 293; t + 10 <= last; t += 10) {
          EXPECT_GT((p == EL ? 1 : -1) * (valueAt(d, p, t + 10) - valueAt(d, p, t)), 0.0) << t;
        }
      }
    }
  }
  EXPECT_NE(str(at(UTS, 0, 0).getReference()), str(at(UTS, 1, 0).getReference()));
  for (int p : {UTS, YS}) {
    for (int q = 2; q < 4; ++q) {
      for (int o = 0; o < 3; ++o) {
        SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o));
        const BlockOfData& d = at(p, q, o);
        EXPECT_EQ(str(at(UTS, q, o).getNote()) + (p == YS ? ", 0.2% offset" : ""), str(d.getNote()));
        EXPECT_EQ(q == 2 ? 293.0 : 77.0, d.getTemperature(0));
        EXPECT_EQ(478.16, lastBreakpoint(d));
        EXPECT_EQ(2, d.getNumOfEqu());
        EXPECT_EQ(1e10, extraOf(d));
        expectPiecesJoin(d, p, 1e-6);
        if (o < 2) {
          EXPECT_GT(valueAt(d, p, 450), valueAt(at(p, q, o + 1), p, 450));
        }
      }
    }
  }
  const double inner[2][3] = {{368, 389, 373}, {385, 387, 373}};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(inner[0][o], at(UTS, 3, o).getTemperature(1));
    EXPECT_EQ(inner[1][o], at(YS, 3, o).getTemperature(1));
    EXPECT_EQ(423.0, at(UTS, 2, o).getTemperature(1));
  }
}

// Hot compression: six strain rates (the rate as extra value and in the
// phase label) with 5, 2, 4, 2, 1 and 4 test temperatures, each curve from
// zero strain, of one source, its note the estimated-start one but for the
// two the source remarks on; at one temperature the faster rate needs the
// higher stress, and at one rate the hotter test the lower (the 17.2/s
// curve at 300 C, which its note warns of, is not compared with its
// neighbours).
TEST(AlAlloysP47, HotCompression) {
  const Material& m = alloy();
  const double rates[] = {0.03, 0.3, 0.6, 2.0, 5.5, 17.2};
  const int perRate[] = {5, 2, 4, 2, 1, 4};
  const double celsius[6][5] = {{250, 300, 350, 400, 477}, {300, 440}, {350, 400, 440, 477}, {300, 400}, {425},
                                {250, 300, 350, 400}};
  const std::string estimated = str(ConstantsForStressStrainData::VALUE_AT_0_STRAIN_ESTIMATED);
  int sets = 0, remarked = 0;
  for (int q = 0; q < 6; ++q) {
    EXPECT_EQ(perRate[q], orientations(m, CSS, q)) << q;
    EXPECT_TRUE(endsWith(str(DataTest::phaseLabel(m, CSS, q)), "/s, wrought")) << q;
    for (int o = 0; o < perRate[q]; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(CSS, q, o);
      ++sets;
      EXPECT_EQ(rates[q], extraOf(d));
      EXPECT_EQ(C(celsius[q][o]), d.getRefTemperatureK());
      EXPECT_EQ(str(at(CSS, 0, 0).getReference()), str(d.getReference()));
      EXPECT_EQ(0.0, d.getTemperature(0));
      expectPiecesJoin(d, CSS, 1e-6);
      remarked += !endsWith(str(d.getNote()), estimated);
      EXPECT_EQ(0u, str(d.getNote()).find(str(at(CSS, 0, 0).getNote()).substr(0, 60)));
      if (o > 0 && !(q == 5 && (o == 1 || o == 2))) {
        EXPECT_LT(valueAt(d, CSS, 0.3), valueAt(at(CSS, q, o - 1), CSS, 0.3));
      }
    }
  }
  EXPECT_EQ(18, sets);
  EXPECT_EQ(2, remarked);
  // 300 C at 0.03/s, 0.3/s and 2/s; 400 C at 0.03/s, 0.6/s, 2/s and 17.2/s
  EXPECT_LT(valueAt(at(CSS, 0, 1), CSS, 0.3), valueAt(at(CSS, 1, 0), CSS, 0.3));
  EXPECT_LT(valueAt(at(CSS, 1, 0), CSS, 0.3), valueAt(at(CSS, 3, 0), CSS, 0.3));
  EXPECT_LT(valueAt(at(CSS, 0, 3), CSS, 0.3), valueAt(at(CSS, 2, 1), CSS, 0.3));
  EXPECT_LT(valueAt(at(CSS, 2, 1), CSS, 0.3), valueAt(at(CSS, 3, 1), CSS, 0.3));
  EXPECT_LT(valueAt(at(CSS, 3, 1), CSS, 0.3), valueAt(at(CSS, 5, 3), CSS, 0.3));
  // the remarked 17.2/s curve at 300 C lies below the 2/s one
  EXPECT_LT(valueAt(at(CSS, 5, 1), CSS, 0.3), valueAt(at(CSS, 3, 0), CSS, 0.3));
}

// S-N curves at R = 0.1 from 1E3 to 1E7 cycles: T73 extrusions, smooth
// and notched (Kt 3.0) T73651 plate at 20 C, 250 F and 350 F; the notched
// curves end in a constant piece; notched below smooth, warmer below
// colder.
TEST(AlAlloysP47, Fatigue) {
  const Material& m = alloy();
  const double kelvin[] = {C(20), F(250), F(350)};
  const int pieces[3][3] = {{1, 1, 1}, {3, 3, 2}, {3, 3, 3}};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(3, orientations(m, SN, q));
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(SN, q, o);
      EXPECT_EQ(0.1, extraOf(d));
      EXPECT_EQ(q == 2 ? 3.0 : 1.0, d.KtForFatigue);
      EXPECT_EQ(1e10, d.trueStrainAtOnsetOfNecking_eNStrainRate);
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(1000.0, d.getTemperature(0));
      EXPECT_EQ(1e7, lastBreakpoint(d));
      EXPECT_EQ(pieces[q][o], d.getNumOfEqu());
      EXPECT_EQ(str(at(SN, q, 0).getNote()), str(d.getNote()));
      expectPiecesJoin(d, SN, 1e-4);
      if (q == 2) {
        EXPECT_NEAR(valueAt(d, SN, d.getTemperature(2)), valueAt(d, SN, 1e7), 1e-6);
      }
      for (double n = 1000; n < 1e7; n *= 2) {
        EXPECT_LT(valueAt(at(SN, 2, o), SN, n), valueAt(at(SN, 1, o), SN, n)) << n;
        if (o > 0) {
          EXPECT_LT(valueAt(d, SN, n), valueAt(at(SN, q, o - 1), SN, n)) << n;
        }
      }
    }
  }
  EXPECT_EQ(str(at(SN, 1, 0).getReference()), str(at(SN, 2, 0).getReference()));
  EXPECT_NE(str(at(SN, 0, 0).getReference()), str(at(SN, 1, 0).getReference()));
}

// Stress rupture of T73651 plate (C 18, 394 K to 534 K) and T7451 plate
// (C 24, 297 K to 423 K) with their master curves as orientation 3; the
// tested curves lie on their master curve.
TEST(AlAlloysP47, Rupture) {
  const Material& m = alloy();
  const struct {
    const std::vector<double>& kelvin;
    double C;
    int lo, hi;
    double x0, x1, t0;
  } rows[] = {{plateT73651(), 18.0, 394, 534, 7.49, 11.2, 10}, {plateT7451(), 24.0, 297, 423, 6.82, 11.4, 0.1}};
  for (int q = 0; q < 2; ++q) {
    SCOPED_TRACE(q);
    const auto& r = rows[q];
    const BlockOfData& master = at(SR, q, 3);
    EXPECT_EQ("Master curve (LMP)", str(DataTest::orientationLabel(m, SR, q, 3)));
    EXPECT_EQ(r.C, master.getLMP_Constant());
    EXPECT_EQ(r.lo, master.getLMP_MinT());
    EXPECT_EQ(r.hi, master.getLMP_MaxT());
    EXPECT_EQ(5, master.getLMP_info().percentSpread);
    EXPECT_EQ(r.x0, master.getTemperature(0));
    EXPECT_EQ(r.x1, lastBreakpoint(master));
    EXPECT_EQ(1e10, extraOf(master));
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = at(SR, q, o);
      EXPECT_EQ(r.kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(3, (int)d.getEquationType());
      EXPECT_EQ(str(master.getNote()), str(d.getNote()));
      EXPECT_EQ(r.t0, d.getTemperature(0));
      EXPECT_EQ(1000.0, lastBreakpoint(d));
      for (int s = 0; s <= 8; ++s) {
        const double h = r.t0 * std::pow(1000 / r.t0, s / 8.0), v = valueAt(d, SR, h);
        const double x = LarsonMillerCheck::parameter(r.kelvin[o], r.C, h);
        if (x > lastBreakpoint(master)) continue;
        EXPECT_NEAR(valueAt(master, SR, x), v, 0.005 * v) << o << " at " << h;
      }
    }
  }
}

// Creep strength: 0.2% plastic strain of T73651 plate in ln-ln form with a
// master curve of C 15.5 (10%), and 0.1% to 1% total strain of T7451 plate
// (phases 1 to 4) with master curves of C 22 (15%, then 5%); each level's
// strain as extra value of every set, each curve within its master curve's
// spread, above the level below and under the rupture curve.
TEST(AlAlloysP47, CreepStrength) {
  const Material& m = alloy();
  const double levels[] = {0.2, 0.1, 0.2, 0.5, 1.0};
  const int spreads[] = {10, 15, 5, 5, 5};
  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE(q);
    const std::vector<double>& kelvin = q == 0 ? plateT73651() : plateT7451();
    const BlockOfData& master = at(CS, q, 3);
    EXPECT_EQ(4, orientations(m, CS, q));
    EXPECT_EQ(q == 0 ? 15.5 : 22.0, master.getLMP_Constant());
    EXPECT_EQ(spreads[q], master.getLMP_info().percentSpread);
    EXPECT_EQ(levels[q], extraOf(master));
    EXPECT_EQ(q == 0 ? 6.5 : 6.23, master.getTemperature(0));
    EXPECT_EQ(q == 0 ? 9.87 : 10.56, lastBreakpoint(master));
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = at(CS, q, o);
      EXPECT_EQ(levels[q], extraOf(d));
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(q == 0 ? 3 : 7, (int)d.getEquationType());
      EXPECT_EQ(str(master.getNote()), str(d.getNote()));
      expectPiecesJoin(d, CS, 1e-6);
      const double t0 = d.getTemperature(0), t1 = lastBreakpoint(d);
      for (int s = 0; s <= 10; ++s) {
        const double h = t0 * std::pow(t1 / t0, s / 10.0), v = valueAt(d, CS, h);
        const double x = LarsonMillerCheck::parameter(kelvin[o], master.getLMP_Constant(), h);
        if (x >= master.getTemperature(0) && x <= lastBreakpoint(master)) {
          EXPECT_NEAR(valueAt(master, CS, x), v, spreads[q] / 100.0 * v) << o << " at " << h;
        }
        const BlockOfData& rupture = at(SR, q == 0 ? 0 : 1, o);
        if (h >= rupture.getTemperature(0)) {
          EXPECT_LT(v, valueAt(rupture, SR, h)) << o << " at " << h;
        }
        if (q > 1 && h <= lastBreakpoint(at(CS, q - 1, o))) {
          EXPECT_GT(v, valueAt(at(CS, q - 1, o), CS, h)) << o << " at " << h;
        }
      }
    }
  }
}

// Isochronous creep of T7451 plate at 75 F, 100 C and 300 F after 0.1 h to
// 1000 h: labels (1,000 h with its comma), durations, temperatures, notes
// naming the first breakpoint, the 1000 h curve in two, three and four
// pieces at the three temperatures, each curve from zero, rising, and at
// each breakpoint the creep strength of that strain at its temperature and
// time within 0.5%.
TEST(AlAlloysP47, IsochronousCreep) {
  const int piecesAt1000[] = {2, 3, 4};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(piecesAt1000[q], at(IC, q, 4).getNumOfEqu()) << q;
    for (int o = 0; o < 4; ++o) {
      EXPECT_EQ(4, at(IC, q, o).getNumOfEqu()) << q << "|" << o;
    }
  }
  EXPECT_EQ(15, expectIsochronousOnCreepLevels(alloy(), plateT7451(),
                                               "T7451 temper, LL(1 inch to 2 inch)LL thick plate, ", 0.005, 0.005, 1));
}
