// Aluminium-magnesium alloy 5005 with the separator before it: the record,
// its expansion and elastic sets, tensile and yield strength after a
// 10,000 h hold by temper, stress rupture, the rotating-beam fatigue of the
// H19 temper, and the creep strength and isochronous creep of O and H18
// rod and H19 wire.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The separator and alloy 5005 (unique ID 47), loaded once at index 720.
const Grades& records() {
  static const Grades g(22, 22, 720, 2);
  return g;
}
const Material& alloy() { return records().byId(47); }
const BlockOfData& set(int property, int phase, int orientation = -1) {
  return records().at(47, property, phase, orientation);
}
const BlockOfData* find(int property, int phase, int orientation = -1) {
  return DataTest::dataSet(alloy(), property, phase, orientation);
}

const double C100 = TempConversion::convertCtoK(100), F250 = TempConversion::convertFtoK(250),
             F300 = TempConversion::convertFtoK(300);

/// A creep-strength phase: its strain level (percent), the last hour of
/// its 100 C and 300 F curves (0: none) and its master curve's constant (0:
/// none).
struct CreepPhase {
  double level, last100C, last300F, masterC;
};
const CreepPhase CREEP[] = {{0.1, 0, 1, 0},          {0.2, 1, 10, 24},     {0.5, 10, 10, 22},    {1, 10, 100, 24},
                            {0.5, 1, 0, 0},          {1, 1000, 0, 0},      {0.1, 1, 1000, 11.5}, {0.2, 10, 1000, 13},
                            {0.5, 1000, 1000, 22.5}, {1, 1000, 1000, 22.5}};

/// An isochronous phase: its test temperature, its durations on the
/// ladder (orientations 0 to last), its first creep-strength phase and the
/// strain levels its breakpoints sit at.
struct IsochronousPhase {
  double kelvin;
  int last, firstCreepPhase;
  std::vector<int> levels;  // indices into CREEP from firstCreepPhase
};
const IsochronousPhase ISOCHRONOUS[] = {{C100, 8, 0, {1, 3}},       {F250, 5, 0, {1, 2, 3}},
                                        {F300, 2, 0, {1, 2, 3}},    {C100, 9, 6, {0, 1, 2, 3}},
                                        {F250, 8, 6, {0, 1, 2, 3}}, {F300, 6, 6, {0, 1, 2, 3}}};

}  // namespace

