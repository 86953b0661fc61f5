// Aluminium-magnesium alloy 5052, its record and its data sets:
// physical data with the low-temperature conductivity and resistivity,
// tensile and yield strength after holds by temper, stress-strain curves at
// room temperature, stress rupture with master curves and rotating-beam
// fatigue, and the creep strength and isochronous creep of the O, H32 and
// H34 tempers and of H112 plate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// Alloy 5052 (unique ID 49), loaded on its own at index 760.
const SingleAlloy& the5052() {
  static const SingleAlloy a(24, 760, 49);
  return a;
}
const Material& alloy() { return the5052().record(); }
const BlockOfData& set(int property, int phase, int orientation = -1) {
  return the5052().set(property, phase, orientation);
}
double F(double fahrenheit) { return TempConversion::convertFtoK(fahrenheit); }

}  // namespace

TEST(AlAlloysP24, Alloy5052WithItsPhysicalData) {
  const Grades& g = the5052().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = alloy();
  EXPECT_EQ("5052", str(m.getFullName()));
  expectDesignations(m, {{0, "A95052"}, {1, "3.3523"}, {2, "AlMg2.5"}, {3, "A5052P"}, {8, "A-G2.5C"}});
  EXPECT_EQ("L80 L81 2L.55", str(m.getOtherNames()));
  EXPECT_EQ(866.15, m.getTsol());
  EXPECT_EQ(923.15, m.getTliq());
  const PropertySets rows[] = {{RHO, 1}, {MTE, 1}, {DLL, 1}, {CTE, 1},  {K, 1},   {E, 1},
                               {G, 1},   {NU, 1},  {B, 1},   {RES, 1},  {SIG, 1}, {UTS, 5},
                               {YS, 5},  {SSC, 3}, {SR, 31}, {FSN, 20}, {CS, 87}, {IC, 82}};
  EXPECT_EQ(244, expectSetsPerProperty(m, rows));
  EXPECT_EQ(244, DataTest::countDataSets(m));
  for (int p : {RHO, MTE, DLL, CTE}) {
    EXPECT_EQ(200.0, set(p, 0).getTemperature(0)) << p;
    EXPECT_EQ(773.16, set(p, 0).getTemperature(1)) << p;
    EXPECT_EQ((p == DLL || p == MTE) ? 293.0 : 0.0, set(p, 0).getRefTemperatureK()) << p;
  }
  EXPECT_EQ(str(set(DLL, 0).note), str(set(CTE, 0).note));
  EXPECT_EQ("", str(set(MTE, 0).note));
  EXPECT_EQ("49|24|0|-1", str(set(RHO, 0).getDatasetUniqueIdentifierStr()));
  // the conductivity of the O temper from 4 K, by the Wiedemann-Franz law from the resistivity less a
  // share that rises to 5.5% at room temperature
  const BlockOfData& k = set(K, 0, 0);
  EXPECT_EQ("O temper", str(DataTest::orientationLabel(m, K, 0, 0)));
  EXPECT_EQ(56.0, k.getTemperature(1));
  for (double t : {4.0, 20.0})
    EXPECT_NEAR(2.443e-8 * t / valueAt(set(RES, 0, 0), RES, t) / 100, valueAt(k, K, t), 0.01 * valueAt(k, K, t)) << t;
  EXPECT_NEAR(1.38, valueAt(k, K, 300), 0.01);
  expectTwin(set(RES, 0, 0), set(SIG, 0, 0), "annealed for 2 h at $$400C$$");
  EXPECT_EQ("49|10|0|0", str(set(SIG, 0, 0).getDatasetUniqueIdentifierStr()));
}

