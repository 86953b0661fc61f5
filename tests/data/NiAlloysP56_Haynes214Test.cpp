// Haynes 214 (zDefineNiAlloysP56): the record with its set counts, the
// resistivity pair, sheet and plate tensile data, creep strength with master
// curves over temperature ranges, the isochronous grid with its runs, labels
// and the 1172 K phase, meeting the creep master curves, and rupture on its
// master curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long H214 = 1932;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, MTE = 8, CP = 9, COND = 10, YS = 13, CTE = 16, RUPTURE = 22,
              RHO = 24, DIF = 25, EL = 29, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(56, 56);
  return a;
}

const int FIRST[13] = {2, 2, 1, 0, 0, 0, 0, 1, 2, 2, 2, 1, 1};
const int END[13] = {10, 10, 9, 9, 9, 10, 9, 11, 13, 12, 11, 10, 9};
const double* const HOURS = TIME_LADDER_HOURS;

/// The creep strength of a strain (phase 0: 0.5%, 1: 1%) at T and t from the
/// master curves (orientations 7 to 9) whose temperature range holds T: the
/// geometric mean of those whose parameter range holds that of T and t, or
/// else the nearest one at the end of its range.
double masterStrength(const Alloys& a, int phase, double T, double t) {
  double lnSum = 0, nearest = 1e9, nearestLn = 0;
  int n = 0;
  for (int o = 7; o < 10; ++o) {
    const BlockOfData& m = a.at(H214, CREEP, phase, o);
    if (T < m.getLMP_MinT() - 1 || T > m.getLMP_MaxT() + 1) continue;
    const double lmp = T * (m.getLMP_Constant() + std::log10(t)) / 1000, lo = m.getTemperature(0),
                 hi = m.getTemperature(1);
    if (lmp >= lo - 1e-6 && lmp <= hi + 1e-6) {
      lnSum += std::log(valueAt(m, CREEP, lmp));
      ++n;
    } else if (std::min(std::fabs(lmp - lo), std::fabs(lmp - hi)) < nearest) {
      nearest = std::min(std::fabs(lmp - lo), std::fabs(lmp - hi));
      nearestLn = std::log(valueAt(m, CREEP, std::min(std::max(lmp, lo), hi)));
    }
  }
  return std::exp(n ? lnSum / n : nearestLn);
}

}  // namespace

TEST(NiAlloysP56, AppendsHaynes214) {
  expectRows(alloys(), 56,
             {{H214,
               "Haynes 214",
               {{0, "N07214"}, {1, "2.4646"}},
               "",
               "Ni",
               "75 Ni, 16 Cr, 4.5 Al, 3 Fe, 0.05 C, 0.01 Y, 0.5 Mn, 0.2 Si, 0.1 Zr, 0.01 B (wt %)",
               162,
               0}});
  const Material& m = alloys().byId(H214);
  expectOwnIdentifiers(m);
  expectSetsPerProperty(m,
                        oneEach({DLL, RHO, MTE, CTE, K, CP, DIF, E, RES, COND},
                                {{UTS, 2}, {YS, 2}, {EL, 2}, {CREEP, 20}, {ISO, 118}, {RUPTURE, 8}}),
                        162);
  // the quoted sheet tensile strength steps by 1.4e-6 of its value at 1253 K
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
    if (d.getNumOfEqu() > 1) expectZonesMeet(d, p, 2e-6);
  });
  const Alloys& a = alloys();
  expectTwin(a.at(H214, RES, 0), a.at(H214, COND, 0), "");
  for (double T : {293.0, 923.0, 1253.0, 1477.61})
    for (int o = 0; o < 2; ++o) EXPECT_LT(valueAt(a.at(H214, YS, 0, o), YS, T), valueAt(a.at(H214, UTS, 0, o), UTS, T));
}

