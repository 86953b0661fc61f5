// Casting alloys 295.0, 319.0 and 332.0 of one class with the separator
// between the first two: identities and data-set counts, the handbook's
// expansion and the elastic constants of each, 295.0's strength, rupture,
// creep and isochronous data, 319.0's thermal data of a T7 casting and of
// the liquid, and 332.0's strength after three holds.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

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

/// The class's four records, loaded on their own at index 1210.
const Grades& p61() {
  static const Grades g(61, 61, 1210, 4);
  return g;
}
const BlockOfData& at(long id, int property, int phase, int orientation = -1) {
  return p61().at(id, property, phase, orientation);
}

}  // namespace

// 295.0, the separator, 319.0 and 332.0 in this order with their
// designations, solidus and liquidus; every set a curve of the default
// version history without a tested composition, as many of each property
// as the class writes.
TEST(AlAlloysP61, TheRecords) {
  const Grades& g = p61();
  ASSERT_EQ(g.start() + 4, g.end());
  expectSeparator(g.record(1));
  const struct {
    int index;
    long id;
    const char *name, *uns, *iso, *jis, *gb, *other;
    double tsol, tliq;
  } rows[] = {
      {0, 99, "295.0", "A02950", "AlCu4Ti / AlCu4S", "AC1A / C1AS", "ZAlCu4", "ZL203  G-AlCu4Ti", 793.15, 918.15},
      {2, 100, "319.0", "A03190", "AlSi6Cu4", "AC2B", "ZAlSi7Cu4", "LM21 G-AlSi6Cu4 ZL107", 788.15, 878.15},
      {3, 101, "332.0", "A03320", "", "C8CS", "", "", 793.15, 853.15}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const Material& m = g.record(r.index);
    EXPECT_EQ(r.id, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.uns, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)0)));
    EXPECT_EQ(r.iso, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
    EXPECT_EQ(r.jis, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)3)));
    EXPECT_EQ(r.gb, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)9)));
    EXPECT_EQ(r.other, str(m.getOtherNames()));
    EXPECT_EQ("Al", str(m.getElementFamily()));
    EXPECT_TRUE(endsWith(str(m.getComposition()), " (wt %)"));
    EXPECT_EQ(r.tsol, m.getTsol());
    EXPECT_EQ(r.tliq, m.getTliq());
  }
  // clang-format off
  const PropertySets p295[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                               {UTS, 1}, {YS, 1}, {SR, 5}, {CS, 8}, {IC, 10}};
  const PropertySets p319[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {CP, 1}, {DIF, 2}, {K, 1},
                               {E, 1}, {G, 1}, {NU, 1}, {B, 1}, {UTS, 6}, {YS, 6}};
  const PropertySets p332[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                               {UTS, 3}, {YS, 3}};
  // clang-format on
  EXPECT_EQ(33, expectSetsPerProperty(g.record(0), p295));
  EXPECT_EQ(24, expectSetsPerProperty(g.record(2), p319));
  EXPECT_EQ(14, expectSetsPerProperty(g.record(3), p332));
  expectCurvesOf(g.record(0), 33, {DLL, CTE, RHO, MTE, E, G, NU, B, UTS, YS, SR, CS, IC});
  expectCurvesOf(g.record(2), 24, {DLL, CTE, RHO, MTE, CP, DIF, K, E, G, NU, B, UTS, YS});
  expectCurvesOf(g.record(3), 14, {DLL, CTE, RHO, MTE, E, G, NU, B, UTS, YS});
}

