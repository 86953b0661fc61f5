// Process-specific aluminium alloys: the cast aluminium-silicon-magnesium
// and aluminium-silicon-copper alloys, the liquid Al-Si-Cu and Al-Si-Fe
// alloys, the cast Al-12Si-CuNiMg piston alloy, the Al-3% Ti films, the
// rapidly solidified FVS-0812, laser powder bed fused Scalmalloy and the
// radial shear rolled Al-Zn-Mg-Ni-Fe alloy: the records with their computed compositions, the
// separators, the resistivity and conductivity pairs of the solid and the
// melt, the melts' expansion from their density, and the history codes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesASM.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

using namespace AlAlloysTest;

namespace {

/// The class's records, loaded on their own at index 1400.
const WeightedGrades& grades() {
  static const WeightedGrades g(83, 1400, 27);
  return g;
}
const BlockOfData& set(long uid, int p, int q, int o = -1) { return grades().at(uid, p, q, o); }

/// A cast alloy: its record, its density (g/cm3) and the last solid and
/// first liquid breakpoint of its resistivity (K).
struct CastAlloy {
  RecordRow record;
  double density, solidTo, liquidFrom;
};

// clang-format off
const CastAlloy ALLOYS[] = {
    {{17193, "Al - 5 Si - 0.6 Mg (wt %)", {}, "", "94.4 Al, 5 Si, 0.6 Mg (wt %) or 94.52 Al, 4.81 Si, 0.667 Mg (at %)", 825.5, 902, 5}, 2.669, 825.16, 903},
    {{17194, "Al - 7 Si - 0.6 Mg (wt %)", {}, "", "92.4 Al, 7 Si, 0.6 Mg (wt %) or 92.59 Al, 6.74 Si, 0.667 Mg (at %)", 828.5, 888, 5}, 2.667, 828.16, 888},
    {{17195, "Al - 9 Si - 0.6 Mg (wt %)", {}, "", "90.4 Al, 9 Si, 0.6 Mg (wt %) or 90.66 Al, 8.67 Si, 0.668 Mg (at %)", 831, 870.5, 5}, 2.659, 831.16, 870},
    {{17196, "Al - 12 Si - 0.3 Mg (wt %)", {}, "", "87.7 Al, 12 Si, 0.3 Mg (wt %) or 88.09 Al, 11.58 Si, 0.335 Mg (at %)", 831.5, 865.5, 5}, 2.64, 831.16, 865},
    {{17197, "Al - 12 Si - 0.6 Mg (wt %)", {}, "", "87.4 Al, 12 Si, 0.6 Mg (wt %) or 87.76 Al, 11.58 Si, 0.669 Mg (at %)", 835.5, 857.5, 5}, 2.642, 835.16, 857},
    {{17198, "Al - 6 Si - 1 Cu (wt %)", {}, "", "93 Al, 6 Si, 1 Cu (wt %) or 93.76 Al, 5.81 Si, 0.428 Cu (at %)", 825, 894, 5}, 2.748, 825.16, 894},
    {{17199, "Al - 6 Si - 3 Cu (wt %)", {}, "", "91 Al, 6 Si, 3 Cu (wt %) or 92.82 Al, 5.88 Si, 1.3 Cu (at %)", 807, 880, 5}, 2.783, 807.16, 880},
    {{17200, "Al - 9 Si - 1 Cu (wt %)", {}, "", "90 Al, 9 Si, 1 Cu (wt %) or 90.84 Al, 8.73 Si, 0.429 Cu (at %)", 814, 869, 5}, 2.73, 814.16, 869},
    {{17201, "Al - 9 Si - 2 Cu (wt %)", {}, "", "89 Al, 9 Si, 2 Cu (wt %) or 90.36 Al, 8.78 Si, 0.862 Cu (at %)", 816, 870.5, 5}, 2.747, 816.16, 870},
    {{17202, "Al - 9 Si - 3 Cu (wt %)", {}, "", "88 Al, 9 Si, 3 Cu (wt %) or 89.87 Al, 8.83 Si, 1.3 Cu (at %)", 807.5, 865, 5}, 2.765, 807.16, 865},
    {{17203, "Al - 11 Si - 1 Cu (wt %)", {}, "", "88 Al, 11 Si, 1 Cu (wt %) or 88.9 Al, 10.68 Si, 0.429 Cu (at %)", 819.5, 850.5, 5}, 2.71, 819.16, 850},
    {{17204, "Al - 11 Si - 3 Cu (wt %)", {}, "", "86 Al, 11 Si, 3 Cu (wt %) or 87.9 Al, 10.8 Si, 1.3 Cu (at %)", 808, 847, 5}, 2.755, 808.16, 847},
};
// clang-format on

}  // namespace

