// Aluminium alloys 3105, 4032 and 4047 with the separators before 3105 and
// before the aluminium-silicon alloys: the records, the reference
// temperatures and notes of the expansion groups, the elastic constants
// that keep one Poisson's ratio, the melt of 4032, its strengths after
// holds, hot compression, rupture curves on their master curve, fatigue
// curves by test temperature and creep data, and the physical data of
// 4047.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"

using namespace AlAlloysTest;

namespace {

constexpr long A3105 = 45, A4032 = 46, A4047 = 3003;
constexpr int SR = DefinePropNames::STRESS_RUPTURE, UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH,
              YS = DefinePropNames::YIELD_STRENGTH, CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's records, loaded once at index 700, and their sets.
const Grades& records() {
  static const Grades g(21, 21, 700, 5);
  return g;
}
const BlockOfData& set(long uid, int property, int phase, int orientation = -1) {
  return records().at(uid, property, phase, orientation);
}
const BlockOfData* find(long uid, int property, int phase, int orientation = -1) {
  return DataTest::dataSet(records().byId(uid), property, phase, orientation);
}

/// Test temperatures of the creep data of 4032 (K), by orientation.
const double CREEP_KELVIN[] = {TempConversion::convertCtoK(100), TempConversion::convertFtoK(300),
                               TempConversion::convertFtoK(400)};

}  // namespace

TEST(AlAlloysP21, Alloy3105BetweenTwoSeparators) {
  const Grades& g = records();
  ASSERT_EQ(g.start() + 5, g.end());
  expectSeparator(g.record(0));
  expectSeparator(g.record(2));
  const Material& m = g.record(1);
  EXPECT_EQ(A3105, m.getUniqueID());
  EXPECT_EQ("3105", str(m.getFullName()));
  expectDesignations(m, {{0, "A93105"}, {1, "3.0505"}, {2, "AlMn0.5Mg0.5 / AlMn0.5Mg0.6"}, {3, "A3105P"}});
  EXPECT_EQ("N31", str(m.getOtherNames()));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, 0.6 Si max, 0.7 Fe max,"));
  EXPECT_TRUE(endsWith(str(m.getComposition()), " (wt %)"));
  EXPECT_EQ(0.0, m.getTsol());
  EXPECT_EQ(0.0, m.getTliq());
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1}};
  EXPECT_EQ(8, expectSetsPerProperty(m, rows));
  EXPECT_EQ(8, DataTest::countDataSets(m));
}