// The handbook's expansion of each alloy from 293 K to 300 C: dL/L zero at
// 293 K and its mean coefficient's line times (T - 293 K), the coefficient
// its slope and the density the room-temperature density over
// (1 + dL/L)^3 within 5e-5 g/cm3; the notes name the interpolation and how
// the others were calculated.
TEST(AlAlloysP61, ExpansionOfTheThree) {
  const struct {
    int index;
    double density;
  } rows[] = {{0, 2.81}, {2, 2.79}, {3, 2.76}};
  for (const auto& r : rows) {
    const Material& m = p61().record(r.index);
    SCOPED_TRACE(str(m.getFullName()));
    const BlockOfData *dll = DataTest::dataSet(m, DLL, 0), *cte = DataTest::dataSet(m, CTE, 0),
                      *rho = DataTest::dataSet(m, RHO, 0), *mte = DataTest::dataSet(m, MTE, 0);
    ASSERT_TRUE(dll && cte && rho && mte);
    for (const BlockOfData* d : {dll, cte, rho, mte}) {
      EXPECT_EQ(293.0, d->getTemperature(0));
      EXPECT_EQ(573.16, lastBreakpoint(*d));
      EXPECT_EQ(str(dll->getReference()), str(d->getReference()));
    }
    EXPECT_EQ(293.0, dll->getRefTemperatureK());
    EXPECT_EQ(293.0, mte->getRefTemperatureK());
    EXPECT_EQ(0.0, cte->getRefTemperatureK());
    EXPECT_NEAR(r.density, valueAt(*rho, RHO, 293), 5e-6);
    for (double t = 293; t <= 573.16; t += 10) {
      const double e = valueAt(*dll, DLL, t);
      EXPECT_NEAR(valueAt(*mte, MTE, t) * (t - 293), e, 1e-9) << t;
      EXPECT_NEAR(valueAt(*dll, DLL, t + 0.5) - valueAt(*dll, DLL, t - 0.5), valueAt(*cte, CTE, t), 1e-10) << t;
      EXPECT_NEAR(r.density / std::pow(1 + e, 3), valueAt(*rho, RHO, t), 5e-5) << t;
    }
    EXPECT_EQ(str(mte->getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll->getNote()));
    EXPECT_EQ(str(dll->getNote()), str(cte->getNote()));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(rho->getNote()));
  }
}

// The elastic constants: 295.0's modulus in two pieces meeting at 375 K
// (aluminium's times 70/69 above), its own shear modulus and aluminium's
// bulk modulus times 70/69; 319.0 and 332.0 aluminium's three moduli times
// 74/69 and 77/69; every Poisson's ratio aluminium's text.  295.0 and 319.0
// take the modulus at room temperature from the nonferrous handbook, 332.0
// from the aluminium-alloys data book.
TEST(AlAlloysP61, ElasticConstants) {
  const Material& al = elementalAluminium();
  const struct {
    long id;
    double factor;
    std::set<int> scaled;
  } rows[] = {{99, 70.0 / 69, {B}}, {100, 74.0 / 69, {E, G, B}}, {101, 77.0 / 69, {E, G, B}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    for (int p : r.scaled) {
      const BlockOfData* base = DataTest::dataSet(al, p, 0);
      ASSERT_TRUE(base);
      for (double t = 0; t <= 773.16; t += 77.316) {
        const double v = valueAt(at(r.id, p, 0), p, t);
        EXPECT_NEAR(r.factor * valueAt(*base, p, t), v, 2e-6 * v) << p << " at " << t;
      }
    }
    EXPECT_EQ(ReferencesAlAlloys::Al_EQN_v_0, at(r.id, NU, 0).getEquation(0));
    for (int p : {G, NU, B}) {
      EXPECT_EQ(str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_ASM_V2_MULTI_REFS), str(at(r.id, p, 0).getReference()));
    }
    EXPECT_EQ(r.id == 101,
              str(at(r.id, E, 0).getReference()) == str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_MULTI_REFS));
    EXPECT_EQ(0u, str(at(r.id, E, 0).getReference()).find("room temperature value from "));
  }
  const BlockOfData& e295 = at(99, E, 0);
  EXPECT_EQ(375.0, e295.getTemperature(1));
  expectPiecesJoin(e295, E, 1e-4);
  EXPECT_NEAR(70.0 / 69 * valueAt(*DataTest::dataSet(al, E, 0), E, 600), valueAt(e295, E, 600), 1e-4);
  for (double t = 0; t <= 773.16; t += 50) {
    const double e = valueAt(e295, E, t), v = valueAt(at(99, NU, 0), NU, t);
    EXPECT_NEAR(e, 2 * valueAt(at(99, G, 0), G, t) * (1 + v), 0.015 * e) << t;
  }
}

