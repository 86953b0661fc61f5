// zDefineFeAlloysP149: F82H, the separator, 38MnVS, 25MnCrVS, 25MnCrSiVB6,
// Fe - 3 Mn, the TRIP 9Cr-8Ni steel and the TRIP/TWIP 15Cr-6Mn-6Ni steel.
// The records and their sets, F82H's physical and elastic relations and its
// rupture curves, the microalloyed steels' shared sets and fatigue knees, the
// binary's composition and elastic constants, and the two austenitic steels'
// tension and fatigue families.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return f82hToTripTwip(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

constexpr int UNIRRADIATED = 0;  // the orientation of F82H's conductivity, specific heat and diffusivity

}  // namespace

TEST(FeAlloysP149, AppendsItsRecords) {
  expectRows(s(), 149,
             {{F82H, "F82H", {}, "", "bal. Fe, 7.65 Cr, 1.98 W, 0.49 Mn, 0.18 V, 0.093 C (wt %)", 26, 0, 0, 0},
              SEPARATOR,
              {MN38VS,
               "38MnVS",
               {{2, "38MnVS"}},
               "V-MA",
               "bal. Fe, 0.39 C, 0.2 Si, 1.38 Mn, 0.17 Cr, 0.11 V, 0.03 Al, 0.011 N, 0.016 P, 0.059 S (wt %)",
               14,
               0,
               0,
               0},
              {MNCR25VS,
               "25MnCrVS",
               {{2, "25MnCrVS"}},
               "V-MA bainitic",
               "bal. Fe, 0.26 C, 0.3 Si, 1.95 Mn, 0.42 Cr, 0.16 V, 0.04 Al, 0.007 N, 0.021 P, 0.057 S (wt %)",
               12,
               0,
               0,
               0},
              {MNCRSIVB25,
               "25MnCrSiVB6",
               {{2, "25MnCrSiVB6"}},
               "Metasco MC bainitic",
               "bal. Fe, 1.3 Mn, 0.9 Si, 0.8 Cr, 0.255 C, 0.185 V, 0.075 Mo, 0.025 Ti, 0.075 S (wt %)",
               12,
               0,
               0,
               0},
              {FE3MN, "Fe - 3 Mn (at %)", {}, "", "97.08 Fe, 2.92 Mn (wt %) or 97.03 Fe, 2.97 Mn (at %)", 4, 1, 0, 0},
              {TRIP9CR,
               "TRIP 9 Cr - 8 Ni - 4 Mo - 3 Mn - 3 Si (wt %)",
               {},
               "",
               "bal. Fe, (9-9.5) Cr, (7.5-7.7) Ni, 4 Mo, (2.9-3) Mn, 2.8 Si, (0.25-0.27) C (wt %)",
               32,
               0,
               0,
               0},
              {TRIP_TWIP15,
               "TRIP/TWIP 15 Cr - 6 Mn - 6 Ni (wt %)",
               {},
               "15Cr-6Ni-6Mn",
               "bal. Fe, 15.5 Cr, 6.1 Mn, 6.1 Ni, 0.9 Si, 0.14 Al, 0.03 C, 0.03 N (wt %)",
               8,
               1,
               0,
               0}});
  s().expectVersionCounts(110, {{"978", 37}});
  EXPECT_EQ(0, DataTest::countDataSets(s().record(1)));
}

