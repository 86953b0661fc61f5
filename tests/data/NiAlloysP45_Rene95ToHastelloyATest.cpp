// Rene 95, SX Rene N5, SX Rene N515 and Hastelloy A (zDefineNiAlloysP45):
// the records and their separators with their set counts, Rene 95's hot
// compression grid, fatigue slots, rupture on its master curve, creep
// strength and isochronous creep that agree and its measured creep rates,
// and the single crystals' expansion and melt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long R95 = 1910, N5 = 1889, N515 = 3231, HA = 1911;
constexpr int DLL = 0, K = 1, E = 3, FLOW = 4, UTS = 5, SN = 6, MTE = 8, CP = 9, COMP = 12, YS = 13, EN = 14, CTE = 16,
              RUPTURE = 22, RHO = 24, DIF = 25, EL = 29, CREEP = 30, ST = 38, ISO = 39, RATE = 51;

const Alloys& alloys() {
  static const Alloys a(45, 45);
  return a;
}

}  // namespace

TEST(NiAlloysP45, AppendsTheAlloysInThreeGroups) {
  expectRows(
      alloys(), 45,
      {{R95,
        "Rene 95",
        {},
        "",
        "Ni",
        "61 Ni, 14 Cr, 8 Co, 3.5 Mo, 3.5 W, 3.5 Nb, 3.5 Al, 2.5 Ti, 0.15 C, 0.01 B, 0.05 Zr (wt %)",
        60,
        1},
       separator("Ni"),
       {N5, "SX Rene N5", {}, "", "Ni", "bal. Ni, 8 Co, 7 Cr, 6.2 Al, 6 Ta, 5 W, 3 Re, 2 Mo, 0.2 Hf (wt %)", 14, 0},
       {N515,
        "SX Rene N515",
        {},
        "",
        "Ni",
        "bal. Ni, 7.5 Co, 6 Cr, 2 Mo, 6.5 Ta, 6.3 Al, 6.3 W, 0.6 Hf, 1.5 Re, 0.004 B, 0.05 C, 0.04 Ti max (wt %)",
        7,
        0},
       separator("Ni"),
       {HA, "Hastelloy A", {}, "", "Ni", "57.1 Ni, 21.4 Fe, 19 Mo, 2.5 Mn (wt %)", 4, 1}});
  const Alloys& a = alloys();
  for (long uid : {R95, N5, N515, HA}) expectOwnIdentifiers(a.byId(uid));
  expectSetsPerProperty(a.byId(R95),
                        {{RHO, 1},
                         {K, 1},
                         {E, 1},
                         {UTS, 1},
                         {YS, 1},
                         {EL, 1},
                         {FLOW, 1},
                         {COMP, 36},
                         {SN, 1},
                         {EN, 4},
                         {RUPTURE, 3},
                         {CREEP, 4},
                         {ISO, 4},
                         {RATE, 2}},
                        61);
  expectSetsPerProperty(
      a.byId(N5), {{DLL, 2}, {CTE, 2}, {MTE, 2}, {RHO, 2}, {K, 1}, {CP, 1}, {DIF, 1}, {ST, 1}, {E, 1}, {COMP, 1}}, 14);
  expectSetsPerProperty(a.byId(N515), {{DLL, 1}, {CTE, 1}, {MTE, 1}, {RHO, 1}, {K, 1}, {CP, 1}, {DIF, 1}}, 7);
  expectSetsPerProperty(a.byId(HA), {{RHO, 1}, {K, 1}, {UTS, 1}, {YS, 1}, {EL, 1}}, 5);
  EXPECT_EQ("estimated value", str(a.at(HA, RHO, 0).note));
  EXPECT_NEAR(8.8, valueAt(a.at(HA, RHO, 0), RHO, 293.15), 1e-6);
  EXPECT_NEAR(8.7, valueAt(a.at(R95, RHO, 0), RHO, 293.15), 1e-6);
  for (double T : {77.0, 190.0, 300.0}) EXPECT_LT(valueAt(a.at(HA, YS, 0), YS, T), valueAt(a.at(HA, UTS, 0), UTS, T));
  for (double T : {293.0, 922.0, 1033.0})
    EXPECT_LT(valueAt(a.at(R95, YS, 0), YS, T), valueAt(a.at(R95, UTS, 0), UTS, T)) << T;
}

