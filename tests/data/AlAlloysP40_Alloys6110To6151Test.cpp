// The aluminium-magnesium-silicon alloys 6110, 6111 and 6151 of one class:
// identity, the expansion groups and their relations, the elastic
// constants, the tested T6 lots of 6110, the thesis's thermal data and hot
// compression curves of 6111, and the T6 strengths after holds, stress
// rupture and rotating-beam fatigue of 6151.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ReferencesAlAlloys.h"
#include "support/LarsonMillerCheck.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN,
              FEN = DefinePropNames::FATIGUE_E_N_CURVE, SR = DefinePropNames::STRESS_RUPTURE;

/// The class's records, loaded on their own at index 940.
const Grades& p40() {
  static const Grades g(40, 40, 940, 3);
  return g;
}
const BlockOfData& at(long uid, int property, int phase, int orientation = -1) {
  return p40().at(uid, property, phase, orientation);
}

}  // namespace

// Three material records and no separator, in the order 6110, 6111, 6151,
// with their designations, solidus and liquidus only for 6151, and their
// data sets by property.
TEST(AlAlloysP40, TheRecords) {
  const Grades& g = p40();
  ASSERT_EQ(g.start() + 3, g.end());
  const struct {
    long uid;
    const char* name;
    std::vector<Designation> designations;
    const char* composition;
    double solidus, liquidus;
    int sets;
    std::set<int> properties;
  } rows[] = {
      {10305, "6110", {{0, "A96110"}}, "bal. Al, (0.7-1.5) Si", 0, 0, 11, {0, 3, 4, 8, 11, 14, 16, 19, 24, 27}},
      {3002, "6111", {{0, "A96111"}}, "bal. Al, (0.7-1.1) Si", 0, 0, 16, {0, 1, 8, 9, 12, 16, 24, 25}},
      {75,
       "6151",
       {{0, "A96165"}, {2, "AlSiMg0.5Mn"}, {3, "A6151FD / A6151FH"}},
       "bal. Al, (0.6-1.2) Si",
       863.15,
       923.15,
       22,
       {0, 3, 5, 6, 8, 11, 13, 16, 19, 22, 24, 27}},
  };
  for (int i = 0; i < 3; ++i) {
    const Material& m = g.record(i);
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(&m, &g.byId(rows[i].uid));
    EXPECT_EQ(rows[i].name, str(m.getFullName()));
    expectDesignations(m, rows[i].designations);
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ("Al", str(m.getElementFamily()));
    EXPECT_EQ(0u, str(m.getComposition()).find(rows[i].composition));
    EXPECT_TRUE(endsWith(str(m.getComposition()), " (wt %)"));
    EXPECT_EQ(rows[i].solidus, m.getTsol());
    EXPECT_EQ(rows[i].liquidus, m.getTliq());
    EXPECT_EQ(rows[i].sets, DataTest::countDataSets(m));
    EXPECT_EQ(rows[i].properties, propertiesOf(m));
  }
}

// Each expansion group: the mean coefficient is dL/L over (T - 293 K), the
// coefficient its slope and the density the room-temperature density over
// (1 + dL/L)^3, each on the group's range (to 300 C, 550 C and 644.3 K).
TEST(AlAlloysP40, ExpansionGroups) {
  expectExpansionGroup(p40().byId(10305), 223, 573.16, 2.71);
  expectExpansionGroup(p40().byId(3002), 293, 823.16, 2.71);
  expectExpansionGroup(p40().byId(75), 200, 644.3, 2.71);
  EXPECT_EQ("", str(at(75, MTE, 0).note));
  EXPECT_EQ(str(at(10305, DLL, 0).note), str(at(10305, CTE, 0).note));
  EXPECT_EQ(0u, str(at(10305, DLL, 0).note).find(str(at(10305, MTE, 0).note) + ", "));
}

