// Udimet 520, 630 and 700 (zDefineNiAlloysP72): the three records with their
// set counts, the resistivity and conductivity pairs, the mended density of
// Udimet 630, the expansion, diffusivity and tensile data of Udimet 700, its
// fatigue, rupture on the master curves, creep strength and the isochronous
// grid of sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long U520 = 1942, U630 = 1943, U700 = 1944;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, UTS = 5, SN = 6, MTE = 8, CP = 9, COND = 10, YS = 13, CTE = 16, CYS = 21,
              RUPTURE = 22, RHO = 24, DIF = 25, EL = 29, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(72, 72);
  return a;
}

const char* const TIMES[6] = {"1", "10", "30", "100", "300", "1,000"};
const double HOURS[6] = {1, 10, 30, 100, 300, 1000};

}  // namespace

TEST(NiAlloysP72, AppendsTheThreeUdimetAlloys) {
  expectRows(alloys(), 72,
             {{U520,
               "Udimet 520",
               {},
               "",
               "Ni",
               "57 Ni, 19 Cr, 12 Co, 6 Mo, 1 W, 2 Al, 3 Ti, 0.05 C, 0.005 B (wt %)",
               8,
               1,
               1533.15,
               1678.15},
              {U630, "Udimet 630", {}, "", "Ni", "bal. Ni, 18 Cr, 18 Fe, 3 Mo, 3 W, 0.5 Al, 1 Ti, 0.03 C (wt %)", 5, 1},
              {U700,
               "Udimet 700",
               {},
               "",
               "Ni",
               "55 Ni, 15 Cr, 17 Co, 5 Mo, 4 Al, 3.5 Ti, 0.06 C, 0.03 B (wt %)",
               62,
               0,
               1483.15,
               1743.15}});
  const Alloys& a = alloys();
  expectSetsPerProperty(a.byId(U520), oneEach({UTS, YS, EL, RHO}, {{RUPTURE, 5}}), 9);
  expectSetsPerProperty(a.byId(U630), oneEach({RHO, RES, COND, UTS, YS, EL}), 6);
  expectSetsPerProperty(
      a.byId(U700),
      oneEach(
          {DLL, CTE, RHO, MTE, K, CP, DIF, E},
          {{RES, 2}, {COND, 2}, {UTS, 3}, {YS, 3}, {CYS, 2}, {EL, 3}, {SN, 6}, {RUPTURE, 11}, {CREEP, 6}, {ISO, 16}}),
      62);
  for (long uid : {U520, U630, U700}) {
    expectOwnIdentifiers(a.byId(uid));
    expectDefaultVersionsAndContinuity(a.byId(uid));
  }
  EXPECT_EQ(nullptr, a.find(U700, CYS, 0));
  EXPECT_EQ(nullptr, a.find(U700, RHO, 0, 0));
}

// Each conductivity set holds its resistivity set's equations under the
// reciprocal note; the low-temperature curves end at 293.16 K.
TEST(NiAlloysP72, ResistivityAndConductivityPairs) {
  const Alloys& a = alloys();
  expectTwin(a.at(U630, RES, 0), a.at(U630, COND, 0),
             "aged, Rockwell hardness C40, 40 micron average grain size, 1% error, interpolated between $$0C$$ and "
             "$$20C$$, Special Metals Corporation");
  expectTwin(a.at(U700, RES, 0, 1), a.at(U700, COND, 0, 1),
             "hot-rolled, Rockwell hardness C38, 5 micron average grain size, 1% error, interpolated between $$0C$$ "
             "and $$20C$$");
  expectTwin(a.at(U700, RES, 0, 0), a.at(U700, COND, 0, 0), "heat treatment not specified");
  EXPECT_EQ(293.16, a.at(U630, RES, 0).getTemperature(2));
  EXPECT_EQ(19.7, a.at(U630, RES, 0).getTemperature(1));
  EXPECT_EQ(293.16, a.at(U700, RES, 0, 1).getTemperature(1));
  EXPECT_EQ(293, a.at(U700, RES, 0, 0).getTemperature(0));
  EXPECT_NEAR(1.126628e-6, valueAt(a.at(U630, RES, 0), RES, 293), 1e-11);
  EXPECT_NEAR(1.0 / valueAt(a.at(U700, RES, 0, 0), RES, 800), valueAt(a.at(U700, COND, 0, 0), COND, 800), 1e-3);
}

