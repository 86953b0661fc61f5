// CMSX-4 Plus, CMSX-6, CMSX-7, CMSX-8, CMSX-10, CMSX-486 and PWA 1480
// (zDefineNiAlloysP32): their records, the separator before PWA 1480 and the
// sets per property; expansion from 293 K (from 255 K for PWA 1480), CMSX-8's
// constant mean coefficient that is also its coefficient, CMSX-10's melt from
// the liquidus; specific heats from conductivity, diffusivity and density;
// stress rupture on its master curves; and fatigue metadata.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// The uids are not in numeric order: CMSX-6 has 14920 and CMSX-10 has 3363, yet both stand among
// the 188x alloys in the records.
constexpr long PLUS = 8931, CMSX6 = 14920, CMSX7 = 1883, CMSX8 = 1884, CMSX10 = 3363, CMSX486 = 1885, PWA1480 = 1887;
constexpr int DLL = 0, K = 1, SN = 6, MTE = 8, CP = 9, YS = 13, EN = 14, CTE = 16, RUPTURE = 22, RHO = 24, DIF = 25,
              CREEP = 30;

// Created at first use and kept for the whole run; the tests only read it, so their order does not
// matter.
const Alloys& alloys() {
  static const Alloys a(32, 32);
  return a;
}

}  // namespace

// The last number of a Row is 1 for CMSX-7 and CMSX-486 only, the two alloys whose density is
// checked as a single point further down. Their single-point sets have neither a note nor a
// reference.
TEST(NiAlloysP32, AppendsSevenMaterialsAndASeparator) {
  Row plus{PLUS, "CMSX-4 Plus",
           {},   "CMSX-4 Plus (SLS) super low sulfur",
           "Ni", "bal. Ni, 10 Co, 3.5 Cr, 8 Ta, 6 W, 5.7 Al, 4.8 Re, 0.85 Ti, 0.6 Mo, 0.1 Hf (wt %)",
           9,    0};
  Row c6{CMSX6, "CMSX-6", {},
         "",    "Ni",     "70.48 Ni, 9.76 Cr, 4.78 Al, 4.68 Ti, 3 Mo, 0.03 W, 5.02 Co, 2.08 Ta, 0.17 others (wt %)",
         6,     0};
  Row c7{CMSX7, "CMSX-7", {}, "", "Ni", "bal. Ni, 6 Cr, 10 Co, 9 Ta, 9 W, 5.7 Al, 0.8 Ti, 0.6 Mo, 0.2 Hf (wt %)", 7, 1};
  Row c8{CMSX8, "CMSX-8", {},
         "",    "Ni",     "bal. Ni, 5.4 Cr, 10 Co, 8 Ta, 8 W, 5.7 Al, 1.5 Re, 0.7 Ti, 0.6 Mo, 0.2 Hf (wt %)",
         13,    0};
  Row c10{CMSX10, "CMSX-10",
          {},     "",
          "Ni",   "bal. Ni, 6.3 Al, 0.2 Ti, 2.1 Cr, 3.1 Co, 0.5 Mo, 8.3 Ta, 5.2 W, 4.7 Re, 0.15 Hf, 0.1 Nb (wt %)",
          20,     0};
  // The liquidus of 1683 K returns in the expansion test, both as the reference temperature of the
  // melt's dL/L and as the temperature where the melt's density begins.
  c10.solidus = 1635;
  c10.liquidus = 1683;
  Row c486{
      CMSX486,
      "CMSX-486",
      {},
      "",
      "Ni",
      "bal. Ni, 5.7 Al, 0.7 Ti, 5 Cr, 9.3 Co, 0.7 Mo, 4.5 Ta, 8.6 W, 3 Re, 1.2 Hf, 0.005 Zr, 0.015 B, 0.07 C (wt %)",
      10,
      1};
  Row pwa{PWA1480, "PWA 1480", {},
          "",      "Ni",       "bal. Ni, 4.8 Al, 1.3 Ti, 11.9 Ta, 10.4 Cr, 5.3 Co, 4.1 W, 0.0042 C (wt %)",
          21,      0};
  expectRows(alloys(), 32, {plus, c6, c7, c8, c10, c486, separator("Ni"), pwa});
  for (long uid : {PLUS, CMSX6, CMSX7, CMSX8, CMSX10, CMSX486, PWA1480}) expectOwnIdentifiers(alloys().byId(uid));
  for (long uid : {CMSX7, CMSX486}) {
    const BlockOfData& d = alloys().at(uid, RHO, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ("", str(d.note));
    EXPECT_EQ("", str(d.getReference()));
  }
  EXPECT_EQ("948 978", str(alloys().at(CMSX10, RHO, 0).getAddEditHistoryVersionStr()));
}

// dL/L is zero at its reference temperature and the mean coefficient is dL/L
// over the rise from it; CMSX-8's mean coefficient is constant, so its
// coefficient is the same text.
TEST(NiAlloysP32, ExpansionFromItsReferenceTemperature) {
  const Alloys& a = alloys();
  // The last row lies below its reference temperature. At 260 K the rise is -33 K and dL/L is
  // negative too, so the quotient still has to be 1. The melt of CMSX-10 is sampled 12 K above its
  // liquidus.
  const struct {
    long uid;
    int phase;
    double refT, T;
  } sets[] = {{PLUS, 0, 293, 1200},   {CMSX6, 0, 293, 600},    {CMSX6, 0, 293, 1200},   {CMSX8, 0, 293, 1200},
              {CMSX10, 0, 293, 1200}, {CMSX10, 1, 1683, 1695}, {PWA1480, 0, 293, 1200}, {PWA1480, 0, 293, 260}};
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << s.uid << " phase " << s.phase << " at " << s.T);
    const BlockOfData &dll = a.at(s.uid, DLL, s.phase), &mte = a.at(s.uid, MTE, s.phase);
    EXPECT_EQ(s.refT, dll.getRefTemperatureK());
    EXPECT_EQ(s.refT, mte.getRefTemperatureK());
    // Zero at the reference temperature is what makes dL/L divided by the rise a mean coefficient;
    // any offset would distort it most close to that temperature.
    EXPECT_NEAR(0, valueAt(dll, DLL, s.refT), 1e-6);
    EXPECT_NEAR(1, valueAt(dll, DLL, s.T) / ((s.T - s.refT) * valueAt(mte, MTE, s.T)), 3e-3);
  }
  // With a constant mean coefficient a, dL/L is a (T - 293) and its slope is a again at every
  // temperature, so the two properties must have the same segments.
  FeAlloysTest::expectSameSegments(a.at(CMSX8, MTE, 0), a.at(CMSX8, CTE, 0));
  // Below 293 K the alloy has shrunk, so dL/L must be negative at 255 K, where the density data
  // also begin.
  EXPECT_LT(valueAt(a.at(PWA1480, DLL, 0), DLL, 255), 0);
  EXPECT_EQ(255, a.at(PWA1480, RHO, 0).getTemperature(0));
  EXPECT_EQ(1683, a.at(CMSX10, RHO, 1).getTemperature(0));
  EXPECT_LT(valueAt(a.at(CMSX10, RHO, 1), RHO, 1683), valueAt(a.at(CMSX10, RHO, 0), RHO, 1400));
}

