// MAR-M247, CMSX-3 and CMSX-4 (zDefineNiAlloysP31): their records, the
// separator before the single crystals and the sets per property; CMSX-4's
// solid, mushy and liquid phases with their expansion from their own
// reference temperatures; its specific heat from conductivity, diffusivity and
// density; its moduli by crystal axis; the additively manufactured lots'
// stress-strain curves starting at their yield strength; stress rupture and
// creep strength on their master curves; and fatigue metadata.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long MARM247 = 1881, CMSX3 = 8939, CMSX4 = 1882;
constexpr int DLL = 0, K = 1, E = 3, TRUE_SS = 4, UTS = 5, SN = 6, MTE = 8, CP = 9, G = 11, YS = 13, EN = 14, NU = 19,
              RUPTURE = 22, RHO = 24, DIF = 25, CREEP = 30;

const Alloys& alloys() {
  static const Alloys a(31, 31);
  return a;
}

}  // namespace

TEST(NiAlloysP31, AppendsThreeMaterialsAndASeparator) {
  Row m247{MARM247, "MAR-M247", {}, "", "Ni", "bal. Ni, 12.85 W, 10.18 Co, 8.82 Cr, 5.11 Al, 2.19 Ti, 0.97 Nb (wt %)",
           12,      1};
  m247.solidus = 1588.15;
  m247.liquidus = 1643.15;
  Row cmsx3{CMSX3, "CMSX-3", {}, "", "Ni", "bal. Ni, 8 Cr, 8 W, 6 Ta, 5.6 Al, 5 Co, 1 Ti, 0.6 Mo, 0.1 Hf (wt %)", 2, 0};
  Row cmsx4{CMSX4, "CMSX-4", {},
            "",    "Ni",     "bal. Ni, 9 Co, 6.5 Cr, 6.5 Ta, 6 W, 5.6 Al, 3 Re, 1 Ti, 0.6 Mo, 0.1 Hf (wt %)",
            69,    0};
  cmsx4.solidus = 1583.15;
  cmsx4.liquidus = 1653.15;
  expectRows(alloys(), 31, {m247, separator("Ni"), cmsx3, cmsx4});
  for (long uid : {MARM247, CMSX3, CMSX4}) expectOwnIdentifiers(alloys().byId(uid));
  expectSetsPerProperty(alloys().byId(CMSX4), {{0, 3},  {1, 2},  {3, 3},  {4, 8},  {5, 5},  {6, 7},  {8, 3},
                                               {9, 2},  {11, 1}, {12, 1}, {13, 5}, {14, 2}, {16, 3}, {19, 1},
                                               {22, 4}, {24, 3}, {25, 2}, {26, 1}, {29, 2}, {30, 8}, {38, 3}},
                        69);
  // the additively manufactured lots are the second phase of the strengths, the first of elongation
  EXPECT_EQ("1882|5|1|0", str(alloys().at(CMSX4, UTS, 1, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("1882|29|0|0", str(alloys().at(CMSX4, 29, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_TRUE(alloys().at(MARM247, RHO, 0).isSinglePointData());
}

// Solid, mushy and liquid CMSX-4: expansion from the start of each range, the
// mean coefficient dL/L over the rise in temperature, the density continuous
// from the mushy state into the melt, and the conductivity of the solid ending
// a kelvin below that of the melt.
TEST(NiAlloysP31, SolidMushyAndLiquidPhases) {
  const Alloys& a = alloys();
  const struct {
    int phase, orientation;
    double from, to;
  } phases[] = {{0, 0, 293, 1273.16}, {1, -1, 1660, 1850}, {2, -1, 1620, 1660}};
  for (const auto& p : phases) {
    SCOPED_TRACE(testing::Message() << "phase " << p.phase);
    const BlockOfData &dll = a.at(CMSX4, DLL, p.phase, p.orientation), &mte = a.at(CMSX4, MTE, p.phase, p.orientation);
    EXPECT_EQ(p.from, dll.getRefTemperatureK());
    EXPECT_EQ(p.from, mte.getRefTemperatureK());
    EXPECT_NEAR(0, valueAt(dll, DLL, p.from), 1e-9);
    const double T = (p.from + p.to) / 2;
    EXPECT_NEAR(1, valueAt(dll, DLL, T) / ((T - p.from) * valueAt(mte, MTE, T)), 1e-6);
  }
  EXPECT_EQ("liquid + solid", a.phaseLabel(CMSX4, RHO, 2));
  EXPECT_NEAR(valueAt(a.at(CMSX4, RHO, 2), RHO, 1660), valueAt(a.at(CMSX4, RHO, 1), RHO, 1660), 1e-6);
  EXPECT_LT(valueAt(a.at(CMSX4, RHO, 1), RHO, 1660), valueAt(a.at(CMSX4, RHO, 0), RHO, 1273.16));
  EXPECT_EQ(1652, a.at(CMSX4, K, 0).getTemperature(3));
  EXPECT_EQ(1653, a.at(CMSX4, K, 1).getTemperature(0));
  EXPECT_EQ(nullptr, a.find(CMSX4, 26, 0));
  EXPECT_EQ("948 994", str(a.at(CMSX4, DIF, 1).getAddEditHistoryVersionStr()));
}

// The specific heat of the solid is k / (rho D); Poisson's ratio E / (2 G) - 1;
// the modulus rises from <100> to <110> to <111> at every temperature.
TEST(NiAlloysP31, ThermalAndElasticRelations) {
  const Alloys& a = alloys();
  for (double T : {300.0, 700.0, 1100.0, 1273.16}) {
    const double k = valueAt(a.at(CMSX4, K, 0), K, T), rho = valueAt(a.at(CMSX4, RHO, 0), RHO, T);
    const double d = valueAt(a.at(CMSX4, DIF, 0), DIF, T), cp = valueAt(a.at(CMSX4, CP, 0), CP, T);
    EXPECT_NEAR(1, cp * 4.184 * rho * d / k, 0.01) << T;
  }
  for (double T : {293.0, 800.0, 1300.0}) {
    const double e = valueAt(a.at(CMSX4, E, 0, 0), E, T), g = valueAt(a.at(CMSX4, G, 0, 0), G, T);
    EXPECT_NEAR(e / (2 * g) - 1, valueAt(a.at(CMSX4, NU, 0, 0), NU, T), 0.01) << T;
    EXPECT_LT(e, valueAt(a.at(CMSX4, E, 0, 1), E, T));
    EXPECT_LT(valueAt(a.at(CMSX4, E, 0, 1), E, T), valueAt(a.at(CMSX4, E, 0, 2), E, T));
  }
}

// The stress-strain curves of the additively manufactured lots start at the
// yield strength of their lot and temperature.
TEST(NiAlloysP31, StressStrainCurvesStartAtTheirYieldStrength) {
  const Alloys& a = alloys();
  const double celsius[] = {20, 650, 800, 950};
  for (int lot = 0; lot < 2; ++lot)
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << "lot " << lot << ", " << celsius[o] << " C");
      const BlockOfData& d = a.at(CMSX4, TRUE_SS, lot, o);
      const double T = TempConversion::convertCtoK(celsius[o]);
      EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
      expectExtras(d, 8.3e-4, 1e10, 1.0);
      EXPECT_EQ(str(a.at(CMSX4, UTS, 1, lot).getComposition()), str(d.getComposition()));
      EXPECT_NEAR(1, valueAt(d, TRUE_SS, 0) / valueAt(a.at(CMSX4, YS, 1, lot), YS, std::floor(T)), 0.02);
    }
  for (int o = 0; o < 2; ++o) expectExtras(a.at(MARM247, TRUE_SS, 0, o), 1e10, 1e10, 1.0);
}

// Rupture and creep curves at one temperature lie on their master curves.
TEST(NiAlloysP31, RuptureAndCreepOnTheirMasterCurves) {
  const Alloys& a = alloys();
  expectMasterCurve(a.find(CMSX4, RUPTURE, 0, 3), a.orientation(CMSX4, RUPTURE, 0, 3), {10, 1255, 1395, 10}, 14.99,
                    18.61);
  expectMasterCurve(a.find(CMSX4, CREEP, 0, 7), a.orientation(CMSX4, CREEP, 0, 7), {18, 1123, 1373, 13}, 22.279,
                    28.121);
  const struct { int property, orientations, master; } families[] = {{RUPTURE, 3, 3}, {CREEP, 7, 7}};
  for (const auto& f : families)
    for (int o = 0; o < f.orientations; ++o) {
      SCOPED_TRACE(testing::Message() << "property " << f.property << ", orientation " << o);
      const BlockOfData &d = a.at(CMSX4, f.property, 0, o), &m = a.at(CMSX4, f.property, 0, f.master);
      for (double t : {d.getTemperature(0), d.getTemperature(1)}) {
        const double lmp = d.getRefTemperatureK() * (m.getLMP_Constant() + std::log10(t)) / 1000;
        EXPECT_NEAR(1, valueAt(d, f.property, t) / valueAt(m, f.property, lmp), 1e-3) << t;
      }
      if (f.property == CREEP) {
        EXPECT_EQ(1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_EQ(o == 3 ? "948" : "994", str(d.getAddEditHistoryVersionStr()));
      }
    }
}

TEST(NiAlloysP31, FatigueMetadata) {
  const Alloys& a = alloys();
  const struct {
    long uid;
    int property, orientation;
    double R, T;
    bool lot;
  } sets[] = {{MARM247, SN, 0, -1, TempConversion::convertCtoK(650), true},
              {MARM247, SN, 1, -1, TempConversion::convertCtoK(800), true},
              {MARM247, EN, 0, 0, TempConversion::convertFtoK(400), false},
              {MARM247, EN, 2, 0, TempConversion::convertFtoK(1400), false},
              {CMSX4, SN, 0, 0, TempConversion::convertCtoK(850), true},
              {CMSX4, SN, 4, 0, TempConversion::convertCtoK(850), true},
              {CMSX4, SN, 5, -1, TempConversion::convertCtoK(1000), false},
              {CMSX4, SN, 6, 0.8, TempConversion::convertCtoK(1000), false},
              {CMSX4, EN, 0, 1e10, 1e10, false},
              {CMSX4, EN, 1, 1e10, 1e10, false}};
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << s.uid << " " << s.property << " " << s.orientation);
    const BlockOfData& d = a.at(s.uid, s.property, 0, s.orientation);
    expectExtras(d, s.R, 1e10, 1.0);
    EXPECT_DOUBLE_EQ(s.T, d.getRefTemperatureK());
    EXPECT_EQ(s.lot, !str(d.getComposition()).empty());
    expectNoteEndsWithLabelKind(a.orientationLabel(s.uid, s.property, 0, s.orientation), str(d.note));
    expectZonesMeet(d, s.property, 1e-4);
  }
  // the S-N curves of MAR-M247 end in their endurance limit; corrosion lowers the curve at 850 C
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = a.at(MARM247, SN, 0, o);
    EXPECT_EQ(valueAt(d, SN, d.getTemperature(1) * 1.5), valueAt(d, SN, d.getTemperature(2)));
  }
  for (double n : {20000.0, 90000.0})
    EXPECT_LT(valueAt(a.at(CMSX4, SN, 0, 1), SN, n), valueAt(a.at(CMSX4, SN, 0, 0), SN, n));
}
