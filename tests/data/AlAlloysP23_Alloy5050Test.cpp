// Aluminium-magnesium alloy 5050: the record, its expansion and elastic
// sets, tensile and yield strength after holds, and the rupture, fatigue,
// creep-strength and isochronous-creep grids of the O, H34 and H38
// tempers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

/// Alloy 5050 (unique ID 48), loaded on its own at index 740.
const SingleAlloy& the5050() {
  static const SingleAlloy a(23, 740, 48);
  return a;
}
const Material& alloy() { return the5050().record(); }
const BlockOfData& set(int property, int phase, int orientation = -1) {
  return the5050().set(property, phase, orientation);
}

double F(double fahrenheit) { return TempConversion::convertFtoK(fahrenheit); }
const char* TEMPERS[] = {"O temper", "H34 temper", "H38 temper"};

/// A creep-strength phase: its level (percent), the last hour of its 300 F
/// and 400 F curves (0: none) and what orientation 2 holds: a master curve
/// of constant C (> 0), the 500 F curve (-1) or nothing (0).
struct CreepPhase {
  double level, last300F, last400F, orientation2;
};
const CreepPhase CREEP[] = {{0.1, 0, 1, 20},   {0.2, 1, 10, 20.5}, {0.5, 10, 100, 22},  {1, 100, 100, 25.5},
                            {0.1, 1, 0, 28.5}, {0.2, 10, 0, 28.5}, {0.5, 100, 1, 28.5}, {1, 100, 10, 26.5},
                            {0.1, 1, 0, 0},    {0.2, 10, 0, 0},    {0.5, 100, 1, 0},    {1, 100, 1, -1}};

}  // namespace

