// Casting alloy 249.0 of one class: identity and data-set counts, the
// elastic constants of 71 GPa, the strength of the T7 temper after five
// holds, the room-temperature density, rupture and its master curve, creep
// strength at four levels with their master curves and isochronous curves
// at three test temperatures.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ReferencesAlAlloys.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's one record, loaded on its own at index 1200.
const Grades& p60() {
  static const Grades g(60, 60, 1200, 1);
  return g;
}
const Material& alloy249() { return p60().record(0); }
const BlockOfData& at(int property, int phase, int orientation = -1) {
  return p60().at(98, property, phase, orientation);
}

/// The three test temperatures of the rupture, creep and isochronous data,
/// by orientation of the rupture and creep strength and phase of the
/// isochronous curves.
const std::vector<double>& testTemperatures() {
  static const std::vector<double> kelvin = {F(300), F(350), F(400)};
  return kelvin;
}

/// The holds by orientation, as the labels and the notes write them.
const char* const HOLD_LABELS[] = {"0.5 h hold", "10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"};
const char* const HOLD_NOTES[] = {"0.5 h", "10 h", "100 h", "1,000 h", "10,000 h"};

}  // namespace

// 249.0 with its UNS designation and composition, no other names, solidus
// or liquidus, and its 47 curves and one single value of the default
// version history, as many of each property as the class writes; the
// identifiers follow the places.
TEST(AlAlloysP60, TheRecord) {
  const Grades& g = p60();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = alloy249();
  EXPECT_EQ(98, m.getUniqueID());
  EXPECT_EQ("249.0", str(m.getFullName()));
  EXPECT_EQ("A02490", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)0)));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (3.8-4.6) Cu, (2.5-3.5) Zn, "));
  EXPECT_TRUE(endsWith(str(m.getComposition()), " (wt %)"));
  EXPECT_EQ(0.0, m.getTsol());
  EXPECT_EQ(0.0, m.getTliq());
  // clang-format off
  const PropertySets rows[] = {{E, 1}, {G, 1}, {NU, 1}, {B, 1}, {UTS, 5}, {YS, 5}, {RHO, 1},
                               {SR, 4}, {CS, 16}, {IC, 13}};
  // clang-format on
  EXPECT_EQ(48, expectSetsPerProperty(m, rows));
  EXPECT_EQ(std::set<int>({E, G, NU, B, UTS, YS, RHO, SR, CS, IC}), propertiesOf(m));
  int singles = 0;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    singles += d.isSinglePointData();
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ("", str(d.getComposition())) << p;
  });
  EXPECT_EQ(1, singles);
  const BlockOfData& rho = at(RHO, 0);
  EXPECT_EQ("98|24|0|-1", str(rho.getDatasetUniqueIdentifierStr()));
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(2.81, valueAt(rho, RHO, 293.15));
  EXPECT_EQ("", str(rho.getReference()));
  EXPECT_EQ("98|22|0|3", str(at(SR, 0, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("98|30|3|3", str(at(CS, 3, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("98|39|2|4", str(at(IC, 2, 4).getDatasetUniqueIdentifierStr()));
}

// The elastic, shear and bulk modulus are aluminium's times 71/69 from 0 K
// to 500 C (to the seven digits they are written with), Poisson's ratio is
// aluminium's text; the modulus cites its room-temperature source and the
// temperature dependence, the others the temperature dependence alone.
TEST(AlAlloysP60, ElasticConstantsOf71GPa) {
  const Material& al = elementalAluminium();
  for (int p : {E, G, B}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = at(p, 0);
    const BlockOfData* base = DataTest::dataSet(al, p, 0);
    ASSERT_TRUE(base);
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(773.16, lastBreakpoint(d));
    for (double t = 0; t <= 773.16; t += 77.316) {
      EXPECT_NEAR(71.0 / 69.0 * valueAt(*base, p, t), valueAt(d, p, t), 2e-6 * valueAt(d, p, t)) << t;
    }
  }
  EXPECT_EQ(ReferencesAlAlloys::Al_EQN_v_0, at(NU, 0).getEquation(0));
  EXPECT_EQ(str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_MULTI_REFS), str(at(E, 0).getReference()));
  for (int p : {G, NU, B}) {
    EXPECT_EQ(str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_ASM_V2_MULTI_REFS), str(at(p, 0).getReference())) << p;
  }
  EXPECT_EQ(str(at(E, 0).getNote()), str(at(G, 0).getNote()));
  EXPECT_EQ(str(at(E, 0).getNote()), str(at(NU, 0).getNote()));
  EXPECT_EQ("errors may be large", str(at(B, 0).getNote()));
  EXPECT_EQ(78.81334, valueAt(at(E, 0), E, 0));
}

// The holds as orientations 0 to 4 (0.5 h to 10,000 h): labels without a
// thousands separator below 10,000 h, notes with it; the pieces break where
// each curve's table puts it and join there; the first pieces of one
// property differ by a constant alone; longer holds weaken above room
// temperature (the yield strengths from 360 K on, the 100 h one staying on
// the shared piece to 335 K) and each yield lies below the tensile strength
// of its hold.
TEST(AlAlloysP60, StrengthAfterFiveHolds) {
  const Material& m = alloy249();
  const double breaks[2][5] = {{298, 298, 301, 300, 298}, {299, 298, 335, 308, 298}};
  for (int k = 0; k < 2; ++k) {
    const int p = k == 0 ? UTS : YS;
    EXPECT_EQ("T7 temper", str(DataTest::phaseLabel(m, p, 0)));
    EXPECT_EQ(5, orientations(m, p, 0));
    const BlockOfData& ten = at(p, 0, 1);
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(o));
      const BlockOfData& d = at(p, 0, o);
      EXPECT_EQ(HOLD_LABELS[o], str(DataTest::orientationLabel(m, p, 0, o)));
      EXPECT_EQ("T7 temper, value after hold of " + std::string(HOLD_NOTES[o]) + (p == YS ? ", 0.2% offset" : ""),
                str(d.getNote()));
      EXPECT_EQ(str(ReferencesAlAlloys::ASM_AL_1999), str(d.getReference()));
      EXPECT_EQ(2, d.getNumOfEqu());
      EXPECT_EQ(4.0, d.getTemperature(0));
      EXPECT_EQ(breaks[k][o], d.getTemperature(1));
      EXPECT_EQ(478.16, lastBreakpoint(d));
      expectPiecesJoin(d, p, 0.01);
      const double shift = valueAt(d, p, 4) - valueAt(ten, p, 4);
      EXPECT_NEAR(shift, valueAt(d, p, 290) - valueAt(ten, p, 290), 1e-6);
      for (double t = 4; t <= 478.16; t += 2) {
        EXPECT_LT(valueAt(at(YS, 0, o), YS, t), valueAt(at(UTS, 0, o), UTS, t)) << t;
      }
    }
    // 0.5 h to 10,000 h in orientation order: ever weaker above room
    // temperature, the yield strengths from 360 K on
    for (double t : {310.0, 340.0, 360.0, 400.0, 450.0, 478.16}) {
      if (p == YS && t < 360) continue;
      for (int o = 1; o < 5; ++o) {
        EXPECT_GT(valueAt(at(p, 0, o - 1), p, t), valueAt(at(p, 0, o), p, t)) << p << "|" << o << " at " << t;
      }
    }
  }
  EXPECT_NEAR(470.06, valueAt(at(UTS, 0, 1), UTS, 298), 0.01);
  EXPECT_NEAR(274.4, valueAt(at(UTS, 0, 1), UTS, 478.16), 0.1);
  EXPECT_NEAR(168.0, valueAt(at(UTS, 0, 4), UTS, 478.16), 0.01);
  EXPECT_NEAR(410.0, valueAt(at(YS, 0, 1), YS, 298), 0.01);
}

// Stress rupture at 300 F (to 100 h), 350 F and 400 F (to 1000 h), the
// two hotter on the master curve (C 20, 422 K to 478 K, 10%, 8.01 to
// 10.99), which the source's 300 F curve follows within its spread.
TEST(AlAlloysP60, RuptureAndItsMasterCurve) {
  const Material& m = alloy249();
  EXPECT_EQ(4, orientations(m, SR, 0));
  const BlockOfData& master = at(SR, 0, 3);
  expectMasterCurve(master, {20.0, 422, 478, 10, 8.01, 10.99});
  EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_STRESS_RUPTURE_REFERENCE), str(master.getReference()));
  EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), str(DataTest::orientationLabel(m, SR, 0, 3)));
  const double last[] = {100, 1000, 1000};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = at(SR, 0, o);
    EXPECT_EQ(testTemperatures()[o], d.getRefTemperatureK());
    EXPECT_EQ("T7 temper", str(d.getNote()));
    EXPECT_EQ("T7 temper", str(DataTest::phaseLabel(m, SR, 0)));
    EXPECT_EQ(3, (int)d.getEquationType());
    EXPECT_EQ(0.1, d.getTemperature(0));
    EXPECT_EQ(last[o], lastBreakpoint(d));
    for (int s = 0; s <= 8; ++s) {
      const double h = 0.1 * std::pow(last[o] / 0.1, s / 8.0), v = valueAt(d, SR, h);
      const double x = LarsonMillerCheck::parameter(testTemperatures()[o], 20.0, h);
      EXPECT_NEAR(valueAt(master, SR, x), v, (o == 0 ? 0.1 : 1e-3) * v) << h;
    }
  }
  EXPECT_NEAR(365.0, valueAt(at(SR, 0, 0), SR, 0.1), 0.05);
  EXPECT_NEAR(135.2, valueAt(at(SR, 0, 2), SR, 1000), 0.05);
}