// 6110's elastic constants are the family's shared ones (those of 6063);
// 6151's modulus has its room-temperature value from similar alloys, its
// shear modulus follows from it and aluminium's Poisson's ratio and its
// bulk modulus lies within 0.2% of E / (3 (1 - 2 v)), all four citing the
// six sources of the temperature dependence.
TEST(AlAlloysP40, ElasticConstants) {
  const SingleAlloy alloy6063(37, 960, 71);
  for (int p : {E, G, NU, B}) {
    expectSameCurve(alloy6063.set(p, 0), at(10305, p, 0));
    EXPECT_EQ(str(alloy6063.set(p, 0).getReference()), str(at(10305, p, 0).getReference())) << p;
  }
  const std::string six = str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_ASM_V2_MULTI_REFS);
  EXPECT_EQ("room temperature value estimated from similar alloys and " + six, str(at(75, E, 0).getReference()));
  for (int p : {G, NU, B}) EXPECT_EQ(six, str(at(75, p, 0).getReference())) << p;
  EXPECT_EQ(str(at(10305, NU, 0).getEquation(0)), str(at(75, NU, 0).getEquation(0)));
  EXPECT_EQ(375.0, at(75, E, 0).getTemperature(1));
  expectPiecesJoin(at(75, E, 0), E, 1e-3);
  for (int s = 0; s <= 40; ++s) {
    const double t = 773.16 * s / 40, e = valueAt(at(75, E, 0), E, t), nu = valueAt(at(75, NU, 0), NU, t);
    EXPECT_NEAR(e / (2 * (1 + nu)), valueAt(at(75, G, 0), G, t), 0.003 * e / (2 * (1 + nu))) << t;
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), valueAt(at(75, B, 0), B, t), 0.002 * e / (3 * (1 - 2 * nu))) << t;
  }
}

