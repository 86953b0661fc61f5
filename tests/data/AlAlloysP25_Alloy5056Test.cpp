// Aluminium-magnesium alloy 5056, its record and its data sets: expansion,
// density and elastic constants, tensile and yield strength after a
// 10,000 h hold by temper, stress rupture with master curves, rotating-beam
// fatigue, and the creep strength and isochronous creep of the O and H32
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

/// Alloy 5056 (unique ID 50), loaded on its own at index 770.
const SingleAlloy& the5056() {
  static const SingleAlloy a(25, 770, 50);
  return a;
}
const Material& alloy() { return the5056().record(); }
const BlockOfData& set(int property, int phase, int orientation = -1) {
  return the5056().set(property, phase, orientation);
}
double F(double fahrenheit) { return TempConversion::convertFtoK(fahrenheit); }

/// The test temperatures of the rupture, creep and isochronous grids.
const double KELVIN[] = {F(300), F(400), F(500), F(600)};

}  // namespace

TEST(AlAlloysP25, Alloy5056WithItsPhysicalData) {
  const Grades& g = the5056().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = alloy();
  EXPECT_EQ("5056", str(m.getFullName()));
  expectDesignations(m, {{0, "A95056"}, {1, "3.3556"}, {2, "AlMg5Cr / AlMg5"}, {8, "A-G5"}});
  EXPECT_EQ("N6 2L58", str(m.getOtherNames()));
  EXPECT_EQ(841.15, m.getTsol());
  EXPECT_EQ(911.15, m.getTliq());
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1},    {G, 1},   {NU, 1},
                               {B, 1},   {UTS, 4}, {YS, 4},  {SR, 15}, {FSN, 10}, {CS, 32}, {IC, 25}};
  EXPECT_EQ(98, expectSetsPerProperty(m, rows));
  EXPECT_EQ(98, DataTest::countDataSets(m));
  EXPECT_EQ("50|16|0|-1", str(set(CTE, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(3, set(CTE, 0).getNumOfEqu());
  EXPECT_EQ(0.0, set(CTE, 0).getTemperature(0));
  for (int p : {DLL, RHO, MTE}) {
    EXPECT_EQ(223.0, set(p, 0).getTemperature(0)) << p;
    EXPECT_EQ(573.16, set(p, 0).getTemperature(1)) << p;
  }
  EXPECT_NEAR(0.0, valueAt(set(DLL, 0), DLL, 293), 1e-9);
  EXPECT_NEAR(2.640, valueAt(set(RHO, 0), RHO, 293), 5e-4);
  // the mean coefficient is the mean of the source's coefficient from 293 K
  for (double t : {223.0, 373.0, 473.0, 573.0}) {
    const int steps = 200;
    double sum = 0;
    for (int k = 0; k < steps; ++k) sum += valueAt(set(CTE, 0), CTE, 293 + (t - 293) * (k + 0.5) / steps);
    EXPECT_NEAR(sum / steps, valueAt(set(MTE, 0), MTE, t), 2e-3 * sum / steps) << t;
    EXPECT_NEAR(valueAt(set(MTE, 0), MTE, t) * (t - 293), valueAt(set(DLL, 0), DLL, t), 1e-9) << t;
  }
  EXPECT_NEAR(71.14, valueAt(set(E, 0), E, 293.15), 0.01);
  for (double t : {0.0, 293.0, 773.16}) {
    const double e = valueAt(set(E, 0), E, t), g2 = valueAt(set(G, 0), G, t), nu = valueAt(set(NU, 0), NU, t);
    EXPECT_NEAR(e / (2 * (1 + nu)), g2, 0.02 * g2) << t;
  }
}

// Four tempers, one orientation each; H32 from 20 K, the others from 77 K,
// all to 813.16 K; the second piece a constant about room temperature but in
// the H32 tensile strength; the yield below the tensile strength.
TEST(AlAlloysP25, HeldStrengthByTemper) {
  const int tensilePieces[] = {5, 3, 4, 5}, yieldPieces[] = {5, 5, 4, 5};
  for (int q = 0; q < 4; ++q) {
    const BlockOfData &uts = set(UTS, q, 0), &ys = set(YS, q, 0);
    EXPECT_EQ(str(uts.note) + ", 0.2% offset", str(ys.note)) << q;
    EXPECT_EQ("10,000 h hold", str(DataTest::orientationLabel(alloy(), YS, q, 0)));
    const double first = q == 1 ? 20 : 77;
    EXPECT_EQ(first, uts.getTemperature(0)) << q;
    EXPECT_EQ(first, ys.getTemperature(0)) << q;
    EXPECT_EQ(813.16, uts.getTemperature(uts.getNumOfEqu())) << q;
    EXPECT_EQ(tensilePieces[q], uts.getNumOfEqu()) << q;
    EXPECT_EQ(yieldPieces[q], ys.getNumOfEqu()) << q;
    for (const BlockOfData* d : {&uts, &ys}) {
      if (d == &uts && q == 1) continue;
      const double held = valueAt(*d, UTS, d->getTemperature(1));
      EXPECT_NEAR(held, valueAt(*d, UTS, d->getTemperature(2)), 1e-9 * held) << q;
      EXPECT_LE(d->getTemperature(1), 245.0);
      EXPECT_GE(d->getTemperature(2), 298.0);
    }
    for (int k = 0; k <= 40; ++k) {
      const double t = first + (813.16 - first) * k / 40;
      EXPECT_LT(valueAt(ys, YS, t), valueAt(uts, UTS, t)) << q << " at " << t;
      if (q > 0) {
        EXPECT_GE(valueAt(uts, UTS, t), valueAt(set(UTS, 0, 0), UTS, std::max(t, 77.0))) << q << " at " << t;
      }
    }
  }
  EXPECT_EQ(177.0, set(YS, 0, 0).getTemperature(1));
  EXPECT_EQ(301.0, set(YS, 2, 0).getTemperature(2));
  EXPECT_EQ("50|13|3|0", str(set(YS, 3, 0).getDatasetUniqueIdentifierStr()));
}

// Rupture: the O-temper curves on the source's master curve; the tempers
// recovered alike from 500 F (H34's 500 F text the same polynomial to seven
// digits); the H tempers at or above the O temper below.
TEST(AlAlloysP25, StressRuptureByTemper) {
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(5, orientations(alloy(), SR, q)) << q;
    const BlockOfData& master = set(SR, q, 4);
    EXPECT_EQ(17.0, master.getLMP_Constant());
    EXPECT_EQ(15, master.getLMP_info().percentSpread);
    EXPECT_EQ(DataTest::phaseLabel(alloy(), SR, q), master.note);
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = set(SR, q, o);
      EXPECT_NEAR(KELVIN[o], d.getRefTemperatureK(), 1e-9);
      if (q == 0) {
        EXPECT_EQ(7, LarsonMillerCheck::expectOnMaster(d, SR, master, KELVIN[o], 17, LarsonMillerCheck::logTimes(d, 6),
                                                       1e-4));
      } else {
        EXPECT_LT(
            LarsonMillerCheck::expectOnMaster(d, SR, master, KELVIN[o], 17, LarsonMillerCheck::logTimes(d, 6), 0.1), 8);
        for (double h : {0.1, 10.0, 1000.0}) EXPECT_GE(valueAt(d, SR, h), valueAt(set(SR, 0, o), SR, h) * (1 - 1e-6));
      }
    }
  }
  expectSameCurve(set(SR, 0, 3), set(SR, 1, 3));
  expectSameCurve(set(SR, 0, 3), set(SR, 2, 3));
  expectSameCurve(set(SR, 0, 2), set(SR, 1, 2));
  EXPECT_NE(str(set(SR, 0, 2).getEquation(0)), str(set(SR, 2, 2).getEquation(0)));
  for (double h : {0.1, 1.0, 100.0, 1000.0})
    EXPECT_NEAR(valueAt(set(SR, 0, 2), SR, h), valueAt(set(SR, 2, 2), SR, h), 1e-5 * valueAt(set(SR, 0, 2), SR, h));
  EXPECT_EQ("50|22|2|4", str(set(SR, 2, 4).getDatasetUniqueIdentifierStr()));
}