// Creep strength: seven temperatures and three master curves per strain,
// the master curves labelled with their temperature ranges.
TEST(NiAlloysP56, CreepStrength) {
  const Alloys& a = alloys();
  const char* const ranges[2][3] = {{" $$1400F$$ to $$1700F$$", " $$1600F$$ to $$1900F$$", " $$1800F$$ to $$2000F$$"},
                                    {" $$1400F$$ to $$1700F$$", " $$1700F$$ to $$1800F$$", " $$1800F$$ to $$2000F$$"}};
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ(nullptr, a.find(H214, CREEP, q, 10));
    for (int o = 0; o < 10; ++o) {
      const BlockOfData& d = a.at(H214, CREEP, q, o);
      EXPECT_EQ(q ? 1.0 : 0.5, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      if (o < 7) {
        EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1400 + 100 * o), d.getRefTemperatureK());
      } else {
        EXPECT_EQ(std::string("Master curve (LMP)") + ranges[q][o - 7], a.orientationLabel(H214, CREEP, q, o));
      }
    }
  }
  const BlockOfData& m = a.at(H214, CREEP, 1, 8);
  EXPECT_EQ(6, (int)m.getEquationType());
  EXPECT_EQ(0, m.getRefTemperatureK());
  EXPECT_EQ(54, m.getLMP_Constant());
  EXPECT_EQ(1199, m.getLMP_MinT());
  EXPECT_EQ(1256, m.getLMP_MaxT());
  EXPECT_EQ(65.98, m.getTemperature(0));
  EXPECT_EQ(72.82, m.getTemperature(1));
}

// The isochronous grid: runs of times, labels and extra values, the 1650 F
// phase at 1172 K, and every curve meeting the 0.5% and 1% master curves of
// its temperature within their spread.
TEST(NiAlloysP56, IsochronousGrid) {
  const Alloys& a = alloys();
  for (int q = 0; q < 13; ++q) {
    const double T = q == 5 ? 1172 : TempConversion::convertFtoK(1400 + 50 * q);
    EXPECT_EQ(nullptr, a.find(H214, ISO, q, FIRST[q] - 1));
    EXPECT_EQ(nullptr, a.find(H214, ISO, q, END[q]));
    for (int o = FIRST[q]; o < END[q]; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(H214, ISO, q, o);
      EXPECT_EQ(HOURS[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
      EXPECT_EQ(0.005, d.getTemperature(1));
      EXPECT_EQ(0, valueAt(d, ISO, 0));
      EXPECT_NE(std::string::npos, str(d.note).find("EE(5^-3)EE"));
      // the quoted 1400 F, 10 h curve lies 3.8% above the 0.5% master curve
      const double s05 = masterStrength(a, 0, T, HOURS[o]), s1 = masterStrength(a, 1, T, HOURS[o]);
      EXPECT_NEAR(1, valueAt(d, ISO, 0.005) / s05, q == 0 && o == 2 ? 0.04 : 0.005);
      // where the 1% master curve comes within 2% of the 0.5% one, the 1% stress is 5% above the 0.5% stress
      const double at05 = valueAt(d, ISO, 0.005);
      EXPECT_NEAR(1, valueAt(d, ISO, 0.01) / (s1 > 1.02 * at05 ? s1 : 1.05 * at05), q == 0 && o == 2 ? 0.01 : 0.005);
      if (o > FIRST[q]) {
        EXPECT_LT(valueAt(d, ISO, 0.007), valueAt(a.at(H214, ISO, q, o - 1), ISO, 0.007));
      }
    }
  }
  EXPECT_EQ("1,000,000 h", a.orientationLabel(H214, ISO, 8, 12));
  EXPECT_NEAR(250.26, valueAt(a.at(H214, ISO, 0, 2), ISO, 0.005), 0.01);
  EXPECT_NEAR(269.13, valueAt(a.at(H214, ISO, 0, 2), ISO, 0.01), 0.01);
}

TEST(NiAlloysP56, Rupture) {
  const Alloys& a = alloys();
  expectMasterCurve(&a.at(H214, RUPTURE, 0, 7), a.orientation(H214, RUPTURE, 0, 7), {25, 1033, 1367, 15}, 26.85, 39.68);
  for (int o = 0; o < 7; ++o)
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1400 + 100 * o), a.at(H214, RUPTURE, 0, o).getRefTemperatureK());
}
