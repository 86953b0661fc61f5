// Haynes 230 (zDefineNiAlloysP57): the record with its set counts, the
// resistivity pair and the two-citation modulus reference, the compressive
// grid of one lot, creep strength within the spread of its master curves,
// the sheet and plate isochronous grids meeting those master curves, rupture
// on its master curves, and strain-life fatigue of plate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long H230 = 1933;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, MTE = 8, CP = 9, COND = 10, G = 11, COMP = 12, YS = 13, EN = 14,
              CTE = 16, NU = 19, RUPTURE = 22, RHO = 24, DIF = 25, B = 27, EL = 29, CREEP = 30, ISO = 39;

// isochronous runs of one series (sheet phases 0 to 12, plate and bar 13 to
// 25): first and last orientation present at 1200 F + 50 F per phase
const int FIRST[13] = {2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const int LAST[13] = {12, 12, 12, 12, 12, 12, 12, 11, 10, 9, 8, 7, 5};
const double* const HOURS = TIME_LADDER_HOURS;

const Alloys& alloys() {
  static const Alloys a(57, 57);
  return a;
}

// the stored test temperature; the curves at 1650 F are read at 1172.04 K
double storedKelvin(int k) { return k == 9 ? 1172 : TempConversion::convertFtoK(1200 + 50 * k); }

}  // namespace

TEST(NiAlloysP57, AppendsHaynes230) {
  expectRows(
      alloys(), 57,
      {{H230,
        "Haynes 230 (Inconel 230)",
        {{0, "N06230 / N06231"}, {1, "2.4733"}},
        "alloy 230 Haynes 230-W",
        "Ni",
        "bal. Ni, (22-24) Cr, (13-15) W, 5 Co max, 3 Fe max, (1-3) Mo, (0.3-1) Mn, (0.25-0.75) Si, (0.2-0.5) Al, "
        "(0.05-0.15) C, (0.005-0.05) La, 0.015 B max, 0.03 P max, 0.015 S max (wt %)",
        425,
        0,
        1573.15,
        1643.15}});
  const Material& m = alloys().byId(H230);
  expectOwnIdentifiers(m);
  expectSetsPerProperty(
      m,
      oneEach({DLL, RHO, MTE, CTE, K, DIF, CP, E, G, NU, B, RES, COND},
              {{UTS, 3}, {YS, 3}, {EL, 3}, {COMP, 56}, {CREEP, 32}, {ISO, 282}, {RUPTURE, 29}, {EN, 4}}),
      425);
  expectDefaultVersionsAndContinuity(m);
  const Alloys& a = alloys();
  expectTwin(a.at(H230, RES, 0), a.at(H230, COND, 0), "");
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(a.at(H230, COND, 0).note));
  // only the expansion and its mean coefficient carry 293 K
  for (int p : {DLL, RHO, MTE, CTE, K, DIF, CP, E, G, NU, B, RES, COND})
    EXPECT_EQ(p == DLL || p == MTE ? 293 : 0, a.at(H230, p, 0).getRefTemperatureK()) << p;
  // the modulus cites two sources, the shear and bulk moduli and Poisson's ratio one
  const std::string two = str(a.at(H230, E, 0).reference), one = str(a.at(H230, G, 0).reference);
  EXPECT_EQ(0u, two.find(one + "|||"));
  EXPECT_EQ(std::string::npos, one.find("|||"));
  EXPECT_NE(std::string::npos, one.find(" SMC-104 (2007)"));
  for (int p : {NU, B}) EXPECT_EQ(one, str(a.at(H230, p, 0).reference));
  // the source's bulk modulus is a quarter of E; the stored one is E / (3 (1 - 2 v)) of the two quoted sets
  for (double T : {293.0, 500.0, 800.0, 1123.16}) {
    const double nu = valueAt(a.at(H230, NU, 0), NU, T);
    EXPECT_NEAR(1, valueAt(a.at(H230, B, 0), B, T) * 3 * (1 - 2 * nu) / valueAt(a.at(H230, E, 0), E, T), 2e-4) << T;
  }
  EXPECT_EQ(1368, a.at(H230, EL, 0, 1).getTemperature(3));
  for (int p : {UTS, YS, EL}) EXPECT_EQ(nullptr, a.find(H230, p, 0));
  for (double T : {293.0, 813.0, 1033.0, 1253.0, 1368.0})
    for (int o = 0; o < 3; ++o) EXPECT_LT(valueAt(a.at(H230, YS, 0, o), YS, T), valueAt(a.at(H230, UTS, 0, o), UTS, T));
}