// Ten S-N curves, falling to 1E8 cycles near the endurance limit their note
// states; the two-piece curves end on a constant from 1E7 cycles, the H32 one
// at 300 F on 115 MPa against the 110 MPa of its note.
TEST(AlAlloysP25, FatigueGrid) {
  struct Curve {
    int q, o, limit, pieces;
    double from;
  };
  const Curve curves[] = {{0, 0, 140, 1, 1e4}, {0, 1, 105, 2, 1e5}, {0, 2, 59, 2, 1e4}, {0, 3, 48, 2, 1e4},
                          {1, 0, 150, 1, 1e4}, {1, 1, 110, 2, 1e5}, {1, 2, 41, 1, 1e4}, {2, 0, 160, 1, 1e4},
                          {2, 1, 105, 1, 1e5}, {2, 2, 41, 1, 1e4}};
  for (const Curve& c : curves) {
    const BlockOfData& d = set(FSN, c.q, c.o);
    EXPECT_NE(std::string::npos, str(d.note).find("SS(" + std::to_string(c.limit) + " MPa)SS")) << c.q << c.o;
    EXPECT_EQ(c.pieces, d.getNumOfEqu()) << c.q << c.o;
    EXPECT_EQ(c.from, d.getTemperature(0)) << c.q << c.o;
    const double end = valueAt(d, FSN, 1e8);
    EXPECT_GE(end, c.limit) << c.q << c.o;
    EXPECT_LT(end, 1.06 * c.limit) << c.q << c.o;
    if (c.pieces == 2) {
      EXPECT_EQ(1e7, d.getTemperature(1));
      EXPECT_NEAR(end, valueAt(d, FSN, 3e7), 1e-9 * end);
      EXPECT_NEAR(valueAt(d, FSN, 1e7 * (1 - 1e-12)), end, 0.01) << c.q << c.o;
    }
  }
  EXPECT_NEAR(115.0, valueAt(set(FSN, 1, 1), FSN, 1e8), 1e-9);
  EXPECT_NEAR(293.15, set(FSN, 0, 0).getRefTemperatureK(), 1e-9);
  expectSameCurve(set(FSN, 1, 2), set(FSN, 2, 2));
}