// Five tempers, one orientation each; H32 and H38 from 20 K, H112 plate to
// 478.16 K, the O temper to 813.16 K; the yield below the tensile strength.
TEST(AlAlloysP24, HeldStrengthByTemper) {
  const char* tempers[] = {"O temper", "H32 temper", "H34 temper", "H38 temper", "H112 temper"};
  const double first[] = {77, 20, 77, 20, 293}, last[] = {813.16, 643.16, 643.16, 643.16, 478.16};
  const int tensilePieces[] = {3, 3, 4, 2, 1}, yieldPieces[] = {3, 4, 4, 3, 2};
  for (int q = 0; q < 5; ++q) {
    const BlockOfData &uts = set(UTS, q, 0), &ys = set(YS, q, 0);
    EXPECT_EQ(tempers[q], str(DataTest::phaseLabel(alloy(), YS, q)));
    EXPECT_EQ(str(uts.note) + ", 0.2% offset", str(ys.note)) << q;
    EXPECT_EQ(first[q], uts.getTemperature(0)) << q;
    EXPECT_EQ(last[q], ys.getTemperature(ys.getNumOfEqu())) << q;
    EXPECT_EQ(tensilePieces[q], uts.getNumOfEqu()) << q;
    EXPECT_EQ(yieldPieces[q], ys.getNumOfEqu()) << q;
    for (int k = 0; k <= 20; ++k) {
      const double t = first[q] + (last[q] - first[q]) * k / 20;
      EXPECT_LT(valueAt(ys, YS, t), valueAt(uts, UTS, t)) << q << " at " << t;
    }
  }
  EXPECT_EQ("plate, 10,000 h hold", str(DataTest::orientationLabel(alloy(), YS, 4, 0)));
  EXPECT_EQ("1 h to 100,000 h hold", str(DataTest::orientationLabel(alloy(), UTS, 0, 0)));
  EXPECT_EQ("49|13|4|0", str(set(YS, 4, 0).getDatasetUniqueIdentifierStr()));
}

// Room-temperature curves start at their yield, the H34 one the source's;
// the O-temper note has no room-temperature values.
TEST(AlAlloysP24, StressStrainAtRoomTemperature) {
  const double yield[] = {90, 214.7, 259}, end[] = {0.13, 0.05, 0.05};
  for (int q = 0; q < 3; ++q) {
    const BlockOfData& d = set(SSC, q, 0);
    EXPECT_NEAR(yield[q], valueAt(d, SSC, 0), 0.5) << q;
    EXPECT_EQ(end[q], d.getTemperature(d.getNumOfEqu())) << q;
    EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_TRUE(endsWith(str(d.note), ", initial yield calculated as 0.2% offset")) << q;
    for (int k = 1; k <= 20; ++k)
      EXPECT_GT(valueAt(d, SSC, end[q] * k / 20), valueAt(d, SSC, end[q] * (k - 1) / 20)) << q << " " << k;
  }
  EXPECT_TRUE(endsWith(str(set(SSC, 0, 0).note), "gage length, initial yield calculated as 0.2% offset"));
  EXPECT_NE(std::string::npos, str(set(SSC, 2, 0).note).find("SS(301.00 MPa)SS"));
  EXPECT_NEAR(323.6, valueAt(set(SSC, 2, 0), SSC, 0.05), 0.1);
}

// Rupture by temper: the O-temper curves lie on the source's master curve;
// each temper's master curve is the last orientation; the H tempers have
// recovered alike from 500 F and keep no less than the O temper below.
TEST(AlAlloysP24, StressRuptureByTemper) {
  const int tests[] = {8, 6, 4, 6, 2};
  const double constants[] = {15, 17, 17, 18, 20};
  for (int q = 0; q < 5; ++q) {
    EXPECT_EQ(tests[q] + 1, orientations(alloy(), SR, q)) << q;
    const BlockOfData& master = set(SR, q, tests[q]);
    EXPECT_EQ(constants[q], master.getLMP_Constant()) << q;
    EXPECT_EQ(DataTest::phaseLabel(alloy(), SR, q), master.note);
  }
  const BlockOfData& master = set(SR, 0, 8);
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& d = set(SR, 0, o);
    EXPECT_EQ(o == 0 ? 1000.0 : 0.1, d.getTemperature(0)) << o;
    EXPECT_EQ(o == 7 ? 10000.0 : 100000.0, d.getTemperature(1)) << o;
    EXPECT_EQ(9, LarsonMillerCheck::expectOnMaster(d, SR, master, d.getRefTemperatureK(), 15,
                                                   LarsonMillerCheck::logTimes(d, 8), 2e-3))
        << o;
  }
  EXPECT_NEAR(F(600), set(SR, 0, 7).getRefTemperatureK(), 1e-9);
  // 500 F: H32 (orientation 4), H34 (2), H38 (4); 600 F: H34 (3), H38 (5)
  expectSameCurve(set(SR, 1, 4), set(SR, 2, 2));
  expectSameCurve(set(SR, 1, 4), set(SR, 3, 4));
  expectSameCurve(set(SR, 2, 3), set(SR, 3, 5));
  EXPECT_GE(valueAt(set(SR, 1, 2), SR, 100), valueAt(set(SR, 0, 2), SR, 100));
  EXPECT_GE(valueAt(set(SR, 3, 3), SR, 100), valueAt(set(SR, 0, 4), SR, 100));
  EXPECT_EQ(2, set(SR, 3, 0).getNumOfEqu());
  EXPECT_EQ("H112 temper, LL(1 inch)LL thick plate", str(DataTest::phaseLabel(alloy(), SR, 4)));
  EXPECT_EQ("49|22|0|8", str(master.getDatasetUniqueIdentifierStr()));
}