// F82H: one resistivity curve under both properties; the density and the
// diffusivity follow from the quoted expansion; Poisson's ratio and the bulk
// modulus follow from E and G below 723 K and run straight above it.
TEST(FeAlloysP149, F82hPhysicalAndElastic) {
  expectTwin(set(F82H, 2, 0), set(F82H, 10, 0), "un-irradiated");
  const Material& f82h = s().record(0);
  EXPECT_EQ("solid", str(DataTest::phaseLabel(f82h, 3, 0)));
  EXPECT_EQ("un-irradiated", str(DataTest::phaseLabel(f82h, 5, 0)));
  EXPECT_EQ(nullptr, s().find(F82H, 1, 0, -1));
  for (double t : {293.0, 600.0, 1073.16}) {
    const double e = at(F82H, 0, 0, -1, t);
    EXPECT_NEAR(7.8906 / std::pow(1 + e, 3), at(F82H, 24, 0, -1, t), 2e-4 * 7.89) << t;
  }
  for (double t : {293.0, 600.0, 973.16}) {
    const double d =
        at(F82H, 1, 0, UNIRRADIATED, t) / (4.184 * at(F82H, 9, 0, UNIRRADIATED, t) * at(F82H, 24, 0, -1, t));
    EXPECT_NEAR(d, at(F82H, 25, 0, UNIRRADIATED, t), 2e-3 * d) << t;
  }
  for (double t : {293.0, 500.0, 723.0}) {
    const double e = at(F82H, 3, 0, -1, t), g = at(F82H, 11, 0, -1, t);
    EXPECT_NEAR(e / (2 * g) - 1, at(F82H, 19, 0, -1, t), 1e-4) << t;
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), at(F82H, 27, 0, -1, t), 5e-3 * e) << t;
  }
  for (int p : {3, 11, 19, 27}) {
    EXPECT_NEAR(at(F82H, p, 0, -1, 723 - 1e-9), at(F82H, p, 0, -1, 723 + 1e-9), 1e-6) << p;
  }
}

// F82H rupture: the tempered-only plate's 635 C curve is the pre-tempered
// plate's; within a heat treatment the hotter test is the weaker, and the
// helium-implanted samples are weaker than the plain ones.
TEST(FeAlloysP149, F82hRupture) {
  expectSameCurve(set(F82H, 22, 1, 0), set(F82H, 22, 2, 0));
  EXPECT_NE(str(set(F82H, 22, 1, 0).note), str(set(F82H, 22, 2, 0).note));
  EXPECT_NEAR(251.7, at(F82H, 22, 0, 0, 6), 0.1);
  for (int q : {1, 2}) {
    for (int o = 1; o < 3; ++o) {
      EXPECT_LT(at(F82H, 22, q, o, 1000), at(F82H, 22, q, o - 1, 1000)) << q << "|" << o;
    }
  }
  EXPECT_LT(at(F82H, 22, 3, 1, 1e6), at(F82H, 22, 3, 0, 1e6));
  EXPECT_LT(at(F82H, 22, 3, 2, 1e6), at(F82H, 22, 3, 1, 1e6));
  const double celsius[] = {635, 650, 665};
  for (int o = 0; o < 3; ++o) {
    EXPECT_NEAR(celsius[o] + 273.15, set(F82H, 22, 1, o).getRefTemperatureK(), 1e-9);
    EXPECT_NE(std::string::npos, str(set(F82H, 22, 1, o).getComposition()).find("7.71 Cr"));
  }
}

// The microalloyed steels carry identical copies of the 1025 expansion and the
// plain-carbon elastic constants, 25MnCrVS and 25MnCrSiVB6 one specific heat;
// each notched curve meets its fatigue limit at the knee.
TEST(FeAlloysP149, MicroalloyedSteels) {
  for (int p : {0, 3, 8, 11, 16, 19, 24, 27}) {
    SCOPED_TRACE(p);
    expectSameCurve(set(MN38VS, p, 0), set(MNCR25VS, p, 0));
    expectSameCurve(set(MN38VS, p, 0), set(MNCRSIVB25, p, 0));
  }
  expectSameCurve(set(MNCR25VS, 9, 0), set(MNCRSIVB25, 9, 0));
  EXPECT_EQ("same data as for 1010 steel", str(set(MNCR25VS, 9, 0).note));
  EXPECT_EQ(nullptr, s().find(MNCR25VS, 1, 0, -1));
  expectDiffusivityRelation(s(), MN38VS, {300, 600, 940}, 0.03);
  for (long uid : {MN38VS, MNCR25VS}) {
    const double kts[] = {1, 2, 4};
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << uid << "|" << o);
      const BlockOfData& d = set(uid, 6, 0, o);
      EXPECT_EQ(kts[o], d.getKtForFatigue());
      EXPECT_EQ(-1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      const double knee = d.getTemperature(1);
      EXPECT_NEAR(valueAt(d, 6, knee * (1 - 1e-9)), valueAt(d, 6, knee * (1 + 1e-9)), 1e-4);
      expectFlatSegment(d, 6, 1);
      EXPECT_GT(valueAt(d, 6, d.getTemperature(0)), valueAt(d, 6, knee));
      if (o > 0) {
        EXPECT_LT(valueAt(d, 6, 5e6), at(uid, 6, 0, o - 1, 5e6));
      }
    }
  }
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = set(MNCRSIVB25, 6, 0, o);
    EXPECT_EQ(1.0, d.getKtForFatigue());
    EXPECT_GT(valueAt(d, 6, 1e5), valueAt(d, 6, 2e6)) << o;
  }
}

