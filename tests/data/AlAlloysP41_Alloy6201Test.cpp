// The separator before 6201 and 6262, and alloy 6201: identity, the
// handbook's expansion group, the elastic constants it shares with 6151,
// T81 strengths after holds and rotating-beam fatigue, and the stress
// rupture, creep strength and isochronous creep of T81 wire.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

constexpr int SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's records, loaded on their own at index 980.
const Grades& p41() {
  static const Grades g(41, 41, 980, 2);
  return g;
}
const Material& alloy() { return p41().byId(76); }
const BlockOfData& at(int property, int phase, int orientation = -1) {
  return p41().at(76, property, phase, orientation);
}

}  // namespace

// A separator at the lower index, then 6201 with its designation, solidus
// and liquidus and 51 curves of fourteen properties.
TEST(AlAlloysP41, TheRecords) {
  const Grades& g = p41();
  ASSERT_EQ(g.start() + 2, g.end());
  expectSeparator(g.record(0));
  const Material& m = g.record(1);
  EXPECT_EQ(&alloy(), &m);
  EXPECT_EQ("6201", str(m.getFullName()));
  expectDesignations(m, {{0, "A96201"}});
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (0.6-0.9) Mg"));
  EXPECT_EQ(880.15, m.getTsol());
  EXPECT_EQ(928.15, m.getTliq());
  expectCurvesOf(m, 51, {0, 3, 5, 6, 8, 11, 13, 16, 19, 22, 24, 27, 30, 39});
}

// The handbook's expansion group to 300 C with an empty mean-coefficient
// note; the elastic constants those of 6151, texts and all.
TEST(AlAlloysP41, ExpansionAndElasticConstants) {
  expectExpansionGroup(alloy(), 223, 573.16, 2.69);
  EXPECT_EQ("", str(at(MTE, 0).note));
  const SingleAlloy alloy6151(40, 990, 75);
  for (int p : {E, G, NU, B}) {
    expectSameCurve(alloy6151.set(p, 0), at(p, 0));
    EXPECT_EQ(str(alloy6151.set(p, 0).getNote()), str(at(p, 0).getNote())) << p;
    EXPECT_EQ(str(alloy6151.set(p, 0).getReference()), str(at(p, 0).getReference())) << p;
  }
}

// T81 strengths after holds: written 1, 2, 0 and stored 0 to 2, to 533.16 K
// after 10 h and 478.16 K after the longer holds, the longer hold weaker
// at 100 C to 180 C.
TEST(AlAlloysP41, StrengthAfterHolds) {
  expectStrengthAfterHolds(alloy(), "T81 temper", 533.16, 478.16, {400.0, 423.0, 450.0});
}

// Rotating-beam fatigue of T81 rolled rod and shapes at three temperatures
// from 1E5 to 1E8 cycles, each above the endurance limit its note names at
// 1E8 cycles and below the colder curve.
TEST(AlAlloysP41, Fatigue) {
  EXPECT_EQ(3, orientations(alloy(), FSN, 0));
  const double kelvin[] = {C(20), C(100), F(300)};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = at(FSN, 0, o);
    EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
    EXPECT_EQ(1e5, d.getTemperature(0));
    EXPECT_EQ(1e8, lastBreakpoint(d));
    EXPECT_EQ(-1.0, extraOf(d));
    EXPECT_GT(valueAt(d, FSN, 1e8), enduranceLimitOfNote(d)) << o;
    if (o > 0) {
      EXPECT_LT(enduranceLimitOfNote(d), enduranceLimitOfNote(at(FSN, 0, o - 1))) << o;
      for (double n : {1e5, 1e6, 1e7, 1e8}) {
        EXPECT_LT(valueAt(d, FSN, n), valueAt(at(FSN, 0, o - 1), FSN, n)) << o << " at " << n;
      }
    }
  }
}

// Rupture of T81 wire: the curves at 75 F, 100 C and 300 F lie on the
// master curve at their Larson-Miller parameter; its constant 17, range
// 297 K to 423 K and spread.
TEST(AlAlloysP41, StressRupture) {
  const BlockOfData& master = at(SR, 0, 3);
  EXPECT_EQ(17.0, master.getLMP_Constant());
  EXPECT_EQ(297, master.getLMP_MinT());
  EXPECT_EQ(423, master.getLMP_MaxT());
  EXPECT_EQ(5, master.getLMP_info().percentSpread);
  EXPECT_EQ(4.74, master.getTemperature(0));
  EXPECT_EQ(8.45, lastBreakpoint(master));
  expectRuptureOnMaster(alloy(), creepTemperatures(), "T81 temper, wire", 0);
}

// Creep strength of T81 wire: four levels, the level in percent as every
// set's extra value, the 0.1% level without a master curve and its curve
// at 75 F ending at 10 h; the master curves' constants and ranges, each
// within its spread of the curves at temperature; each level above the
// one below and the rupture strength above them all.
TEST(AlAlloysP41, CreepStrength) {
  const Material& m = alloy();
  EXPECT_EQ(nullptr, DataTest::dataSet(m, CS, 0, 3));
  EXPECT_NE(nullptr, DataTest::dataSet(m, CS, 1, 3));
  const CreepMaster masters[] = {{0, 0, 0, 0, 0, 0},
                                 {18.5, 297, 423, 10, 5.19, 9.08},
                                 {16.5, 297, 423, 5, 4.6, 8.23},
                                 {16.5, 297, 423, 5, 4.6, 8.23}};
  expectCreepLevels(m, creepTemperatures(), masters);
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(q == 0 ? 3 : 4, orientations(m, CS, q)) << q;
    for (int o = 0; o < 3; ++o)
      EXPECT_EQ(q == 0 && o == 0 ? 10.0 : 1000.0, lastBreakpoint(at(CS, q, o))) << q << "|" << o;
  }
  const CreepAndRupture wire[] = {{0, 3, 0}};
  EXPECT_EQ(12, expectRuptureAboveCreep(alloy(), wire));
}

// Isochronous creep of T81 wire: three temperatures, five durations with
// their labels (1,000 h with its comma), extra values and notes; each
// curve from zero, rising, joined and above the longer one; at 0.1% (where
// the 0.1% curve reaches), 0.2%, 0.5% and 1% the creep strength of that
// level at its temperature and time, within the 1% the creep-strength
// curves are fitted to (the source's curve at 75 F after 0.1 h within 2%).
TEST(AlAlloysP41, IsochronousCreep) {
  EXPECT_EQ(15, expectIsochronousOnCreepLevels(alloy(), creepTemperatures(), "T81 temper, wire, ", 0.012, 0.02));
  for (int o = 0; o < 5; ++o) EXPECT_EQ(o >= 3 ? 0.002 : 0.001, at(IC, 0, o).getTemperature(1)) << o;
  EXPECT_EQ(0.001, at(IC, 2, 4).getTemperature(1));
  EXPECT_EQ(F(300), at(IC, 2, 4).getRefTemperatureK());
}
