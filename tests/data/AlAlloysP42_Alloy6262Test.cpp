// Alloy 6262, right after 6201: identity, the expansion group of 6201, the
// elastic constants of 6151 and 6201, and for the T9 temper strengths
// after holds, stress rupture, creep strength and isochronous creep.
#include <gtest/gtest.h>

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

/// This class and the one before it, loaded together at index 1000.
const Grades& p41ToP42() {
  static const Grades g(41, 42, 1000, 3);
  return g;
}
const Material& alloy() { return p41ToP42().byId(77); }
const BlockOfData& at(int property, int phase, int orientation = -1) {
  return p41ToP42().at(77, property, phase, orientation);
}

}  // namespace

// One record, right after 6201 with no separator between them, with its
// designations, solidus and liquidus and 47 curves of thirteen properties.
TEST(AlAlloysP42, TheRecord) {
  const Grades& g = p41ToP42();
  ASSERT_EQ(g.start() + 3, g.end());
  EXPECT_EQ(&g.byId(76), &g.record(1));
  const Material& m = g.record(2);
  EXPECT_EQ(&alloy(), &m);
  EXPECT_EQ("6262", str(m.getFullName()));
  expectDesignations(m, {{0, "A96262"}, {2, "AlMg1SiPb"}});
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (0.8-1.2) Mg"));
  EXPECT_EQ(853.15, m.getTsol());
  EXPECT_EQ(923.15, m.getTliq());
  expectCurvesOf(m, 47, {0, 3, 5, 8, 11, 13, 16, 19, 22, 24, 27, 30, 39});
}

// The expansion group of 6201 under notes that say so, and the elastic
// constants of 6201, texts and all.
TEST(AlAlloysP42, ExpansionAndElasticConstantsOf6201) {
  expectExpansionGroup(alloy(), 223, 573.16, 2.69);
  for (int p : {DLL, CTE, RHO, MTE, E, G, NU, B}) {
    const BlockOfData& of6201 = p41ToP42().at(76, p, 0);
    expectSameCurve(of6201, at(p, 0));
    EXPECT_EQ(str(of6201.getReference()), str(at(p, 0).getReference())) << p;
    const std::string note = str(at(p, 0).getNote());
    if (p == DLL || p == CTE || p == MTE) {
      EXPECT_EQ(0u, note.find("same data as for 6201")) << p;
      EXPECT_TRUE(endsWith(note, str(of6201.getNote()))) << p;
    } else {
      EXPECT_EQ(str(of6201.getNote()), note) << p;
    }
  }
}

// T9 strengths after holds from 77 K to 370 C, the longer hold weaker at
// 150 C to 260 C.
TEST(AlAlloysP42, StrengthAfterHolds) {
  expectStrengthAfterHolds(alloy(), "T9 temper", 643.16, 643.16, {423.0, 478.0, 533.0});
}

// Rupture of the T9 temper: the curves at 100 C and 300 F lie on the
// master curve, whose range (373 K to 423 K) leaves out 75 F (the creep
// test keeps the curve at 75 F above the creep levels there).
TEST(AlAlloysP42, StressRupture) {
  const BlockOfData& master = at(SR, 0, 3);
  EXPECT_EQ(18.0, master.getLMP_Constant());
  EXPECT_EQ(373, master.getLMP_MinT());
  EXPECT_EQ(423, master.getLMP_MaxT());
  EXPECT_EQ(5, master.getLMP_info().percentSpread);
  EXPECT_EQ(6.33, master.getTemperature(0));
  EXPECT_EQ(8.87, lastBreakpoint(master));
  expectRuptureOnMaster(alloy(), creepTemperatures(), "T9 temper", 1);
  EXPECT_EQ((75 - 32) / 1.8 + 273.15, at(SR, 0, 0).getRefTemperatureK());
}

// Creep strength of the T9 temper: four levels with their master curves,
// the upper two without a curve at 75 F; the curves' ends, the masters'
// constants, ranges and spreads; each level above the one below and the
// rupture strength above them all.
TEST(AlAlloysP42, CreepStrength) {
  const Material& m = alloy();
  EXPECT_EQ(nullptr, DataTest::dataSet(m, CS, 2, 0));
  EXPECT_EQ("77|30|2|1", str(at(CS, 2, 1).getDatasetUniqueIdentifierStr()));
  const CreepMaster masters[] = {{17, 297, 423, 10, 4.75, 7.6},
                                 {17, 297, 423, 5, 4.75, 8.02},
                                 {17, 373, 423, 5, 5.97, 8.45},
                                 {18, 373, 423, 5, 6.34, 8.87}};
  expectCreepLevels(m, creepTemperatures(), masters);
  const double ends[4][3] = {{1000, 10, 10}, {1000, 100, 100}, {0, 1000, 1000}, {0, 1000, 1000}};
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(q < 2 ? 4 : 3, orientations(m, CS, q)) << q;
    for (int o = q < 2 ? 0 : 1; o < 3; ++o) EXPECT_EQ(ends[q][o], lastBreakpoint(at(CS, q, o))) << q << "|" << o;
  }
  const CreepAndRupture temper[] = {{0, 3, 0}};
  EXPECT_EQ(10, expectRuptureAboveCreep(m, temper));
}

// Isochronous creep of the T9 temper: 15 curves, at 75 F to 0.2% strain,
// at 100 C and 300 F to 1% from 0.1% after up to 10 h, from 0.2% after
// 100 h and from 0.5% after 1000 h; each on the creep levels at its
// breakpoints (the source's curve at 75 F after 0.1 h within 1%).
TEST(AlAlloysP42, IsochronousCreep) {
  EXPECT_EQ(15, expectIsochronousOnCreepLevels(alloy(), creepTemperatures(), "T9 temper, ", 0.012, 0.01));
  for (int o = 0; o < 5; ++o) {
    EXPECT_EQ(0.002, lastBreakpoint(at(IC, 0, o))) << o;
    EXPECT_EQ(0.001, at(IC, 0, o).getTemperature(1)) << o;
    for (int q = 1; q < 3; ++q) {
      EXPECT_EQ(0.01, lastBreakpoint(at(IC, q, o))) << q << "|" << o;
      EXPECT_EQ(o <= 2 ? 0.001 : o == 3 ? 0.002 : 0.005, at(IC, q, o).getTemperature(1)) << q << "|" << o;
    }
  }
  EXPECT_EQ(2, at(IC, 1, 4).getNumOfEqu());
}