// Creep strength at four levels and three temperatures with the master
// curve of each level (0.1%: C 20 on 8.01 to 10.99; the others C 17 on
// 6.75 to 9.56), the levels in order and under the rupture curve at every
// temperature and time; the 300 F curves end at 10 h, the 0.1% curves
// above it break at 100 h.
TEST(AlAlloysP60, CreepStrengthAndItsMasterCurves) {
  const Material& m = alloy249();
  const CreepMaster masters[4] = {{20.0, 422, 478, 15, 8.01, 10.99},
                                  {17.0, 422, 478, 15, 6.75, 9.56},
                                  {17.0, 422, 478, 10, 6.75, 9.56},
                                  {17.0, 422, 478, 10, 6.75, 9.56}};
  expectCreepLevels(m, testTemperatures(), masters);
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(4, orientations(m, CS, q)) << q;
    EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE),
              str(at(CS, q, 3).getReference()));
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(CS, q, o);
      EXPECT_EQ(o == 0 ? 10.0 : 1000.0, lastBreakpoint(d));
      EXPECT_EQ(q == 0 && o > 0 ? 2 : 1, d.getNumOfEqu());
      EXPECT_EQ(7, (int)d.getEquationType());
      for (int s = 0; s <= 16; ++s) {
        const double h = 0.1 * std::pow(std::min(lastBreakpoint(d), lastBreakpoint(at(SR, 0, o))) / 0.1, s / 16.0);
        EXPECT_LT(valueAt(d, CS, h), valueAt(at(SR, 0, o), SR, h)) << h;
      }
    }
  }
  EXPECT_EQ(100.0, at(CS, 0, 1).getTemperature(1));
  EXPECT_EQ(100.0, at(CS, 0, 2).getTemperature(1));
  EXPECT_EQ("1% " + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + ", T7 temper",
            str(DataTest::phaseLabel(m, CS, 3)));
  EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", T7 temper", str(at(CS, 3, 3).getNote()));
}