// Twenty S-N curves: ending a little above their endurance limits, one
// text for the curves at 300 F of H14, H18, H34 and H38; the source's H18
// note at 20 C keeps its missing comma.
TEST(AlAlloysP24, FatigueGrid) {
  const int limits[5][4] = {
      {110, 70, 55, 48}, {125, 95, 70, 41}, {140, 95, 70, 41}, {125, 95, 70, 41}, {140, 95, 70, 41}};
  for (int q = 0; q < 5; ++q) {
    EXPECT_EQ(4, orientations(alloy(), FSN, q)) << q;
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = set(FSN, q, o);
      EXPECT_NE(std::string::npos, str(d.note).find("SS(" + std::to_string(limits[q][o]) + " MPa)SS")) << q << o;
      EXPECT_GT(valueAt(d, FSN, 1e8), limits[q][o]) << q << "|" << o;
      EXPECT_LT(valueAt(d, FSN, 1e8), 1.1 * limits[q][o]) << q << "|" << o;
      EXPECT_EQ(q == 2 && o == 0, str(d.note).find("rotating beam test speed") != std::string::npos) << q << o;
      for (int k = 1; k < d.getNumOfEqu(); ++k)
        EXPECT_NEAR(valueAt(d, FSN, d.getTemperature(k) * (1 - 1e-12)), valueAt(d, FSN, d.getTemperature(k)), 0.01);
    }
  }
  for (int q = 2; q < 5; ++q) expectSameCurve(set(FSN, 1, 1), set(FSN, q, 1));
  EXPECT_NEAR(165.0, valueAt(set(FSN, 2, 0), FSN, 1e6), 0.05);
  EXPECT_NEAR(145.0, valueAt(set(FSN, 2, 0), FSN, 1e8), 0.05);
  EXPECT_EQ("49|6|2|0", str(set(FSN, 2, 0).getDatasetUniqueIdentifierStr()));
}

// The O temper's creep strength: a full grid of eight test temperatures and
// the master curve per level, the curves on it (the source's 0.1% curve at
// 400 F within 15%), below the rupture strength; the supplied isochronous
// curves pass through the master curves at their strains, the source's own
// within the masters' spread of 20%.
TEST(AlAlloysP24, CreepOfTheOTemper) {
  const double levels[] = {0.1, 0.2, 0.5, 1}, constants[] = {17, 18.5, 17, 17.5};
  const double kelvin[] = {373.15, F(300), F(350), F(400), F(450), F(500), F(600), F(700)};
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(9, orientations(alloy(), CS, q)) << q;
    const BlockOfData& master = set(CS, q, 8);
    EXPECT_EQ(constants[q], master.getLMP_Constant()) << q;
    EXPECT_EQ(645, master.getLMP_MaxT());
    for (int o = 0; o < 8; ++o) {
      const BlockOfData& d = set(CS, q, o);
      EXPECT_EQ(levels[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << o;
      EXPECT_NEAR(kelvin[o], d.getRefTemperatureK(), 1e-9);
      const double tolerance = (q == 0 && o == 3) ? 0.15 : 1e-3;
      EXPECT_EQ(7, LarsonMillerCheck::expectOnMaster(d, CS, master, kelvin[o], constants[q],
                                                     LarsonMillerCheck::logTimes(d, 6), tolerance))
          << q << "|" << o;
    }
  }
  const CreepAndRupture tempers[] = {{0, 3, 0}};
  EXPECT_EQ(32, expectRuptureAboveCreep(alloy(), tempers));
  const int durations[] = {4, 5, 5, 5, 5, 5, 3, 2};
  const double hours[] = {0.1, 1, 10, 100, 1000};
  int compared = 0;
  for (int q = 0; q < 8; ++q) {
    EXPECT_EQ(durations[q], orientations(alloy(), IC, q)) << q;
    for (int o = 0; o < durations[q]; ++o) {
      const BlockOfData& d = set(IC, q, o);
      EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NEAR(kelvin[q], d.getRefTemperatureK(), 1e-9);
      const bool quoted = (q == 0 && (o == 0 || o == 3)) || (q == 2 && o == 4);
      for (int k = 1; k <= d.getNumOfEqu(); ++k) {
        const double strain = d.getTemperature(k);
        int l = 0;
        while (levels[l] / 100 < strain * (1 - 1e-9)) ++l;
        if (quoted && l == 0) continue;
        const BlockOfData& master = set(CS, l, 8);
        const double v = valueAt(d, IC, strain),
                     expected = valueAt(master, CS, LarsonMillerCheck::parameter(kelvin[q], constants[l], hours[o]));
        EXPECT_NEAR(expected, v, (quoted ? 0.2 : 1e-4) * v) << q << "|" << o << " at " << strain;
        ++compared;
      }
    }
  }
  EXPECT_EQ(4 * 27 - 1 + 3 * 2 + 2 * 5, compared);
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(alloy(), IC, 1, 4)));
  EXPECT_EQ(2, set(IC, 6, 2).getNumOfEqu());
  EXPECT_EQ(nullptr, the5052().find(IC, 0, 4));
  EXPECT_NE(std::string::npos, str(set(IC, 2, 4).note).find("EE(5^-3)EE strain"));
}