TEST(AlAlloysP23, OneRecordOfAlloy5050) {
  const Grades& g = the5050().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = alloy();
  EXPECT_EQ("5050", str(m.getFullName()));
  expectDesignations(m, {{0, "A95050"}, {1, "3.3316"}, {2, "AlMg1.5"}, {8, "A-G1.5"}});
  EXPECT_EQ("3L44", str(m.getOtherNames()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (1.1-1.8) Mg,"));
  EXPECT_EQ(0.0, m.getTsol());
  EXPECT_EQ(0.0, m.getTliq());
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1},    {G, 1},   {NU, 1},
                               {B, 1},   {UTS, 5}, {YS, 5},  {SR, 10}, {FSN, 12}, {CS, 28}, {IC, 27}};
  EXPECT_EQ(95, expectSetsPerProperty(m, rows));
  EXPECT_EQ(95, DataTest::countDataSets(m));
  DataTest::forEachDataSet(m, [](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
  EXPECT_EQ(293.0, set(DLL, 0).getRefTemperatureK());
  EXPECT_EQ(293.0, set(MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, set(CTE, 0).getRefTemperatureK());
  EXPECT_EQ("", str(set(MTE, 0).note));
  EXPECT_EQ(375.0, set(E, 0).getTemperature(1));
}

// Two holds of the H tempers and one of the O temper; every curve holds
// one value from 245 K to its third breakpoint; the yield curve carries
// the tensile curve's note and lies below it; the longer hold leaves the
// H tempers weaker above 200 C.
TEST(AlAlloysP23, HeldStrengthByTemper) {
  EXPECT_EQ(nullptr, the5050().find(UTS, 0, 1));
  EXPECT_EQ(nullptr, the5050().find(YS, 0, 1));
  EXPECT_EQ("1 h to 10,000 h hold", str(DataTest::orientationLabel(alloy(), UTS, 0, 0)));
  EXPECT_EQ("O temper, same data for holds of up to 10,000 h", str(set(YS, 0, 0).note));
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < (q == 0 ? 1 : 2); ++o) {
      const BlockOfData &uts = set(UTS, q, o), &ys = set(YS, q, o);
      EXPECT_EQ(TEMPERS[q], str(DataTest::phaseLabel(alloy(), UTS, q)));
      EXPECT_EQ(str(uts.note), str(ys.note)) << q << "|" << o;
      for (const BlockOfData* d : {&uts, &ys}) {
        EXPECT_EQ(245.0, d->getTemperature(1));
        EXPECT_EQ(std::string::npos, str(d->getEquation(1)).find('x')) << q << "|" << o;
        EXPECT_EQ(643.16, d->getTemperature(d->getNumOfEqu()));
      }
      for (double t : {77.0, 298.0, 423.0, 533.0, 643.16})
        EXPECT_LT(valueAt(ys, YS, t), valueAt(uts, UTS, t)) << q << "|" << o << " at " << t;
      if (o == 1) {
        for (double t : {478.0, 533.0, 589.0}) {
          EXPECT_LT(valueAt(uts, UTS, t), valueAt(set(UTS, q, 0), UTS, t)) << q << " at " << t;
          EXPECT_LT(valueAt(ys, YS, t), valueAt(set(YS, q, 0), YS, t)) << q << " at " << t;
        }
      }
    }
  EXPECT_EQ("H38 temper, value after hold of 10,000 h", str(set(UTS, 2, 1).note));
  EXPECT_EQ("10,000 h hold", str(DataTest::orientationLabel(alloy(), YS, 2, 1)));
}

// Rupture at 300 F and 400 F in every temper, H38 also at 500 F to 10 h,
// each temper's curves on its master curve, the H38 master fitted to 534 K.
TEST(AlAlloysP23, StressRuptureOnItsMasterCurves) {
  const double constants[] = {23, 20, 18};
  const double kelvin[] = {F(300), F(400), F(500)};
  for (int q = 0; q < 3; ++q) {
    const int tests = q == 2 ? 3 : 2;
    EXPECT_EQ(tests + 1, orientations(alloy(), SR, q)) << q;
    const BlockOfData& master = set(SR, q, tests);
    EXPECT_EQ(constants[q], master.getLMP_Constant()) << q;
    EXPECT_EQ(422, master.getLMP_MinT());
    EXPECT_EQ(q == 2 ? 534 : 478, master.getLMP_MaxT());
    EXPECT_EQ(TEMPERS[q], str(master.note));
    for (int o = 0; o < tests; ++o) {
      const BlockOfData& d = set(SR, q, o);
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
      EXPECT_EQ(o == 2 ? 10.0 : 1000.0, d.getTemperature(1)) << q << "|" << o;
      EXPECT_EQ(9, LarsonMillerCheck::expectOnMaster(d, SR, master, kelvin[o], constants[q],
                                                     LarsonMillerCheck::logTimes(d, 8), 2e-3))
          << q << "|" << o;
    }
  }
}

// A full grid of S-N curves ending a little above the endurance limits
// their notes state; the H34 and H38 curves at 400 F and 500 F are one.
TEST(AlAlloysP23, FatigueGrid) {
  const int limits[3][4] = {{85, 55, 41, 28}, {110, 55, 41, 28}, {125, 66, 41, 28}};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(4, orientations(alloy(), FSN, q)) << q;
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = set(FSN, q, o);
      EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0u, str(d.note).find(std::string(TEMPERS[q]) + ", rolled rods and shapes,"));
      EXPECT_NE(std::string::npos, str(d.note).find("SS(" + std::to_string(limits[q][o]) + " MPa)SS")) << q << o;
      EXPECT_GT(valueAt(d, FSN, 1e8), limits[q][o]) << q << "|" << o;
      EXPECT_LT(valueAt(d, FSN, 1e8), 1.1 * limits[q][o]) << q << "|" << o;
      for (int k = 1; k < d.getNumOfEqu(); ++k)
        EXPECT_NEAR(valueAt(d, FSN, d.getTemperature(k) * (1 - 1e-12)), valueAt(d, FSN, d.getTemperature(k)), 0.01);
    }
  }
  EXPECT_EQ(1e5, set(FSN, 2, 1).getTemperature(0));
  for (int o = 2; o < 4; ++o) {
    const BlockOfData &h34 = set(FSN, 1, o), &h38 = set(FSN, 2, o);
    ASSERT_EQ(h34.getNumOfEqu(), h38.getNumOfEqu());
    for (int k = 0; k < h34.getNumOfEqu(); ++k) EXPECT_EQ(str(h34.getEquation(k)), str(h38.getEquation(k))) << o;
    EXPECT_EQ(str(h34.note).substr(3), str(h38.note).substr(3));
  }
}