// dL/L and the mean coefficient refer to 293 K, the rest to 0; only the
// mean coefficient, the handbook's own, has no note; every set carries the
// default version code.
TEST(AlAlloysP21, ExpansionGroupOf3105) {
  for (int p : {DLL, CTE, RHO, MTE}) {
    const BlockOfData& d = set(A3105, p, 0);
    EXPECT_EQ((p == DLL || p == MTE) ? 293.0 : 0.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(p == MTE, str(d.note).empty()) << p;
    EXPECT_EQ(223.0, d.getTemperature(0)) << p;
    EXPECT_EQ(573.16, d.getTemperature(1)) << p;
  }
  DataTest::forEachDataSet(records().byId(A3105), [](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
  EXPECT_EQ("45|3|0|-1", str(set(A3105, E, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(2.72, valueAt(set(A3105, RHO, 0), RHO, 293), 1e-4);
}

// The modulus has two segments that meet at 375 K; the shear modulus
// follows from it and aluminium's Poisson's ratio, G = E / (2 (1 + nu)),
// over the whole range.
TEST(AlAlloysP21, ElasticConstantsOf3105KeepOnePoissonsRatio) {
  const BlockOfData& e = set(A3105, E, 0);
  ASSERT_EQ(2, e.getNumOfEqu());
  EXPECT_NEAR(valueAt(e, E, 374.999), valueAt(e, E, 375.0), 1e-3);
  for (double t : {0.0, 293.0, 573.0}) {
    const double nu = valueAt(set(A3105, NU, 0), NU, t);
    EXPECT_NEAR(valueAt(e, E, t) / (2 * (1 + nu)), valueAt(set(A3105, G, 0), G, t), 0.01 * valueAt(e, E, t)) << t;
  }
  EXPECT_EQ("errors may be large", str(set(A3105, B, 0).note));
}

TEST(AlAlloysP21, Alloy4032AfterTheSecondSeparator) {
  const Material& m = records().record(3);
  EXPECT_EQ(A4032, m.getUniqueID());
  EXPECT_EQ("4032", str(m.getFullName()));
  expectDesignations(m, {{0, "A94032"}, {1, "1.5411"}, {3, "A4032FD"}});
  EXPECT_EQ("AlSi12MgCuNi", str(m.getOtherNames()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (11-13.5) Si,"));
  EXPECT_EQ(805.15, m.getTsol());
  EXPECT_EQ(843.15, m.getTliq());
  const PropertySets rows[] = {{RHO, 1}, {DLL, 1}, {CTE, 1}, {MTE, 1}, {K, 1},   {CP, 2}, {DIF, 1}, {E, 1},  {G, 1},
                               {NU, 1},  {B, 1},   {UTS, 5}, {YS, 5},  {CSS, 6}, {SR, 4}, {FSN, 4}, {CS, 7}, {IC, 15}};
  EXPECT_EQ(58, expectSetsPerProperty(m, rows));
  EXPECT_EQ(58, DataTest::countDataSets(m));
}

// The physical sets carry their own version code, the elastic group and
// the mechanical curves the default; the CTE comes from the mean
// coefficient, dL/L and the mean coefficient from the density.
TEST(AlAlloysP21, PhysicalGroupOf4032) {
  DataTest::forEachDataSet(records().byId(A4032), [](int p, int q, int o, const BlockOfData& d) {
    const bool physical = p == RHO || p == DLL || p == CTE || p == MTE || p == K || p == CP || p == DIF;
    EXPECT_EQ(physical ? "994" : "948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
  EXPECT_EQ(str(set(A4032, DLL, 0).note), str(set(A4032, MTE, 0).note));
  EXPECT_NE(str(set(A4032, DLL, 0).note), str(set(A4032, CTE, 0).note));
  EXPECT_EQ(str(set(A3105, CTE, 0).note), str(set(A4032, CTE, 0).note));
  EXPECT_EQ(1, set(A4032, E, 0).getNumOfEqu());
  EXPECT_EQ(2, set(A4032, DIF, 0).getNumOfEqu());
  EXPECT_EQ(503.0, set(A4032, DIF, 0).getTemperature(1));
  EXPECT_EQ("46|9|1|-1", str(set(A4032, CP, 1).getDatasetUniqueIdentifierStr()));
}

// The source starts the melt's constant specific heat at 573 K, inside the
// solid's range and below the solidus: it starts at the liquidus, above
// the solid's last value.
TEST(AlAlloysP21, MeltOf4032StartsAtTheLiquidus) {
  const Material& m = records().byId(A4032);
  const BlockOfData &solid = set(A4032, CP, 0), &melt = set(A4032, CP, 1);
  EXPECT_EQ(m.getTliq(), melt.getTemperature(0));
  EXPECT_EQ(1073.15, melt.getTemperature(1));
  EXPECT_GT(melt.getTemperature(0), solid.getTemperature(1));
  EXPECT_GT(valueAt(melt, CP, 900), valueAt(solid, CP, 673.15));
  EXPECT_EQ("liquid", str(DataTest::phaseLabel(m, CP, 1)));
}

// The three rupture curves of the T6 temper lie on the source's master
// curve (C 24) at their test temperatures, which their labels give, over
// 0.1 h to 1000 h; the master spans the parameters of those times.
TEST(AlAlloysP21, RuptureOf4032FollowsItsMaster) {
  const BlockOfData& master = set(A4032, SR, 0, 3);
  EXPECT_EQ(24.0, master.getLMP_Constant());
  EXPECT_EQ(373, master.getLMP_MinT());
  EXPECT_EQ(478, master.getLMP_MaxT());
  const struct {
    int orientation;
    const char* label;
    double kelvin;
  } curves[] = {{0, "tested at $$100C$$", TempConversion::convertCtoK(100)},
                {1, "tested at $$300F$$", TempConversion::convertFtoK(300)},
                {2, "tested at $$400F$$", TempConversion::convertFtoK(400)}};
  for (const auto& c : curves) {
    const BlockOfData& d = set(A4032, SR, 0, c.orientation);
    EXPECT_EQ(c.label, str(DataTest::orientationLabel(records().byId(A4032), SR, 0, c.orientation)));
    EXPECT_EQ(c.kelvin, d.getRefTemperatureK());
    EXPECT_EQ(1000.0, d.getTemperature(1));
    EXPECT_EQ(9,
              LarsonMillerCheck::expectOnMaster(d, SR, master, c.kelvin, 24, LarsonMillerCheck::logTimes(d, 8), 1e-4));
  }
  EXPECT_LT(master.getTemperature(0), LarsonMillerCheck::parameter(TempConversion::convertCtoK(100), 24, 0.1));
  EXPECT_GT(master.getTemperature(1), LarsonMillerCheck::parameter(TempConversion::convertFtoK(400), 24, 1000));
}

// The S-N curves of the T6 temper fall with temperature and stay above the
// endurance limit at 5E8 cycles their notes state (115, 80, 48, 34 MPa);
// only the room-temperature curve starts at 1E4 cycles.
TEST(AlAlloysP21, FatigueOf4032ByTemperature) {
  const double limits[] = {115, 80, 48, 34};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = set(A4032, FSN, 0, o);
    EXPECT_EQ(o == 0 ? 1e4 : 1e5, d.getTemperature(0)) << o;
    EXPECT_EQ(1e8, d.getTemperature(1)) << o;
    EXPECT_GT(valueAt(d, FSN, 1e8), limits[o]) << o;
    EXPECT_LT(valueAt(d, FSN, 1e8), 1.15 * limits[o]) << o;
    if (o > 0) {
      EXPECT_LT(valueAt(d, FSN, 1e6), valueAt(set(A4032, FSN, 0, o - 1), FSN, 1e6)) << o;
    }
  }
  EXPECT_EQ(TempConversion::convertFtoK(500), set(A4032, FSN, 0, 3).getRefTemperatureK());
}

// Five holds of the T6 temper, each curve in its orientation whatever the
// order of the calls; the 1000 h label has no thousands separator but its
// note has.  Below room temperature every hold has the 0.5 h yield pieces;
// above 150 C a longer hold leaves the metal weaker, yield below tensile.
TEST(AlAlloysP21, HeldStrengthOf4032) {
  const Material& m = records().byId(A4032);
  const struct {
    const char *label, *hold;
    int tensilePieces, yieldPieces;
  } holds[] = {{"0.5 h hold", "0.5", 3, 5},
               {"10 h hold", "10", 3, 5},
               {"100 h hold", "100", 3, 5},
               {"1000 h hold", "1,000", 3, 4},
               {"10,000 h hold", "10,000", 3, 5}};
  const std::string tail = " h, values may be different at shorter times";
  for (int o = 0; o < 5; ++o) {
    const BlockOfData &uts = set(A4032, UTS, 0, o), &ys = set(A4032, YS, 0, o);
    EXPECT_EQ(holds[o].label, str(DataTest::orientationLabel(m, UTS, 0, o)));
    EXPECT_EQ("T6 temper", str(DataTest::phaseLabel(m, YS, 0)));
    EXPECT_EQ("T6 temper, value after hold of " + std::string(holds[o].hold) + tail, str(uts.note));
    EXPECT_EQ("T6 temper, value after hold of " + std::string(holds[o].hold) + tail + ", 0.2% offset", str(ys.note));
    EXPECT_EQ(holds[o].tensilePieces, uts.getNumOfEqu()) << o;
    EXPECT_EQ(holds[o].yieldPieces, ys.getNumOfEqu()) << o;
    EXPECT_EQ(77.0, uts.getTemperature(0));
    EXPECT_EQ(643.16, ys.getTemperature(ys.getNumOfEqu()));
    for (int k = 0; k < 2; ++k) EXPECT_EQ(str(set(A4032, YS, 0, 0).getEquation(k)), str(ys.getEquation(k))) << o;
    for (double t : {77.0, 298.0, 423.0, 533.0, 643.16})
      EXPECT_LT(valueAt(ys, YS, t), valueAt(uts, UTS, t)) << o << " at " << t;
    if (o == 0) continue;
    for (double t : {450.0, 478.0, 533.0, 589.0, 643.16}) {
      EXPECT_LT(valueAt(uts, UTS, t), valueAt(set(A4032, UTS, 0, o - 1), UTS, t)) << o << " at " << t;
      EXPECT_LT(valueAt(ys, YS, t), valueAt(set(A4032, YS, 0, o - 1), YS, t)) << o << " at " << t;
    }
    EXPECT_NEAR(valueAt(uts, UTS, 298), valueAt(set(A4032, UTS, 0, 0), UTS, 298), 5.0) << o;
  }
  EXPECT_EQ("46|13|0|0", str(set(A4032, YS, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(478.0, set(A4032, UTS, 0, 4).getTemperature(2));
  EXPECT_EQ(450.0, set(A4032, YS, 0, 1).getTemperature(3));
}

// Six hot-compression curves of the cast billet: the phase counts strain
// rates, the extra value is the phase's rate, the reference temperature
// the label's; one note, reference and tested batch, whose analysis names
// nickel where the source wrote iron twice.  A faster rate takes a higher
// flow stress, a higher temperature a lower one.
TEST(AlAlloysP21, HotCompressionOf4032) {
  const Material& m = records().byId(A4032);
  const double rates[] = {0.01, 1, 10};
  const char* labels[] = {"tested at $$410C$$", "tested at $$450C$$"};
  const double kelvin[] = {683.15, 723.15};
  const BlockOfData& first = set(A4032, CSS, 0, 0);
  EXPECT_EQ("bal. Al, 12.89 Si, 1.15 Cu, 0.72 Mg, 0.94 Ni, 0.6 Fe (wt %)", str(first.getComposition()));
  EXPECT_TRUE(endsWith(str(first.note), "test samples were LL(5 mm x 10 mm)LL, " +
                                            str(ConstantsForStressStrainData::VALUE_AT_0_STRAIN_ESTIMATED)));
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(2, orientations(m, CSS, q)) << q;
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = set(A4032, CSS, q, o);
      EXPECT_EQ(labels[o], str(DataTest::orientationLabel(m, CSS, q, o)));
      EXPECT_NEAR(kelvin[o], d.getRefTemperatureK(), 1e-9) << q << o;
      EXPECT_EQ(rates[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << o;
      EXPECT_EQ(2, d.getNumOfEqu());
      EXPECT_EQ(str(first.note), str(d.note));
      EXPECT_EQ(str(first.getReference()), str(d.getReference()));
      EXPECT_EQ(str(first.getComposition()), str(d.getComposition()));
      EXPECT_NEAR(valueAt(d, CSS, d.getTemperature(1) * (1 - 1e-12)), valueAt(d, CSS, d.getTemperature(1)), 1e-3);
      if (q > 0) {
        EXPECT_GT(valueAt(d, CSS, 0.3), valueAt(set(A4032, CSS, q - 1, o), CSS, 0.3)) << q << o;
      }
    }
    EXPECT_GT(valueAt(set(A4032, CSS, q, 0), CSS, 0.3), valueAt(set(A4032, CSS, q, 1), CSS, 0.3)) << q;
  }
  EXPECT_EQ("10/s", str(DataTest::phaseLabel(m, CSS, 2)));
  EXPECT_EQ("46|12|2|1", str(set(A4032, CSS, 2, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(0.58, first.getTemperature(2));
}

// Creep strength at 0.2% (400 F only, to 100 h), 0.5% and 1% with no master
// curve, below the rupture strength; the isochronous curves pass through
// the creep strengths of their temperature and time, the source's 400 F,
// 0.1 h curve included, and lie lower the longer the time.
TEST(AlAlloysP21, CreepOf4032) {
  const Material& m = records().byId(A4032);
  EXPECT_EQ(1, orientations(m, CS, 0));
  EXPECT_EQ(nullptr, find(A4032, CS, 0, 0));
  EXPECT_EQ(nullptr, find(A4032, CS, 0, 1));
  EXPECT_EQ(100.0, set(A4032, CS, 0, 2).getTemperature(1));
  const double levels[] = {0.2, 0.5, 1};
  for (int q = 0; q < 3; ++q)
    for (int o = q == 0 ? 2 : 0; o < 3; ++o) {
      const BlockOfData& d = set(A4032, CS, q, o);
      EXPECT_EQ(levels[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << o;
      EXPECT_EQ(CREEP_KELVIN[o], d.getRefTemperatureK()) << q << o;
      EXPECT_EQ(7, (int)d.getEquationType()) << q << o;
    }
  const CreepAndRupture tempers[] = {{0, 2, 0}};
  EXPECT_EQ(7, expectRuptureAboveCreep(m, tempers));
  const double hours[] = {0.1, 1, 10, 100, 1000};
  const char* durations[] = {"0.1 h", "1 h", "10 h", "100 h", "1,000 h"};
  int curves = 0;
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(5, orientations(m, IC, q)) << q;
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = set(A4032, IC, q, o);
      EXPECT_EQ(durations[o], str(DataTest::orientationLabel(m, IC, q, o)));
      EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(CREEP_KELVIN[q], d.getRefTemperatureK());
      EXPECT_EQ(0.0, valueAt(d, IC, 0.0));
      for (int l = 0; l < 3; ++l) {
        const double strain = levels[l] / 100;
        const BlockOfData* c = find(A4032, CS, l, q);
        if (!c || hours[o] > c->getTemperature(1)) continue;
        ++curves;
        EXPECT_NEAR(valueAt(*c, CS, hours[o]), valueAt(d, IC, strain), 0.002 * valueAt(*c, CS, hours[o]))
            << q << "|" << o << " at " << strain;
        if (o > 0) {
          EXPECT_LT(valueAt(d, IC, strain), valueAt(set(A4032, IC, q, o - 1), IC, strain)) << q << o;
        }
      }
    }
  }
  EXPECT_EQ(34, curves);
  EXPECT_EQ(4, set(A4032, IC, 2, 0).getNumOfEqu());
  EXPECT_EQ(0.002, set(A4032, IC, 2, 1).getTemperature(1));
  EXPECT_NE(std::string::npos, str(set(A4032, IC, 2, 4).note).find("EE(5^-3)EE strain"));
  EXPECT_EQ(0u, str(set(A4032, IC, 0, 0).note).find("T6 temper, the data between 0 and"));
}

// Alloy 4047 takes unique ID 3003: UNS designation only, no melting range;
// its physical sets end at 860 K but the specific heat and the cast
// modulus, which has its own batch, note and reference.  The specific
// heat, conductivity and modulus carry the default version code, the rest
// the default and 994; the expansion sets come from the density.
TEST(AlAlloysP21, Alloy4047LastOfTheClass) {
  const Material& m = records().record(4);
  EXPECT_EQ(A4047, m.getUniqueID());
  EXPECT_EQ("4047", str(m.getFullName()));
  expectDesignations(m, {{0, "A94047"}});
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (11-13) Si, 0.8 Fe max,"));
  EXPECT_EQ(0.0, m.getTsol());
  const PropertySets rows[] = {{DLL, 1}, {RHO, 1}, {MTE, 1}, {CTE, 1}, {CP, 1}, {K, 1}, {DIF, 1}, {E, 1}};
  EXPECT_EQ(8, expectSetsPerProperty(m, rows));
  EXPECT_EQ(8, DataTest::countDataSets(m));
  const std::string reference = str(set(A4047, RHO, 0).getReference());
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    const bool plain = p == CP || p == K || p == E;
    EXPECT_EQ(plain ? "948" : "948 994", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    EXPECT_EQ(-1, o);
    EXPECT_EQ(293.0, d.getTemperature(0)) << p;
    EXPECT_EQ(p == CP ? 923.16 : p == E ? 773.2 : 860.0, d.getTemperature(1)) << p;
    EXPECT_EQ((p == DLL || p == MTE) ? 293.0 : 0.0, d.getRefTemperatureK()) << p;
    if (p != E) {
      EXPECT_EQ(reference, str(d.getReference())) << p;
    }
  });
  for (int p : {DLL, MTE, CTE})
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(set(A4047, p, 0).note)) << p;
  EXPECT_NE(str(set(A4032, CTE, 0).note), str(set(A4047, CTE, 0).note));
  EXPECT_EQ("", str(set(A4047, RHO, 0).note));
  const BlockOfData& modulus = set(A4047, E, 0);
  EXPECT_EQ("3003|3|0|-1", str(modulus.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("3003|0|0|-1", str(set(A4047, DLL, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("bal. Al, 11.5 Si (wt %)", str(modulus.getComposition()));
  EXPECT_NE(reference, str(modulus.getReference()));
  EXPECT_EQ("", str(set(A4047, K, 0).getComposition()));
}