TEST(NiAlloysP32, SpecificHeatFromConductivityDiffusivityAndDensity) {
  const Alloys& a = alloys();
  // to is the highest temperature sampled for each alloy, next to 300 K and 700 K. The diffusivity
  // of CMSX-8 is looked up by orientation 0, that of the others by -1.
  const struct {
    long uid;
    int diffusivityOrientation;
    double to;
  } alloysWithAll[] = {{PLUS, -1, 1477.61}, {CMSX8, 0, 1473.16}, {CMSX10, -1, 1000}, {PWA1480, -1, 1366.51}};
  for (const auto& s : alloysWithAll)
    for (double T : {300.0, 700.0, s.to}) {
      const double k = valueAt(a.at(s.uid, K, 0), K, T), rho = valueAt(a.at(s.uid, RHO, 0), RHO, T);
      const double d = valueAt(a.at(s.uid, DIF, 0, s.diffusivityOrientation), DIF, T);
      // This is cp = k / (rho D) as a quotient. The stored specific heat is in cal/g-K, and 4.184
      // turns it into joules to match k in W/cm-K. For example, 0.1 cal/g-K with a density of 8.7
      // and a diffusivity of 0.03 cm2/s needs k = 0.4184 * 8.7 * 0.03 = 0.109.
      EXPECT_NEAR(1, valueAt(a.at(s.uid, CP, 0), CP, T) * 4.184 * rho * d / k, 0.015) << s.uid << " at " << T;
    }
}