// One lot over eight strain rates and seven temperatures; the source gives
// the 1200 C curve at 0.01/s as the 1175 C one.
TEST(NiAlloysP57, CompressiveGrid) {
  const Alloys& a = alloys();
  expectFlowCurveGrid(
      a, H230, {0.001, 0.01, 0.05, 0.1, 0.5, 1, 5, 20}, {950, 1000, 1050, 1100, 1150, 1175, 1200},
      [](int p, int o) { return p == 0 && (o == 1 || o == 4) ? 1 : 2; }, 0.2,
      [](int p, int o) { return p == 1 && o == 6; });
  const BlockOfData& first = a.at(H230, COMP, 0, 0);
  EXPECT_EQ("bal. Ni, 21.7 Cr, 13.98 W, 1.41 Fe, 1.2 Mo, 0.64 Co, 0.48 Mn, 0.37 Si, 0.31 Al, 0.11 C (wt %)",
            str(first.getComposition()));
  EXPECT_EQ(0u, str(first.note).find("wrought bars in solution annealed condition with 52 micron"));
  EXPECT_EQ(0.23, a.at(H230, COMP, 7, 4).getTemperature(2));
  EXPECT_EQ("annealed, 20/s", a.phaseLabel(H230, COMP, 7));
  EXPECT_EQ("tested at $$1175C$$", a.orientationLabel(H230, COMP, 3, 5));
  for (int p = 0; p < 8; ++p) EXPECT_EQ(nullptr, a.find(H230, COMP, p));
}

// Four strain and product phases of seven temperature curves, each within
// the stated spread of its phase's master curve.
TEST(NiAlloysP57, CreepStrength) {
  const Alloys& a = alloys();
  const char* const labels[4] = {
      "0.5% plastic strain, solution annealed sheet", "1% plastic strain, solution annealed sheet",
      "0.5% plastic strain, solution annealed plate & bar", "1% plastic strain, solution annealed plate & bar"};
  const ElementTest::Lmp lmp[4] = {{20, 922, 1256, 10}, {20, 922, 1256, 10}, {20, 922, 1256, 5}, {19, 922, 1256, 15}};
  const double first[4] = {19.36, 19.36, 19.36, 18.44}, last[4] = {28.89, 28.87, 28.87, 28.87};
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(labels[q], a.phaseLabel(H230, CREEP, q));
    EXPECT_EQ(nullptr, a.find(H230, CREEP, q, 8));
    expectMasterCurve(&a.at(H230, CREEP, q, 7), a.orientation(H230, CREEP, q, 7), lmp[q], first[q], last[q]);
    EXPECT_EQ("calculated from the creep strength data", str(a.at(H230, CREEP, q, 7).reference));
    for (int o = 0; o < 8; ++o)
      EXPECT_EQ(q % 2 ? 1.0 : 0.5,
                a.at(H230, CREEP, q, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (int o = 0; o < 7; ++o) {
      const BlockOfData& d = a.at(H230, CREEP, q, o);
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200 + 100 * o), d.getRefTemperatureK());
      EXPECT_EQ(q == 3 ? 10000 : 1000, d.getTemperature(1));
      EXPECT_LE(3, expectOnMasterCurve(a, H230, CREEP, q, o, 7, lmp[q].spread / 100.0)) << q << " " << o;
    }
  }
}

