// Cast alloy A240.0 after the separator that opens its group: its record,
// the handbook's expansion, the elastic constants of 77 GPa, the strength
// of F-temper sand castings after five holds, and their stress rupture,
// creep strength with a master curve per level and the isochronous curves
// calculated from those master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesAlAlloys.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's two records, loaded on their own at index 1320.
const Grades& p71() {
  static const Grades g(71, 71, 1320, 2);
  return g;
}
const Material& a240() { return p71().byId(116); }
const BlockOfData& at(int property, int phase, int orientation = -1) {
  return p71().at(116, property, phase, orientation);
}

/// The creep-strength master curves by level: constant and range.
const CreepMaster MASTERS[] = {{30.0, 477, 589, 15, 13.85, 19.43},
                               {26.0, 477, 589, 15, 11.94, 17.08},
                               {20.5, 477, 589, 15, 9.31, 13.84},
                               {20.5, 477, 589, 15, 9.31, 13.84}};

/// The isochronous test temperatures, 400 F to 600 F by 50 F.
double isochronousKelvin(int q) { return F(400 + 50 * q); }

}  // namespace

// The separator first, then A240.0 with its UNS designation and
// composition and no melting range; exactly the 13 properties of its 87
// sets, every one a curve of the default version history.
TEST(AlAlloysP71, TheRecords) {
  const Grades& g = p71();
  ASSERT_EQ(g.start() + 2, g.end());
  expectSeparator(g.record(0));
  expectRecord(g.record(1),
               {116,
                "A240.0",
                {{0, "A12400"}},
                "",
                "bal. Al, (3.7-4.5) Cu, (1.8-2.3) Ni, (1.2-1.7) Mg, 0.6 Si, 0.8 Fe, 0.1 Mn, (0.15-0.25) Cr, "
                "0.1 Zn, (0.07-0.2) Ti (wt %)",
                0.0,
                0.0,
                87});
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                               {UTS, 5}, {YS, 5}, {SR, 4}, {CS, 16}, {IC, 49}};
  // clang-format on
  EXPECT_EQ(87, expectSetsPerProperty(g.record(1), rows));
  EXPECT_EQ(8, expectDefaultCurvesOnly(g.record(1)));
}

// The handbook's expansion from 293 K to 300 C (2.78 g/cm3 at 293 K, the
// density that over (1 + dL/L)^3 within 1e-5 g/cm3), the expansion's note
// running into the way it was calculated without a comma; the elastic
// constants aluminium's times 77/69 (Poisson's ratio aluminium's), the
// modulus with the aluminium alloys' room-temperature sources.
TEST(AlAlloysP71, ExpansionAndElasticConstants) {
  expectCastExpansion(a240(), 573.16, 2.78, 1e-5);
  EXPECT_NEAR(22.1e-6, valueAt(at(MTE, 0), MTE, 373), 1e-12);
  const std::string note =
      "interpolated between $$20C$$ and $$100C$$ " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  EXPECT_EQ(note, str(at(DLL, 0).getNote()));
  EXPECT_EQ(note, str(at(CTE, 0).getNote()));
  EXPECT_EQ("interpolated between $$20C$$ and $$100C$$", str(at(MTE, 0).getNote()));
  expectAluminiumModuliTimes(a240(), 77.0 / 69);
  EXPECT_EQ(ReferencesAlAlloys::Al_EQN_v_0, at(NU, 0).getEquation(0));
  EXPECT_EQ(str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_MULTI_REFS), str(at(E, 0).getReference()));
  EXPECT_NEAR(77.15, valueAt(at(E, 0), E, 293.15), 0.005);
}