// A separator before each group, the five Al-Si-Mg and the seven Al-Si-Cu
// alloys in between, each with its density from the 2007 article as a
// single value.
TEST(AlAlloysP83, TheCastAlloysRecords) {
  ASSERT_EQ(grades().start() + 27, grades().end());
  expectSeparator(grades().record(0));
  expectSeparator(grades().record(6));
  int at = 1;
  for (const CastAlloy& a : ALLOYS) {
    if (at == 6) ++at;
    expectRecord(grades().record(at++), a.record);
    const BlockOfData& rho = set(a.record.uid, RHO, 0);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_EQ(a.density, valueAt(rho, RHO, 293.15));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_2007_AL), str(rho.getReference()));
  }
}

// Each alloy's resistivity of the solid and of the melt stored twice by one
// loop, the conductivity the reciprocal with the note saying so; the solid
// from 293 K to just above the solidus, the melt from near the liquidus to
// 1073.16 K; the melt more resistive than the solid, copper raising both.
TEST(AlAlloysP83, ResistivityAndConductivityPairs) {
  for (const CastAlloy& a : ALLOYS) {
    const long uid = a.record.uid;
    SCOPED_TRACE(uid);
    for (int q : {0, 1}) {
      expectResistivityPair(set(uid, RES, q), set(uid, SIG, q), str(set(uid, RES, q).getNote()));
      EXPECT_EQ("982", str(set(uid, RES, q).getAddEditHistoryVersionStr()));
    }
    EXPECT_EQ(293.0, set(uid, RES, 0).getTemperature(0));
    EXPECT_EQ(a.solidTo, set(uid, RES, 0).getTemperature(1));
    EXPECT_EQ(a.liquidFrom, set(uid, RES, 1).getTemperature(0));
    EXPECT_EQ(1073.16, set(uid, RES, 1).getTemperature(1));
    EXPECT_GT(valueAt(set(uid, RES, 1), RES, a.liquidFrom), 2 * valueAt(set(uid, RES, 0), RES, a.solidTo));
  }
  const long moreCopper[][2] = {{17198, 17199}, {17200, 17201}, {17201, 17202}, {17203, 17204}};
  for (const auto& p : moreCopper)
    for (int q : {0, 1})
      EXPECT_LT(valueAt(set(p[0], RES, q), RES, 800 + 200 * q), valueAt(set(p[1], RES, q), RES, 800 + 200 * q))
          << p[0] << " " << p[1];
}