// Densities: the single values (Udimet 630 mended to its maker's 8.19
// g/cm3), and the curve of Udimet 700 following its expansion; the
// diffusivity of Udimet 700 is k / (rho cp) of its own curves.
TEST(NiAlloysP72, DensityExpansionAndDiffusivity) {
  const Alloys& a = alloys();
  for (long uid : {U520, U630}) {
    const BlockOfData& d = a.at(uid, RHO, 0);
    EXPECT_EQ("", str(d.note));
    EXPECT_EQ("", str(d.reference));
  }
  EXPECT_NEAR(8.21, valueAt(a.at(U520, RHO, 0), RHO, 293), 1e-9);
  EXPECT_NEAR(8.19, valueAt(a.at(U630, RHO, 0), RHO, 293), 1e-9);
  expectExpansionFollowsDlL(a, U700, 1e-7, 1e-6);
  EXPECT_EQ(293, a.at(U700, DLL, 0).getRefTemperatureK());
  EXPECT_EQ(293, a.at(U700, MTE, 0).getRefTemperatureK());
  for (int p : {CTE, RHO, K, CP, DIF, E}) EXPECT_EQ(0, a.at(U700, p, 0).getRefTemperatureK()) << p;
  for (double T = 293; T <= 1255; T += 40) {
    const double rho = valueAt(a.at(U700, RHO, 0), RHO, T);
    EXPECT_NEAR(1, rho * std::pow(1 + valueAt(a.at(U700, DLL, 0), DLL, T), 3) / 7.91, 1e-5) << T;
    const double k = valueAt(a.at(U700, K, 0), K, T), cp = valueAt(a.at(U700, CP, 0), CP, T);
    EXPECT_NEAR(1, valueAt(a.at(U700, DIF, 0), DIF, T) * rho * cp * JOULES_PER_CALORIE / k, 2e-4) << T;
  }
  EXPECT_EQ(1521, a.at(U700, K, 0).getTemperature(2));
  EXPECT_EQ(1521, a.at(U700, CP, 0).getTemperature(2));
}