// F-temper sand castings after 0.5 h to 10,000 h (the 1,000 h label without
// its comma), from room temperature to 370 C, each flat at its
// room-temperature value (235 MPa tensile, 200 MPa yield) in its first
// piece, joined and never rising; longer holds are weaker from 533 K on,
// each yield lies below the tensile strength of its hold.
TEST(AlAlloysP71, StrengthAfterHolds) {
  expectHeldStrengths(a240(), {"F temper",
                               "F temper, sand castings, value after hold of ",
                               "",
                               "",
                               {"0.5 h hold", "10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"},
                               {"0.5 h", "10 h", "100 h", "1,000 h", "10,000 h"},
                               293,
                               std::vector<double>(5, 643.16),
                               std::vector<double>(5, 643.16),
                               {3, 2, 3, 2, 3},
                               {3, 3, 2, 3, 3},
                               533});
  const double second[2][5] = {{423, 478, 423, 478, 423}, {423, 423, 478, 373, 373}};
  for (int k = 0; k < 2; ++k)
    for (int o = 0; o < 5; ++o) {
      const int p = k == 0 ? UTS : YS;
      const BlockOfData& d = at(p, 0, o);
      EXPECT_EQ(second[k][o], d.getTemperature(1)) << p << "|" << o;
      EXPECT_EQ(std::string::npos, str(d.getEquation(0)).find('x')) << p << "|" << o;
      EXPECT_NEAR(p == UTS ? 235.0 : 200.0, valueAt(d, p, 293), 1e-3) << p << "|" << o;
    }
  EXPECT_EQ("2.349998171E+02", str(at(UTS, 0, 0).getEquation(0)));
}

// Stress rupture of F-temper sand castings (the notes without the plural's
// s) at 400 F, 500 F and 600 F from 0.1 h to 1000 h, converted at load: the
// curves at 500 F and 600 F on the master curve (C 17, 477 K to 589 K, 10%,
// 7.63 to 11.78) at their parameter, the source's at 400 F within the
// spread of 10%.
TEST(AlAlloysP71, StressRupture) {
  const double kelvin[] = {F(400), F(500), F(600)};
  EXPECT_EQ("F temper, sand castings", str(DataTest::phaseLabel(a240(), SR, 0)));
  expectMasterCurve(at(SR, 0, 3), {17.0, 477, 589, 10, 7.63, 11.78});
  expectRupturePhaseOnMaster(a240(), 0, {kelvin[0], kelvin[1], kelvin[2]}, "F temper, sand casting", 0.1, {0});
  for (double h = 0.1; h <= 1000; h *= 10) {
    const double v = valueAt(at(SR, 0, 0), SR, h);
    EXPECT_NEAR(valueAt(at(SR, 0, 3), SR, LarsonMillerCheck::parameter(kelvin[0], 17, h)), v, 0.1 * v) << h;
  }
}

// Creep strength of F-temper sand castings at 0.1%, 0.2%, 0.5% and 1% total
// strain at 400 F, 500 F and 600 F from 0.1 h to 1000 h (two pieces for
// 0.5% and 1% at 400 F), each level with its master curve (its level as
// extra value); every curve falls with time, lies above the level below
// and within 0.1% on its master curve (the source's 0.1% curve at 400 F
// within 5%), and under the rupture strength at its temperature, but the
// source's 1% stress after 0.1 h at 400 F (216.46 MPa), 0.3% above its
// rupture strength there.
TEST(AlAlloysP71, CreepStrength) {
  const Material& m = a240();
  const double kelvin[] = {F(400), F(500), F(600)};
  EXPECT_EQ(12, expectCreepLevelsAt(m, {kelvin[0], kelvin[1], kelvin[2]}, ", F temper, sand castings"));
  for (int q = 0; q < 4; ++q) {
    const BlockOfData& master = at(CS, q, 3);
    expectMasterCurve(master, MASTERS[q]);
    EXPECT_EQ(CREEP_LEVELS[q], extraOf(master));
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData& d = at(CS, q, o);
      EXPECT_EQ(0.1, d.getTemperature(0));
      EXPECT_EQ(1000.0, lastBreakpoint(d));
      EXPECT_EQ(o == 0 && q >= 2 ? 2 : 1, d.getNumOfEqu());
      expectPiecesJoin(d, CS, 0.01);
      // the source's 0.1% curve at 400 F within 5% of its master curve, and
      // the source's first 1% stress at 400 F above its rupture strength
      expectCreepCurveUnderRuptureOnMaster(d, at(SR, 0, o), kelvin[o], &master, q == 0 && o == 0 ? 0.05 : 1e-3,
                                           q == 3 && o == 0 ? 0.2 : 0);
    }
  }
  EXPECT_NEAR(216.46, valueAt(at(CS, 3, 0), CS, 0.1), 0.01);
  EXPECT_GT(valueAt(at(CS, 3, 0), CS, 0.1), valueAt(at(SR, 0, 0), SR, 0.1));
}