// The compression grid of the HIPed powder: phase = strain rate, orientation
// = 3 x size class + temperature step; the flow stress rises with the strain
// rate, falls with the temperature and with finer powder.
TEST(NiAlloysP45, Rene95CompressionGrid) {
  const Alloys& a = alloys();
  const char* const rates[] = {"0.1/s", "1/s", "5/s"};
  const double rate[] = {0.1, 1, 5};
  const char* const sizes[] = {"+230 mesh", "-270+400 mesh", "-500 mesh", "average of all mesh sizes"};
  const int fahrenheit[] = {1900, 1975, 2050};
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(rates[p], a.phaseLabel(R95, COMP, p));
    EXPECT_EQ(nullptr, a.find(R95, COMP, p, 12));
    for (int o = 0; o < 12; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << p << ", orientation " << o);
      const BlockOfData& d = a.at(R95, COMP, p, o);
      const int s = o / 3, t = o % 3;
      EXPECT_EQ("tested at $$" + std::to_string(fahrenheit[t]) + "F$$, " + sizes[s],
                a.orientationLabel(R95, COMP, p, o));
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[t]), d.getRefTemperatureK());
      EXPECT_EQ(rate[p], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(0.5, d.getTemperature(1));
      EXPECT_EQ(0u, str(d.note).find(std::string("argon atomized powder, ") + (s == 3 ? "" : "sized to ") + sizes[s]));
      for (double x : {0.0, 0.1, 0.5}) {
        const double v = valueAt(d, COMP, x);
        if (p > 0) {
          EXPECT_GT(v, valueAt(a.at(R95, COMP, p - 1, o), COMP, x));
        }
        if (t > 0) {
          EXPECT_LT(v, valueAt(a.at(R95, COMP, p, o - 1), COMP, x));
        }
        if (s == 1 || s == 2) {
          EXPECT_LT(v, valueAt(a.at(R95, COMP, p, o - 3), COMP, x));
        }
      }
    }
  }
}

// Fatigue at 1200 F: one, two and one strain-life orientations, the literal
// 922.05 K of the rotating-beam set, the strain range above the elastic range
// of the S-N curve, and the hold time shortening the life.
TEST(NiAlloysP45, Rene95Fatigue) {
  const Alloys& a = alloys();
  const int orientations[] = {1, 2, 1};
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(nullptr, a.find(R95, EN, q, orientations[q])) << q;
    for (int o = 0; o < orientations[q]; ++o) {
      const BlockOfData& d = a.at(R95, EN, q, o);
      expectExtras(d, -1, 1e10, 1);
      expectNoteEndsWithLabelKind(a.orientationLabel(R95, EN, q, o), str(d.note));
      if (q > 0 || o > 0) {
        EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200), d.getRefTemperatureK());
      }
    }
  }
  EXPECT_EQ(922.05, a.at(R95, EN, 0, 0).getRefTemperatureK());
  EXPECT_EQ("tested at $$1200F$$, R = -1, axial, plastic strain range", a.orientationLabel(R95, EN, 2, 0));
  const BlockOfData &sn = a.at(R95, SN, 0, 0), &en = a.at(R95, EN, 0, 0);
  const double modulus = valueAt(a.at(R95, E, 0), E, 922.05) * 1000;
  for (double N : {200.0, 2000.0, 32000.0}) {
    const double elastic = 2 * valueAt(sn, SN, N) / modulus;
    EXPECT_GT(valueAt(en, EN, N), elastic) << N;
    EXPECT_LT(valueAt(en, EN, N), 1.3 * elastic) << N;
  }
  for (double N : {260.0, 1000.0, 5100.0})
    EXPECT_LT(valueAt(a.at(R95, EN, 1, 1), EN, N), valueAt(a.at(R95, EN, 1, 0), EN, N)) << N;
}

// Rupture at 1200 F and 1300 F on the master curve (C = 27), whose range ends
// at the parameters of 100 h at 1200 F and 1000 h at 1300 F.
TEST(NiAlloysP45, Rene95RuptureOnItsMasterCurve) {
  const Alloys& a = alloys();
  expectMasterCurve(&a.at(R95, RUPTURE, 0, 2), a.orientation(R95, RUPTURE, 0, 2), {27, 922, 978, 5}, 26.73, 29.32);
  for (int o = 0; o < 2; ++o) {
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200 + 100 * o), a.at(R95, RUPTURE, 0, o).getRefTemperatureK());
    EXPECT_LE(8, expectOnMasterCurve(a, R95, RUPTURE, 0, o, 2, 0.01)) << o;
  }
  EXPECT_NEAR(26.73, TempConversion::convertFtoK(1200) * (27 + 2) / 1000, 0.01);
  EXPECT_NEAR(29.32, TempConversion::convertFtoK(1300) * (27 + 3) / 1000, 0.01);
}