// Rupture curves at one temperature lie on their master curve; CMSX-10's 1 %
// creep strength at 1800F stays under its rupture strength.
TEST(NiAlloysP32, StressRuptureOnItsMasterCurves) {
  const Alloys& a = alloys();
  // curves is used twice: it counts the curves at one temperature, stored as orientations 0 to
  // curves - 1, and it is the orientation of the master curve that follows them. For PWA 1480
  // these are 0 to 6 and 7. A further curve placed before the master curve therefore needs this
  // number raised.
  const struct {
    long uid;
    int curves;
    ElementTest::Lmp lmp;
    double first, last;
  } families[] = {{CMSX10, 4, {12.5, 1185, 1284, 2}, 18.6, 20.49},
                  {CMSX486, 4, {17, 1199, 1367, 5}, 22.64, 28.93},
                  {PWA1480, 7, {15.5, 1199, 1367, 10}, 22.194, 27.055}};
  for (const auto& f : families) {
    expectMasterCurve(a.find(f.uid, RUPTURE, 0, f.curves), a.orientation(f.uid, RUPTURE, 0, f.curves), f.lmp, f.first,
                      f.last);
    const BlockOfData& m = a.at(f.uid, RUPTURE, 0, f.curves);
    for (int o = 0; o < f.curves; ++o) {
      const BlockOfData& d = a.at(f.uid, RUPTURE, 0, o);
      for (double t : {d.getTemperature(0), d.getTemperature(1)}) {
        // Converts hours at the test temperature into the x value of the master curve. For PWA
        // 1480 at 1255 K and 1000 h it is 1255 * (15.5 + 3) / 1000 = 23.22, between the limits
        // 22.194 and 27.055. A time that falls outside the limits would compare against a stress
        // the master curve does not cover.
        const double lmp = d.getRefTemperatureK() * (f.lmp.c + std::log10(t)) / 1000;
        EXPECT_NEAR(1, valueAt(d, RUPTURE, t) / valueAt(m, RUPTURE, lmp), 6e-3) << f.uid << " " << o << " " << t;
      }
    }
  }
  // A specimen strains by 1 % before it breaks, so for the same time the stress that gives 1 %
  // creep has to be the lower one.
  for (double t : {500.0, 1000.0, 2000.0})
    EXPECT_LT(valueAt(a.at(CMSX10, CREEP, 0, 0), CREEP, t), valueAt(a.at(CMSX10, RUPTURE, 0, 2), RUPTURE, t));
}

TEST(NiAlloysP32, FatigueMetadata) {
  const Alloys& a = alloys();
  // A rate of 1e10 means that none is given; of the sets listed, only those of CMSX-6 have one,
  // 0.001. For R, -1 is fully reversed loading and 0 is loading from zero, so 0 must not be read
  // as a missing value.
  const struct {
    long uid;
    int property, phase, orientation;
    double R, rate;
  } sets[] = {{PLUS, SN, 0, 0, -1, 1e10},   {PLUS, SN, 1, 0, -1, 1e10},   {CMSX6, EN, 0, 0, -1, 0.001},
              {CMSX6, EN, 2, 0, -1, 0.001}, {CMSX7, EN, 0, 0, 0, 1e10},   {CMSX7, EN, 0, 3, -1, 1e10},
              {CMSX8, EN, 0, 1, -1, 1e10},  {CMSX486, EN, 0, 2, 0, 1e10}, {PWA1480, SN, 0, 0, -1, 1e10}};
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << s.uid << " " << s.property << " " << s.phase << " " << s.orientation);
    const BlockOfData& d = a.at(s.uid, s.property, s.phase, s.orientation);
    expectExtras(d, s.R, s.rate, 1.0);
    expectNoteEndsWithLabelKind(a.orientationLabel(s.uid, s.property, s.phase, s.orientation), str(d.note));
    expectZonesMeet(d, s.property, 1e-4);
  }
  // a hold in the cycle shortens the life of CMSX-6, in compression the most
  for (double n : {900.0, 1800.0})
    EXPECT_LT(valueAt(a.at(CMSX6, EN, 2, 0), EN, n), valueAt(a.at(CMSX6, EN, 0, 0), EN, n));
  // For yield strength this shared field holds the strain rate, where the fatigue sets keep R. The
  // two sets of PWA 1480 differ by a factor of 100 in rate, so a swap of their orientations would
  // show here.
  EXPECT_EQ(8.33e-05, a.at(PWA1480, YS, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.00833, a.at(PWA1480, YS, 0, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}
