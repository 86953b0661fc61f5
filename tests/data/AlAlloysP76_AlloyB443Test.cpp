// Sand-cast alloy B443.0 after its separator: the record, the handbook's
// expansion model, the strength after holds from 77 K, stress rupture on
// its master curve, creep strength at 400 F with no 0.1% level and the
// isochronous curves at 400 F with no 0.1 h curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The separator and B443.0, loaded on their own at index 1370.
const Grades& grades() {
  static const Grades g(76, 76, 1370, 2);
  return g;
}
const Material& b443() { return grades().byId(125); }
const BlockOfData& set(int p, int q, int o = -1) { return grades().at(125, p, q, o); }

}  // namespace

// The separator, then B443.0 with its UNS number and composition, 30
// curves in the default history and no single value; eight at phase level
// (expansion and elastic constants).
TEST(AlAlloysP76, TheRecords) {
  ASSERT_EQ(grades().start() + 2, grades().end());
  expectSeparator(grades().record(0));
  expectRecord(grades().record(1), {125,
                                    "B443.0",
                                    {{0, "A24430"}},
                                    "",
                                    "bal. Al, (4.5-6) Si, 0.15 Cu, 0.8 Fe, 0.05 Mg, 0.35 Mn, 0.35 Zn, 0.25 Ti (wt %)",
                                    0,
                                    0,
                                    30});
  EXPECT_EQ(8, expectDefaultCurvesOnly(b443()));
}

// The expansion model: dL/L zero at 293 K, the coefficient its slope, the
// mean coefficient its rise over (T - 293 K), the density following it
// from the room-temperature density.
TEST(AlAlloysP76, Expansion) { expectExpansionModel(b443(), 0, 2e-5); }

// Strength after holds: orientations by hold time (written 1, 4, 3, 0, 2);
// each opens with one quadratic to 193 K, the same but for its constant in
// every set of a property, and stays level at its value there to the next
// breakpoint; the pieces join; above 430 K the longer hold is the weaker;
// each yield below its tensile strength; the 10 h tensile strength level
// at 129.99 MPa from 193 K to 299.5 K.
TEST(AlAlloysP76, StrengthAfterHolds) {
  expectStrengthAfterHolds(b443(), 0, 77, 430);
  for (int p : {UTS, YS}) {
    const std::string head = str(set(p, 0, 1).getEquation(0)).substr(0, str(set(p, 0, 1).getEquation(0)).rfind(" "));
    for (int o = 0; o < 5; ++o) {
      EXPECT_EQ(193.0, set(p, 0, o).getTemperature(1)) << p << "|" << o;
      EXPECT_EQ(0u, str(set(p, 0, o).getEquation(0)).find(head)) << p << "|" << o;
      EXPECT_EQ(std::string::npos, str(set(p, 0, o).getEquation(1)).find('x')) << p << "|" << o;
    }
  }
  for (double t = 193; t <= 299.5; t += 10) {
    EXPECT_NEAR(129.9894199, valueAt(set(UTS, 0, 1), UTS, t), 1e-6) << t;
  }
}

// Stress rupture at 90 F, 100 C, 300 F and 400 F (converted unrounded) and
// the master curve after them with C = 20 and the whole-number limits 305
// K and 478 K; the two curves fitted from it lie on it.
TEST(AlAlloysP76, StressRuptureOnTheMasterCurve) {
  const std::vector<double> kelvin = {TempConversion::convertFtoK(90), TempConversion::convertCtoK(100),
                                      TempConversion::convertFtoK(300), TempConversion::convertFtoK(400)};
  expectRuptureCurvesOnMaster(b443(), 0, kelvin, "F temper, sand castings", {0, 1});
  expectMasterCurve(set(SR, 0, 4), {20, 305, 478, 5, 6.09, 10.99});
  ElementTest::expectLmp(DataTest::dataSet(b443(), SR, 0, 4), DataTest::orientation(b443(), SR, 0, 4),
                         {20.0, 305, 478, 5});
  EXPECT_EQ(10.0, set(SR, 0, 3).getTemperature(0));
  EXPECT_NEAR(305.3722222, set(SR, 0, 0).getRefTemperatureK(), 1e-6);
}

// Creep strength at 400 F: levels 0.2%, 0.5% and 1% at phases 1 to 3
// (phase 0 empty), each above the one below and below the rupture stress;
// the isochronous curves after 1 h to 1,000 h at orientations 1 to 4
// (orientation 0 empty) through the creep strengths at their breakpoints
// within 0.5%, each above the longer one.
TEST(AlAlloysP76, CreepAt400F) {
  const double f400 = TempConversion::convertFtoK(400);
  EXPECT_EQ(nullptr, DataTest::dataSet(b443(), CS, 0, 0));
  EXPECT_EQ(3, expectCreepLevelsAt(b443(), {f400}, ", F temper, sand castings"));
  for (double h = 10; h <= 1000; h *= 10) {
    EXPECT_GT(valueAt(set(SR, 0, 3), SR, h), valueAt(set(CS, 3, 0), CS, h)) << h;
  }
  EXPECT_EQ(nullptr, DataTest::dataSet(b443(), IC, 0, 0));
  const IsochronousPlan plan{{f400}, {0}, {0.1, 1, 10, 100, 1000}, "F temper, sand castings, "};
  EXPECT_EQ(4, expectIsochronousCurves(b443(), plan, 0.005));
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(b443(), IC, 0, 4)));
  EXPECT_EQ(4, expectIsochronousBelowElasticLine(b443(), 0, valueAt(set(E, 0), E, f400) * 1000));
}
