// Hastelloy S (zDefineNiAlloysP54): the record with its set counts, the
// resistivity pair, sheet and plate tensile data, the creep-strength grids
// on their master curves, the two isochronous series with their time grids,
// versions and notes, meeting the creep master curves, and rupture of sheet
// (its master curve refitted in kelvin) and plate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long HS = 1929;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, MTE = 8, CP = 9, COND = 10, YS = 13, CTE = 16, RUPTURE = 22,
              RHO = 24, DIF = 25, EL = 29, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(54, 54);
  return a;
}

const int SHEET_F[] = {1200, 1350, 1500}, PLATE_F[] = {1200, 1300, 1400, 1500, 1600};
// isochronous runs: first and one past the last orientation of phases 0 to 15
const int FIRST[16] = {2, 2, 1, 1, 0, 0, 0, 10, 8, 8, 8, 8, 8, 8, 8, 8};
const int END[16] = {12, 11, 9, 8, 7, 6, 5, 25, 25, 25, 24, 23, 22, 19, 18, 16};
const double SHEET_H[12] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000};
const double PLATE_H[25] = {0,   0,   0,   0,    0,    0,    0,     0,     4,     5,      10,     20,     30,
                            100, 200, 300, 1000, 2000, 3000, 10000, 20000, 30000, 100000, 300000, 1000000};

}  // namespace

TEST(NiAlloysP54, AppendsHastelloyS) {
  expectRows(alloys(), 54,
             {{HS,
               "Hastelloy S",
               {{0, "N06635"}},
               "",
               "Ni",
               "bal. Ni, 16 Cr, 15 Mo, 0.5 Mn, 0.4 Si, 0.25 Al, 0.02 La, 3 Fe, 2 Co, 1 W, 0.02 C, 0.015 B (wt %)",
               230,
               2,
               1608.15,
               1653.15}});
  const Material& m = alloys().byId(HS);
  expectOwnIdentifiers(m);
  expectSetsPerProperty(m,
                        oneEach({RES, COND, DLL, CTE, RHO, MTE, K, DIF, CP, E},
                                {{UTS, 2}, {YS, 2}, {EL, 2}, {CREEP, 30}, {ISO, 175}, {RUPTURE, 11}}),
                        232);
  DataTest::forEachDataSet(m, [&](int p, int q, int, const BlockOfData& d) {
    EXPECT_EQ(p == ISO && q >= 7 ? "948 982" : "948", str(d.getAddEditHistoryVersionStr())) << p << " " << q;
    if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 1e-6);
  });
  const Alloys& a = alloys();
  EXPECT_NEAR(1 / 1.28e-6, valueAt(a.at(HS, COND, 0), COND, 293.15), 1);
  EXPECT_EQ("aged 16,000 h at $$1200F$$", str(a.at(HS, RES, 0).note));
  for (double T : {293.0, 700.0, 1000.0, 1300.0})
    for (int o = 0; o < 2; ++o) EXPECT_LT(valueAt(a.at(HS, YS, 0, o), YS, T), valueAt(a.at(HS, UTS, 0, o), UTS, T));
  EXPECT_EQ("solution treated sheet", a.orientationLabel(HS, UTS, 0, 1));
  EXPECT_EQ(4, a.at(HS, EL, 0, 0).getNumOfEqu());
}

