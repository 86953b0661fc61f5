// Inconel X-750 (zDefineNiAlloysP24): its record and sets per property; the
// physical curves from 0 K and the resistivity twins; the stress-strain slots;
// fatigue metadata; creep strength whose strain levels are one curve moved
// along ln t; and the isochronous curves through the creep strengths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// Checks the stored data of one nickel alloy, read from a single instance that x750() builds on
// first use and the tests then share as const, so they can run in any order. A set is addressed by
// material, property, phase and orientation: at() gives the set itself, find() a pointer that is
// expected to be null for an empty slot. The later tests compare sets with each other as well as
// with fixed numbers, down to isochronous curves that must meet the creep strengths.
constexpr long X750 = 1871;
constexpr int DLL = 0, RHO_E = 2, E = 3, TRUE_SS = 4, SN = 6, MTE = 8, SIGMA = 10, EN = 14, CTE = 16, RUPTURE = 22,
              CREEP = 30, ISO = 39;

const Alloys& x750() {
  static const Alloys a(24, 24);
  return a;
}

}  // namespace

TEST(NiAlloysP24, AppendsOneRecord) {
  Row row{X750, "Inconel X-750",
          {{0, "N07750"}, {1, "2.4669"}, {2, "NiCr15Fe7TiAl / NiCr15Fe7Ti2Al / NW7750"}, {3, "NCF 750"}, {4, "B637"},
           {7, "5542 / 5598 / 5667 / 5668 / 5669 / 5670 / 5671 / 5747"}},
          "Haynes X-750", "Ni",
          "70 Ni+Co min, (14-17) Cr, (5-9) Fe, (2.25-2.75) Ti, (0.4-1) Al, (0.7-1.2) Nb+Ta, 1 Mn max, 1 Co max (wt %)", 307, 0};
  row.solidus = 1668.15;
  row.liquidus = 1698.15;
  expectRows(x750(), 24, {row});
  const Material& m = x750().byId(X750);
  EXPECT_EQ(0u, str(m.getMaterialNote()).find("Curie temperature = "));
  expectOwnIdentifiers(m);
  const int counts[][2] = {{0, 1},  {1, 1},  {2, 3}, {3, 1},  {4, 20},  {5, 5},  {6, 12}, {8, 1},  {9, 1},   {10, 3},
                           {11, 1}, {13, 5}, {14, 4}, {16, 1}, {19, 1}, {20, 1}, {22, 15}, {24, 1}, {25, 1}, {27, 1},
                           {28, 2}, {29, 5}, {30, 70}, {39, 151}};
  // The sum guards the table above: a property left out of it goes unnoticed in the loop but
  // leaves the total short of 307, the number also given in the row.
  int all = 0;
  for (const auto& c : counts) {
    EXPECT_EQ(c[1], countSets(m, c[0]).all()) << "property " << c[0];
    all += c[1];
  }
  EXPECT_EQ(307, all);
  // The identifier is built from material, property, phase and orientation; at() called without an
  // orientation reaches the slot numbered -1.
  EXPECT_EQ("1871|9|0|-1", str(x750().at(X750, 9, 0).getDatasetUniqueIdentifierStr()));
}