// Tensile data: yield below the tensile strength, transverse sheet weaker
// than longitudinal, compressive yield of sheet above its tensile yield, the
// strain rates carried.
TEST(NiAlloysP72, TensileDataOfBarAndSheet) {
  const Alloys& a = alloys();
  for (double T = 293; T <= 1255; T += 10) {
    EXPECT_LT(valueAt(a.at(U700, YS, 0, 0), YS, T), valueAt(a.at(U700, UTS, 0, 0), UTS, T)) << T;
    EXPECT_LT(valueAt(a.at(U520, YS, 0), YS, T), valueAt(a.at(U520, UTS, 0), UTS, T)) << T;
    for (int o = 0; o < 2; ++o) {
      EXPECT_LT(valueAt(a.at(U700, YS, 1, o), YS, T), valueAt(a.at(U700, CYS, 1, o), CYS, T)) << T;
      EXPECT_LT(valueAt(a.at(U700, YS, 1, o), YS, T), valueAt(a.at(U700, UTS, 1, o), UTS, T)) << T;
    }
    for (int p : {UTS, YS, CYS}) EXPECT_LT(valueAt(a.at(U700, p, 1, 1), p, T), valueAt(a.at(U700, p, 1, 0), p, T));
  }
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(0.000833, a.at(U700, UTS, 1, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.000833, a.at(U700, EL, 1, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(4.17e-05, a.at(U700, YS, 1, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(4.17e-05, a.at(U700, CYS, 1, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_EQ("0.5 h hold, transverse", a.orientationLabel(U700, UTS, 1, 1));
}

// Fatigue of sheet: notched below smooth at each temperature, the 1400 F
// notched curve in one segment, Kt = 3 on the notched curves only.
TEST(NiAlloysP72, FatigueOfSheet) {
  const Alloys& a = alloys();
  const double kelvin[3] = {TempConversion::convertCtoK(20), TempConversion::convertFtoK(1000),
                            TempConversion::convertFtoK(1400)};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const BlockOfData& d = a.at(U700, SN, q, o);
      expectExtras(d, 0.1, 1e10, q == 0 ? 1 : 3);
      EXPECT_DOUBLE_EQ(kelvin[o], d.getRefTemperatureK());
      expectNoteEndsWithLabelKind(a.orientationLabel(U700, SN, q, o), str(d.note));
      EXPECT_EQ(q == 1 && o == 2 ? 1 : 2, d.getNumOfEqu());
      if (q == 1) {
        for (double N : {1e3, 1e4, 1e5, 1e6, 1e7})
          EXPECT_LT(valueAt(d, SN, N), valueAt(a.at(U700, SN, 0, o), SN, N)) << N;
      }
    }
  EXPECT_NEAR(1094.40, valueAt(a.at(U700, SN, 1, 0), SN, 1000), 0.005);
  EXPECT_NEAR(277.08, valueAt(a.at(U700, SN, 1, 0), SN, 1e7), 0.005);
}

// Rupture on the master curves, creep strength rising with the strain and
// below the rupture strength of sheet.
TEST(NiAlloysP72, RuptureAndCreepStrength) {
  const Alloys& a = alloys();
  struct Master {
    long uid;
    int phase, curves;
    ElementTest::Lmp lmp;
    double first, last, tolerance;  // the curves are quadratics in ln t through three points of the master
  };
  for (const Master& m : {Master{U520, 0, 4, {21.0, 922, 1145, 5}, 22.47, 27.46, 1e-5},
                          Master{U700, 0, 6, {19.0, 977, 1256, 5}, 20.51, 27.62, 1e-5},
                          Master{U700, 1, 3, {20.0, 810, 1256, 10}, 16.23, 29.65, 5e-3}}) {
    SCOPED_TRACE(testing::Message() << m.uid << " " << m.phase);
    expectMasterCurve(&a.at(m.uid, RUPTURE, m.phase, m.curves), a.orientation(m.uid, RUPTURE, m.phase, m.curves), m.lmp,
                      m.first, m.last);
    EXPECT_EQ(0, a.at(m.uid, RUPTURE, m.phase, m.curves).getRefTemperatureK());
    for (int o = 0; o < m.curves; ++o)
      EXPECT_LE(3, expectOnMasterCurve(a, m.uid, RUPTURE, m.phase, o, m.curves, m.tolerance)) << o;
  }
  EXPECT_NEAR(566.10, valueAt(a.at(U520, RUPTURE, 0, 4), RUPTURE, 22.47), 0.005);
  const int fahrenheit[3] = {1000, 1400, 1800};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &low = a.at(U700, CREEP, 0, o), &high = a.at(U700, CREEP, 1, o);
    expectExtras(low, 0.2, 1e10, 1);
    expectExtras(high, 0.5, 1e10, 1);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[o]), low.getRefTemperatureK());
    for (double t = 1; t <= low.getTemperature(1); t *= 2) {
      EXPECT_LT(valueAt(low, CREEP, t), valueAt(high, CREEP, t)) << t;
      const BlockOfData& rupture = a.at(U700, RUPTURE, 1, o);
      if (t >= rupture.getTemperature(0)) {
        EXPECT_LT(valueAt(high, CREEP, t), valueAt(rupture, RUPTURE, t)) << t;
      }
    }
  }
}

// The isochronous grid of sheet: five times at 1000 F and 1400 F, six at
// 1800 F, every curve from zero stress rising with strain, its stress at
// 0.2% and 0.5% the creep strength at that time (but the given 1,000 h curve).
TEST(NiAlloysP72, IsochronousGrid) {
  const Alloys& a = alloys();
  const int fahrenheit[3] = {1000, 1400, 1800};
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData* d = a.find(U700, ISO, q, o);
      ASSERT_EQ(o < (q == 2 ? 6 : 5), d != nullptr);
      if (!d) continue;
      expectExtras(*d, HOURS[o], 1e10, 1);
      EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(fahrenheit[q]), d->getRefTemperatureK());
      EXPECT_EQ(std::string(TIMES[o]) + " h", a.orientationLabel(U700, ISO, q, o));
      const std::string note = str(d->note);
      EXPECT_NE(std::string::npos, note.find("data for " + std::string(TIMES[o]) + " h")) << note;
      EXPECT_EQ(0, valueAt(*d, ISO, 0));
      for (int k = 1; k <= 50; ++k) ASSERT_LT(valueAt(*d, ISO, 0.0001 * (k - 1)), valueAt(*d, ISO, 0.0001 * k)) << k;
      if (o == 5) continue;
      EXPECT_NEAR(valueAt(a.at(U700, CREEP, 0, q), CREEP, HOURS[o]), valueAt(*d, ISO, 0.002), 1e-3);
      EXPECT_NEAR(valueAt(a.at(U700, CREEP, 1, q), CREEP, HOURS[o]), valueAt(*d, ISO, 0.005), 1e-3);
    }
  EXPECT_NEAR(1.585794, valueAt(a.at(U700, ISO, 2, 5), ISO, 0.005), 1e-6);
}
