// Types 301LN, 302 and 302HQ of zDefineFeAlloysP074: the records, the counts
// of their data sets, the single values, the sets 302 shares with 301 and
// 304, and the derived expansion of 302HQ.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP070_P0xxSupport.h"
#include "model/Orientation.h"

using namespace FeAlloysP070Test;

namespace {

// The tests read their records through this const accessor and look sets up by unique ID, property
// number, phase and, where given, orientation. They first check the records and set counts, then
// single values, then curves against those of 301 and 304, and last the relations that tie the
// expansion curves of 302HQ together.
const Steels& s() { return types301LN302(); }

}  // namespace

TEST(FeAlloysP074, AppendsItsRecordsInOrder) {
  // The two numbers after each composition are the column sums of that record's property counts
  // below: 302's 37 and 21 make its 58 sets.
  expectRows(s(), 74,
             {{T301LN, "301LN", {{0, "S30153"}, {1, "1.4318"}, {2, "X2CrNiN18-7"}, {3, "SUS 301L / G4305"}, {4, "A666"}}, "4318",
               "bal. Fe, (16-18) Cr, (6-8) Ni, (0.07-0.2) N, 0.03 C max, 2 Mn max, 1 Si max, 0.045 P max, 0.03 S max (wt %)", 15, 14,
               1673.15, 1693.15},
              {T302,
               "302",
               {{0, "S30200"},
                {1, "1.4300"},
                {2, "X12CrNi18-8"},
                {3, "SUS 302"},
                {5, "302"},
                {4, "A167 / A240 / A276 / A313 / A479 / A580"},
                {6, "J230 / J405"},
                {7, "5515 / 5516 / 5600"},
                {9, "1Cr18Ni9"},
                {8, "Z10CN18.09"}},
               "austenitic SA479 MIL-S-7720",
               "bal. Fe, (17-19) Cr, (8-10) Ni, 0.15 C max, 2 Mn max, 0.045 P max, 0.03 S max, 1 Si max, 0.1 N max (wt %)", 37, 21,
               1673.15, 1693.15},
              {T302HQ, "302HQ", {{0, "S30430"}, {3, "SUS XM7"}, {4, "A276 / A493 / F593"}}, "",
               "bal. Fe, (17-19) Cr, (8-10) Ni, (3-4) Cu, 0.03 C max, 2 Mn max, 0.045 P max, 0.03 S max (wt %)", 8, 4, 0, 0}});
  // The total must equal the sum of the three records' own totals, 29 + 58 + 12 = 99, so a set
  // added to one grade changes both places.
  s().expectVersionCounts(99, {{"976", 2}, {"994", 2}});
  expectPropertyCounts(s().byId(T301LN),
                       {{19, 0, 1}, {11, 0, 1}, {27, 0, 1}, {5, 0, 2}, {13, 0, 2}, {29, 0, 2}, {2, 0, 1}, {10, 0, 1}, {1, 0, 1},
                        {9, 0, 1},  {25, 0, 1}, {28, 2, 0}, {3, 1, 0}, {0, 1, 0},  {8, 1, 0},  {16, 1, 0}, {24, 1, 0}, {4, 8, 0}},
                       29);
  expectPropertyCounts(s().byId(T302),
                       {{0, 1, 0},  {8, 1, 0},  {24, 1, 0}, {1, 1, 0}, {25, 1, 0}, {9, 1, 0},  {3, 1, 0},  {11, 1, 0},
                        {19, 1, 0}, {27, 1, 0}, {2, 1, 0},  {10, 1, 0}, {28, 2, 0}, {5, 2, 7},  {13, 2, 7}, {29, 2, 7},
                        {22, 10, 0}, {30, 7, 0}},
                       58);
  expectPropertyCounts(s().byId(T302HQ),
                       {{9, 0, 1}, {25, 0, 1}, {2, 0, 1}, {10, 0, 1}, {0, 1, 0}, {16, 1, 0}, {24, 1, 0}, {8, 1, 0}, {1, 1, 0},
                        {5, 1, 0}, {13, 1, 0}, {29, 1, 0}},
                       12);
}

// The loader puts 301LN, 302 and 302HQ between 301 and 302HQ-FM.
TEST(FeAlloysP074, LoadsBetweenItsNeighbours) {
  FXArray<Material> m;
  EXPECT_EQ(17, DataTest::load(m, {"zDefineFeAlloysP073", "zDefineFeAlloysP074", "zDefineFeAlloysP075"}, 10, 24));
  const long order[] = {T301, T301LN, T302, T302HQ, T302HQFM};
  // Index 10 must hold 301 and index 14 302HQ-FM, with this class's three records between them.
  // The printed i shows which position is wrong.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(order[i], m[10 + i].getUniqueID()) << i;
}