// The three T6 curves of 6110: one phase, the two stress-strain curves of
// two studies with their strain rates, the later study's two sets sharing
// their reference, lot and specimen text and its version; the first curve
// passes the yield its note states at 0.2% strain and the true stress of
// its tensile strength at its uniform strain, rising and joined.
TEST(AlAlloysP40, TheTestedLotsOf6110) {
  const Material& m = p40().byId(10305);
  EXPECT_EQ(2, orientations(m, TSS, 0));
  EXPECT_EQ(1, orientations(m, FEN, 0));
  const BlockOfData &first = at(10305, TSS, 0, 0), &tension = at(10305, TSS, 0, 1), &life = at(10305, FEN, 0, 0);
  for (const BlockOfData* d : {&first, &tension, &life}) {
    EXPECT_EQ("T6 temper", str(DataTest::phaseLabel(m, d == &life ? FEN : TSS, 0)));
    EXPECT_EQ(C(20), d->getRefTemperatureK());
    EXPECT_TRUE(endsWith(str(d->getComposition()), " (wt %)"));
  }
  EXPECT_EQ(0.000417, extraOf(first));
  EXPECT_EQ(0.00033, extraOf(tension));
  EXPECT_EQ("948", str(first.getAddEditHistoryVersionStr()));
  EXPECT_EQ("994", str(tension.getAddEditHistoryVersionStr()));
  EXPECT_EQ("994", str(life.getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(tension.getReference()), str(life.getReference()));
  EXPECT_EQ(str(tension.getComposition()), str(life.getComposition()));
  EXPECT_NE(str(first.getReference()), str(tension.getReference()));
  const std::string values = str(UserLabels::UTS_et_al_MPa_at_RT(444, 422, 11.5, 7));
  EXPECT_NE(std::string::npos, values.find("SS(444.00 MPa)SS"));
  EXPECT_NE(std::string::npos, values.find("11.5% elongation, 7% uniform elongation"));
  const std::string lcf = str(tension.getNote()), strainLife = str(life.getNote());
  const size_t specimen = lcf.find(", " + values);
  ASSERT_NE(std::string::npos, specimen);
  EXPECT_EQ(lcf.substr(0, specimen + 2 + values.size()), strainLife.substr(0, specimen + 2 + values.size()));
  EXPECT_TRUE(endsWith(str(first.getNote()), str(UserLabels::UTS_et_al_MPa_at_RT(310, 275, 37))));
  EXPECT_EQ(3, first.getNumOfEqu());
  EXPECT_NEAR(275.0, valueAt(first, TSS, 0.002), 0.01 * 275);
  EXPECT_NEAR(310.0 * 1.078, valueAt(first, TSS, 0.0752), 0.005 * 334);
  for (const BlockOfData* d : {&first, &tension}) {
    expectPiecesJoin(*d, TSS, 1e-3);
    for (int s = 1; s <= 100; ++s) {
      const double e = lastBreakpoint(*d) * s / 100;
      EXPECT_GT(valueAt(*d, TSS, e), valueAt(*d, TSS, lastBreakpoint(*d) * (s - 1) / 100)) << e;
    }
  }
  // the strain-life curve: R = -1, smooth, falling with cycles
  EXPECT_EQ(-1.0, extraOf(life));
  EXPECT_EQ(1.0, life.getKtForFatigue());
  EXPECT_EQ(3, (int)life.getEquationType());
  EXPECT_TRUE(endsWith(strainLife, str(ConstantsForCreepFatigueData::getFatigueType(
                                       ConstantsForCreepFatigueData::EN_TOTAL_STRAIN_AMPLITUDE))));
  HandbookCheck::Family::expectMonotone(m, FEN, 0, 0, life, true, 0.0, NAN, true);
}

// 6111's thesis data: the conductivity is diffusivity times specific heat
// times density, the specific heat and diffusivity pieces meet, and all
// cite the one thesis.
TEST(AlAlloysP40, TheThermalDataOf6111) {
  const BlockOfData &k = at(3002, K, 0), &dif = at(3002, DIF, 0), &cp = at(3002, CP, 0), &rho = at(3002, RHO, 0);
  EXPECT_EQ(4, cp.getNumOfEqu());
  EXPECT_EQ(479.0, dif.getTemperature(1));
  expectPiecesJoin(cp, CP, 1e-6);
  expectPiecesJoin(dif, DIF, 1e-6);
  for (int s = 0; s <= 40; ++s) {
    const double t = 293 + (783.16 - 293) * s / 40;
    const double product = valueAt(dif, DIF, t) * valueAt(cp, CP, t) * 4.184 * valueAt(rho, RHO, t);
    EXPECT_NEAR(product, valueAt(k, K, t), 0.003 * product) << t;
  }
  DataTest::forEachDataSet(p40().byId(3002), [&](int p, int, int, const BlockOfData& d) {
    if (p != CSS) {
      EXPECT_EQ(str(k.getReference()), str(d.getReference())) << p;
    }
  });
}

// 6111's hot compression: three strain-rate phases of three temperatures,
// the rate the phase's extra value, the temperature its reference, one
// note and one citation; every curve positive and joined to 0.8 strain,
// flowing higher the faster and the colder it is deformed.
TEST(AlAlloysP40, HotCompressionOf6111) {
  const Material& m = p40().byId(3002);
  const double rates[] = {0.01, 0.1, 1}, celsius[] = {350, 400, 500};
  const BlockOfData& first = at(3002, CSS, 0, 0);
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(3, orientations(m, CSS, q)) << q;
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = at(3002, CSS, q, o);
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      EXPECT_EQ(rates[q], extraOf(d));
      EXPECT_EQ(C(celsius[o]), d.getRefTemperatureK());
      EXPECT_EQ(str(first.getNote()), str(d.getNote()));
      EXPECT_EQ(str(first.getReference()), str(d.getReference()));
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(0.8, lastBreakpoint(d));
      expectPiecesJoin(d, CSS, 1e-3);
      for (int s = 0; s <= 40; ++s) {
        const double e = 0.8 * s / 40, v = valueAt(d, CSS, e);
        EXPECT_GT(v, 0.0) << e;
        if (q > 0) {
          EXPECT_GT(v, valueAt(at(3002, CSS, q - 1, o), CSS, e)) << e;
        }
        if (o > 0) {
          EXPECT_LT(v, valueAt(at(3002, CSS, q, o - 1), CSS, e)) << e;
        }
      }
    }
  }
  EXPECT_EQ(623.15, at(3002, CSS, 0, 0).getRefTemperatureK());
  EXPECT_EQ(1.0, extraOf(at(3002, CSS, 2, 2)));
}

