// Die-casting alloy 384.0 and the aluminium-magnesium casting alloys 518.0
// and 520.0 of one class with the separator before 518.0: identities and
// data-set counts, the handbook's expansion and the elastic constants of
// each, the strength of each after its holds, and 384.0's stress rupture,
// creep strength and isochronous creep.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ReferencesAlAlloys.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's four records, loaded on their own at index 1300.
const Grades& p69() {
  static const Grades g(69, 69, 1300, 4);
  return g;
}
const BlockOfData& at(long id, int property, int phase, int orientation = -1) {
  return p69().at(id, property, phase, orientation);
}

}  // namespace

// 384.0, the separator, 518.0 and 520.0 in this order with their
// designations, compositions and (384.0 only) solidus and liquidus; every
// set a curve of the default version history, as many of each property as
// the class writes.
TEST(AlAlloysP69, TheRecords) {
  const Grades& g = p69();
  ASSERT_EQ(g.start() + 4, g.end());
  expectSeparator(g.record(1));
  expectRecord(g.record(0), {110,
                             "384.0",
                             {{0, "A03840"}},
                             "",
                             "bal. Al, (10.5-12) Si, (3-4.5) Cu, 3 Zn, 1.3 Fe, 0.5 Mn, 0.5 Ni, 0.35 Sn, 0.1 Mg (wt %)",
                             753.15,
                             853.15,
                             34});
  expectRecord(g.record(2),
               {111,
                "518.0",
                {{0, "A05180"}, {1, "3.3292"}, {2, "AlMg9"}, {3, "ADC5"}},
                "",
                "bal. Al, (7.5-8.5) Mg, 1.8 Fe, 0.25 Cu, 0.35 Si, 0.15 Ni, 0.35 Mn, 0.15 Zn, 0.15 Sn (wt %)",
                0.0,
                0.0,
                14});
  expectRecord(g.record(3), {112,
                             "520.0",
                             {{0, "A05200"}, {2, "AlMg10"}, {3, "AC7B"}, {9, "ZAlMg10"}},
                             "ZL301 G-AlMg10 LM10",
                             "bal. Al, (9.5-10.6) Mg, 0.25 Cu, 0.25 Si, 0.3 Fe, 0.15 Mn, 0.15 Zn, 0.25 Ti (wt %)",
                             0.0,
                             0.0,
                             18});
  // clang-format off
  const PropertySets rows384[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                                  {UTS, 5}, {YS, 5}, {SR, 3}, {CS, 5}, {IC, 8}};
  const PropertySets rows518[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                                  {UTS, 3}, {YS, 3}};
  const PropertySets rows520[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                                  {UTS, 5}, {YS, 5}};
  // clang-format on
  EXPECT_EQ(34, expectSetsPerProperty(g.record(0), rows384));
  EXPECT_EQ(14, expectSetsPerProperty(g.record(2), rows518));
  EXPECT_EQ(18, expectSetsPerProperty(g.record(3), rows520));
  for (int r : {0, 2, 3}) {
    EXPECT_EQ(8, expectDefaultCurvesOnly(g.record(r))) << r;
  }
}

