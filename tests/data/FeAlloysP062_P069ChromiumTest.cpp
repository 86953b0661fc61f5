// The 12 % chromium, chromium-aluminium and cast heat-resisting steels of
// zDefineFeAlloysP064 and zDefineFeAlloysP065: the records each class appends,
// their creep families and master curves, shared texts and derived relations.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP062_P069Support.h"
#include "model/Orientation.h"

using namespace FeAlloysP062Test;

// Only this test fixes the order of the records, as the others find them by id. The first two
// numbers after the composition count data sets; H-46, for instance, has 9 and 3.
TEST(FeAlloysP064, AppendsItsRecordsInOrder) {
  expectRows(chromiumSteels(), 64,
             {{HT9, "HT-9", {}, "", "bal. Fe, 11.5 Cr, 1 Mo, 0.5 Ni, 0.5 W, 0.3 V, 0.6 Mn, 0.4 Si, 0.2 C, 0.02 P max, 0.02 S max (wt %)", 13, 0, 0, 0},
              {IN519, "IN-519", {{1, "1.4855"}, {2, "GX40CrNiSiNb24-24"}}, "",
               "bal. Fe, 24 Ni, 24 Cr, 1.5 Nb, 0.75 Mn, 0.75 Si, 0.3 C, 0.015 S, 0.015 P (wt %)", 27, 0, 0, 0},
              {LAPELLOY, "Lapelloy C", {}, "",
               "bal. Fe, (11-12) Cr, 0.5 Ni max, (2.5-3) Mo, (1.75-2.25) Cu, (0.06-0.1) N, (0.2-0.25) C, (0.65-1) Mn, 0.5 Si max, 0.03 P max, 0.03 S max (wt %)",
               7, 0, 0, 0},
              {H46, "H-46", {}, "",
               "bal. Fe, (10-14) Cr, (0.5-1) Mo, (0.2-0.4) V, (0.2-0.6) Nb+Ta, (0.04-0.1) N, (0.15-0.2) C, (0.5-0.8) Mn, (0.2-0.6) Si, (0.3-0.6) Ni (wt %)",
               9, 3, 0, 0},
              {CR1225, "Chromium steel (12.25 Cr wt%)", {}, "",
               "bal. Fe, 12.25 Cr, 0.62 Mn, 0.52 Ni, 0.28 Nb, 0.25 Si, 0.15 C, 0.02 Mo (wt %)", 19, 0, 0, 0}});
  // The 78 is the sum of the set counts above: 13 + 27 + 7 + 12 + 19. Version 976 is the
  // emissivity of liquid H-46, and the four sets of 970 are the expansion and density sets of the
  // 12.25 Cr steel, both checked further down.
  chromiumSteels().expectVersionCounts(78, {{"948 980", 2}, {"976", 1}, {"970", 4}});
}

// Each stress-rupture isotherm is the master curve at its temperature.
TEST(FeAlloysP064, IN519RuptureIsothermsFollowTheMasterCurve) {
  const Steels& s = chromiumSteels();
  const BlockOfData* master = s.find(IN519, 22, 0, 9);
  expectMasterCurve(master, s.orientation(IN519, 22, 0, 9), {16, 973, 1374, 25}, 17, 26.25);
  // Without this stop a missing set would be dereferenced on the next line.
  ASSERT_TRUE(master);
  // A master curve has no test temperature of its own, since temperature is already part of its x
  // value.
  EXPECT_EQ(0.0, master->getRefTemperatureK());
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = s.at(IN519, 22, 0, o);
    const double T = 973.15 + 50 * o;
    EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
    // The first, middle and last time of each isotherm are tested. The middle is the geometric
    // mean, halfway on the log scale that the parameter uses.
    for (double t : {d.getTemperature(0), std::sqrt(d.getTemperature(0) * d.getTemperature(1)), d.getTemperature(1)}) {
      // Larson-Miller parameter with the constant 16. The third isotherm at 1000 h gives 1073.15 *
      // (16 + 3) / 1000 = 20.390, where the master curve must return the same 78.576 that is
      // checked below for the isotherm.
      const double P = T * (16 + std::log10(t)) / 1000;
      // The tolerance of 1e-5 demands the same equation with the temperature inserted; a separate
      // fit of each isotherm would hardly come this close.
      EXPECT_NEAR(valueAt(d, 22, t), valueAt(*master, 22, P), 1e-5 * valueAt(*master, 22, P)) << t;
    }
    EXPECT_LT(T * (16 + std::log10(d.getTemperature(1))) / 1000, 26.31);  // each isotherm ends inside the master range
  }
  // 30 h at 973.15 K is a parameter of 17.008, just inside the start of the master curve at 17.
  EXPECT_NEAR(152.94, valueAt(s.at(IN519, 22, 0, 0), 22, 30), 0.01);
  EXPECT_NEAR(78.576, valueAt(s.at(IN519, 22, 0, 2), 22, 1000), 0.005);
  // creep strength: creep strain 1 % on the isotherms and the master curve
  const BlockOfData* creep = s.find(IN519, 30, 0, 3);
  // The creep curve uses the constant 17, the rupture curve 16, so a parameter computed for one
  // must not be fed to the other.
  expectMasterCurve(creep, s.orientation(IN519, 30, 0, 3), {17, 1073, 1274, 7}, 20.501, 27.136);
  // Four orientations are read because the master curve, orientation 3, carries the creep strain
  // too; the next loop covers just the three isotherms.
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(1.0, s.at(IN519, 30, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
  }
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = s.at(IN519, 30, 0, o);
    const double t = d.getTemperature(1), P = d.getRefTemperatureK() * (17 + std::log10(t)) / 1000;
    // The creep isotherms are compared at their last time and within 8 %, much looser than the
    // rupture isotherms, which repeat their master curve.
    EXPECT_NEAR(valueAt(d, 30, t), valueAt(*creep, 30, P), 0.08 * valueAt(d, 30, t)) << o;
    // a 1 % creep strength stays below the rupture strength
    EXPECT_LT(valueAt(d, 30, t), valueAt(*master, 22, d.getRefTemperatureK() * (16 + std::log10(t)) / 1000)) << o;
  }
  EXPECT_EQ("1% total strain, as-cast", s.phaseLabel(IN519, 30, 0));
}