// 295.0: T6 sand castings after 10,000 h, one set each breaking at 475 K
// and 478 K, the notes without a comma after the temper; rupture at four
// temperatures and the master curve (C 14, 305 K to 478 K, 5%, 4.88 to
// 8.12), the curves from 100 C on lying on it and the source's 90 F curve
// within its spread; the test curves' note in the singular.
TEST(AlAlloysP61, StrengthAndRuptureOf295) {
  const Material& m = p61().record(0);
  for (int p : {UTS, YS}) {
    const BlockOfData& d = at(99, p, 0, 0);
    EXPECT_EQ("T6 temper", str(DataTest::phaseLabel(m, p, 0)));
    EXPECT_EQ("sand castings", str(DataTest::orientationLabel(m, p, 0, 0)));
    EXPECT_EQ(0u, str(d.getNote()).find("T6 temper sand castings, value after hold of 10,000 h"));
    EXPECT_EQ(p == UTS ? 475.0 : 478.0, d.getTemperature(1));
    EXPECT_EQ(643.16, lastBreakpoint(d));
    expectPiecesJoin(d, p, 0.01);
  }
  const BlockOfData& master = at(99, SR, 0, 4);
  expectMasterCurve(master, {14.0, 305, 478, 5, 4.88, 8.12});
  EXPECT_EQ(str(DataTest::phaseLabel(m, SR, 0)), str(master.getNote()));
  const double kelvin[] = {F(90), C(100), F(300), F(400)}, first[] = {100, 100, 10, 100};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = at(99, SR, 0, o);
    EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
    EXPECT_EQ(first[o], d.getTemperature(0));
    EXPECT_EQ(1000.0, lastBreakpoint(d));
    EXPECT_EQ(str(master.getNote()).substr(0, str(master.getNote()).size() - 1), str(d.getNote()));
    for (int s = 0; s <= 8; ++s) {
      const double h = first[o] * std::pow(1000 / first[o], s / 8.0), v = valueAt(d, SR, h);
      EXPECT_NEAR(valueAt(master, SR, LarsonMillerCheck::parameter(kelvin[o], 14.0, h)), v, (o == 0 ? 0.05 : 1e-3) * v)
          << h;
    }
  }
}

// 295.0's creep strength at 0.2%, 0.5% and 1% (no 0.1% and no master
// curves) where the source has it, each level above the one below and
// under the rupture curve; the isochronous curves after 1 h to 1000 h (no
// 0.1 h) from zero, rising, each note naming its own first breakpoint, and
// through the creep levels at their breakpoints where the level has the
// time (the source's curve after 1 h at 400 F within 0.2%).
TEST(AlAlloysP61, CreepAndIsochronousCurvesOf295) {
  const Material& m = p61().record(0);
  const double kelvin[] = {C(100), F(300), F(400)};
  EXPECT_EQ(nullptr, DataTest::dataSet(m, CS, 0, 0));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, CS, 1, 0));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, IC, 0, 0));
  for (int q = 1; q <= 3; ++q) {
    for (int o = 0; o < 3; ++o) {
      const BlockOfData* d = DataTest::dataSet(m, CS, q, o);
      if (!d) continue;
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      EXPECT_EQ(CREEP_LEVELS[q], extraOf(*d));
      EXPECT_EQ(kelvin[o], d->getRefTemperatureK());
      EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", T6 temper, sand castings",
                str(d->getNote()));
      if (q > 1 && DataTest::dataSet(m, CS, q - 1, o)) expectCreepLevelAbove(*d, *DataTest::dataSet(m, CS, q - 1, o));
      const BlockOfData& master = at(99, SR, 0, 4);
      for (int s = 0; s <= 8; ++s) {
        const double h = d->getTemperature(0) * std::pow(lastBreakpoint(*d) / d->getTemperature(0), s / 8.0);
        EXPECT_LT(valueAt(*d, CS, h), valueAt(master, SR, LarsonMillerCheck::parameter(kelvin[o], 14.0, h))) << h;
      }
    }
  }
  const char* times[] = {"", "1", "10", "100", "1,000"};
  const double hours[] = {0, 1, 10, 100, 1000};
  const struct {
    int phase, orientation;
    double first, end;
  } curves[] = {{0, 1, 0.005, 0.01}, {0, 2, 0.005, 0.01}, {0, 3, 0.005, 0.01},  {1, 1, 0.002, 0.01},
                {1, 2, 0.002, 0.01}, {1, 3, 0.002, 0.01}, {2, 1, 0.001, 0.002}, {2, 2, 0.002, 0.01},
                {2, 3, 0.005, 0.01}, {2, 4, 0.005, 0.01}};
  for (const auto& c : curves) {
    SCOPED_TRACE(std::to_string(c.phase) + "|" + std::to_string(c.orientation));
    const BlockOfData& d = at(99, IC, c.phase, c.orientation);
    EXPECT_EQ(std::string(times[c.orientation]) + " h", str(DataTest::orientationLabel(m, IC, c.phase, c.orientation)));
    EXPECT_EQ(hours[c.orientation], extraOf(d));
    EXPECT_EQ(kelvin[c.phase], d.getRefTemperatureK());
    EXPECT_EQ(c.first, d.getTemperature(1));
    EXPECT_EQ("T6 temper, sand castings, " +
                  str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(c.first, times[c.orientation])),
              str(d.getNote()));
    const BlockOfData* longer = DataTest::dataSet(m, IC, c.phase, c.orientation + 1);
    expectIsochronousShape(d, longer, c.end);
    for (int k = 1; k <= d.getNumOfEqu(); ++k) {
      const double strain = d.getTemperature(k);
      if (strain < 0.002) continue;
      const BlockOfData* level = DataTest::dataSet(m, CS, creepLevelOfStrain(strain), c.phase);
      if (!level || hours[c.orientation] < level->getTemperature(0) || hours[c.orientation] > lastBreakpoint(*level))
        continue;
      const double v = valueAt(d, IC, strain);
      EXPECT_NEAR(valueAt(*level, CS, hours[c.orientation]), v, (c.phase == 2 && c.orientation == 1 ? 2e-3 : 1e-3) * v)
          << strain;
    }
  }
}