// The handbook's expansion of each from 293 K to 300 C: dL/L zero at
// 293 K, the mean coefficient dL/L over (T - 293 K), the coefficient its
// slope, the density (2.70, 2.53 and 2.57 g/cm3 at 293 K) that density over
// (1 + dL/L)^3 within 5e-5 g/cm3, the mean-coefficient note on every
// expansion set.  384.0's elastic constants are aluminium's times 74/69,
// its modulus with the aluminium alloys' room-temperature sources;
// 518.0's and 520.0's are aluminium's, every one with the nonferrous
// handbook's room-temperature sources.
TEST(AlAlloysP69, ExpansionAndElasticConstants) {
  const struct {
    long id;
    double density;
  } rows[] = {{110, 2.70}, {111, 2.53}, {112, 2.57}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    const Material& m = p69().byId(r.id);
    expectCastExpansion(m, 573.16, r.density, 5e-5);
    EXPECT_NEAR(r.density, valueAt(at(r.id, RHO, 0), RHO, 293), 5e-6);
    for (int p : {DLL, CTE, MTE}) {
      EXPECT_EQ(0u, str(at(r.id, p, 0).getNote()).find("interpolated between $$20C$$ and $$100C$$")) << p;
    }
    EXPECT_EQ(ReferencesAlAlloys::Al_EQN_v_0, at(r.id, NU, 0).getEquation(0));
  }
  expectAluminiumModuliTimes(p69().byId(110), 74.0 / 69);
  expectAluminiumModuliTimes(p69().byId(111), 1.0);
  EXPECT_EQ(str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_MULTI_REFS), str(at(110, E, 0).getReference()));
  for (int p : {G, NU, B}) {
    EXPECT_EQ(str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_ASM_V2_MULTI_REFS), str(at(110, p, 0).getReference()));
  }
  for (int p : {E, G, NU, B}) {
    EXPECT_EQ(0u, str(at(111, p, 0).getReference()).find("room temperature value from ")) << p;
    EXPECT_EQ(str(at(111, p, 0).getReference()), str(at(112, p, 0).getReference())) << p;
    for (double t = 0; t <= 773.16; t += 50) {
      EXPECT_EQ(valueAt(at(111, p, 0), p, t), valueAt(at(112, p, 0), p, t)) << p << " at " << t;
    }
  }
  for (double t = 0; t <= 773.16; t += 50) {
    EXPECT_NEAR(74.0 / 69 * valueAt(at(111, E, 0), E, t), valueAt(at(110, E, 0), E, t), 1e-4) << t;
  }
}

// The strength of each alloy after its holds (518.0 from 100 h, the others
// from 0.5 h; 1000 h and 5000 h labels without their comma, the notes with
// it): breakpoints from 77 K (die castings) or room temperature (sand
// castings) to 370 C or 600 F, joined and never rising with temperature;
// longer holds are weaker above 425 K (520.0's two longest yields alike)
// and each yield lies below the tensile strength of its hold.
TEST(AlAlloysP69, StrengthAfterHolds) {
  const std::vector<std::string> fiveHolds = {"0.5 h hold", "10 h hold", "100 h hold", "1000 h hold", "10,000 h hold"},
                                 fiveNoted = {"0.5 h", "10 h", "100 h", "1,000 h", "10,000 h"};
  expectHeldStrengths(p69().byId(110), {"F temper",
                                        "F temper, die castings, value after hold of ",
                                        "",
                                        "",
                                        fiveHolds,
                                        fiveNoted,
                                        77,
                                        std::vector<double>(5, 643.16),
                                        std::vector<double>(5, 643.16),
                                        {5, 5, 5, 5, 5},
                                        {4, 5, 3, 4, 4},
                                        425});
  expectHeldStrengths(p69().byId(111), {"F temper",
                                        "F temper, sand castings, value after hold of ",
                                        "",
                                        "",
                                        {"100 h hold", "1000 h hold", "5000 h hold"},
                                        {"100 h", "1,000 h", "5,000 h"},
                                        293,
                                        std::vector<double>(3, 588.71),
                                        std::vector<double>(3, 588.71),
                                        {1, 2, 2},
                                        {2, 2, 2},
                                        425});
  expectHeldStrengths(p69().byId(112), {"T4 temper",
                                        "T4 temper, sand castings, value after hold of ",
                                        "",
                                        "",
                                        fiveHolds,
                                        fiveNoted,
                                        293,
                                        std::vector<double>(5, 643.16),
                                        std::vector<double>(5, 643.16),
                                        {2, 2, 2, 2, 2},
                                        {3, 3, 2, 2, 2},
                                        425,
                                        {},
                                        {{YS, 4}}});
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(str(at(112, YS, 0, 3).getEquation(k)), str(at(112, YS, 0, 4).getEquation(k))) << k;
  }
  EXPECT_EQ("1.400000E+02", str(at(111, YS, 0, 2).getEquation(0)));
  // 384.0's tensile curves are flat from 193 K to 245 K and below 193 K
  // differ from the source's 10 h curve by a constant; its yield curves
  // below 193 K likewise from the curve after 0.5 h
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &u = at(110, UTS, 0, o), &y = at(110, YS, 0, o);
    EXPECT_EQ(std::string::npos, str(u.getEquation(1)).find('x'));
    EXPECT_EQ(193.0, y.getTemperature(1));
    const double du = valueAt(u, UTS, 77) - valueAt(at(110, UTS, 0, 1), UTS, 77),
                 dy = valueAt(y, YS, 77) - valueAt(at(110, YS, 0, 0), YS, 77);
    for (double t : {110.0, 150.0, 190.0}) {
      EXPECT_NEAR(du, valueAt(u, UTS, t) - valueAt(at(110, UTS, 0, 1), UTS, t), 1e-6) << t;
      EXPECT_NEAR(dy, valueAt(y, YS, t) - valueAt(at(110, YS, 0, 0), YS, t), 1e-6) << t;
    }
  }
}