// The isochronous curves at 400 F to 600 F (converted at load) on the
// ladder 0.1 h to 100,000 h: a curve wherever the parameter of all four
// master curves lies within their ranges (11, 11, 11, 9 and 7 times), and
// after 0.1 h at 400 F, where the 0.2% master curve falls just short
// (11.93986), without the 0.2% breakpoint.  Each carries the label (with
// the thousands separator from 1,000 h on), the time as extra value, the
// note of the master curves' variant for 0.001; each starts at zero,
// rises, lies below the next shorter one and passes at its breakpoints
// through the stress of the master curve of that strain at its
// temperature and time (the source's curve within 1e-5).
TEST(AlAlloysP71, IsochronousCreepFromTheMasterCurves) {
  const Material& m = a240();
  const int last[] = {10, 10, 10, 8, 6};
  int curves = 0, compared = 0;
  for (int q = 0; q < 5; ++q) {
    const double kelvin = isochronousKelvin(q);
    EXPECT_EQ("tested at $$" + std::to_string(400 + 50 * q) + "F$$, " +
                  str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + ", F temper, sand castings",
              str(DataTest::phaseLabel(m, IC, q)));
    const BlockOfData* shorter = nullptr;
    for (int o = 0; o < 11; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const double hours = ISOCHRONOUS_LADDER[o];
      bool within = true;
      for (int l = 0; l < 4; ++l) {
        const double p = LarsonMillerCheck::parameter(kelvin, MASTERS[l].constant, hours);
        within = within && p >= MASTERS[l].x0 && p <= MASTERS[l].x1;
      }
      const BlockOfData* d = DataTest::dataSet(m, IC, q, o);
      EXPECT_EQ(o <= last[q], d != nullptr);
      EXPECT_EQ(within || (q == 0 && o == 0), d != nullptr);
      if (!d) continue;
      ++curves;
      const std::string time = hoursText(hours);
      EXPECT_EQ(time + " h", str(DataTest::orientationLabel(m, IC, q, o)));
      EXPECT_EQ(hours, extraOf(*d));
      EXPECT_EQ(kelvin, d->getRefTemperatureK());
      EXPECT_EQ("F temper, sand castings, " + str(FunctionsForDataInput::getTotalStrain_IC_Note(0.001, time.c_str())),
                str(d->getNote()));
      const bool source = q == 0 && o == 0;
      EXPECT_EQ(0.0, valueAt(*d, IC, 0.0));
      for (int s = 1; s <= 100; ++s) {
        EXPECT_GT(valueAt(*d, IC, 1e-4 * s), valueAt(*d, IC, 1e-4 * (s - 1))) << s;
      }
      EXPECT_EQ(source ? 3 : 4, d->getNumOfEqu());
      EXPECT_EQ(source ? 0.005 : 0.002, d->getTemperature(2));
      compared += expectIsochronousOnMasters(m, *d, 0, 3, kelvin, hours, source ? 1e-5 : 1e-7);
      if (shorter) {
        for (int s = 1; s <= 10; ++s) {
          EXPECT_LT(valueAt(*d, IC, 0.001 * s), valueAt(*shorter, IC, 0.001 * s)) << s;
        }
      }
      shorter = d;
    }
  }
  EXPECT_EQ(49, curves);
  EXPECT_EQ(48 * 4 + 3, compared);
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(m, IC, 4, 6)));
  EXPECT_EQ(1000.0, extraOf(at(IC, 4, 6)));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, IC, 4, 7));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, IC, 3, 9));
  EXPECT_NEAR(11.93986, LarsonMillerCheck::parameter(F(400), 26, 0.1), 1e-5);
}

// The twelve cast-alloy classes from 249.0 to A240.0 loaded in order append
// 23 records: separators at the offsets 2, 14, 18 and 21, the unique IDs 98
// to 116 in order on the other 19, each an "Al" record whose composition
// ends in "(wt %)" and whose molecular weight is not given.
TEST(AlAlloysP71, TheRunFrom249To240) {
  static const Grades run(60, 71, 1400, 23);
  ASSERT_EQ(run.start() + 23, run.end());
  long id = 98;
  for (int k = 0; k < 23; ++k) {
    SCOPED_TRACE(k);
    const Material& m = run.record(k);
    if (k == 2 || k == 14 || k == 18 || k == 21) {
      expectSeparator(m);
      continue;
    }
    EXPECT_EQ(id++, m.getUniqueID());
    EXPECT_EQ("Al", str(m.getElementFamily()));
    EXPECT_TRUE(endsWith(str(m.getComposition()), "(wt %)"));
    EXPECT_EQ(0.0, m.getMolecularWeight());
  }
  EXPECT_EQ(117, id);
}