// 319.0: specific heat, diffusivity and conductivity of the T7 casting at
// orientation 0 of phase 0 (no phase-level solid set), one note and source
// for the three, the diffusivity the conductivity over the specific heat
// and density within 0.5%; the liquid's diffusivity at phase 1.
TEST(AlAlloysP61, ThermalDataOf319) {
  const Material& m = p61().record(2);
  for (int p : {CP, DIF, K}) {
    EXPECT_EQ(nullptr, DataTest::dataSet(m, p, 0)) << p;
    EXPECT_EQ("T7 temper", str(DataTest::phaseLabel(m, p, 0))) << p;
    EXPECT_EQ("casting", str(DataTest::orientationLabel(m, p, 0, 0))) << p;
    EXPECT_EQ(str(at(100, CP, 0, 0).getNote()), str(at(100, p, 0, 0).getNote())) << p;
    EXPECT_EQ(str(ReferencesAlAlloys::MMT_p2543_2017), str(at(100, p, 0, 0).getReference())) << p;
    EXPECT_EQ(723.16, lastBreakpoint(at(100, p, 0, 0))) << p;
  }
  EXPECT_EQ(548.0, at(100, DIF, 0, 0).getTemperature(1));
  EXPECT_EQ(523.0, at(100, K, 0, 0).getTemperature(1));
  expectPiecesJoin(at(100, DIF, 0, 0), DIF, 1e-6);
  expectPiecesJoin(at(100, K, 0, 0), K, 1e-6);
  for (double t = 293; t <= 723; t += 20) {
    const double k = valueAt(at(100, K, 0, 0), K, t);
    const double a =
        k / (valueAt(at(100, RHO, 0), RHO, std::fmin(t, 573.16)) * valueAt(at(100, CP, 0, 0), CP, t) * 4.184);
    EXPECT_NEAR(a, valueAt(at(100, DIF, 0, 0), DIF, t), 0.005 * a + (t > 573.16 ? 0.01 * a : 0)) << t;
  }
  const BlockOfData& liquid = at(100, DIF, 1);
  EXPECT_EQ("liquid", str(DataTest::phaseLabel(m, DIF, 1)));
  EXPECT_EQ(873.0, liquid.getTemperature(0));
  EXPECT_EQ(1173.16, lastBreakpoint(liquid));
}