// Creep strength: three sheet and three plate phases, each curve on its
// phase's master curve; orientation 1 is 1350 F for sheet and 1300 F for
// plate; the plate 0.5% master curve has its own C and minimum temperature.
TEST(NiAlloysP54, CreepStrength) {
  const Alloys& a = alloys();
  const double levels[] = {0.2, 0.5, 1, 0.2, 0.5, 1};
  for (int q = 0; q < 6; ++q) {
    const int n = q < 3 ? 3 : 5;
    EXPECT_EQ(nullptr, a.find(HS, CREEP, q, n + 1));
    EXPECT_EQ("Master curve (LMP)", a.orientationLabel(HS, CREEP, q, n));
    for (int o = 0; o <= n; ++o)
      EXPECT_EQ(levels[q], a.at(HS, CREEP, q, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (int o = 0; o < n; ++o) {
      const int f = q < 3 ? SHEET_F[o] : PLATE_F[o];
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(f), a.at(HS, CREEP, q, o).getRefTemperatureK());
      EXPECT_LE(6, expectOnMasterCurve(a, HS, CREEP, q, o, n, 0.02)) << q << " " << o;
    }
  }
  expectMasterCurve(&a.at(HS, CREEP, 4, 5), a.orientation(HS, CREEP, 4, 5), {14.4, 921, 1145, 12}, 14.199, 19.906);
  EXPECT_NEAR(310, valueAt(a.at(HS, CREEP, 0, 0), CREEP, 10), 1);
}

// The two isochronous series: runs of orientations, time labels and extra
// values by series, notes by series, and every curve meeting the creep
// master curves of its product at its time.
TEST(NiAlloysP54, IsochronousSeries) {
  const Alloys& a = alloys();
  int met = 0;
  for (int q = 0; q < 16; ++q) {
    const bool sheet = q < 7;
    const double T = TempConversion::convertFtoK(1200 + 50 * (sheet ? q : q - 7));
    EXPECT_EQ(nullptr, a.find(HS, ISO, q, FIRST[q] - 1));
    EXPECT_EQ(nullptr, a.find(HS, ISO, q, END[q]));
    for (int o = FIRST[q]; o < END[q]; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(HS, ISO, q, o);
      const double hours = sheet ? SHEET_H[o] : PLATE_H[o];
      EXPECT_EQ(hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
      EXPECT_EQ(0.002, d.getTemperature(1));
      EXPECT_EQ(0.01, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(q >= 9 ? 3 : 2, d.getNumOfEqu());
      const std::string note = str(d.note);
      EXPECT_EQ(0u, note.find(sheet ? "LL(1.1 mm to 1.6 mm)LL thick sheet" : "LL(1 inch)LL thick, heat treated"));
      EXPECT_EQ(sheet, note.find("calculated from the creep strength Larson-Miller parameter") != std::string::npos);
      EXPECT_EQ(0, valueAt(d, ISO, 0));
      // the creep master curves of the product: sheet 0.2% and 1%, plate 0.2%, 0.5% and 1%
      const std::vector<std::pair<double, int>> levels =
          sheet ? std::vector<std::pair<double, int>>{{0.002, 0}, {0.01, 2}}
                : std::vector<std::pair<double, int>>{{0.002, 3}, {0.005, 4}, {0.01, 5}};
      for (const auto& l : levels) {
        if (d.getNumOfEqu() == 2 && l.first == 0.005) continue;
        const int n = l.second < 3 ? 3 : 5;
        const BlockOfData& m = a.at(HS, CREEP, l.second, n);
        const double lmp = T * (m.getLMP_Constant() + std::log10(hours)) / 1000;
        EXPECT_NEAR(1, valueAt(d, ISO, l.first) / valueAt(m, CREEP, lmp), 0.005) << l.first;
        ++met;
      }
      if (o > FIRST[q]) {
        EXPECT_LT(valueAt(d, ISO, 0.004), valueAt(a.at(HS, ISO, q, o - 1), ISO, 0.004));
      }
    }
  }
  EXPECT_EQ(52 * 2 + (15 + 17) * 2 + (123 - 32) * 3, met);
  EXPECT_EQ("10,000 h", a.orientationLabel(HS, ISO, 0, 8));
  EXPECT_EQ("4 h", a.orientationLabel(HS, ISO, 8, 8));
  EXPECT_EQ("1,000,000 h", a.orientationLabel(HS, ISO, 7, 24));
}

// Rupture: the sheet curves near the kelvin master curve fitted to them
// (C 19.5), the plate curves read from the quoted master curve (C 17).
TEST(NiAlloysP54, Rupture) {
  const Alloys& a = alloys();
  expectMasterCurve(&a.at(HS, RUPTURE, 0, 4), a.orientation(HS, RUPTURE, 0, 4), {19.5, 922, 1200, 2}, 18.9, 27);
  expectMasterCurve(&a.at(HS, RUPTURE, 1, 5), a.orientation(HS, RUPTURE, 1, 5), {17, 922, 1145, 5}, 16.59, 24.03);
  const int sheet[] = {1200, 1350, 1500, 1700};
  for (int o = 0; o < 4; ++o) {
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(sheet[o]), a.at(HS, RUPTURE, 0, o).getRefTemperatureK());
    EXPECT_LE(8, expectOnMasterCurve(a, HS, RUPTURE, 0, o, 4, 0.02)) << o;
  }
  for (int o = 0; o < 5; ++o) EXPECT_LE(8, expectOnMasterCurve(a, HS, RUPTURE, 1, o, 5, 1e-4)) << o;
  EXPECT_EQ(nullptr, a.find(HS, RUPTURE, 0, 5));
}