TEST(NiAlloysP24, PhysicalCurvesAndTheResistivityTwins) {
  const Alloys& a = x750();
  // The expansion is counted from about 293 K, so it is negative at 0 K. The mean coefficient read
  // at 0 K below agrees with it: 7.957E-06 times 293 is about 2.33E-03, the size of this
  // contraction.
  EXPECT_DOUBLE_EQ(-2.330581689E-03, valueAt(a.at(X750, DLL, 0, 0), DLL, 0));
  EXPECT_NEAR(0, valueAt(a.at(X750, DLL, 0, 0), DLL, 293), 1e-5);
  EXPECT_EQ(0, valueAt(a.at(X750, CTE, 0, 0), CTE, 0));
  EXPECT_DOUBLE_EQ(7.95745340E-06, valueAt(a.at(X750, MTE, 0, 0), MTE, 0));
  EXPECT_DOUBLE_EQ(231.0979, valueAt(a.at(X750, E, 0), E, 0));
  EXPECT_EQ(1, a.at(X750, 9, 0).getTemperature(0));
  for (int p : {1, 25}) EXPECT_EQ("948 970", str(a.at(X750, p, 0, 0).getAddEditHistoryVersionStr())) << p;
  for (int o : {0, 1}) EXPECT_EQ("976", str(a.at(X750, 28, 0, o).getAddEditHistoryVersionStr()));
  for (int o = 0; o < 3; ++o) {
    const BlockOfData &r = a.at(X750, RHO_E, 0, o), &s = a.at(X750, SIGMA, 0, o);
    expectTwin(r, s, str(r.note));
    EXPECT_DOUBLE_EQ(1 / valueAt(r, RHO_E, 200), valueAt(s, SIGMA, 200));
    if (o > 0) {
      EXPECT_EQ(293.16, r.getTemperature(r.getNumOfEqu()));
    }
  }
  // only condition e of the tensile sets carries a strain rate
  for (int p : {5, 13, 29}) {
    EXPECT_EQ(0.00033, a.at(X750, p, 0, 2).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    // 1e10 marks a set that has no such value and must not be taken for a rate.
    EXPECT_EQ(1e10, a.at(X750, p, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1e10, a.at(X750, p, 1, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
}

TEST(NiAlloysP24, StressStrainSlots) {
  const Alloys& a = x750();
  const double rates[] = {0.00033, 1, 0.01, 0.00005};
  // Rows are phases, columns orientations. Gaps are kept so that a column means the same
  // temperature in phases 1 to 3; the filled slots are 4 + 9 + 2 + 5 = 20. A temperature can
  // repeat, as 477.59 does in columns 3 and 4, so it does not identify a set by itself.
  const bool present[4][9] = {{1, 1, 1, 1, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 0, 0, 0, 0},
                              {1, 1, 0, 1, 1, 0, 1, 0, 0}};
  const double sheetT[] = {299.82, 699.82, 922.05, 477.59, 477.59, 1144.26, 699.82, 922.05, 1144.26};
  const double barT[] = {TempConversion::convertCtoK(20), 195, 76, 20};
  int sets = 0;
  for (int p = 0; p < 4; ++p)
    for (int o = 0; o < 9; ++o) {
      const BlockOfData* d = a.find(X750, TRUE_SS, p, o);
      ASSERT_EQ(present[p][o], d != nullptr) << p << " " << o;
      // Skipping an empty slot here also keeps barT within its four entries, as row 0 of the table
      // has no set from column 4 on.
      if (!d) continue;
      ++sets;
      expectExtras(*d, rates[p], 1e10, 1.0);
      EXPECT_EQ(p == 0 ? barT[o] : sheetT[o], d->getRefTemperatureK()) << p << " " << o;
      // The temperature limits of a stress-strain set hold strains, and the curve has to start at
      // zero strain.
      EXPECT_EQ(0, d->getTemperature(0));
      if (p > 0) {
        // Label and note must name the same hold: a label without the 10 s hold requires 1800 s in
        // the note.
        const bool held10 = a.orientationLabel(X750, TRUE_SS, p, o).find("held for 10 s") != std::string::npos;
        EXPECT_NE(std::string::npos, str(d->note).find(held10 ? "held for 10 s" : "held for 1800 s")) << p << " " << o;
      }
    }
  EXPECT_EQ(20, sets);
}

TEST(NiAlloysP24, RuptureAndFatigue) {
  const Alloys& a = x750();
  expectMasterCurve(a.find(X750, RUPTURE, 0, 6), a.orientation(X750, RUPTURE, 0, 6), {19.0, 866, 1200, 9}, 17.33, 24.029);
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1400), a.at(X750, RUPTURE, 0, 3).getRefTemperatureK());
  EXPECT_EQ(nullptr, a.find(X750, RUPTURE, 1, 8));
  const struct {
    int property, phase, orientation;
    double kt;
    const char* version;
  } meta[] = {{SN, 0, 0, 1, "948"},     {SN, 0, 1, 3.4, "948"}, {SN, 1, 1, 1, "948 974"}, {SN, 1, 2, 3.2, "974"},
              {SN, 1, 6, 6.4, "948 974"}, {EN, 0, 0, 1, "948 974"}, {EN, 0, 3, 1, "974"}};
  for (const auto& m : meta) {
    const BlockOfData& d = a.at(X750, m.property, m.phase, m.orientation);
    expectExtras(d, -1, 1e10, m.kt);
    EXPECT_EQ(m.version, str(d.getAddEditHistoryVersionStr())) << m.property << " " << m.phase << " " << m.orientation;
  }
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(-423), a.at(X750, SN, 1, 5).getRefTemperatureK());
  // The argument 5e7 is a number of cycles, since a fatigue curve does not run over temperature.
  EXPECT_NEAR(504.96222, valueAt(a.at(X750, SN, 0, 0), SN, 5e7), 1e-3);
  EXPECT_FALSE(str(a.at(X750, SN, 1, 2).getComposition()).empty());
  EXPECT_EQ("", str(a.at(X750, SN, 1, 0).getComposition()));
}

// The creep strength for strain s is the 0.5 % curve moved along ln t by
// ln(s / 0.5): the stress at time t is the 0.5 % stress at t 0.5 / s.
TEST(NiAlloysP24, CreepStrainLevelsAreOneCurveMovedAlongTheTime) {
  const Alloys& a = x750();
  const double strains[] = {0.5, 1, 1.5, 2, 3, 4, 5};
  // Each block has seven phases, one per strain level: 0 to 6 and 7 to 13. With the seven master
  // curves checked further down this makes 7 x 5 + 7 x 4 + 7 = 70 sets, the number counted for
  // property 30.
  const struct {
    int firstPhase, orientations;
  } blocks[] = {{0, 5}, {7, 4}};
  for (const auto& b : blocks)
    for (int o = 0; o < b.orientations; ++o) {
      const BlockOfData& base = a.at(X750, CREEP, b.firstPhase, o);
      for (int k = 0; k < 7; ++k) {
        const BlockOfData& d = a.at(X750, CREEP, b.firstPhase + k, o);
        SCOPED_TRACE(testing::Message() << "phase " << b.firstPhase + k << ", orientation " << o);
        EXPECT_EQ(strains[k], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_EQ(7, (int)d.getEquationType());
        const double t = d.getTemperature(d.getNumOfEqu());
        // Each curve is compared at its last time only. For 5 % the base curve is read at t x 0.5
        // / 5, a tenth of that time.
        EXPECT_NEAR(1, valueAt(d, CREEP, t) / valueAt(base, CREEP, t * 0.5 / strains[k]), 1e-5);
      }
    }
  for (int k = 0; k < 7; ++k) {
    const BlockOfData& m = a.at(X750, CREEP, k, 5);
    EXPECT_EQ(6, (int)m.getEquationType());
    // A master curve covers a range of temperatures, so the reference temperature is 0 and the
    // range has a lower limit of its own.
    EXPECT_EQ(0, m.getRefTemperatureK());
    EXPECT_EQ(strains[k], m.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(k == 0 ? 810 : 811, m.getLMP_MinT());
  }
  EXPECT_EQ(nullptr, a.find(X750, CREEP, 7, 4));
}

// Isochronous creep: the creep-strain family passes through the seven
// creep-strength master curves at its temperature and time, the
// plastic-strain family through the creep-strength curves of its temperature.
TEST(NiAlloysP24, IsochronousCurvesThroughTheCreepStrengths) {
  const Alloys& a = x750();
  const double hours[] = {0.1, 0.3, 1, 3, 10, 30, 100, 300, 1000, 3000, 1e4, 3e4, 1e5, 3e5, 1e6};
  // First and last time slot at each temperature: slots 4 to 14 at 1000F are 10 h to 1e6 h, slots
  // 0 to 5 at 1500F are 0.1 h to 30 h. Together they hold 117 sets; the second family adds 34.
  const int firstA[] = {4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0}, lastA[] = {14, 14, 14, 14, 13, 11, 10, 8, 7, 6, 5};
  std::vector<StrainMaster> masters;
  const double strains[] = {0.005, 0.01, 0.015, 0.02, 0.03, 0.04, 0.05};
  for (int k = 0; k < 7; ++k) masters.push_back({strains[k], k, 5});
  int sets = 0;
  for (int q = 0; q < 11; ++q) {
    const double T = TempConversion::convertFtoK(1000 + 50 * q);
    for (int o = 0; o < 15; ++o) {
      const BlockOfData* d = a.find(X750, ISO, q, o);
      ASSERT_EQ(o >= firstA[q] && o <= lastA[q], d != nullptr) << q << " " << o;
      if (!d) continue;
      ++sets;
      SCOPED_TRACE(testing::Message() << 1000 + 50 * q << "F, " << hours[o] << " h");
      EXPECT_EQ(hours[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(T, d->getRefTemperatureK());
      EXPECT_EQ(0.005, d->getTemperature(1));
      expectThroughMasterCurves(a, X750, *d, T, hours[o], masters, 2e-3);
    }
  }
  const double hoursB[] = {30, 100, 300, 1000, 3000, 1e4, 3e4, 1e5, 3e5};
  const int fahrenheitB[] = {1200, 1350, 1500, 1600};
  for (int i = 0; i < 4; ++i) {
    const int q = 11 + i;
    for (int o = 0; o < 9; ++o) {
      const BlockOfData* d = a.find(X750, ISO, q, o);
      // The two lower temperatures have no 30 h curve, which gives 8 + 8 + 9 + 9 = 34 sets.
      ASSERT_EQ(o >= (i < 2 ? 1 : 0), d != nullptr) << q << " " << o;
      if (!d) continue;
      ++sets;
      SCOPED_TRACE(testing::Message() << fahrenheitB[i] << "F, " << hoursB[o] << " h");
      EXPECT_EQ(o == 8 ? 0.015 : 0.005, d->getTemperature(1));
      EXPECT_EQ(0, valueAt(*d, ISO, 0));
      for (int k = 0; k < 7; ++k) {
        // Strain levels outside the curve's own limits are skipped: the 3e5 h curve has its first
        // limit at 0.015, so 0.005 and 0.01 are left out.
        if (strains[k] < d->getTemperature(1) || strains[k] > d->getTemperature(d->getNumOfEqu())) continue;
        // Phases 7 to 13 are the second creep block; its orientation i is the temperature of phase
        // q here.
        const BlockOfData& c = a.at(X750, CREEP, 7 + k, i);
        EXPECT_NEAR(1, valueAt(*d, ISO, strains[k]) / valueAt(c, CREEP, hoursB[o]), 2e-3) << strains[k];
      }
    }
  }
  EXPECT_EQ(151, sets);
}