// Isochronous curves at 300 F after 0.1 h to 10 h and at 350 F and 400 F
// after 0.1 h to 1000 h, each from zero, rising, above the longer one and
// through the creep levels at its breakpoints (the source's curve at 300 F
// after 0.1 h within 0.1%); every note names 0.001 as the end of the
// interpolated strains, and the 1,000 h curves keep the comma in their
// labels.
TEST(AlAlloysP60, IsochronousCurvesThroughTheCreepLevels) {
  const Material& m = alloy249();
  const char* times[] = {"0.1", "1", "10", "100", "1,000"};
  const double hours[] = {0.1, 1, 10, 100, 1000};
  const int counts[] = {3, 5, 5};
  EXPECT_EQ(nullptr, DataTest::dataSet(m, IC, 0, 3));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, IC, 0, 4));
  int curves = 0;
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(counts[q], orientations(m, IC, q)) << q;
    EXPECT_EQ("tested at $$" + std::to_string(300 + 50 * q) + "F$$, " +
                  str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + ", T7 temper",
              str(DataTest::phaseLabel(m, IC, q)));
    for (int o = 0; o < counts[q]; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(IC, q, o);
      ++curves;
      EXPECT_EQ(std::string(times[o]) + " h", str(DataTest::orientationLabel(m, IC, q, o)));
      EXPECT_EQ(hours[o], extraOf(d));
      EXPECT_EQ(testTemperatures()[q], d.getRefTemperatureK());
      EXPECT_EQ(0.001, d.getTemperature(1));
      EXPECT_EQ("T7 temper, " + str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(0.001, times[o])),
                str(d.getNote()));
      expectIsochronousShape(d, o + 1 < counts[q] ? &at(IC, q, o + 1) : nullptr);
      for (int k = 1; k <= 4; ++k) {
        const double strain = d.getTemperature(k), v = valueAt(d, IC, strain);
        EXPECT_NEAR(valueAt(at(CS, creepLevelOfStrain(strain), q), CS, hours[o]), v, (q + o == 0 ? 1e-3 : 1e-6) * v)
            << strain;
      }
    }
  }
  EXPECT_EQ(13, curves);
}