// 384.0's stress rupture of F-temper die castings at 300 F and 400 F from
// 0.1 h (reference temperatures converted at load), the curve at 400 F on
// the master curve (C 20, 422 K to 478 K, 10%, 8.01 to 10.99) at its
// Larson-Miller parameter, the one at 300 F the source's own.  Its creep
// strength has no 0.1% level (no phase 0) and no master curve: 0.2% only
// at 400 F, 0.5% and 1% at both temperatures; each joins, falls with time,
// lies above the level below and under the stress rupture at its
// temperature.
TEST(AlAlloysP69, RuptureAndCreepOf384) {
  const Material& m = p69().byId(110);
  EXPECT_EQ("F temper, die castings", str(DataTest::phaseLabel(m, SR, 0)));
  expectMasterCurve(at(110, SR, 0, 2), {20.0, 422, 478, 10, 8.01, 10.99});
  expectRupturePhaseOnMaster(m, 0, {F(300), F(400)}, "F temper, die castings", 0.1, {0});
  EXPECT_EQ(5, expectCreepLevelsAt(m, {F(300), F(400)}, ", F temper, die castings"));
  const double last[4][2] = {{0, 0}, {0, 1}, {10, 1000}, {100, 1000}};
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const BlockOfData* d = DataTest::dataSet(m, CS, q, o);
      EXPECT_EQ(o < 2 && last[q][o] > 0, d != nullptr);
      if (!d) continue;
      EXPECT_EQ(0.1, d->getTemperature(0));
      EXPECT_EQ(last[q][o], lastBreakpoint(*d));
      EXPECT_EQ(1, d->getNumOfEqu());
      expectCreepCurveUnderRuptureOnMaster(*d, at(110, SR, 0, o), o == 0 ? F(300) : F(400), nullptr, 0);
    }
}

// 384.0's isochronous creep of F-temper die castings at 300 F (0.1 h to
// 10 h) and 400 F (0.1 h to 1,000 h): each from zero, rising, joined and
// above the next longer one, the note naming its first strain (0.001 only
// after 0.1 h at 400 F, 0.002 for the source's curve at 300 F and after
// 1 h at 400 F, 0.005 for the rest); each passes through the creep levels
// at its temperature and time where they are given, the source's curve at
// 0.5% and 1% within 0.1%.
TEST(AlAlloysP69, IsochronousCreepOf384) {
  const Material& m = p69().byId(110);
  const IsochronousPlan plan{{F(300), F(400)}, {0, 1}, {0.1, 1, 10, 100, 1000}, "F temper, die castings, "};
  int compared = 0;
  EXPECT_EQ(8, expectIsochronousCurves(m, plan, 1e-6, {{0, 0}}, 1e-3, 1e-4, &compared));
  EXPECT_EQ(18, compared);
  const double firstStrain[2][5] = {{0.002, 0.005, 0.005, 0, 0}, {0.001, 0.002, 0.005, 0.005, 0.005}};
  const char* lits[] = {"tested at $$300F$$, ", "tested at $$400F$$, "};
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ(lits[q] + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + ", F temper, die castings",
              str(DataTest::phaseLabel(m, IC, q)));
    for (int o = 0; o < 5; ++o) {
      const BlockOfData* d = DataTest::dataSet(m, IC, q, o);
      EXPECT_EQ(firstStrain[q][o] > 0, d != nullptr) << q << "|" << o;
      if (!d) continue;
      EXPECT_EQ(firstStrain[q][o], d->getTemperature(1)) << q << "|" << o;
      EXPECT_EQ(0.01, lastBreakpoint(*d)) << q << "|" << o;
    }
  }
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(m, IC, 1, 4)));
  EXPECT_EQ(1000.0, extraOf(at(110, IC, 1, 4)));
}