// The liquid alloys: the three Al-Si-Cu melts from atom proportions and the
// Al-Si-Fe melt, no solidus or liquidus, data on the melt only; their
// expansion follows their density from the first breakpoint (the quoted
// 60:20:20 melt's mean coefficient within 2e-6), their viscosity (Al-Si-Cu)
// falls with temperature on its own range and the Al-Si-Fe melt's surface
// tension runs from 969 K to 1729 K.
TEST(AlAlloysP83, TheLiquidAlloys) {
  constexpr int VIS = DefinePropNames::VISCOSITY, ST = DefinePropNames::SURFACE_TENSION;
  // clang-format off
  const RecordRow records[] = {
      {18584, "Al - 16.3 Si - 36.8 Cu (wt %)", {}, "", "46.9 Al, 16.27 Si, 36.82 Cu (wt %) or 60 Al, 20 Si, 20 Cu (at %)", 0, 0, 5},
      {18585, "Al - 9.1 Si - 20.7 Cu (at %)", {}, "", "70.2 Al, 9.13 Si, 20.67 Cu (wt %) or 80 Al, 10 Si, 10 Cu (at %)", 0, 0, 5},
      {18586, "Al - 4.8 Si - 11 Cu (at %)", {}, "", "84.13 Al, 4.86 Si, 11.01 Cu (wt %) or 90 Al, 5 Si, 5 Cu (at %)", 0, 0, 5},
      {16202, "Al - 5.9 Si - 1.6 Fe (wt %)", {}, "", "92.5 Al, 5.9 Si, 1.6 Fe (wt %) or 93.49 Al, 5.73 Si, 0.781 Fe (at %)", 0, 0, 5},
  };
  // clang-format on
  const struct {
    double lo, hi, viscosityFrom, viscosityTo;
    const char* version;
  } ranges[] = {{1190, 1460, 1035, 1435, "992"},
                {1015, 1300, 873, 1273, "992"},
                {1086, 1430, 870, 1270, "992"},
                {897, 1580, 0, 0, "974"}};
  expectSeparator(grades().record(17));
  for (int i = 0; i < 4; ++i) {
    const long uid = records[i].uid;
    SCOPED_TRACE(uid);
    expectRecord(grades().record(i < 3 ? 14 + i : 18), records[i]);
    DataTest::forEachDataSet(grades().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(1, q) << p;
      EXPECT_EQ(-1, o) << p;
      EXPECT_EQ(ranges[i].version, str(d.getAddEditHistoryVersionStr())) << p;
    });
    expectMeltExpansionFromDensity(set(uid, RHO, 1), set(uid, DLL, 1), set(uid, MTE, 1), set(uid, CTE, 1), ranges[i].lo,
                                   ranges[i].hi, 2e-6);
    if (i < 3) {
      const BlockOfData& v = set(uid, VIS, 1);
      EXPECT_EQ(9, (int)v.getEquationType());
      EXPECT_EQ(ranges[i].viscosityFrom, v.getTemperature(0));
      EXPECT_EQ(ranges[i].viscosityTo, v.getTemperature(1));
      EXPECT_GT(valueAt(v, VIS, ranges[i].viscosityFrom), valueAt(v, VIS, ranges[i].viscosityTo));
    }
  }
  EXPECT_EQ(969.0, set(16202, ST, 1).getTemperature(0));
  EXPECT_EQ(1729.0, set(16202, ST, 1).getTemperature(1));
}