// Creep strength and isochronous creep at 1200 F agree: each isochronous
// curve gives the 0.75% creep strength at its time, and the 0.1 h curve the
// creep strength of every strain level at 0.1 h.
TEST(NiAlloysP45, Rene95CreepAndIsochronousCreep) {
  const Alloys& a = alloys();
  const double strains[] = {0.75, 1, 1.5, 2};
  for (int q = 0; q < 4; ++q) {
    const BlockOfData& c = a.at(R95, CREEP, q, 0);
    EXPECT_EQ(strains[q], c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("974", str(c.getAddEditHistoryVersionStr()));
    if (c.getTemperature(0) <= 0.1 && c.getTemperature(1) >= 0.1) {
      EXPECT_NEAR(1, valueAt(a.at(R95, ISO, 0, 0), ISO, strains[q] / 100) / valueAt(c, CREEP, 0.1), 0.002) << q;
    }
  }
  const double hours[] = {0.1, 0.3, 1, 3};
  const char* const labels[] = {"0.1 h", "0.3 h", "1 h", "3 h"};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(testing::Message() << "orientation " << o);
    const BlockOfData& d = a.at(R95, ISO, 0, o);
    EXPECT_EQ(labels[o], a.orientationLabel(R95, ISO, 0, o));
    EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(o < 2 ? 4 : 3, d.getNumOfEqu());
    EXPECT_EQ(0.0075, d.getTemperature(1));
    EXPECT_EQ(0, valueAt(d, ISO, 0));
    expectZonesMeet(d, ISO, 1e-6);
    EXPECT_NEAR(1, valueAt(d, ISO, 0.0075) / valueAt(a.at(R95, CREEP, 0, 0), CREEP, hours[o]), 1e-4);
    if (o > 0) {
      EXPECT_LT(valueAt(d, ISO, 0.01), valueAt(a.at(R95, ISO, 0, o - 1), ISO, 0.01));
    }
  }
  // only the creep rates keep measured points, in the order measured
  const std::vector<FXString> tension = a.orientation(R95, RATE, 0, 0)->getRawData().getDataPoints();
  ASSERT_EQ(9u, tension.size());
  EXPECT_EQ("5.350000E-08 877.0", str(tension[1]));
  EXPECT_EQ("4.600000E-08 903.5", str(tension[2]));
  EXPECT_EQ(4, a.orientation(R95, RATE, 0, 1)->getRawData().getNumDataPoints());
  EXPECT_FALSE(a.orientation(R95, ISO, 0, 0)->hasRawData());
}

// The single crystals: N5's melt expands along one straight line; the
// densities follow the expansion; N5's compression curve at 1000 C.
TEST(NiAlloysP45, SingleCrystals) {
  const Alloys& a = alloys();
  for (double T : {1658.0, 1700.0, 1758.16}) {
    EXPECT_NEAR(6.929146e-5, valueAt(a.at(N5, CTE, 1), CTE, T), 1e-12);
    EXPECT_NEAR(6.929146e-5, valueAt(a.at(N5, MTE, 1), MTE, T), 1e-12);
    EXPECT_NEAR(std::cbrt(valueAt(a.at(N5, RHO, 1), RHO, 1658) / valueAt(a.at(N5, RHO, 1), RHO, T)) - 1,
                valueAt(a.at(N5, DLL, 1), DLL, T), 2e-6);
  }
  EXPECT_NEAR(0, valueAt(a.at(N5, DLL, 1), DLL, 1658), 1e-8);
  expectZonesMeet(a.at(N5, MTE, 0), MTE, 1e-9);
  EXPECT_NEAR(8.63, valueAt(a.at(N5, RHO, 0), RHO, 293), 1e-6);
  EXPECT_NEAR(8.61, valueAt(a.at(N515, RHO, 0), RHO, 293), 1e-6);
  EXPECT_NE(std::string::npos, str(a.at(N5, RHO, 0).reference).find("|||"));
  const BlockOfData& c = a.at(N5, COMP, 0, 0);
  EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(1000), c.getRefTemperatureK());
  EXPECT_EQ(0.00025, c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("952 954", str(c.getAddEditHistoryVersionStr()));
  for (long uid : {N5, N515}) expectZonesMeet(a.at(uid, DIF, 0), DIF, 1e-4);
}