// 332.0: T5 permanent mold castings after 100 h, 1,000 h and 10,000 h
// (orientations 0 to 2, the 1,000 h label without its comma), each to
// 600 F, the 10,000 h yield in two pieces; longer holds weaker above room
// temperature, each yield below the tensile strength of its hold.
TEST(AlAlloysP61, StrengthAfterHoldsOf332) {
  const Material& m = p61().record(3);
  const char* labels[] = {"100 h hold", "1000 h hold", "10,000 h hold"};
  const char* noted[] = {"100 h", "1,000 h", "10,000 h"};
  for (int p : {UTS, YS}) {
    EXPECT_EQ("T5 temper", str(DataTest::phaseLabel(m, p, 0)));
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(o));
      const BlockOfData& d = at(101, p, 0, o);
      EXPECT_EQ(labels[o], str(DataTest::orientationLabel(m, p, 0, o)));
      EXPECT_EQ("T5 temper, permanent mold castings, value after hold of " + std::string(noted[o]) +
                    (p == YS ? ", 0.2% offset" : ""),
                str(d.getNote()));
      EXPECT_EQ(293.0, d.getTemperature(0));
      EXPECT_EQ(588.71, lastBreakpoint(d));
      EXPECT_EQ(p == YS && o == 2 ? 2 : 1, d.getNumOfEqu());
      expectPiecesJoin(d, p, 1e-3);
      for (double t = 300; t <= 588; t += 24) {
        if (o > 0) {
          EXPECT_GT(valueAt(at(101, p, 0, o - 1), p, t), valueAt(d, p, t)) << t;
        }
        EXPECT_LT(valueAt(at(101, YS, 0, o), YS, t), valueAt(at(101, UTS, 0, o), UTS, t)) << t;
      }
    }
  }
  EXPECT_EQ(529.0, at(101, YS, 0, 2).getTemperature(1));
}

// 319.0: F and T5 sand castings (phases 0 and 1) after 10 h, 1,000 h and
// 10,000 h (orientations 0 to 2), every curve from 77 K to 370 C in the
// pieces its breakpoints give, joined; the holds alike within 3% at low
// temperature and weaker the longer above 480 K, T5 stronger than F, each yield below the
// tensile strength of its hold.
TEST(AlAlloysP61, StrengthAfterHoldsOf319) {
  const Material& m = p61().record(2);
  const char* labels[] = {"10 h hold", "1000 h hold", "10,000 h hold"};
  const char* noted[] = {"10 h", "1,000 h", "10,000 h"};
  const char* tempers[] = {"F temper", "T5 temper"};
  const int pieces[2][2][3] = {{{4, 4, 4}, {3, 3, 3}}, {{5, 6, 4}, {4, 3, 3}}};
  for (int k = 0; k < 2; ++k) {
    const int p = k == 0 ? UTS : YS;
    for (int q = 0; q < 2; ++q) {
      EXPECT_EQ(tempers[q], str(DataTest::phaseLabel(m, p, q)));
      for (int o = 0; o < 3; ++o) {
        SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o));
        const BlockOfData& d = at(100, p, q, o);
        EXPECT_EQ(labels[o], str(DataTest::orientationLabel(m, p, q, o)));
        EXPECT_EQ(std::string(tempers[q]) + ", sand castings, value after hold of " + noted[o] +
                      (p == YS ? ", 0.2% offset" : ""),
                  str(d.getNote()));
        EXPECT_EQ(77.0, d.getTemperature(0));
        EXPECT_EQ(643.16, lastBreakpoint(d));
        EXPECT_EQ(pieces[k][q][o], d.getNumOfEqu());
        expectPiecesJoin(d, p, 1e-3);
        for (double t = 77; t <= 643; t += 8) {
          EXPECT_LT(valueAt(at(100, YS, q, o), YS, t), valueAt(at(100, UTS, q, o), UTS, t)) << t;
        }
        for (double t : {100.0, 293.0}) {
          EXPECT_NEAR(valueAt(at(100, p, q, 0), p, t), valueAt(d, p, t), 0.03 * valueAt(d, p, t)) << t;
          EXPECT_GT(valueAt(at(100, p, 1, o), p, t), valueAt(at(100, p, 0, o), p, t)) << t;
        }
        for (double t : {480.0, 533.0, 588.0, 643.16}) {
          if (o > 0) {
            EXPECT_GT(valueAt(at(100, p, q, o - 1), p, t), valueAt(d, p, t)) << t;
          }
        }
      }
    }
  }
  EXPECT_EQ(str(at(100, UTS, 0, 0).getEquation(1)), "1.796540793E+02");
}