// The cast and aged Al-12Si-5Cu-3Ni-1Mg alloy: its analysed composition as
// given, its 21 sets with one reference and the default history; the
// tensile curves through the notes' values (yield below strength, the
// modulus falling, the elongation rising); the true stress-strain curves
// at their test temperatures in kelvin, rising from the yield strength to
// about the tensile strength (within 3%); the strain-life curves at R = -1
// and 0.003/s, the elastic and plastic amplitudes adding up to the total,
// the plastic the larger at the shortest lives of 350 C.
TEST(AlAlloysP83, TheCastAl12SiCuNiMgAlloy) {
  constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
                EL = DefinePropNames::PERCENT_ELONGATION, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
                EN = DefinePropNames::FATIGUE_E_N_CURVE;
  const long uid = 10315;
  expectRecord(grades().record(19),
               {uid,
                "Al - 12 Si - 5 Cu - 3 Ni - 1 Mg (wt %)",
                {},
                "",
                "bal. Al, 12.37 Si, 5.28 Cu, 2.67 Ni, 0.82 Mg, 0.42 Fe, 0.2 Mn, 0.106 Ti, 0.006 Zn (wt %)",
                0,
                0,
                21});
  const std::string ref = str(set(uid, DLL, 0, 0).getReference());
  EXPECT_NE(std::string::npos, ref.find("(2013)"));
  DataTest::forEachDataSet(grades().byId(uid), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(ref, str(d.getReference())) << p;
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
  });
  EXPECT_EQ(293.0, set(uid, DLL, 0, 0).getRefTemperatureK());
  EXPECT_EQ(293.0, set(uid, MTE, 0, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, set(uid, CTE, 0, 0).getRefTemperatureK());
  const struct {
    double T, tensile, yield, elongation;
  } tensile[] = {{298.15, 260, 215, 0.77}, {473.15, 240, 190, 0.83}, {623.15, 150, 128, 1.05}, {673.15, 65, 54, 1.76}};
  EXPECT_NEAR(260.0, valueAt(set(uid, UTS, 0), UTS, 293), 1e-6);
  EXPECT_NEAR(215.0, valueAt(set(uid, YS, 0), YS, 293), 1e-6);
  EXPECT_NEAR(240.0, valueAt(set(uid, UTS, 0), UTS, 473), 1e-6);
  EXPECT_NEAR(190.0, valueAt(set(uid, YS, 0), YS, 473), 1e-6);
  EXPECT_NEAR(1.05, valueAt(set(uid, EL, 0), EL, 623), 1e-6);
  for (double T = 293; T <= 673; T += 20) {
    EXPECT_LT(valueAt(set(uid, YS, 0), YS, T), valueAt(set(uid, UTS, 0), UTS, T)) << T;
    EXPECT_GT(valueAt(set(uid, E, 0), E, T), valueAt(set(uid, E, 0), E, T + 0.16)) << T;
    EXPECT_LT(valueAt(set(uid, EL, 0), EL, T), valueAt(set(uid, EL, 0), EL, T + 0.16)) << T;
  }
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& s = set(uid, TSS, 0, o);
    EXPECT_EQ(tensile[o].T, s.getRefTemperatureK());
    EXPECT_EQ(0.003, s.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const double last = s.getTemperature(s.getNumOfEqu());
    EXPECT_NEAR(tensile[o].yield, valueAt(s, TSS, 0), 0.02 * tensile[o].yield);
    EXPECT_NEAR(tensile[o].tensile, valueAt(s, TSS, last), 0.03 * tensile[o].tensile);
    for (int k = 1; k <= 50; ++k) {
      EXPECT_GT(valueAt(s, TSS, last * k / 50), valueAt(s, TSS, last * (k - 1) / 50)) << k;
    }
  }
  const double lives[][2] = {{50, 35000}, {70, 17500}, {350, 50000}};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &total = set(uid, EN, 0, o), &elastic = set(uid, EN, 1, o), &plastic = set(uid, EN, 2, o);
    EXPECT_EQ(tensile[o + 1].T, total.getRefTemperatureK());
    for (const BlockOfData* d : {&total, &elastic, &plastic}) {
      EXPECT_EQ(3, (int)d->getEquationType());
      EXPECT_EQ(lives[o][0], d->getTemperature(0));
      EXPECT_EQ(lives[o][1], d->getTemperature(1));
      EXPECT_EQ(-1.0, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.003, d->getTrueStrainAtOnsetOfNecking_eNStrainRate());
    }
    for (int k = 0; k <= 20; ++k) {
      const double n = lives[o][0] * std::pow(lives[o][1] / lives[o][0], k / 20.0);
      EXPECT_NEAR(valueAt(total, EN, n), valueAt(elastic, EN, n) + valueAt(plastic, EN, n),
                  0.005 * valueAt(total, EN, n))
          << n;
    }
  }
  EXPECT_GT(valueAt(set(uid, EN, 2, 1), EN, 70), valueAt(set(uid, EN, 1, 1), EN, 70));
}