// The sheet and plate series: one grid of times per temperature, 1650 F at
// 1172 K, each curve through the 0.5% and 1% creep master curves of its
// product and falling with time and temperature.
TEST(NiAlloysP57, IsochronousSeries) {
  const Alloys& a = alloys();
  int curves = 0;
  for (int series = 0; series < 2; ++series) {
    const std::vector<StrainMaster> masters = {{0.005, 2 * series, 7}, {0.01, 2 * series + 1, 7}};
    const std::string notePrefix = series ? "plate and bar, solution annealed at $$2250F$$, calculated from"
                                          : "sheet, solution annealed at $$2250F$$, calculated from";
    for (int k = 0; k < 13; ++k) {
      const int q = 13 * series + k;
      const double T = TempConversion::convertFtoK(1200 + 50 * k);
      EXPECT_EQ(nullptr, a.find(H230, ISO, q, FIRST[k] - 1));
      EXPECT_EQ(nullptr, a.find(H230, ISO, q, LAST[k] + 1));
      EXPECT_EQ(nullptr, a.find(H230, ISO, q));
      for (int o = FIRST[k]; o <= LAST[k]; ++o) {
        SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
        const BlockOfData& d = a.at(H230, ISO, q, o);
        ++curves;
        EXPECT_EQ(HOURS[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_DOUBLE_EQ(storedKelvin(k), d.getRefTemperatureK());
        EXPECT_EQ(0.005, d.getTemperature(1));
        EXPECT_EQ(0.01, d.getTemperature(2));
        EXPECT_EQ(0u, str(d.note).find(notePrefix));
        EXPECT_NE(std::string::npos, str(d.note).find("EE(5^-3)EE"));
        expectThroughMasterCurves(a, H230, d, T, HOURS[o], masters, 1e-5);
        if (o > FIRST[k]) {
          EXPECT_LT(valueAt(d, ISO, 0.007), valueAt(a.at(H230, ISO, q, o - 1), ISO, 0.007));
        }
        if (k > 0 && o >= FIRST[k - 1]) {
          EXPECT_LT(valueAt(d, ISO, 0.003), valueAt(a.at(H230, ISO, q - 1, o), ISO, 0.003));
        }
      }
    }
  }
  EXPECT_EQ(282, curves);
  EXPECT_EQ(1172, a.at(H230, ISO, 22, 0).getRefTemperatureK());
  EXPECT_EQ("tested at $$1200F$$, plastic strain, solution annealed plate & bar", a.phaseLabel(H230, ISO, 13));
  EXPECT_EQ("1,000,000 h", a.orientationLabel(H230, ISO, 0, 12));
  EXPECT_EQ("0.1 h", a.orientationLabel(H230, ISO, 17, 0));
  const std::string note = str(a.at(H230, ISO, 13, 6).note);
  EXPECT_EQ("data for 1,000 h, plastic strain, elastic strain is not included", note.substr(note.find("data for ")));
}

// Rupture of three products, each curve on its phase's master curve (the
// quoted 1900 F plate curve 10.6% off it, as the source gives it), the long
// note where a curve reaches 10,000 h; fatigue of plate at R = -1.
TEST(NiAlloysP57, RuptureAndFatigue) {
  const Alloys& a = alloys();
  const int masterAt[3] = {8, 10, 8}, firstF[3] = {1200, 1200, 1400};
  const ElementTest::Lmp lmp[3] = {{18, 922, 1311, 10}, {18, 922, 1423, 10}, {20, 1033, 1423, 5}};
  const double first[3] = {17.51, 18.43, 21.68}, last[3] = {27.54, 29.87, 32.72};
  for (int q = 0; q < 3; ++q) {
    const BlockOfData& m = a.at(H230, RUPTURE, q, masterAt[q]);
    expectMasterCurve(&m, a.orientation(H230, RUPTURE, q, masterAt[q]), lmp[q], first[q], last[q]);
    EXPECT_EQ(nullptr, a.find(H230, RUPTURE, q, masterAt[q] + 1));
    for (int o = 0; o < masterAt[q]; ++o) {
      const BlockOfData& d = a.at(H230, RUPTURE, q, o);
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(firstF[q] + 100 * o), d.getRefTemperatureK());
      EXPECT_EQ(q == 1 && o == 0 ? 100 : 10, d.getTemperature(0));
      const bool longNote = d.getTemperature(1) == 10000 && !(q == 0 && o == 4);
      EXPECT_EQ(longNote ? str(m.note) + ", data at 10000 h reported as extrapolated" : str(m.note), str(d.note));
      const double off = q == 1 && o == 7 ? 0.107 : q == 0 && o == 0 ? 0.02 : 0.004;
      EXPECT_EQ(9, expectOnMasterCurve(a, H230, RUPTURE, q, o, masterAt[q], off)) << q << " " << o;
      if (o > 0) {
        EXPECT_LT(valueAt(d, RUPTURE, 500), valueAt(a.at(H230, RUPTURE, q, o - 1), RUPTURE, 500));
      }
    }
  }
  const int fahrenheit[4] = {800, 1400, 1600, 1800};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = a.at(H230, EN, 0, o);
    expectExtras(d, -1, 1e10, 1);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[o]), d.getRefTemperatureK());
    EXPECT_EQ(100000, d.getTemperature(1));
    EXPECT_EQ("machined from plate, as-received condition, 0.33 Hz, total strain range", str(d.note));
    expectNoteEndsWithLabelKind(a.orientationLabel(H230, EN, 0, o), str(d.note));
    if (o > 0) {
      EXPECT_LT(valueAt(d, EN, 3000), valueAt(a.at(H230, EN, 0, o - 1), EN, 3000));
    }
  }
  EXPECT_EQ("tested at $$800F$$, R = -1, total strain range", a.orientationLabel(H230, EN, 0, 0));
  EXPECT_EQ(nullptr, a.find(H230, EN, 0));
}