TEST(FeAlloysP074, SingleValues) {
  const Steels& t = s();
  // Property 10 is the reciprocal of property 2: 1 / 7.3e-07 gives 1.3699e6 here, and 1 / 7.2e-07
  // gives 1.3889e6 for 302HQ.
  EXPECT_NEAR(1.3699e6, valueAt(t.at(T301LN, 10, 0), 10, 293.15), 0.0001e6);
  EXPECT_NEAR(1.3889e6, valueAt(t.at(T302HQ, 10, 0), 10, 293.15), 0.0001e6);
  expectTwin(t.at(T301LN, 2, 0), t.at(T301LN, 10, 0), "");
  expectTwin(t.at(T302HQ, 2, 0), t.at(T302HQ, 10, 0), "");
  // This and the next value are what isotropic elasticity gives for a modulus of 200 and a ratio
  // of 0.3: 200 / 2.6 and 200 / 1.2.
  EXPECT_NEAR(76.92307692, valueAt(t.at(T301LN, 11, 0), 11, 293.15), 1e-6);
  EXPECT_NEAR(166.6666667, valueAt(t.at(T301LN, 27, 0), 27, 293.15), 1e-6);
  // The specific heat is 500 J/(kg K) divided by 4184, hence the long fraction.
  for (long uid : {T301LN, T302HQ}) EXPECT_NEAR(0.11950286806883365, valueAt(t.at(uid, 9, 0), 9, 293.15), 1e-8);
  // Rows are orientations and columns follow props, so the two arrays must keep the same order.
  const double values[2][3] = {{902, 360, 40}, {1113, 926, 24}};
  const int props[] = {5, 13, 29};
  for (int o = 0; o < 2; ++o)
    for (int i = 0; i < 3; ++i) {
      const BlockOfData& d = t.at(T301LN, props[i], 0, o);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_DOUBLE_EQ(values[o][i], valueAt(d, props[i], 293.15));
      EXPECT_EQ("bal. Fe, 17.36 Cr, 7.18 Ni, 1.68 Mn, 1.68 Mo, 0.015 C, 0.55 Si, 0.052 P, 0.006 S (wt %)",
                str(d.composition.getComposition()));
    }
  // Element k of both arrays belongs to orientation k of phase 2. Strength rises while elongation
  // falls, so a swapped pair shows up.
  const double uts[] = {643, 773, 890, 995, 1090, 1170, 1240}, el[] = {62, 42, 29, 18.5, 12.5, 9, 6};
  for (int k = 0; k < 7; ++k) {
    EXPECT_DOUBLE_EQ(uts[k], valueAt(t.at(T302, 5, 2, k), 5, 293.15)) << k;
    EXPECT_DOUBLE_EQ(el[k], valueAt(t.at(T302, 29, 2, k), 29, 293.15)) << k;
  }
  // Phase 2 holds its data in the seven orientations only, so a lookup without an orientation must
  // find nothing.
  for (int p : {5, 13, 29}) EXPECT_EQ(nullptr, t.find(T302, p, 2));
  // the label of set 24 and its note differ in the source; both are kept
  EXPECT_EQ("tested at $$25C$$, EE(6.67^-4)EE/s, 14.5% additional cold-rolling", t.orientationLabel(T301LN, 4, 0, 2));
  EXPECT_NE(std::string::npos, str(t.at(T301LN, 4, 0, 2).note).find(", 10% additional cold-rolling, "));
  // 25 C is stored in kelvin, 25 + 273.15.
  EXPECT_DOUBLE_EQ(298.15, t.at(T301LN, 4, 0, 0).getRefTemperatureK());
  EXPECT_EQ(1.5, t.at(T301LN, 4, 1, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// "Same data as": 302's expansion is 301's, its tensile, rupture and creep data
// and its emissivities those of 304, from one place.
TEST(FeAlloysP074, SharedData) {
  const Steels& t = s();
  // The expected curves come from the 301 and 304 records themselves, not from numbers repeated
  // here, so an edit that reaches only one grade fails.
  const Steels& a301 = type301();
  const Steels& a304 = type304();
  // 302 has no set for property 16, so only these three expansion properties can be compared.
  for (int p : {0, 8, 24}) {
    expectSameCurve(a301.at(T301, p, 0), t.at(T302, p, 0));
    EXPECT_EQ(str(a301.at(T301, p, 0).getReference()), str(t.at(T302, p, 0).getReference()));
  }
  EXPECT_EQ("annealed, same data as 301", str(t.at(T302, 8, 0).note));
  for (int p : {5, 13, 29}) expectSameCurve(a304.at(T304, p, 0), t.at(T302, p, 0));
  // Orientation 9, the last of the ten, is the master curve checked further down.
  for (int o = 0; o < 10; ++o) {
    expectSameCurve(a304.at(T304, 22, 0, o), t.at(T302, 22, 0, o));
    EXPECT_EQ(a304.orientationLabel(T304, 22, 0, o), t.orientationLabel(T302, 22, 0, o));
  }
  // Numbering starts at 1 because 302 leaves orientation 0 empty, as the next check confirms.
  // Orientations 1 to 7 are the seven sets counted for property 30.
  for (int o = 1; o < 8; ++o) expectSameCurve(a304.at(T304, 30, 0, o), t.at(T302, 30, 0, o));
  EXPECT_EQ(nullptr, t.orientation(T302, 30, 0, 0));
  expectMasterCurve(t.find(T302, 22, 0, 9), t.orientation(T302, 22, 0, 9), {15.5, 753, 1350, 15}, 13.97, 22.76);
  expectMasterCurve(t.find(T302, 30, 0, 7), t.orientation(T302, 30, 0, 7), {7.2, 810, 1089, 10}, 9.08, 13.29);
  // A master curve is evaluated at the Larson-Miller parameter, here the low end of its range,
  // 13.97. The isothermal lines below take time instead: 138 at 10000 and 83 at 100000.
  EXPECT_NEAR(370.9, valueAt(t.at(T302, 22, 0, 9), 22, 13.97), 0.1);
  EXPECT_NEAR(147.0, valueAt(t.at(T302, 30, 0, 7), 30, 9.08), 0.1);
  EXPECT_NEAR(138.0, valueAt(t.at(T302, 30, 0, 1), 30, 10000), 0.1);
  EXPECT_NEAR(83.0, valueAt(t.at(T302, 30, 0, 1), 30, 100000), 0.1);
  for (long uid : {T301LN, T302}) {
    // Phase 1 is shared with 304, while the polished set in phase 0 is checked by value at two
    // temperatures.
    expectSameCurve(a304.at(T304, 28, 1), t.at(uid, 28, 1));
    const BlockOfData& e = t.at(uid, 28, 0, 0);
    EXPECT_EQ("polished", t.orientationLabel(uid, 28, 0, 0));
    EXPECT_NEAR(0.0017, valueAt(e, 28, 120), 1e-9);
    EXPECT_NEAR(0.0014, valueAt(e, 28, 240), 1e-9);
  }
  // the resistivity from 4 K and its reciprocal
  EXPECT_NEAR(4.96e-7, valueAt(t.at(T302, 2, 0), 2, 4), 0.001e-7);
  // 1 / 4.96e-7 is 2.0161e6, so both curves must agree at the cold end too.
  EXPECT_NEAR(2.0161e6, valueAt(t.at(T302, 10, 0), 10, 4), 0.0002e6);
  // A position of 0 means that the note begins with this text; finding it later in the note would
  // fail.
  EXPECT_EQ(0u, str(t.at(T302, 10, 0).note).find("data below $$20C$$ is for cold-drawn"));
}

TEST(FeAlloysP074, DerivedExpansionOf302HQ) {
  const Steels& t = s();
  // Density at 293 K is the base for the comparison below, because dL/L is zero at that
  // temperature.
  const double rho293 = valueAt(t.at(T302HQ, 24, 0), 24, 293);
  for (double T : {350.0, 600.0, 900.0}) {
    const double dll = valueAt(t.at(T302HQ, 0, 0), 0, T);
    // Property 8 is the mean coefficient from 293 K, so multiplying it by T - 293 must give back
    // dL/L.
    EXPECT_NEAR(dll, valueAt(t.at(T302HQ, 8, 0), 8, T) * (T - 293), 1e-9) << T;
    // The two points lie 1 K apart, so their difference is already the slope per kelvin and needs
    // no division.
    EXPECT_NEAR(valueAt(t.at(T302HQ, 0, 0), 0, T + 0.5) - valueAt(t.at(T302HQ, 0, 0), 0, T - 0.5), valueAt(t.at(T302HQ, 16, 0), 16, T), 1e-10);
    // Mass stays constant while volume grows with the cube of length: a dL/L of 0.01 would divide
    // the density by 1.0303.
    EXPECT_NEAR(rho293 / std::pow(1 + dll, 3), valueAt(t.at(T302HQ, 24, 0), 24, T), 1e-3) << T;
  }
  // The mean coefficient and the density relation both rest on this zero point.
  EXPECT_NEAR(0, valueAt(t.at(T302HQ, 0, 0), 0, 293), 1e-12);
}
