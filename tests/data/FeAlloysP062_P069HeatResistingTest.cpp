// The heat- and creep-resisting stainless steels of zDefineFeAlloysP066 and
// zDefineFeAlloysP067: the records each class appends, the creep data several
// grades share from one place, single values and derived relations.
#include <gtest/gtest.h>

#include <cmath>

#include "data/FeAlloysP062_P069Support.h"
#include "model/Orientation.h"

using namespace FeAlloysP062Test;

// Checks the records that classes 66 and 67 append, against literal tables and against relations
// between their own data sets. A table test per class fixes order, identity and set counts; the
// other tests fetch sets by unique ID, property, phase and orientation from one constant object
// per class, loaded on first use, so they can run in any order. Isotherms meet their master curve
// through P = T (C + log10 t) / 1000. Shared creep curves are compared with 1.4713 of class 65, so
// a change to that record can fail tests here.
TEST(FeAlloysP066, AppendsItsRecordsInOrder) {
  expectRows(heatResistingSteels(), 66,
             {{W14736, "1.4736", {{1, "1.4736"}, {2, "X3CrAlTi18-2"}}, "",
               "bal. Fe, 0.04 C max, (17-18) Cr, (1.7-2.1) Al, (0.2-0.8) Ti, 1 Si max, 1 Mn max (wt %)", 17, 5, 0, 0},
              {W14821, "1.4821", {{1, "1.4821"}, {2, "X20CrNiSi25-4 / X15CrNiSi25-4"}, {8, "Z20CNS25-04"}}, "SINOXX 4821 Ravne PKAS",
               "bal. Fe, 0.15 C, 25.5 Cr, 1.15 Si, 4.5 Ni, 2 Mn max (wt %)", 18, 4, 0, 0},
              {W14873, "1.4873", {{1, "1.4873"}, {2, "X45CrNiW18-9"}, {6, "EV9"}}, "SINOXX 4873 Ravne X45",
               "bal. Fe, 0.45 C, 18 Cr, 9 Ni, 2.5 Si, 1.15 Mn, 1 W (wt %)", 6, 6, 0, 0},
              {W14887, "1.4887", {{1, "1.4887"}, {2, "X6NiCrNbCe32-27"}}, "",
               "bal. Fe, 0.15 C max, (33-37) Ni, (20-23) Cr, (1-1.5) Nb, 2 Mn max, (1-2) Si (wt %)", 15, 4, 0, 0},
              {W14910, "1.4910", {{1, "1.4910"}, {2, "X3CrNiMoBN17-13-3"}}, "",
               "bal. Fe, (16-18) Cr, (12-14) Ni, (2-3) Mo, (0.1-0.18) N, (0.0015-0.005) B, 0.04 C max (wt %)", 6, 0, 0, 0}});
  // The 81 is the sum of the two count columns above, 62 curves and 19 single values, so a new set
  // changes its row and this total together. The one "976" set is the emissivity of 1.4910, read
  // again in the last test of this class.
  heatResistingSteels().expectVersionCounts(81, {{"976", 1}});
}