// The Al-3% Ti alloy after its separator: its own composition from 3 wt %
// and the diffusivity film's from 3 at %, each from a balance of 0; an
// estimated density without a reference; tensile strength, yield strength
// and modulus as single values at the three sample widths side by side,
// their notes differing only in the width, yield below strength; the
// stress-life curve at R = 0.1 and 20 C falling over its range.
TEST(AlAlloysP83, TheAl3TiFilms) {
  constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
                DIF = DefinePropNames::THERMAL_DIFFUSIVITY, FSN = DefinePropNames::FATIGUE_S_N_CURVE;
  const long uid = 141;
  expectSeparator(grades().record(20));
  expectRecord(
      grades().record(21),
      {uid, "Al - 3 Ti (wt %)", {}, "", "97 Al, 3 Ti (wt %) or 98.29 Al, 1.71 Ti (at %)", 928.15, 1213.15, 12});
  EXPECT_EQ("94.8 Al, 5.2 Ti (wt %) or 97 Al, 3 Ti (at %)", str(set(uid, DIF, 0, 0).getComposition()));
  EXPECT_EQ("", str(set(uid, RHO, 0).getReference()));
  EXPECT_TRUE(set(uid, RHO, 0).isSinglePointData());
  DataTest::forEachDataSet(grades().byId(uid), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
  });
  const char* widths[] = {"50", "100", "150"};
  const std::string ref = str(set(uid, UTS, 0, 0).getReference());
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const std::string note = str(set(uid, UTS, 0, o).getNote());
    EXPECT_NE(std::string::npos, note.find(std::string("gage width of ") + widths[o] + " microns"));
    for (int p : {YS, E}) {
      EXPECT_TRUE(set(uid, p, 0, o).isSinglePointData()) << p;
      EXPECT_EQ(note, str(set(uid, p, 0, o).getNote())) << p;
      EXPECT_EQ(ref, str(set(uid, p, 0, o).getReference())) << p;
    }
    EXPECT_LT(valueAt(set(uid, YS, 0, o), YS, 293.15), valueAt(set(uid, UTS, 0, o), UTS, 293.15));
  }
  const BlockOfData& sn = set(uid, FSN, 0, 0);
  EXPECT_EQ(ref, str(sn.getReference()));
  EXPECT_EQ(293.15, sn.getRefTemperatureK());
  EXPECT_EQ(0.1, sn.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(3, (int)sn.getEquationType());
  EXPECT_LT(valueAt(sn, FSN, 200), valueAt(set(uid, YS, 0, 0), YS, 293.15));
  for (int k = 1; k <= 20; ++k) {
    EXPECT_LT(valueAt(sn, FSN, 200 * std::pow(150000.0, k / 20.0)),
              valueAt(sn, FSN, 200 * std::pow(150000.0, (k - 1) / 20.0)))
        << k;
  }
}

// FVS-0812 from its weight percentages and the separator after it, its three handbook curves with one
// reference, the strength notes naming the planar flow casting, the yield
// note its offset; modulus and strengths falling from room temperature to
// 700 K, yield below strength throughout; a bare density.
TEST(AlAlloysP83, TheFvs0812Alloy) {
  constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH;
  const long uid = 3219;
  const char* composition = "88.5 Al, 8.5 Fe, 1.3 V, 1.7 Si (wt %) or 93.23 Al, 4.33 Fe, 0.725 V, 1.72 Si (at %)";
  expectRecord(grades().record(22), {uid, "FVS-0812", {}, "", composition, 0, 0, 4});
  DataTest::forEachDataSet(grades().byId(uid), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
  });
  const std::string tensileNote = str(set(uid, UTS, 0).getNote());
  EXPECT_EQ(str(set(uid, YS, 0).getNote()).find(tensileNote.substr(0, tensileNote.find(", Allied"))), 0u);
  EXPECT_NE(std::string::npos, str(set(uid, YS, 0).getNote()).find("0.2% offset"));
  for (int p : {E, UTS, YS}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = set(uid, p, 0);
    EXPECT_EQ(str(ReferencesASM::ASM_HANDBOOK_V2_1992), str(d.getReference()));
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(700.0, d.getTemperature(d.getNumOfEqu()));
    EXPECT_NE(std::string::npos, str(d.getNote()).find("Allied Signal"));
    for (double t = 303; t <= 700; t += 10) {
      EXPECT_LT(valueAt(d, p, t), valueAt(d, p, t - 10)) << t;
    }
  }
  for (double t = 293; t <= 700; t += 20) {
    EXPECT_LT(valueAt(set(uid, YS, 0), YS, t), valueAt(set(uid, UTS, 0), UTS, t)) << t;
  }
  expectSeparator(grades().record(23));
  const BlockOfData& rho = set(uid, RHO, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  // an empty stored note, so only the ending every single value's note
  // has, the one Al-3% Ti's estimated density ends in too
  const std::string bare = str(rho.getNote()), estimated = str(set(141, RHO, 0).getNote());
  ASSERT_LT(bare.size(), estimated.size());
  EXPECT_EQ(estimated.size() - bare.size(), estimated.rfind(bare));
  EXPECT_EQ("", str(rho.getReference()));
}