TEST(AlAlloysP22, SeparatorThenAlloy5005) {
  const Grades& g = records();
  ASSERT_EQ(g.start() + 2, g.end());
  expectSeparator(g.record(0));
  const Material& m = g.record(1);
  EXPECT_EQ(47, m.getUniqueID());
  EXPECT_EQ("5005", str(m.getFullName()));
  expectDesignations(m, {{0, "A95005"},
                         {1, "3.3315 / 3.3317 / 3.3318 / 3.3319"},
                         {2, "AlMg1 / Al99.85Mg1 / Al99.9Mg1 / AlRMg1"},
                         {3, "A5005P"},
                         {8, "A-G0.6"}});
  EXPECT_EQ("N41", str(m.getOtherNames()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (0.5-1.1) Mg,"));
  EXPECT_EQ(898.15, m.getTsol());
  EXPECT_EQ(923.15, m.getTliq());
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1},   {G, 1},   {NU, 1},
                               {B, 1},   {UTS, 4}, {YS, 4},  {SR, 9},  {FSN, 3}, {CS, 24}, {IC, 46}};
  EXPECT_EQ(98, expectSetsPerProperty(m, rows));
  EXPECT_EQ(98, DataTest::countDataSets(m));
  DataTest::forEachDataSet(m, [](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
}

// dL/L and the mean coefficient refer to 293 K and end at 573.16 K; the
// modulus changes piece at 375 K and the shear modulus keeps E / (2 (1 +
// nu)) over the whole range.
TEST(AlAlloysP22, ExpansionAndElasticConstants) {
  for (int p : {DLL, CTE, RHO, MTE}) {
    EXPECT_EQ((p == DLL || p == MTE) ? 293.0 : 0.0, set(p, 0).getRefTemperatureK()) << p;
    EXPECT_EQ(573.16, set(p, 0).getTemperature(1)) << p;
  }
  EXPECT_EQ("", str(set(MTE, 0).note));
  EXPECT_EQ(str(set(DLL, 0).note), str(set(CTE, 0).note));
  const BlockOfData& e = set(E, 0);
  ASSERT_EQ(2, e.getNumOfEqu());
  EXPECT_EQ(375.0, e.getTemperature(1));
  EXPECT_NEAR(valueAt(e, E, 374.999), valueAt(e, E, 375.0), 1e-3);
  for (double t : {0.0, 293.0, 573.0, 773.16}) {
    const double nu = valueAt(set(NU, 0), NU, t);
    EXPECT_NEAR(valueAt(e, E, t) / (2 * (1 + nu)), valueAt(set(G, 0), G, t), 0.01 * valueAt(e, E, t)) << t;
  }
  EXPECT_EQ(773.16, set(B, 0).getTemperature(1));
  EXPECT_EQ("47|3|0|-1", str(e.getDatasetUniqueIdentifierStr()));
}

// One phase "10,000 h hold" with the tempers O, H14, H18 and H19 at
// orientations 0 to 3; H19 wire from 293 K, the rod from 77 K, all to
// 643.16 K; a harder temper is stronger at room temperature, and all have
// annealed alike by 371 C.
TEST(AlAlloysP22, HeldStrengthByTemper) {
  const char* tempers[] = {"O", "H14", "H18", "H19"};
  const int tensilePieces[] = {2, 4, 4, 2}, yieldPieces[] = {4, 5, 4, 2};
  EXPECT_EQ("10,000 h hold", str(DataTest::phaseLabel(alloy(), UTS, 0)));
  for (int o = 0; o < 4; ++o) {
    const BlockOfData &uts = set(UTS, 0, o), &ys = set(YS, 0, o);
    EXPECT_EQ(std::string(tempers[o]) + " temper", str(DataTest::orientationLabel(alloy(), YS, 0, o)));
    EXPECT_EQ(
        0u, str(uts.note).find(std::string(tempers[o]) + " temper, " + (o == 3 ? "wire, " : "rolled and drawn rod, ")));
    EXPECT_TRUE(endsWith(str(uts.note), "values may be different at shorter times")) << o;
    EXPECT_TRUE(endsWith(str(ys.note), ", 0.2% offset")) << o;
    EXPECT_EQ(tensilePieces[o], uts.getNumOfEqu()) << o;
    EXPECT_EQ(yieldPieces[o], ys.getNumOfEqu()) << o;
    EXPECT_EQ(o == 3 ? 293.0 : 77.0, uts.getTemperature(0)) << o;
    EXPECT_EQ(643.16, ys.getTemperature(ys.getNumOfEqu())) << o;
    for (double t : {298.0, 373.0, 478.0, 643.16}) EXPECT_LT(valueAt(ys, YS, t), valueAt(uts, UTS, t)) << o << " " << t;
    if (o > 0) {
      EXPECT_GT(valueAt(uts, UTS, 298), valueAt(set(UTS, 0, o - 1), UTS, 298)) << o;
    }
    EXPECT_NEAR(valueAt(set(UTS, 0, 0), UTS, 643.16), valueAt(uts, UTS, 643.16), 2.0) << o;
  }
  EXPECT_EQ(std::string::npos, str(set(YS, 0, 0).note).find("value after hold of"));
  EXPECT_EQ("47|13|0|0", str(set(YS, 0, 0).getDatasetUniqueIdentifierStr()));
}

// Rupture phases of O and H18 rod and H19 wire: only H19 has a 300 F curve
// beside O and a master curve, on which its 100 C and 300 F curves lie;
// the labels write the product with "&", the notes with "and".
TEST(AlAlloysP22, StressRupture) {
  const int curves[] = {3, 2, 4};
  for (int q = 0; q < 3; ++q) EXPECT_EQ(curves[q], orientations(alloy(), SR, q)) << q;
  for (auto key : {std::make_pair(0, 3), std::make_pair(1, 2), std::make_pair(1, 3)})
    EXPECT_EQ(nullptr, find(SR, key.first, key.second)) << key.first << "|" << key.second;
  EXPECT_EQ("H18 temper, rolled & drawn rod", str(DataTest::phaseLabel(alloy(), SR, 1)));
  EXPECT_EQ("H18 temper, rolled and drawn rod", str(set(SR, 1, 0).note));
  EXPECT_NEAR(297.0389, set(SR, 0, 0).getRefTemperatureK(), 1e-4);
  const BlockOfData& master = set(SR, 2, 3);
  EXPECT_EQ(20.0, master.getLMP_Constant());
  EXPECT_EQ(373, master.getLMP_MinT());
  EXPECT_EQ(423, master.getLMP_MaxT());
  EXPECT_EQ(9, LarsonMillerCheck::expectOnMaster(set(SR, 2, 1), SR, master, C100, 20,
                                                 LarsonMillerCheck::logTimes(set(SR, 2, 1), 8), 2e-3));
  EXPECT_EQ(9, LarsonMillerCheck::expectOnMaster(set(SR, 2, 2), SR, master, F300, 20,
                                                 LarsonMillerCheck::logTimes(set(SR, 2, 2), 8), 2e-3));
  const BlockOfData& o100 = set(SR, 0, 1);
  EXPECT_EQ(10.0, o100.getTemperature(1));
  EXPECT_NEAR(valueAt(o100, SR, 10 * (1 - 1e-12)), valueAt(o100, SR, 10), 1e-3);
  for (int q = 0; q < 3; ++q)
    for (int o = 1; o < curves[q] && o < 3; ++o)
      EXPECT_LT(valueAt(set(SR, q, o), SR, 100), valueAt(set(SR, q, o - 1), SR, 100)) << q << "|" << o;
}

// The H19 S-N curves at 20 C, 100 C and 300 F end at or a little above
// the endurance limits their notes state; the source's 20 C curve is flat
// at its limit from 1E7.
TEST(AlAlloysP22, FatigueOfH19) {
  const double limits[] = {110, 105, 70};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = set(FSN, 0, o);
    EXPECT_EQ(o == 0 ? 1e4 : 1e5, d.getTemperature(0)) << o;
    EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NE(std::string::npos, str(d.note).find("SS(" + std::to_string((int)limits[o]) + " MPa)SS")) << o;
    EXPECT_GT(valueAt(d, FSN, 1e8), 0.999 * limits[o]) << o;
    EXPECT_LT(valueAt(d, FSN, 1e8), 1.06 * limits[o]) << o;
    if (o > 0) {
      EXPECT_LT(valueAt(d, FSN, 1e6), valueAt(set(FSN, 0, o - 1), FSN, 1e6)) << o;
    }
  }
  EXPECT_EQ(TempConversion::convertFtoK(300), set(FSN, 0, 2).getRefTemperatureK());
}

// Ten creep-strength phases of the three tempers, each set carrying its
// level; the curves at the test temperatures lie on their temper's master
// curve where there is one; no creep strength lies above the rupture
// strength of its temper.
TEST(AlAlloysP22, CreepStrengthOnItsMasterCurves) {
  const double kelvin[] = {C100, F300};
  for (int q = 0; q < 10; ++q) {
    const CreepPhase& c = CREEP[q];
    const BlockOfData* master = find(CS, q, 2);
    EXPECT_EQ(c.masterC > 0, master != nullptr) << q;
    if (master) {
      EXPECT_EQ(c.masterC, master->getLMP_Constant()) << q;
      EXPECT_EQ(373, master->getLMP_MinT());
      EXPECT_EQ(423, master->getLMP_MaxT());
      EXPECT_EQ(c.level, master->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
    const double last[] = {c.last100C, c.last300F};
    for (int o = 0; o < 2; ++o) {
      const BlockOfData* d = find(CS, q, o);
      EXPECT_EQ(last[o] > 0, d != nullptr) << q << "|" << o;
      if (!d) continue;
      EXPECT_EQ(last[o], d->getTemperature(1)) << q << "|" << o;
      EXPECT_EQ(c.level, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << "|" << o;
      EXPECT_EQ(kelvin[o], d->getRefTemperatureK());
      if (master) {
        EXPECT_EQ(7, LarsonMillerCheck::expectOnMaster(*d, CS, *master, kelvin[o], c.masterC,
                                                       LarsonMillerCheck::logTimes(*d, 6), 1e-3))
            << q << "|" << o;
      }
    }
  }
  const CreepAndRupture tempers[] = {{0, 3, 0}, {4, 5, 1}, {6, 9, 2}};
  EXPECT_EQ(17, expectRuptureAboveCreep(alloy(), tempers));
}

// The isochronous curves on the ladder of durations pass through the
// creep strengths of their temper at their temperature and time: from the
// master curves for O rod and H19 wire, whose notes say so, and from the
// 100 C curves for H18 rod, whose 1 h curve is the source's.
TEST(AlAlloysP22, IsochronousCurvesFollowTheCreepStrength) {
  int points = 0;
  for (int q = 0; q < 7; ++q) {
    if (q == 3) continue;
    const IsochronousPhase& p = ISOCHRONOUS[q < 3 ? q : q - 1];
    EXPECT_EQ(p.last + 1, orientations(alloy(), IC, q)) << q;
    for (int o = 0; o <= p.last; ++o) {
      const BlockOfData& d = set(IC, q, o);
      const double hours = ISOCHRONOUS_LADDER[o];
      EXPECT_EQ(hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(p.kelvin, d.getRefTemperatureK());
      EXPECT_EQ((int)p.levels.size(), d.getNumOfEqu()) << q << "|" << o;
      EXPECT_EQ(
          0u, str(d.note).find(q < 3 ? "O temper, rolled & drawn rod, calculated from the creep strength Larson-Miller"
                                     : "H19 temper, wire, calculated from the creep strength Larson-Miller"));
      double previous = 0;
      for (size_t k = 0; k < p.levels.size(); ++k) {
        const int cq = p.firstCreepPhase + p.levels[k];
        const BlockOfData& master = set(CS, cq, 2);
        const double strain = CREEP[cq].level / 100,
                     lmp = LarsonMillerCheck::parameter(p.kelvin, master.getLMP_Constant(), hours);
        EXPECT_DOUBLE_EQ(strain, d.getTemperature(k + 1));
        const double v = valueAt(d, IC, strain);
        EXPECT_NEAR(valueAt(master, CS, lmp), v, 1e-4 * v) << q << "|" << o << " at " << strain;
        EXPECT_GT(v, previous);
        previous = v;
        ++points;
        if (o > 0) {
          EXPECT_LT(v, valueAt(set(IC, q, o - 1), IC, strain)) << q << "|" << o;
        }
      }
    }
  }
  EXPECT_EQ(9 * 2 + 6 * 3 + 3 * 3 + 10 * 4 + 9 * 4 + 7 * 4, points);
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(alloy(), IC, 0, 6)));
  EXPECT_EQ("30,000 h", str(DataTest::orientationLabel(alloy(), IC, 4, 9)));
  EXPECT_EQ(nullptr, find(IC, 5, 9));
  // H18 at 100 C: three pieces at 0.1 h, the source's two at 1 h, both on the creep strengths
  EXPECT_EQ(3, set(IC, 3, 0).getNumOfEqu());
  EXPECT_EQ(0.005, set(IC, 3, 1).getTemperature(1));
  EXPECT_NE(std::string::npos, str(set(IC, 3, 1).note).find("EE(5^-3)EE strain"));
  EXPECT_EQ(std::string::npos, str(set(IC, 3, 0).note).find("Larson-Miller"));
  for (int o = 0; o < 2; ++o)
    for (int l = 0; l < 2; ++l) {
      const BlockOfData& c = set(CS, 4 + l, 0);
      EXPECT_NEAR(valueAt(c, CS, ISOCHRONOUS_LADDER[o]), valueAt(set(IC, 3, o), IC, CREEP[4 + l].level / 100),
                  2e-3 * valueAt(c, CS, ISOCHRONOUS_LADDER[o]))
          << o << "|" << l;
    }
}