namespace {

/// One strain-hardened temper's creep data: its first creep-strength phase
/// (four levels, the test temperatures in K and the master curve last), the
/// masters' constants and hottest fitted temperature, its first isochronous
/// phase with each phase's temperature, durations and pieces, and its
/// rupture phase.
struct HardTemper {
  int creepPhase;
  std::vector<double> creepKelvin;
  double constants[4];
  int hottest;
  int isochronousPhase;
  struct Isochronous {
    double kelvin;
    std::vector<double> hours;
    std::vector<int> pieces;
  };
  std::vector<Isochronous> isochronous;
  int rupturePhase;
};

const std::vector<HardTemper>& hardTempers() {
  static const std::vector<HardTemper> t = {
      {4,
       {F(300), F(400), F(500), F(600)},
       {12.5, 14.5, 16.5, 17.5},
       589,
       8,
       {{F(300), {0.1, 1, 10, 100, 1000}, {4, 4, 4, 3, 2}},
        {F(400), {0.1, 1, 10, 100, 1000}, {4, 4, 4, 4, 3}},
        {F(500), {0.1, 1, 10}, {4, 4, 2}},
        {F(600), {0.1, 1}, {4, 3}}},
       1},
      {8,
       {F(300), F(400), F(500), F(600)},
       {11.5, 15, 17.5, 20},
       589,
       12,
       {{F(300), {0.1, 1, 10, 100, 1000}, {4, 4, 4, 4, 4}},
        {F(400), {0.1, 1, 10, 100, 1000}, {4, 4, 4, 4, 3}},
        {F(500), {0.1, 1, 10}, {4, 4, 2}},
        {F(600), {0.1, 1, 10}, {4, 4, 2}}},
       2},
      {12,
       {F(300), F(400)},
       {35.5, 33, 35, 29},
       478,
       16,
       {{F(300), {0.1, 1, 10, 30, 100}, {4, 4, 4, 4, 4}},
        {F(350), {0.1, 1, 10, 30, 100}, {4, 4, 4, 4, 4}},
        {F(400), {0.1, 1, 10, 30, 100, 300, 1000}, {4, 4, 4, 4, 4, 4, 4}}},
       4},
  };
  return t;
}

}  // namespace