// 6151's T6 strengths after holds: stored under orientations 0 to 2 though
// written 1, 2, 0, with their labels and notes; each joined, the longer
// hold weaker at 205 C and 260 C (the handbook audit keeps the yield below
// the tensile strength).
TEST(AlAlloysP40, StrengthAfterHoldsOf6151) {
  expectStrengthAfterHolds(p40().byId(75), "T6 temper", 643.16, 643.16, {478.0, 533.0});
}

// 6151's stress rupture: the curves at 300 F and 400 F (converted at full
// precision) lie on the master curve at their Larson-Miller parameter; the
// master curve's constant, range and spread.
TEST(AlAlloysP40, StressRuptureOf6151) {
  const BlockOfData& master = at(75, SR, 0, 2);
  EXPECT_EQ("Master curve (LMP)", str(DataTest::orientationLabel(p40().byId(75), SR, 0, 2)));
  EXPECT_EQ(32.0, master.getLMP_Constant());
  EXPECT_EQ(422, master.getLMP_MinT());
  EXPECT_EQ(478, master.getLMP_MaxT());
  EXPECT_EQ(10, master.getLMP_info().percentSpread);
  EXPECT_EQ(0.0, master.getRefTemperatureK());
  EXPECT_EQ(13.1, master.getTemperature(0));
  EXPECT_EQ(16.74, lastBreakpoint(master));
  const double kelvin[] = {F(300), F(400)};
  EXPECT_EQ((300 - 32) / 1.8 + 273.15, kelvin[0]);
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = at(75, SR, 0, o);
    EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
    EXPECT_EQ("T6 temper", str(d.getNote()));
    EXPECT_EQ(0.1, d.getTemperature(0));
    EXPECT_EQ(1000.0, lastBreakpoint(d));
    EXPECT_EQ(1e10, extraOf(d));
    for (int s = 0; s <= 8; ++s) {
      const double h = 0.1 * std::pow(10.0, s / 2.0), x = LarsonMillerCheck::parameter(kelvin[o], 32.0, h);
      if (x < 13.1) continue;
      EXPECT_NEAR(valueAt(master, SR, x), valueAt(d, SR, h), 1e-3 * valueAt(d, SR, h)) << o << " at " << h;
    }
  }
}

// 6151's rotating-beam fatigue: five temperatures, the curve at 20 C from
// 1E4 cycles and the others from 1E5, each above the endurance limit its
// note names at 1E8 cycles and below the colder curve; 350 F and 400 F
// name the same limit.
TEST(AlAlloysP40, FatigueOf6151) {
  const Material& m = p40().byId(75);
  EXPECT_EQ(5, orientations(m, FSN, 0));
  const double kelvin[] = {C(20), F(300), F(350), F(400), F(500)};
  for (int o = 0; o < 5; ++o) {
    const BlockOfData& d = at(75, FSN, 0, o);
    EXPECT_EQ(kelvin[o], d.getRefTemperatureK()) << o;
    EXPECT_EQ(o == 0 ? 1e4 : 1e5, d.getTemperature(0)) << o;
    EXPECT_EQ(1e8, lastBreakpoint(d));
    EXPECT_EQ(-1.0, extraOf(d));
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_GT(valueAt(d, FSN, 1e8), enduranceLimitOfNote(d)) << o;
    if (o > 0) {
      EXPECT_LE(enduranceLimitOfNote(d), enduranceLimitOfNote(at(75, FSN, 0, o - 1))) << o;
      for (double n : {1e5, 1e6, 1e7, 1e8}) {
        EXPECT_LT(valueAt(d, FSN, n), valueAt(at(75, FSN, 0, o - 1), FSN, n)) << o << " at " << n;
      }
    }
  }
  EXPECT_EQ(enduranceLimitOfNote(at(75, FSN, 0, 2)), enduranceLimitOfNote(at(75, FSN, 0, 3)));
}