// Twelve creep-strength phases, four strains per temper; the O and H34
// curves lie on their master curves, the H38 temper has none but a 500 F
// curve; no creep strength lies above the rupture strength of its temper.
TEST(AlAlloysP23, CreepStrengthGrid) {
  const double kelvin[] = {F(300), F(400), F(500)};
  for (int q = 0; q < 12; ++q) {
    const CreepPhase& c = CREEP[q];
    const BlockOfData* master = c.orientation2 > 0 ? &set(CS, q, 2) : nullptr;
    if (master) {
      EXPECT_EQ(c.orientation2, master->getLMP_Constant()) << q;
      EXPECT_EQ(422, master->getLMP_MinT());
      EXPECT_EQ(478, master->getLMP_MaxT());
      EXPECT_EQ(6, (int)master->getEquationType());
    } else {
      EXPECT_EQ(c.orientation2 < 0, the5050().find(CS, q, 2) != nullptr) << q;
    }
    const double last[] = {c.last300F, c.last400F, c.orientation2 < 0 ? 1.0 : 0.0};
    for (int o = 0; o < 3; ++o) {
      const BlockOfData* d = the5050().find(CS, q, o);
      if (o == 2 && master) continue;
      EXPECT_EQ(last[o] > 0, d != nullptr) << q << "|" << o;
      if (!d) continue;
      EXPECT_EQ(last[o], d->getTemperature(1)) << q << "|" << o;
      EXPECT_EQ(kelvin[o], d->getRefTemperatureK());
      EXPECT_EQ(7, (int)d->getEquationType());
      EXPECT_EQ(c.level, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      if (master) {
        EXPECT_EQ(7, LarsonMillerCheck::expectOnMaster(*d, CS, *master, kelvin[o], c.orientation2,
                                                       LarsonMillerCheck::logTimes(*d, 6), 1e-3))
            << q << "|" << o;
      }
    }
  }
  EXPECT_EQ(533.15, set(CS, 11, 2).getRefTemperatureK());
  const CreepAndRupture tempers[] = {{0, 3, 0}, {4, 7, 1}, {8, 11, 2}};
  EXPECT_EQ(20, expectRuptureAboveCreep(alloy(), tempers));
}

// The isochronous curves: O and H34 on their master curves at 0.1%, 0.2%,
// 0.5% and 1%, as their notes say; H38 through its creep strengths at the
// same temperature and time, its 100 h curve at 300 F the source's.
TEST(AlAlloysP23, IsochronousCurves) {
  const struct {
    double kelvin;
    int temper;
    std::vector<double> hours;
  } phases[] = {{F(300), 0, {0.1, 1, 10, 30, 100, 300}}, {F(350), 0, {0.1, 1, 10}}, {F(400), 0, {0.1, 1}},
                {F(300), 1, {0.1, 1, 10, 30, 100, 300}}, {F(350), 1, {0.1, 1}},     {F(400), 1, {0.1}},
                {F(300), 2, {0.1, 1, 10, 100}},          {F(400), 2, {0.1, 1}},     {F(500), 2, {0.1}}};
  const double levels[] = {0.1, 0.2, 0.5, 1};
  int onMaster = 0, onCreep = 0;
  for (int q = 0; q < 9; ++q) {
    const auto& p = phases[q];
    EXPECT_EQ((int)p.hours.size(), orientations(alloy(), IC, q)) << q;
    for (size_t o = 0; o < p.hours.size(); ++o) {
      const BlockOfData& d = set(IC, q, (int)o);
      EXPECT_EQ(p.hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(p.kelvin, d.getRefTemperatureK());
      EXPECT_EQ(0u, str(d.note).find(std::string(TEMPERS[p.temper]) + ", "));
      EXPECT_EQ(p.temper < 2, str(d.note).find("Larson-Miller") != std::string::npos) << q << "|" << o;
      for (int k = 1; k <= d.getNumOfEqu(); ++k) {
        const double strain = d.getTemperature(k);
        int l = 0;
        while (levels[l] / 100 < strain * (1 - 1e-9)) ++l;
        const double v = valueAt(d, IC, strain);
        if (p.temper < 2) {
          const BlockOfData& master = set(CS, 4 * p.temper + l, 2);
          const double lmp = LarsonMillerCheck::parameter(p.kelvin, master.getLMP_Constant(), p.hours[o]);
          EXPECT_NEAR(valueAt(master, CS, lmp), v, 1e-4 * v) << q << "|" << o << " at " << strain;
          ++onMaster;
          continue;
        }
        const int ko = p.kelvin == F(300) ? 0 : p.kelvin == F(400) ? 1 : 2;
        const BlockOfData* c = the5050().find(CS, 8 + l, ko);
        if (!c || p.hours[o] > c->getTemperature(1)) continue;
        EXPECT_NEAR(valueAt(*c, CS, p.hours[o]), v, 1e-3 * v) << q << "|" << o << " at " << strain;
        ++onCreep;
      }
    }
  }
  EXPECT_EQ(4 * 20, onMaster);
  EXPECT_EQ(18, onCreep);
  EXPECT_EQ("100 h", str(DataTest::orientationLabel(alloy(), IC, 6, 3)));
  EXPECT_EQ("30 h", str(DataTest::orientationLabel(alloy(), IC, 3, 3)));
  EXPECT_EQ(0.005, set(IC, 7, 1).getTemperature(1));
  EXPECT_EQ(0.002, set(IC, 8, 0).getTemperature(1));
}