TEST(FeAlloysP064, ExpansionRelationsAndSharedTexts) {
  const Steels& s = chromiumSteels();
  // HT-9: CTE = MTE at 293 K, dL/L = MTE x (T - 293) exactly
  EXPECT_NEAR(valueAt(s.at(HT9, 16, 0), 16, 293), valueAt(s.at(HT9, 8, 0), 8, 293), 1e-12);
  for (double T : {400.0, 700.0, 1000.0})
    EXPECT_NEAR(valueAt(s.at(HT9, 0, 0), 0, T), valueAt(s.at(HT9, 8, 0), 8, T) * (T - 293), 1e-9) << T;
  // Lapelloy C and H-46 share the expansion texts; the densities differ by 7.75 / 7.85
  for (int p : {0, 8, 16}) expectSameCurve(s.at(LAPELLOY, p, 0), s.at(H46, p, 0));
  // Both steels share one expansion curve, so their densities fall by the same factor and the
  // ratio 7.75 / 7.85 = 0.98726 holds at every temperature.
  for (double T : {293.0, 600.0, 923.0})
    EXPECT_NEAR(valueAt(s.at(H46, 24, 0), 24, T), valueAt(s.at(LAPELLOY, 24, 0), 24, T) * 7.75 / 7.85, 1e-6);
  // 12.25 Cr: dL/L / (T - 293) is the MTE; one lot, version and orientation
  for (double T : {400.0, 700.0, 1000.0})
    EXPECT_NEAR(valueAt(s.at(CR1225, 0, 0, 0), 0, T) / (T - 293), valueAt(s.at(CR1225, 8, 0, 0), 8, T), 1e-11) << T;
  // These four sets name their own lot, with 12.2 Cr and 0.09 C, where the record itself has 12.25
  // Cr and 0.15 C.
  for (int p : {0, 8, 16, 24}) {
    EXPECT_EQ("970", str(s.at(CR1225, p, 0, 0).getAddEditHistoryVersionStr()));
    EXPECT_EQ("bal. Fe, 12.2 Cr, 0.09 C, 0.56 Mn, 0.31 Si, 0.01 P, 0.01 S (wt %)", str(s.at(CR1225, p, 0, 0).getComposition()));
  }
  // dL/L is relative to a length at 293 K and has to state that temperature; density is an
  // absolute value and leaves the field at zero.
  EXPECT_EQ(293.0, s.at(CR1225, 0, 0, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, s.at(CR1225, 24, 0, 0).getRefTemperatureK());
}

TEST(FeAlloysP064, ResistivityPairsEmissivityAndCompression) {
  const Steels& s = chromiumSteels();
  expectTwin(s.at(HT9, 2, 0), s.at(HT9, 10, 0), "Sandvik");
  expectTwin(s.at(IN519, 2, 0, 0), s.at(IN519, 10, 0, 0), "as-cast");
  expectTwin(s.at(H46, 2, 0), s.at(H46, 10, 0), "");
  EXPECT_NEAR(5.9628e-7, valueAt(s.at(HT9, 2, 0), 2, 293), 1e-10);
  // Reciprocal of the resistivity above: 1 / 5.9628e-7 = 1.6771e6.
  EXPECT_NEAR(1.6771e6, valueAt(s.at(HT9, 10, 0), 10, 293), 200);
  EXPECT_NEAR(9.7045e-7, valueAt(s.at(IN519, 2, 0, 0), 2, 293), 1e-10);
  EXPECT_NEAR(1.2346e6, valueAt(s.at(H46, 10, 0), 10, 293.15), 200);
  EXPECT_EQ("", str(s.at(H46, 3, 0).note));
  // the emissivity of the melt, of another 12 Cr lot
  const BlockOfData& e = s.at(H46, 28, 1);
  EXPECT_EQ("liquid", s.phaseLabel(H46, 28, 1));
  EXPECT_EQ(1783.0, e.getTemperature(0));
  EXPECT_EQ("976", str(e.getAddEditHistoryVersionStr()));
  EXPECT_EQ("bal. Fe, 12 Cr, 0.093 C, 0.39 Mn, 0.4 Mo, 0.21 Ni, 0.25 Si, 0.012 P, 0.021 S (wt %)", str(e.getComposition()));
  // compression: strain rate as the phase and extra value, deg F converted
  const double rates[] = {0.002, 0.02, 0.5};
  const double temperaturesF[] = {1500, 1700, 1900, 2100, 2250};
  for (int p = 0; p < 3; ++p)
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = s.at(CR1225, 12, p, o);
      // 1500 F gives 1468 / 1.8 + 273.15 = 1088.7056 K. The two literal values after the loop
      // repeat the first and last temperature without using this formula.
      EXPECT_NEAR((temperaturesF[o] - 32) / 1.8 + 273.15, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(rates[p], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, d.getTemperature(0));
      // The curves have two segments, so breakpoint 2 is the final strain. It is only bounded,
      // which lets curves end at different strains.
      EXPECT_LE(d.getTemperature(2), 0.867);
    }
  EXPECT_NEAR(1088.7056, s.at(CR1225, 12, 0, 0).getRefTemperatureK(), 1e-4);
  EXPECT_NEAR(1505.3722, s.at(CR1225, 12, 2, 4).getRefTemperatureK(), 1e-4);
}

TEST(FeAlloysP065, AppendsItsRecordsInOrder) {
  expectRows(chromiumAluminiumSteels(), 65,
             {{NCF3015, "NCF 3015", {{0, "S66315"}}, "",
               "bal. Fe, (30-33.5) Ni, (13.5-15.5) Cr, (0.4-1) Mo, (2.3-2.9) Ti, (1.6-2.2) Al, (0.4-0.9) Nb, 0.08 C max, 0.5 Mn max, 0.015 P max, 0.01 S max, 0.5 Si max (wt %)",
               11, 0, 1590.15, 1671.15},
              {W13964, "1.3964", {{1, "1.3964"}, {2, "X2CrNiMnMoNNb21-16-5-3"}}, "",
               "bal. Fe, (20-21.5) Cr, (15-17) Ni, (4-6) Mn, (3-3.5) Mo, 0.03 C max, 0.25 Nb max (wt %)", 4, 0, 0, 0},
              {W14037, "1.4037", {{1, "1.4037"}, {2, "X65Cr13"}}, "", "bal. Fe, (12.5-14.5) Cr, (0.58-0.7) C, 0.015 S max (wt %)", 4, 0, 0, 0},
              {W14122, "1.4122", {{1, "1.4122"}, {2, "X39CrMo17-1"}}, "SINOXX 4122 Ravne PK335",
               "bal. Fe, (15.5-17.5) Cr, (0.8-1.3) Mo, (0.33-0.45) C, 1 Ni max (wt %)", 4, 6, 0, 0},
              {W14713, "1.4713", {{1, "1.4713"}, {2, "X10CrAl7 / X10CrAlSi7"}, {8, "Z8CA7"}}, "Ferrotherm 4713 SINOXX 4713 Ravne X10CRAL7",
               "bal. Fe, (6-8) Cr, (0.5-1) Al, (0.5-1) Si, 1 Mn max, 0.12 C max (wt %)", 18, 4, 0, 0},
              {W14724, "1.4724", {{1, "1.4724"}, {2, "X10CrAlSi13 / X10CrAl13"}, {8, "Z10C13 / Z13C13"}, {9, "0Cr13Al"}},
               "SINOXX 4724 Ravne PK924", "bal. Fe, (12-14) Cr, (0.7-1.4) Si, (0.7-1.2) Al, 0.12 C max (wt %)", 17, 5, 0, 0},
              {W14732, "1.4732", {{1, "1.4732"}, {2, "X80CrSiMoW15-2"}}, "SINOXX 4732 Ravne PK939",
               "bal. Fe, 0.8 C, 18 Cr, 2 Si, 1 Mo, 1 W, 0.75 Ni (wt %)", 4, 6, 0, 0}});
  // The first two counts of the seven rows add up to 83: 11 + 4 + 4 + 10 + 22 + 22 + 10.
  chromiumAluminiumSteels().expectVersionCounts(83, {});
}

// 1.4713 and 1.4724 carry one creep block word for word.
TEST(FeAlloysP065, FerriticCreepBlockIsShared) {
  const Steels& s = chromiumAluminiumSteels();
  for (int p : {22, 30})
    for (int o = 0; o < 6; ++o) {
      SCOPED_TRACE(testing::Message() << p << " " << o);
      const BlockOfData& a = s.at(W14713, p, 0, o);
      expectSameCurve(a, s.at(W14724, p, 0, o));
      EXPECT_EQ(str(a.note), str(s.at(W14724, p, 0, o).note));
      EXPECT_EQ(s.phaseLabel(W14713, p, 0), s.phaseLabel(W14724, p, 0));
      // Orientations 0 to 4 are isotherms from 773.15 to 1173.15 K in steps of 100 K. Orientation
      // 5 is the master curve, which has no such temperature and is left out.
      if (o < 5) {
        EXPECT_DOUBLE_EQ(773.15 + 100 * o, a.getRefTemperatureK());
      }
    }
  const BlockOfData* rupture = s.find(W14724, 22, 0, 5);
  // The range follows from the corners of the data: 773.15 K at 1000 h gives 773.15 * (11.8 + 3) /
  // 1000 = 11.443, and 1173.15 K at 1e5 h gives 1173.15 * 16.8 / 1000 = 19.709.
  expectMasterCurve(rupture, s.orientation(W14724, 22, 0, 5), {11.8, 773, 1174, 20}, 11.443, 19.709);
  const BlockOfData* creep = s.find(W14713, 30, 0, 5);
  // With the constant 14.1 the same corner at 1000 h gives 13.221, but the upper end, 21.234,
  // corresponds to 1e4 h at 1173.15 K.
  expectMasterCurve(creep, s.orientation(W14713, 30, 0, 5), {14.1, 773, 1174, 15}, 13.221, 21.234);
  EXPECT_NEAR(160, valueAt(s.at(W14713, 22, 0, 0), 22, 1000), 1e-5);
  EXPECT_NEAR(160, valueAt(s.at(W14724, 22, 0, 0), 22, 1000), 1e-5);
  // the isotherms pass through the tabulated strengths
  const struct {
    int property, orientation;
    double hours, mpa;
  } points[] = {{22, 2, 1e4, 9.5}, {22, 4, 1e5, 1}, {22, 3, 1e3, 7.5}, {30, 1, 1e4, 17.5}, {30, 4, 1e3, 1.8}};
  // The tolerance is relative because the strengths run from 1 to 17.5. The first entry reads: the
  // isotherm at 973.15 K gives 9.5 at 1e4 h.
  for (const auto& p : points)
    EXPECT_NEAR(p.mpa, valueAt(s.at(W14724, p.property, 0, p.orientation), p.property, p.hours), 1e-5 * p.mpa);
  for (int o = 0; o < 6; ++o) EXPECT_EQ(1.0, s.at(W14713, 30, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("1% total strain, annealed", s.phaseLabel(W14713, 30, 0));
  // NCF 3015: deg F test temperatures, master curve within 0.3 %
  EXPECT_NEAR(1005.37, s.at(NCF3015, 22, 0, 0).getRefTemperatureK(), 0.01);
  EXPECT_NEAR(1088.71, s.at(NCF3015, 22, 0, 1).getRefTemperatureK(), 0.01);
  const BlockOfData* ncf = s.find(NCF3015, 22, 0, 2);
  expectMasterCurve(ncf, s.orientation(NCF3015, 22, 0, 2), {19, 1005, 1089, 5}, 21.1, 22.87);
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = s.at(NCF3015, 22, 0, o);
    for (double t : {d.getTemperature(0), d.getTemperature(1)}) {
      // At 1005.37 K and 100 h this is 1005.37 * (19 + 2) / 1000 = 21.113, close to the start of
      // the master curve at 21.1. The isotherm gives 379.225 there, so 0.3 % allows a difference
      // of about 1.1.
      const double L = d.getRefTemperatureK() * (19 + std::log10(t)) / 1000;
      EXPECT_NEAR(valueAt(*ncf, 22, L), valueAt(d, 22, t), 0.003 * valueAt(d, 22, t)) << o << " " << t;
    }
  }
  EXPECT_NEAR(379.225, valueAt(s.at(NCF3015, 22, 0, 0), 22, 100), 1e-3);
}

// Single values, the resistivity loop, diffusivities from k / (rho c) at
// 293.15 K, NCF 3015's continuous two-zone curves.
TEST(FeAlloysP065, SingleValuesAndDerivedRelations) {
  const Steels& s = chromiumAluminiumSteels();
  // converted from J/(g-K) at load, stored with nine significant digits
  EXPECT_NEAR(0.445 / 4.184, valueAt(s.at(W14122, 9, 0), 9, 293.15), 1e-9);
  // Division by 4.184 turns joules into calories: 0.45 J/(g-K) becomes 0.107552581. Rounding to
  // nine digits costs at most 5e-10, which the tolerance of 1e-9 covers.
  EXPECT_NEAR(0.45 / 4.184, valueAt(s.at(W14732, 9, 0), 9, 293.15), 1e-9);
  const struct {
    long uid;
    // k and c are the inputs behind each diffusivity and are not read from the records. For 1.4122
    // this c is 0.43 while its heat capacity set corresponds to 0.445, so swapping in the stored
    // value would break the relation.
    double rho, k, c, diffusivity;
  } cases[] = {{W14122, 7.5e-7, 0.15, 0.43, 0.045302457},
               {W14713, 6.9e-7, 0.23, 0.45, 0.066380212},
               {W14724, 9e-7, 0.21, 0.45, 0.060607595},
               {W14732, 6.5e-7, 0.17, 0.45, 0.04906224}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uid);
    expectTwin(s.at(c.uid, 2, 0), s.at(c.uid, 10, 0), "");
    EXPECT_DOUBLE_EQ(c.rho, valueAt(s.at(c.uid, 2, 0), 2, 293.15));
    EXPECT_NEAR(1 / c.rho, valueAt(s.at(c.uid, 10, 0), 10, 293.15), 1e-3);
    const double d = valueAt(s.at(c.uid, 25, 0), 25, 293.15);
    EXPECT_NEAR(c.diffusivity, d, 1e-12);
    // Diffusivity is k / (rho c), with rho taken from the record's density set. For 1.4713, with a
    // density near 7.7, it is 0.23 / (7.7 * 0.45) = 0.0664.
    EXPECT_NEAR(d, c.k / (valueAt(s.at(c.uid, 24, 0), 24, 293.15) * c.c), 2e-7 * d);
  }
  // the conductivity curves of 1.4713 and 1.4724 give the k of their diffusivities
  EXPECT_NEAR(0.23, valueAt(s.at(W14713, 1, 0), 1, 293.15), 1e-9);
  EXPECT_NEAR(0.21, valueAt(s.at(W14724, 1, 0), 1, 293.15), 1e-9);
  // NCF 3015's two zones meet
  const struct {
    int property;
    // Each joint has its own absolute tolerance because the values range from 2.25e-5 to 986; the
    // 0.05 used for the strengths would accept nearly anything for the expansion coefficient.
    double at, value, tolerance;
  } joints[] = {{16, 973, 2.251861e-5, 1e-11}, {5, 811, 986.0, 0.05}, {13, 811, 614.0, 0.05}, {29, 811, 32.0, 0.01}};
  for (const auto& j : joints) {
    const BlockOfData& d = s.at(NCF3015, j.property, 0);
    EXPECT_NEAR(j.value, valueAt(d, j.property, j.at - 1e-9), j.tolerance) << j.property;
    EXPECT_NEAR(j.value, valueAt(d, j.property, j.at + 1e-9), j.tolerance) << j.property;
  }
  EXPECT_NEAR(1.457853e-5, valueAt(s.at(NCF3015, 16, 0), 16, 293), 1e-11);
  EXPECT_NEAR(7.8724, valueAt(s.at(NCF3015, 24, 0), 24, 293), 1e-4);
  // linear MTE: dL/L = MTE x (T - 293) exactly
  for (long uid : {W14037, W14713, W14724})
    for (double T : {400.0, 650.0})
      EXPECT_NEAR(valueAt(s.at(uid, 0, 0), 0, T), valueAt(s.at(uid, 8, 0), 8, T) * (T - 293), 1e-9) << uid;
}