// The H tempers' creep strength: four levels a temper, each with its master
// curve last and the curves at the test temperatures on it (the source's
// H32 0.5% curve at 300 F within 25%), below the rupture strength except the
// source's own H32 curves at 300 F; the isochronous curves pass through the
// master curves at their strains, the source's own within 10%.
TEST(AlAlloysP24, CreepOfTheHardTempers) {
  const double levels[] = {0.1, 0.2, 0.5, 1};
  int compared = 0, onMaster = 0;
  for (const HardTemper& t : hardTempers()) {
    const int last = (int)t.creepKelvin.size();
    for (int l = 0; l < 4; ++l) {
      const int q = t.creepPhase + l;
      const BlockOfData& master = set(CS, q, last);
      EXPECT_EQ(t.constants[l], master.getLMP_Constant()) << q;
      EXPECT_EQ(422, master.getLMP_MinT()) << q;
      EXPECT_EQ(t.hottest, master.getLMP_MaxT()) << q;
      EXPECT_EQ(q == 7 ? 25 : 10, master.getLMP_info().percentSpread) << q;
      EXPECT_EQ(0.0, master.getRefTemperatureK());
      for (int o = 0; o <= last; ++o) {
        const BlockOfData* d = the5052().find(CS, q, o);
        if (q == 4 && o == 3) {
          EXPECT_EQ(nullptr, d);  // H32 has no 0.1% curve at 600 F
          continue;
        }
        ASSERT_NE(nullptr, d) << q << "|" << o;
        EXPECT_EQ(levels[l], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << "|" << o;
        EXPECT_EQ(master.note, d->note);
        if (o == last) continue;
        EXPECT_NEAR(t.creepKelvin[o], d->getRefTemperatureK(), 1e-9);
        const double tolerance = (q == 6 && o == 0) ? 0.25 : 1e-3;
        onMaster += LarsonMillerCheck::expectOnMaster(*d, CS, master, t.creepKelvin[o], t.constants[l],
                                                      LarsonMillerCheck::logTimes(*d, 6), tolerance);
      }
    }
    for (size_t i = 0; i < t.isochronous.size(); ++i) {
      const HardTemper::Isochronous& p = t.isochronous[i];
      const int q = t.isochronousPhase + (int)i;
      EXPECT_EQ((int)p.hours.size(), orientations(alloy(), IC, q)) << q;
      for (size_t o = 0; o < p.hours.size(); ++o) {
        const BlockOfData& d = set(IC, q, (int)o);
        EXPECT_EQ(p.hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << "|" << o;
        EXPECT_NEAR(p.kelvin, d.getRefTemperatureK(), 1e-9);
        EXPECT_EQ(p.pieces[o], d.getNumOfEqu()) << q << "|" << o;
        const bool quoted = (q == 8 && o == 4) || (q == 18 && o == 6);
        compared += expectIsochronousOnMasters(alloy(), d, t.creepPhase, (int)t.creepKelvin.size(), p.kelvin,
                                               p.hours[o], quoted ? 0.1 : 1e-4);
      }
    }
  }
  EXPECT_EQ(7 * (15 + 16 + 8), onMaster);
  EXPECT_EQ(4 * 40 + 3 * 4 + 2 * 4, compared);
  const CreepAndRupture tempers[] = {{4, 7, 1}, {8, 11, 2}, {12, 15, 4}};
  EXPECT_EQ(39, expectRuptureAboveCreep(alloy(), tempers, {{6, 0}, {7, 0}}));
}

// The edges of the H tempers' grids: two-piece curves at 300 F, the plate's
// master curve on orientation 2, phase numbers counted per property, the
// plate's isochronous notes naming the master curves and the H32 ones not,
// and the plate's rupture strength at 300 F above its 0.1% creep strength.
TEST(AlAlloysP24, HardTemperEdges) {
  for (int q : {6, 10}) {
    const BlockOfData& d = set(CS, q, 0);
    EXPECT_EQ(2, d.getNumOfEqu()) << q;
    EXPECT_EQ(100.0, d.getTemperature(1));
    EXPECT_NEAR(valueAt(d, CS, 100 * (1 - 1e-12)), valueAt(d, CS, 100 * (1 + 1e-12)), 1e-6) << q;
  }
  EXPECT_EQ(str(DataTest::phaseLabel(alloy(), CS, 12)).substr(5), str(DataTest::phaseLabel(alloy(), CS, 15)).substr(3));
  EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), str(DataTest::orientationLabel(alloy(), CS, 12, 2)));
  EXPECT_NE(std::string::npos, str(DataTest::phaseLabel(alloy(), CS, 8)).find("H34"));
  EXPECT_NE(std::string::npos, str(DataTest::phaseLabel(alloy(), IC, 8)).find("H32"));
  EXPECT_NE(std::string::npos, str(DataTest::phaseLabel(alloy(), IC, 12)).find("H34"));
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(alloy(), IC, 18, 6)));
  EXPECT_EQ(1000.0, set(IC, 18, 6).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_TRUE(endsWith(str(set(IC, 18, 6).note), str(FunctionsForDataInput::getTotalStrain_IC_Note(0.001, "1,000"))));
  EXPECT_TRUE(
      endsWith(str(set(IC, 11, 1).note), str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(0.002, "1"))));
  EXPECT_TRUE(
      endsWith(str(set(IC, 8, 4).note), str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(0.005, "1,000"))));
  EXPECT_EQ(str(set(IC, 16, 0).note).substr(0, 20), str(set(IC, 18, 6).note).substr(0, 20));
  EXPECT_EQ(nullptr, the5052().find(IC, 11, 2));
  EXPECT_EQ("49|30|15|2", str(set(CS, 15, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("49|39|18|6", str(set(IC, 18, 6).getDatasetUniqueIdentifierStr()));
  // the plate's rupture at 300 F keeps above the source's 0.1% creep strength
  EXPECT_NEAR(110.0, valueAt(set(SR, 4, 0), SR, 1000), 0.1);
  EXPECT_GT(valueAt(set(SR, 4, 0), SR, 1000), 1.1 * valueAt(set(CS, 12, 0), CS, 1000));
}