// Fe - 3 Mn: Poisson's ratio and the bulk modulus follow from E and G.
TEST(FeAlloysP149, BinaryElasticConstants) {
  for (double t : {76.0, 293.0, 473.16}) {
    const double e = at(FE3MN, 3, 0, -1, t), g = at(FE3MN, 11, 0, -1, t);
    EXPECT_NEAR(e / (2 * g) - 1, at(FE3MN, 19, 0, -1, t), 1e-4) << t;
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), at(FE3MN, 27, 0, -1, t), 1e-3 * e) << t;
  }
  EXPECT_NEAR(7.843, at(FE3MN, 24, 0, -1, 293.15), 1e-9);
}

// The TRIP 9Cr steel: per forming temperature, four tension curves, eight
// strain-range curves (plastic, then total) and four stress-range curves, at
// 25 C or 200 C; the total strain range exceeds the plastic one.
TEST(FeAlloysP149, TripSteelFamilies) {
  const double kelvin[] = {298.15, 473.15, 298.15, 473.15};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& tension = set(TRIP9CR, 4, q, o);
      EXPECT_EQ(1e10, tension.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NEAR(kelvin[o], tension.getRefTemperatureK(), 1e-9);
      const double end = tension.getTemperature(tension.getNumOfEqu());
      EXPECT_GT(valueAt(tension, 4, end), valueAt(tension, 4, 0.002));
      const BlockOfData &plastic = set(TRIP9CR, 14, q, o), &total = set(TRIP9CR, 14, q, o + 4);
      const BlockOfData& stress = set(TRIP9CR, 6, q, o);
      EXPECT_EQ(plastic.getTemperature(0), total.getTemperature(0));
      EXPECT_EQ(plastic.getTemperature(1), stress.getTemperature(1));
      for (const BlockOfData* d : {&plastic, &total, &stress}) {
        EXPECT_NEAR(kelvin[o], d->getRefTemperatureK(), 1e-9);
        EXPECT_EQ(-1, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      }
      for (double f : {0.0, 0.5, 1.0}) {
        const double n = plastic.getTemperature(0) * std::pow(plastic.getTemperature(1) / plastic.getTemperature(0), f);
        EXPECT_GT(valueAt(total, 14, n), valueAt(plastic, 14, n)) << n;
      }
      EXPECT_GT(valueAt(stress, 6, stress.getTemperature(0)), valueAt(stress, 6, stress.getTemperature(1)));
    }
  EXPECT_NEAR(0.0704, at(TRIP9CR, 14, 0, 0, 30), 1e-4);
  EXPECT_NEAR(1679.3, at(TRIP9CR, 4, 1, 2, 0.0315), 0.1);
}

// The TRIP/TWIP steel: strength and elongation curves meet at their
// breakpoints and carry the test rate; the tension curves rise from their
// yield at five temperatures.
TEST(FeAlloysP149, TripTwipSteel) {
  for (int p : {5, 13, 29}) {
    const BlockOfData& d = set(TRIP_TWIP15, p, 0);
    EXPECT_EQ(0.0004, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
    EXPECT_EQ(77, d.getTemperature(0)) << p;
  }
  expectSegmentsMeet(s(), {5, 13, 29}, 1e-5);
  EXPECT_LT(at(TRIP_TWIP15, 13, 0, -1, 293), at(TRIP_TWIP15, 5, 0, -1, 293));
  const double celsius[] = {-60, 20, 60, 100, 200};
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = set(TRIP_TWIP15, 4, 0, o);
    EXPECT_NEAR(celsius[o] + 273.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(0.0004, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const double end = d.getTemperature(1);
    for (int k = 1; k <= 20; ++k) EXPECT_GT(valueAt(d, 4, end * k / 20), valueAt(d, 4, end * (k - 1) / 20));
  }
}