// The ferritic creep data of 1.4713 and 1.4724 are 1.4736's too, and their
// creep strength 1.4821's (under its own note).
TEST(FeAlloysP066, SharedCreepDataComeFromOnePlace) {
  const Steels& s = heatResistingSteels();
  const Steels& p065 = chromiumAluminiumSteels();
  // Property 22 is stress rupture and 30 creep strength. Orientations 0 to 4 are isotherms and 5
  // is their master curve, so six orientations cover the family.
  for (int p : {22, 30})
    for (int o = 0; o < 6; ++o) {
      SCOPED_TRACE(testing::Message() << p << " " << o);
      const BlockOfData& d = s.at(W14736, p, 0, o);
      expectSameCurve(d, p065.at(W14713, p, 0, o));
      EXPECT_EQ(str(d.note), str(p065.at(W14713, p, 0, o).note));
      // 1.4821 shares property 30 only; its rupture data have a master constant of their own,
      // 13.8. Its note differs too, so it is compared with a literal and not with d.note.
      if (p == 30) {
        expectSameCurve(d, s.at(W14821, p, 0, o));
        EXPECT_EQ("total (plastic + elastic) strain, annealed", str(s.at(W14821, p, 0, o).note));
      }
    }
  EXPECT_NEAR(55, valueAt(s.at(W14736, 22, 0, 0), 22, 1e5), 1e-4);
  const BlockOfData* r2 = s.find(W14821, 22, 0, 5);
  // The range ends follow from the isotherms: 773.15 x (13.8 + 3) / 1000 = 12.989 at 1e3 h, and
  // 1173.15 x (13.8 + 4) / 1000 = 20.882 at 1e4 h. The 1e4 h end is checked on the next line, so
  // the two must change together.
  expectMasterCurve(r2, s.orientation(W14821, 22, 0, 5), {13.8, 773, 1174, 15}, 12.989, 20.882);
  EXPECT_EQ(1e4, s.at(W14821, 22, 0, 0).getTemperature(1));
  expectMasterCurve(s.find(W14887, 22, 0, 4), s.orientation(W14887, 22, 0, 4), {14.9, 873, 1174, 7}, 15.629, 22.173);
  expectMasterCurve(s.find(W14887, 30, 0, 4), s.orientation(W14887, 30, 0, 4), {12.7, 873, 1274, 18}, 13.708, 21.262);
  // the fitted master curves stay inside their spread of the isotherms
  const struct {
    long uid;
    // master is the orientation of the master curve. It equals the number of isotherms because the
    // curve is filed straight after them. spread is the percentage of the LMP data as a fraction,
    // 15 becoming 0.15.
    int property, isotherms, master;
    double c, spread;
  } masters[] = {{W14821, 22, 5, 5, 13.8, 0.15}, {W14887, 22, 4, 4, 14.9, 0.07}};
  for (const auto& m : masters)
    for (int o = 0; o < m.isotherms; ++o) {
      const BlockOfData& d = s.at(m.uid, m.property, 0, o);
      for (double t : {1e3, 1e4}) {
        // An isotherm takes hours on its x axis, the master curve takes P. For 1.4887 at 873.15 K
        // and 1e3 h, P = 873.15 x 17.9 / 1000 = 15.629, the very start of the master's range, so
        // shorter times would fall outside it.
        const double P = d.getRefTemperatureK() * (m.c + std::log10(t)) / 1000;
        EXPECT_NEAR(valueAt(d, m.property, t), valueAt(s.at(m.uid, m.property, 0, m.master), m.property, P),
                    m.spread * valueAt(d, m.property, t))
            << m.uid << " " << o << " " << t;
      }
    }
}