// Scalmalloy after its separator: its data-sheet values as given (density
// and thermal conductivity on a phase labelled solid, the others on the
// process's phase, each property keeping its own phase list), strength and
// yield falling from room temperature to 250 C with yield below strength;
// the HIPed true stress-strain curve from the article's yield strength up
// to its tensile strength as true stress; the stress-life curves at 20 C
// in ln x, the R = 0.1 ones (maximum stress) below the yield strength and
// falling, the R = -1 one falling to its quoted 125 MPa plateau.
TEST(AlAlloysP83, TheScalmalloyRecord) {
  constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
                EL = DefinePropNames::PERCENT_ELONGATION, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
                FSN = DefinePropNames::FATIGUE_S_N_CURVE;
  const long uid = 15127;
  expectSeparator(grades().record(23));
  expectRecord(grades().record(24), {uid,
                                     "Scalmalloy",
                                     {},
                                     "",
                                     "bal. Al, (4.2-5.1) Mg, (0.6-0.88) Sc, (0.3-0.8) Mn, 0.4 Si, 0.1 Cu, (0.2-0.5) "
                                     "Zr, 0.25 Zn, 0.1 V, 0.4 Fe, 0.15 Ti, 0.05 O (wt %)",
                                     0,
                                     0,
                                     10});
  const std::string lpbf = str(PhaseOrientationNames::LASER_POWDER_BED_FUSION);
  const Material& m = grades().byId(uid);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(m.getProperty(RHO)->getPhase(0)->getName()));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(m.getProperty(K)->getPhase(0)->getName()));
  for (int p : {E, EL, UTS, YS, TSS, FSN}) {
    EXPECT_EQ(lpbf, str(m.getProperty(p)->getPhase(0)->getName())) << p;
  }
  DataTest::forEachDataSet(m, [&](int p, int, int o, const BlockOfData& d) {
    EXPECT_EQ(0u, str(d.getNote()).find(p == FSN ? "axial fatigue" : lpbf.c_str())) << p;
    EXPECT_EQ(p == FSN && o == 2 ? "994" : "958", str(d.getAddEditHistoryVersionStr())) << p;
  });
  const std::string sheet = str(set(uid, RHO, 0, 0).getReference());
  for (int p : {E, EL, K, UTS, YS}) {
    EXPECT_EQ(sheet, str(set(uid, p, 0, p == E ? -1 : 0).getReference())) << p;
  }
  EXPECT_EQ(2.67, valueAt(set(uid, RHO, 0, 0), RHO, 293.15));
  EXPECT_EQ(70.0, valueAt(set(uid, E, 0), E, 293.15));
  EXPECT_EQ(14.5, valueAt(set(uid, EL, 0, 0), EL, 293.15));
  for (double T = 293; T <= 523; T += 10) {
    EXPECT_LT(valueAt(set(uid, YS, 0, 0), YS, T), valueAt(set(uid, UTS, 0, 0), UTS, T)) << T;
    EXPECT_GT(valueAt(set(uid, UTS, 0, 0), UTS, T), valueAt(set(uid, UTS, 0, 0), UTS, T + 0.16)) << T;
  }
  const BlockOfData& tss = set(uid, TSS, 0, 0);
  const std::string article = str(tss.getReference());
  EXPECT_EQ(293.15, tss.getRefTemperatureK());
  EXPECT_EQ(0.00083, tss.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(500.0, valueAt(tss, TSS, 0), 1);
  EXPECT_NEAR(510.0 * 1.1, valueAt(tss, TSS, 0.09), 0.02 * 510);
  for (int k = 1; k <= 45; ++k) {
    EXPECT_GT(valueAt(tss, TSS, 0.002 * k), valueAt(tss, TSS, 0.002 * (k - 1))) << k;
  }
  const struct { double R, lo, hi; } sn[] = {{0.1, 40000, 30000000}, {0.1, 15000, 3000000}, {-1, 11000, 100000000}};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = set(uid, FSN, 0, o);
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(293.15, d.getRefTemperatureK());
    EXPECT_EQ(sn[o].R, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(sn[o].lo, d.getTemperature(0));
    EXPECT_EQ(sn[o].hi, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(o < 2, str(d.getReference()) == article);
    EXPECT_LT(valueAt(d, FSN, sn[o].lo), 500.0);
    for (int k = 1; k <= 40; ++k) {
      const double n = sn[o].lo * std::pow(sn[o].hi / sn[o].lo, k / 40.0),
                   before = sn[o].lo * std::pow(sn[o].hi / sn[o].lo, (k - 1) / 40.0);
      EXPECT_LE(valueAt(d, FSN, n), valueAt(d, FSN, before) + 1e-9) << n;
    }
  }
  EXPECT_NEAR(125.0, valueAt(set(uid, FSN, 0, 2), FSN, 26600393.5172), 0.01);
  EXPECT_EQ(125.0, valueAt(set(uid, FSN, 0, 2), FSN, 1e8));
}

// The radial shear rolled Al-Zn-Mg-Ni-Fe alloy after the last separator:
// thirteen true stress-strain curves on one phase, one reference and
// history code, their test temperatures in kelvin and strain rates as
// labelled; the room-temperature curve from the yield strength to about
// the tensile strength as true stress, the hot curves to a strain of 0.93
// with the note saying their zero-strain value is estimated; at each
// strain the flow stress rises with the strain rate at one temperature and
// falls with the temperature at one strain rate.
TEST(AlAlloysP83, TheRadialShearRolledAlloy) {
  constexpr int TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
  const long uid = 18958;
  expectSeparator(grades().record(25));
  expectRecord(grades().record(26), {uid,
                                     "Al - 6 Zn - 2 Mg - 0.5 Ni - 0.3 Fe (wt %)",
                                     {},
                                     "",
                                     "bal. Al, 5.76 Zn, 1.77 Mg, 0.45 Ni, 0.33 Fe (wt %)",
                                     0,
                                     0,
                                     13});
  const Material& m = grades().byId(uid);
  EXPECT_EQ(13, AlAlloysTest::orientations(m, TSS, 0));
  const BlockOfData& rt = set(uid, TSS, 0, 0);
  const std::string ref = str(rt.getReference()), note = str(rt.getNote());
  EXPECT_NE(std::string::npos, ref.find("(2024)"));
  const std::string shared = note.substr(0, note.find("3.41, ") + 6);
  const double rates[] = {0.1, 1, 10, 50};
  const double kelvin[] = {673.15, 723.15, 773.15};
  EXPECT_EQ(293.15, rt.getRefTemperatureK());
  EXPECT_EQ(0.002, rt.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(293.0, valueAt(rt, TSS, 0), 0.01 * 293);
  EXPECT_NEAR(416.0 * 1.078, valueAt(rt, TSS, 0.078), 0.02 * 416);
  for (int o = 0; o < 13; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = set(uid, TSS, 0, o);
    EXPECT_EQ(ref, str(d.getReference()));
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0, (int)d.getEquationType());
    EXPECT_EQ(0u, str(d.getNote()).find(shared));
    if (o > 0) {
      EXPECT_EQ(kelvin[(o - 1) / 4], d.getRefTemperatureK());
      EXPECT_EQ(rates[(o - 1) % 4], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.93, d.getTemperature(d.getNumOfEqu()));
      EXPECT_TRUE(endsWith(str(d.getNote()), str(ConstantsForStressStrainData::VALUE_AT_0_STRAIN_ESTIMATED)));
    }
  }
  for (double strain = 0; strain <= 0.93; strain += 0.03) {
    for (int t = 0; t < 3; ++t) {
      for (int r = 0; r < 4; ++r) {
        const double here = valueAt(set(uid, TSS, 0, 1 + 4 * t + r), TSS, strain);
        if (r < 3) {
          EXPECT_LT(here, valueAt(set(uid, TSS, 0, 2 + 4 * t + r), TSS, strain)) << strain << " " << t << " " << r;
        }
        if (t < 2) {
          EXPECT_GT(here, valueAt(set(uid, TSS, 0, 5 + 4 * t + r), TSS, strain)) << strain << " " << t << " " << r;
        }
      }
    }
  }
}