namespace {

/// One temper's creep data: its first creep-strength phase, the test
/// temperatures it has (orientation index into KELVIN per orientation), the
/// master curves' constants, and its isochronous phases with their
/// temperature and pieces per duration.
struct CreepTemper {
  int creepPhase;
  std::vector<int> temperatures;
  double constants[4];
  int isochronousPhase;
  struct Isochronous {
    int temperature;
    std::vector<int> pieces;
  };
  std::vector<Isochronous> isochronous;
  int rupturePhase;
};

const CreepTemper TEMPERS[] = {
    {0,
     {0, 1, 2, 3},
     {19, 22, 22, 22},
     0,
     {{0, {4, 4, 4, 4, 4}}, {1, {4, 4, 4, 3}}, {2, {4, 4, 4, 4, 4}}, {3, {4, 3}}},
     0},
    {4, {0, 1, 3}, {14, 11.5, 14.5, 16.5}, 4, {{0, {4, 4, 4, 4, 3}}, {1, {4, 2}}, {3, {4, 3}}}, 1},
};

}  // namespace

// The creep strength of the O and H32 tempers: every curve on the master
// curve of its level (the source's two-piece 1% curve of the O temper at
// 500 F within 40%), the H32 curves at 600 F the O temper's, and all below
// the rupture strength; the isochronous curves through the master curves at
// their strains (the source's own within 10%, the H32 one at 600 F and 1 h
// the O temper's).
TEST(AlAlloysP25, CreepAndIsochronousCreep) {
  const double levels[] = {0.1, 0.2, 0.5, 1};
  const double hours[] = {0.1, 1, 10, 100, 1000};
  int onMaster = 0, compared = 0;
  for (const CreepTemper& t : TEMPERS) {
    const int last = (int)t.temperatures.size();
    for (int l = 0; l < 4; ++l) {
      const int q = t.creepPhase + l;
      const BlockOfData& master = set(CS, q, last);
      EXPECT_EQ(t.constants[l], master.getLMP_Constant()) << q;
      EXPECT_EQ(589, master.getLMP_MaxT());
      for (int o = 0; o < last; ++o) {
        const BlockOfData* d = the5056().find(CS, q, o);
        if (!d) continue;
        EXPECT_EQ(levels[l], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << "|" << o;
        const double kelvin = KELVIN[t.temperatures[o]];
        EXPECT_NEAR(kelvin, d->getRefTemperatureK(), 1e-9);
        if (q > 4 && kelvin == F(600)) {
          expectSameCurve(*d, set(CS, l, 3));
          continue;
        }
        const double tolerance = (q == 3 && o == 2) ? 0.4 : 1e-3;
        onMaster += LarsonMillerCheck::expectOnMaster(*d, CS, master, kelvin, t.constants[l],
                                                      LarsonMillerCheck::logTimes(*d, 6), tolerance);
      }
    }
    for (size_t i = 0; i < t.isochronous.size(); ++i) {
      const int q = t.isochronousPhase + (int)i;
      const double kelvin = KELVIN[t.isochronous[i].temperature];
      const std::vector<int>& pieces = t.isochronous[i].pieces;
      EXPECT_EQ((int)pieces.size(), orientations(alloy(), IC, q)) << q;
      for (size_t o = 0; o < pieces.size(); ++o) {
        const BlockOfData& d = set(IC, q, (int)o);
        EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_NEAR(kelvin, d.getRefTemperatureK(), 1e-9);
        EXPECT_EQ(pieces[o], d.getNumOfEqu()) << q << "|" << o;
        if (q == 6 && o == 1) {
          expectSameCurve(d, set(IC, 3, 1));
          continue;
        }
        compared += expectIsochronousOnMasters(alloy(), d, t.creepPhase, (int)t.temperatures.size(), kelvin, hours[o],
                                               q == 0 && o == 0 ? 0.1 : 1e-4);
      }
    }
  }
  EXPECT_EQ(7 * (15 + 6), onMaster);
  EXPECT_EQ(4 * 20 + 3 * 3 + 2 * 1, compared);
  const CreepAndRupture tempers[] = {{0, 3, 0}, {4, 7, 1}};
  EXPECT_EQ(24, expectRuptureAboveCreep(alloy(), tempers));
}

// The gaps of the creep grid keep their indices, the master curve after the
// temper's last temperature; the 1,000 h isochronous label has its comma and
// the extra 1000; a 3-piece note names its 0.2% strain.
TEST(AlAlloysP25, CreepGridEdges) {
  EXPECT_EQ(nullptr, the5056().find(CS, 0, 3));
  EXPECT_NE(nullptr, the5056().find(CS, 0, 4));
  EXPECT_EQ(2, orientations(alloy(), CS, 4));
  EXPECT_NE(nullptr, the5056().find(CS, 4, 3));
  EXPECT_EQ(nullptr, the5056().find(CS, 5, 1));
  EXPECT_EQ(3, orientations(alloy(), CS, 5));
  EXPECT_EQ(0.0, set(CS, 4, 3).getRefTemperatureK());
  EXPECT_EQ(20, set(CS, 6, 3).getLMP_info().percentSpread);
  EXPECT_EQ(25, set(CS, 3, 4).getLMP_info().percentSpread);
  EXPECT_EQ(2, set(CS, 3, 2).getNumOfEqu());
  EXPECT_EQ(10.0, set(CS, 3, 2).getTemperature(1));
  EXPECT_EQ("1,000 h", str(DataTest::orientationLabel(alloy(), IC, 0, 4)));
  EXPECT_EQ(1000.0, set(IC, 0, 4).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NE(std::string::npos, str(set(IC, 0, 4).note).find("data for 1,000 h"));
  EXPECT_NE(std::string::npos, str(set(IC, 1, 3).note).find("EE(2^-3)EE strain"));
  EXPECT_NE(std::string::npos, str(set(IC, 5, 1).note).find("EE(5^-3)EE strain"));
  EXPECT_EQ(nullptr, the5056().find(IC, 1, 4));
  EXPECT_EQ("50|30|0|4", str(set(CS, 0, 4).getDatasetUniqueIdentifierStr()));
}