TEST(FeAlloysP066, SingleValuesLoopsAndDerivedSets) {
  const Steels& s = heatResistingSteels();
  expectTwin(s.at(W14736, 2, 0, 0), s.at(W14736, 10, 0, 0), "annealed");
  expectTwin(s.at(W14887, 2, 0, 0), s.at(W14887, 10, 0, 0), "annealed");
  expectTwin(s.at(W14821, 2, 0), s.at(W14821, 10, 0), "");
  expectTwin(s.at(W14873, 2, 0), s.at(W14873, 10, 0), "");
  // Conductivity is the reciprocal of resistivity: 1 / 6e-7 = 1666666.67. The two specific heats
  // below are written in J/(g K) and divided by 4.184, because the stored unit is the calorie: 0.5
  // / 4.184 = 0.1195.
  EXPECT_NEAR(1 / 6e-7, valueAt(s.at(W14736, 10, 0, 0), 10, 293.15), 1e-3);
  EXPECT_NEAR(0.5 / 4.184, valueAt(s.at(W14736, 9, 0), 9, 293.15), 1e-9);
  EXPECT_NEAR(0.46 / 4.184, valueAt(s.at(W14887, 9, 0), 9, 293.15), 1e-9);
  // diffusivities are k / (rho c) of the record's own curves (not 1.4736's)
  EXPECT_NEAR(0.03993929, valueAt(s.at(W14821, 1, 0, 0), 1, 293) / (valueAt(s.at(W14821, 24, 0), 24, 293) * 0.5), 2e-7);
  // The conductivity enters as the literal 0.145; the density is read from the record. A density
  // of 7.89995 gives 0.0367091, while a round 7.9 would give 0.0367089 and miss the tolerance of
  // 2e-8.
  EXPECT_NEAR(0.036709093, 0.145 / (0.5 * valueAt(s.at(W14873, 24, 0), 24, 293.15)), 2e-8);
  EXPECT_NEAR(0.0326087, valueAt(s.at(W14887, 1, 0), 1, 293) / (valueAt(s.at(W14887, 24, 0), 24, 293) * 0.46), 1e-6);
  // values at the breakpoints
  const struct {
    long uid;
    int property, orientation;
    double T, value, tolerance;
  } points[] = {{W14736, 8, -1, 293, 9.680e-6, 1e-9},     {W14736, 8, -1, 1273.16, 1.306e-5, 1e-9},
                {W14736, 24, -1, 1273.16, 7.413, 0.001},   {W14821, 0, -1, 1273.16, 0.01518, 1e-6},
                {W14821, 8, -1, 293, 1.219e-5, 1e-9},      {W14821, 1, 0, 1000, 0.2489, 1e-5},
                {W14821, 3, -1, 473, 170, 0.01},           {W14821, 3, -1, 1273.16, 149.996, 0.01},
                {W14873, 24, -1, 973.16, 7.608, 0.001},    {W14873, 5, -1, 873, 496.4, 0.05},
                {W14873, 5, -1, 1073.16, 178.9, 0.05},     {W14873, 13, -1, 923, 190.6, 0.05},
                {W14887, 8, -1, 1273.16, 1.808e-5, 1e-9},  {W14887, 24, -1, 1273.16, 7.591, 0.002},
                {W14910, 0, -1, 874, 0.01076, 5e-5},       {W14910, 24, -1, 874, 7.747, 0.002},
                {W14910, 1, 0, 1100, 0.2479, 1e-5},        {W14910, 28, -1, 1783, 0.5248, 1e-4}};
  for (const auto& p : points) {
    // Property 28, the emissivity, is filed under phase 1, which the label check below names as
    // liquid. The other rows read phase 0.
    const int phase = p.property == 28 ? 1 : 0;
    EXPECT_NEAR(p.value, valueAt(s.at(p.uid, p.property, phase, p.orientation), p.property, p.T), p.tolerance)
        << p.uid << "|" << p.property << " at " << p.T;
  }
  // 1.4873: dL/L = MTE x (T - 293) exactly
  for (double T : {400.0, 700.0, 950.0})
    EXPECT_NEAR(valueAt(s.at(W14873, 0, 0), 0, T), valueAt(s.at(W14873, 8, 0), 8, T) * (T - 293), 2e-9) << T;
  EXPECT_EQ("liquid", s.phaseLabel(W14910, 28, 1));
  EXPECT_EQ("976", str(s.at(W14910, 28, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ(273.0, s.at(W14821, 1, 0, 0).getTemperature(0));
}

TEST(FeAlloysP067, AppendsItsRecordsInOrder) {
  expectRows(creepResistingSteels(), 67,
             {{W14922, "1.4922", {{1, "1.4922"}, {2, "X20CrMoV11-1 / X22CrMoV11-1"}, {9, "1Cr11MoV"}}, "SINOXX 4922 Ravne PT929",
               "bal. Fe, 0.2 C, 11.25 Cr, 1 Mn max, 1 Mo, 0.55 Ni, 0.3 V, 0.5 Si max (wt %)", 19, 0, 0, 0},
              {W14923, "1.4923", {{1, "1.4923"}, {2, "X22CrMoV12-1 / X21CrMoNiV12-1"}}, "",
               "bal. Fe, (11-12.5) Cr, (0.3-0.8) Ni, (0.8-1.2) Mo, (0.18-0.24) C, 0.3 V max (wt %)", 11, 0, 0, 0},
              {W14960, "1.4960", {{1, "1.4960"}, {2, "X40CrNiCoNb1313"}}, "",
               "bal. Fe, (16-17) Cr, (12.5-13.5) Ni, (9-11) Co, (2.8-3.2) Nb, (2.3-2.8) W, (1.8-2.2) Mo, (0.35-0.45) C, (0.6-1.2) Si, (0.5-1) Mn, 0.03 P max, 0.02 S max (wt %)",
               1, 1, 0, 0},
              {FT4742, "Ferrotherm 4742", {{1, "1.4742"}, {2, "X10CrAlSi18 / X10CrAl18"}, {8, "Z10CAS18"}}, "SINOXX 4742 Ravne PK925",
               "bal. Fe, (17-19) Cr, (0.7-1.4) Si, (0.7-1.2) Al, 0.12 C max (wt %)", 17, 5, 0, 1693.15},
              {FT4828, "Ferrotherm 4828",
               {{1, "1.4828"}, {2, "X15CrNiSi2012"}, {3, "SUH 309 / SUS 309"}, {8, "Z17CNS20-12"}, {9, "1Cr20Ni14Si2"}},
               "4828 20-12Si 309Si", "bal. Fe, (19-21) Cr, (11-13) Ni, (1.5-2.5) Si, 0.2 C max (wt %)", 18, 4, 0, 0},
              {E40K, "Thermodur E40K", {}, "", "bal. Fe, 5 Cr, 1.75 Mo, 0.8 V, 0.35 C, 0.3 Si, 0.3 Mn, 0.003 S max (wt %)", 5, 0, 0, 0}});
  // Again the sum of the columns, 71 curves and 10 single values. The "976" set is the emissivity
  // of 1.4923.
  creepResistingSteels().expectVersionCounts(81, {{"976", 1}});
}

// Master curves: orientation after the last isotherm, LMP_info, and the
// isotherms within the stated spread; Ferrotherm 4742 takes the ferritic
// creep data under spreads of its own.
TEST(FeAlloysP067, CreepFamiliesAndTheirMasterCurves) {
  const Steels& s = creepResistingSteels();
  const struct {
    long uid;
    int property, isotherms;
    ElementTest::Lmp lmp;
    double first, last;
    // Set where the master curve is laid out in whole kelvins. For 1.4922, 753 x (22 + 4) / 1000 =
    // 19.578 is the stored start; 753.15 would give 19.582.
    bool wholeKelvin;
  } families[] = {{W14922, 30, 5, {22, 753, 833, 3}, 19.578, 22.491, true},
                  {W14922, 22, 5, {22, 753, 833, 3}, 19.578, 22.742, true},
                  {FT4742, 22, 5, {11.8, 773, 1174, 18}, 11.443, 19.709, false},
                  {FT4742, 30, 5, {14.1, 773, 1174, 14}, 13.221, 21.234, false},
                  {FT4828, 22, 7, {7.3, 873, 1174, 20}, 9.867, 14.43, false},
                  {FT4828, 30, 4, {12.2, 873, 1174, 9}, 13.272, 19.005, false}};
  for (const auto& f : families) {
    SCOPED_TRACE(testing::Message() << f.uid << " " << f.property);
    const BlockOfData* master = s.find(f.uid, f.property, 0, f.isotherms);
    expectMasterCurve(master, s.orientation(f.uid, f.property, 0, f.isotherms), f.lmp, f.first, f.last);
    ASSERT_TRUE(master);
    EXPECT_EQ(0.0, master->getRefTemperatureK());
    // Creep strength carries its creep strain of 1 % as the extra value. Stress rupture has none,
    // for which 1e10 stands.
    EXPECT_EQ(f.property == 30 ? 1.0 : 1e10, master->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (int o = 0; o < f.isotherms; ++o) {
      const BlockOfData& d = s.at(f.uid, f.property, 0, o);
      // 753.15 - 0.15 may miss 753 by a binary rounding error, which std::round removes.
      const double T = f.wholeKelvin ? std::round(d.getRefTemperatureK() - 0.15) : d.getRefTemperatureK();
      // getTemperature returns breakpoints of the x axis, here hours, so both ends of the isotherm
      // are tested. At 833 K and 2e5 h, P = 833 x 27.301 / 1000 = 22.742, the last value of the
      // 1.4922 rupture master.
      for (double t : {d.getTemperature(0), d.getTemperature(1)}) {
        const double P = T * (f.lmp.c + std::log10(t)) / 1000;
        EXPECT_NEAR(valueAt(*master, f.property, P), valueAt(d, f.property, t), 0.01 * f.lmp.spread * valueAt(d, f.property, t))
            << o << " " << t;
      }
    }
  }
  EXPECT_DOUBLE_EQ(753.15, s.at(W14922, 30, 0, 0).getRefTemperatureK());
  EXPECT_EQ(2e5, s.at(W14922, 22, 0, 0).getTemperature(1));
  EXPECT_NE(s.phaseLabel(W14922, 30, 0), s.phaseLabel(W14922, 22, 0));
  EXPECT_EQ(s.orientationLabel(W14922, 30, 0, 3), s.orientationLabel(W14922, 22, 0, 3));
  // the ferritic isotherms are those of 1.4713, word for word
  for (int p : {22, 30})
    for (int o = 0; o < 5; ++o) expectSameCurve(s.at(FT4742, p, 0, o), chromiumAluminiumSteels().at(W14713, p, 0, o));
  // the tabulated strengths
  EXPECT_NEAR(262, valueAt(s.at(W14922, 22, 0, 0), 22, 2e5), 1e-4);
  EXPECT_NEAR(85, valueAt(s.at(W14922, 30, 0, 4), 30, 1e5), 1e-4);
  EXPECT_NEAR(3, valueAt(s.at(FT4828, 22, 0, 6), 22, 1e5), 1e-5);
  EXPECT_NEAR(80, valueAt(s.at(FT4828, 30, 0, 0), 30, 1e4), 1e-4);
}

TEST(FeAlloysP067, SingleValuesLoopsAndDerivedSets) {
  const Steels& s = creepResistingSteels();
  expectTwin(s.at(FT4742, 2, 0), s.at(FT4742, 10, 0), "");
  expectTwin(s.at(FT4828, 2, 0), s.at(FT4828, 10, 0), "");
  EXPECT_NEAR(1 / 9.5e-7, valueAt(s.at(FT4742, 10, 0), 10, 293.15), 1e-3);
  EXPECT_NEAR(0.475 / 4.184, valueAt(s.at(FT4742, 9, 0), 9, 293.15), 1e-9);
  // diffusivities from the records' own conductivity and density at 293 K
  EXPECT_NEAR(0.0484725, valueAt(s.at(FT4742, 1, 0, 0), 1, 293) / (valueAt(s.at(FT4742, 24, 0), 24, 293) * 0.475), 1e-7);
  EXPECT_NEAR(0.03623464, valueAt(s.at(FT4828, 1, 0, 0), 1, 293) / (valueAt(s.at(FT4828, 24, 0), 24, 293) * 0.5), 1e-8);
  // 1.4960: one density value with an empty note and reference, no expansion
  EXPECT_DOUBLE_EQ(7.85, valueAt(s.at(W14960, 24, 0), 24, 293.15));
  EXPECT_EQ("", str(s.at(W14960, 24, 0).getReference()));
  // find returns null for a set the record does not have, so absence can be asserted.
  EXPECT_EQ(nullptr, s.find(W14960, 0, 0));
  // 1.4923: the emissivity of the melt, the sheet's lot and strain rate
  EXPECT_EQ("976", str(s.at(W14923, 28, 1).getAddEditHistoryVersionStr()));
  for (int p : {5, 13, 29}) {
    EXPECT_EQ(0.00083, s.at(W14923, p, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
    EXPECT_EQ("bal. Fe, 12.4 Cr, 0.79 Ni, 0.96 Mo, 0.5 Si, 0.31 V, 0.23 C, 0.5 Mn, 0.02 P, 0.02 S (wt %)",
              str(s.at(W14923, p, 0).getComposition()));
  }
  EXPECT_EQ(2, s.at(W14923, 13, 0).getNumOfEqu());
  // The curve has two equations that join at 700 K; reading just either side of it shows that they
  // meet.
  EXPECT_NEAR(valueAt(s.at(W14923, 13, 0), 13, 700 - 1e-9), valueAt(s.at(W14923, 13, 0), 13, 700 + 1e-9), 0.05);
  // dL/L vanishes at 293 K and CTE = MTE there
  for (long uid : {W14922, W14923, FT4742, FT4828, E40K}) {
    SCOPED_TRACE(uid);
    EXPECT_NEAR(0.0, valueAt(s.at(uid, 0, 0), 0, 293), 1e-9);
    // With dL/L = MTE x (T - 293), the slope is MTE plus a term in (T - 293). That term vanishes
    // at 293 K, so CTE and MTE must agree there and may differ elsewhere.
    EXPECT_NEAR(valueAt(s.at(uid, 16, 0), 16, 293), valueAt(s.at(uid, 8, 0), 8, 293), 2e-8);
  }
}
