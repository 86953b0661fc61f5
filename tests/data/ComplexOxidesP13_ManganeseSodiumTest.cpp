// The last magnesia-alumina body and the magnesium-rich spinel, the
// manganese spinels and silicates, the sodium oxide-silica glasses and the
// sodium compounds (zDefineComplexOxidesP13): the record table with its
// three separators, the looped heat pairs and their histories, the
// transitions at inner breakpoints, tephroite's axes and its per-molar-mass
// pair, the crystal-form densities and the glasses' solid and melt curves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long SPINEL_CORUNDUM = 597, GALAXITE = 599, MNCR2O4 = 15735, JACOBSITE = 600, RHODONITE = 6605,
               TEPHROITE = 601, NA2SIO3 = 9320, ALBITE = 15978, NA2SI2O5 = 15991, NA2TI6O13 = 15994;
const Oxides& run() { return classRun(13, 600, 27); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

// Atom lists by element index (atomic number - 1).
constexpr int O = 7, NA = 10, MG = 11, AL = 12, SI = 13, TI = 21, CR = 23, MN = 24, FE = 25, ZR = 39;

TEST(ComplexOxidesP13_ManganeseSodium, RecordsInOrder) {
  const int separators[] = {2, 8, 13};
  const std::string mgAlO = "Mg Al O " + str(CompoStr::COMPLEX_OXIDES_FAMILY);
  const std::string naSiO = "Na Si O " + str(CompoStr::COMPLEX_OXIDES_FAMILY);
  const char* g33 = "33 CC(Na2O)CC - 67 CC(SiO2)CC (mol %)";
  const char* g32 = "32 CC(Na2O)CC - 68 CC(SiO2)CC (mol %)";
  const char* g28 = "28.4 CC(Na2O)CC - 71.6 CC(SiO2)CC (mol %)";
  const char* g24 = "24 CC(Na2O)CC - 76 CC(SiO2)CC (mol %)";
  const MaterialRow materials[] = {
      {0, SPINEL_CORUNDUM, "MgO - 90 CC(Al2O3)CC (mol %)", mgAlO, atomic({{MG, 0.1}, {AL, 1.8}, {O, 2.8}}), 2, 1},
      {1, 598, "CC((Mg0.85Al0.15)Al2O4)CC", "Mg Al O", atomic({{MG, 0.85}, {AL, 2.15}, {O, 4}}), 1, 1},
      {3, GALAXITE, "CC(MnAl2O4)CC", "Mn Al O", formula({{MN, 1}, {AL, 2}, {O, 4}}), 6, 0},
      {4, MNCR2O4, "CC(MnCr2O4)CC", "Mn Cr O", formula({{MN, 1}, {CR, 2}, {O, 4}}), 2, 0},
      {5, JACOBSITE, "CC(MnFe2O4)CC", "Mn Fe O", formula({{MN, 1}, {FE, 2}, {O, 4}}), 6, 0},
      {6, RHODONITE, "CC(MnSiO3)CC", "Mn Si O", formula({{MN, 1}, {SI, 1}, {O, 3}}), 3, 2, 1545.15},
      {7, TEPHROITE, "CC(Mn2SiO4)CC", "Mn Si O", formula({{MN, 2}, {SI, 1}, {O, 4}}), 18, 0, 1620},
      {9, 603, g33, naSiO, compoundsAndAtoms(g33, {{NA, 0.66}, {SI, 0.67}, {O, 1.67}}), 2, 0},
      {10, 604, g32, naSiO, compoundsAndAtoms(g32, {{NA, 0.64}, {SI, 0.68}, {O, 1.68}}), 2, 0},
      {11, 605, g28, naSiO, compoundsAndAtoms(g28, {{NA, 56.8}, {SI, 71.6}, {O, 171.6}}), 2, 0},
      {12, 606, g24, naSiO, compoundsAndAtoms(g24, {{NA, 48}, {SI, 76}, {O, 176}}), 2, 0},
      {14, 15975, "CC(NaAlO2)CC", "Na Al O", formula({{NA, 1}, {AL, 1}, {O, 2}}), 2, 0},
      {15, 15976, "CC(NaAlSiO4)CC", "Na Al Si O", formula({{NA, 1}, {AL, 1}, {SI, 1}, {O, 4}}), 2, 0},
      {16, 15977, "CC(NaAlSi2O6)CC", "Na Al Si O", formula({{NA, 1}, {AL, 1}, {SI, 2}, {O, 6}}), 2, 0},
      {17, ALBITE, "CC(NaAlSi3O8)CC", "Na Al Si O", formula({{NA, 1}, {AL, 1}, {SI, 3}, {O, 8}}), 6, 0},
      {18, 15984, "CC(NaFeO2)CC", "Na Fe O", formula({{NA, 1}, {FE, 1}, {O, 2}}), 4, 0, 1620},
      {19, 15985, "CC(Na8Fe2O7)CC", "Na Fe O", formula({{NA, 8}, {FE, 2}, {O, 7}}), 2, 0, 1620},
      {20, NA2SIO3, "CC(Na2SiO3)CC", "Na Si O", formula({{NA, 2}, {SI, 1}, {O, 3}}), 4, 1, 1362},
      {21, 15986, "CC(NaFe(SiO3)2)CC", "Na Fe Si O", formula({{NA, 1}, {FE, 1}, {SI, 2}, {O, 6}}), 2, 0},
      {22, NA2SI2O5, "CC(Na2Si2O5)CC", "Na Si O", formula({{NA, 2}, {SI, 2}, {O, 5}}), 4, 0, 1147},
      {23, 15992, "CC(Na2TiO3)CC", "Na Ti O", formula({{NA, 2}, {TI, 1}, {O, 3}}), 4, 0, 1303},
      {24, 15993, "CC(Na2Ti3O7)CC", "Na Ti O", formula({{NA, 2}, {TI, 3}, {O, 7}}), 4, 0, 1401},
      {25, NA2TI6O13, "CC(Na2Ti6O13)CC", "Na Ti O", formula({{NA, 2}, {TI, 6}, {O, 13}}), 2, 0, 1401},
      {26, 15995, "CC(Na2ZrO3)CC", "Na Zr O", formula({{NA, 2}, {ZR, 1}, {O, 3}}), 2, 0},
  };
  expectRecords(run(), separators, materials);
  EXPECT_EQ(0.0, run().record(0).getMolecularWeight());
  EXPECT_EQ(0.0, run().record(1).getMolecularWeight());
}

// Every looped heat pair is one set written twice, the specific heat
// carrying the molecular weight; the albite forms are orientations of the
// solid, the glass among them.
TEST(ComplexOxidesP13_ManganeseSodium, LoopedHeatPairs) {
  for (long uid : {GALAXITE, MNCR2O4, JACOBSITE, RHODONITE, 15975L, 15976L, 15977L, 15984L, 15985L, NA2SIO3, 15986L,
                   NA2SI2O5, 15992L, 15993L, NA2TI6O13, 15995L})
    expectLoopedHeatPair(run(), uid, 0, -1);
  for (long uid : {15984L, NA2SIO3, NA2SI2O5, 15992L, 15993L}) expectLoopedHeatPair(run(), uid, 1, -1);
  const char* forms[] = {"albite", "analbite", "vitreous"};
  for (int o = 0; o < 3; ++o) {
    expectLoopedHeatPair(run(), ALBITE, 0, o);
    EXPECT_EQ(forms[o], run().orientationLabel(ALBITE, P::HEAT_CAPACITY, 0, o));
  }
  EXPECT_EQ(nullptr, run().find(ALBITE, P::HEAT_CAPACITY, 0));
}

// A transition note names each inner breakpoint of its curve, in order.
TEST(ComplexOxidesP13_ManganeseSodium, TransitionsAtInnerBreakpoints) {
  const struct {
    long uid;
    std::vector<double> at;
  } cases[] = {{JACOBSITE, {580}},   {15975, {740}}, {15976, {467, 1190}},
               {15984, {880, 1270}}, {15992, {560}}, {15995, {1100}}};
  for (const auto& c : cases) {
    const BlockOfData& hc = run().at(c.uid, P::HEAT_CAPACITY, 0);
    const std::string note = str(hc.note);
    ASSERT_EQ(c.at.size() + 1, (size_t)hc.getNumOfEqu()) << c.uid;
    EXPECT_EQ(0u, note.find(c.at.size() > 1 ? "transitions at " : "transition at ")) << note;
    size_t from = 0;
    for (size_t k = 0; k < c.at.size(); ++k) {
      from = note.find("$$", from);
      ASSERT_NE(std::string::npos, from) << note;
      EXPECT_DOUBLE_EQ(c.at[k], std::strtod(note.c_str() + from + 2, nullptr)) << note;
      EXPECT_DOUBLE_EQ(c.at[k], hc.getTemperature((int)k + 1)) << c.uid;
      from = note.find("$$", from + 2) + 2;
    }
  }
}

// The rhodonite and metasilicate sets all carry "878", jacobsite's heat
// pair "948 970", every other heat pair from 293 K "970"; the rest the
// default.
TEST(ComplexOxidesP13_ManganeseSodium, VersionHistories) {
  const std::string byDefault = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  expectHistories(run(), 27, [&](long uid, int p, int, int) {
    const bool heat = p == P::HEAT_CAPACITY || p == P::SPECIFIC_HEAT;
    if (uid == RHODONITE || uid == NA2SIO3) return std::string("878");
    if (uid == JACOBSITE && heat) return byDefault + " 970";
    if (heat && uid != TEPHROITE) return std::string("970");
    return byDefault;
  });
}

// Tephroite: the polycrystal expands as the mean of its axes and its
// density follows that expansion; its heat pair is two polynomial sets per
// phase whose ratio is 202, the solid citing two sources and the melt one.
TEST(ComplexOxidesP13_ManganeseSodium, TephroiteAxesAndHeatPair) {
  for (double x = 73; x <= 1573; x += 100) {
    double mean = 0;
    for (int o = 1; o <= 3; ++o) mean += value(TEPHROITE, P::DL_L, 0, o, x) / 3;
    EXPECT_NEAR(mean, value(TEPHROITE, P::DL_L, 0, 0, x), 1e-9) << x;
  }
  expectDensityFollowsExpansion(run().at(TEPHROITE, P::DENSITY, 0), run().at(TEPHROITE, P::DL_L, 0, 0), 2e-5);
  expectDensityFollowsExpansion(run().at(JACOBSITE, P::DENSITY, 0), run().at(JACOBSITE, P::DL_L, 0), 2e-5);
  expectDensityFollowsExpansion(run().at(GALAXITE, P::DENSITY, 0), run().at(GALAXITE, P::DL_L, 0), 2e-3);
  const std::string separator = str(NoteAndReference::getReferenceSeparator());
  for (int phase : {0, 1}) {
    const BlockOfData& hc = run().at(TEPHROITE, P::HEAT_CAPACITY, phase);
    EXPECT_EQ(0, hc.getEquationType());
    EXPECT_EQ(phase == 0, str(hc.getReference()).find(separator) != std::string::npos) << phase;
    const double lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
    for (int i = 0; i <= 30; ++i) {
      const double x = lo + (hi - lo) * i / 30;
      EXPECT_NEAR(202,
                  value(TEPHROITE, P::HEAT_CAPACITY, phase, -1, x) / value(TEPHROITE, P::SPECIFIC_HEAT, phase, -1, x),
                  1e-6 * 202)
          << phase << " at " << x;
    }
  }
}

// The crystal forms' densities are orientation-level single values named
// by their form, each with its own reference, and neither record has a
// phase-level density.
TEST(ComplexOxidesP13_ManganeseSodium, CrystalFormDensities) {
  const struct {
    long uid;
    int orientation;
    const char* form;
    double value;
  } forms[] = {
      {RHODONITE, 0, "triclinic", 3.6}, {RHODONITE, 1, "tetragonal", 4.17}, {NA2SIO3, 0, "orthorhombic", 2.54}};
  for (const auto& f : forms) {
    const BlockOfData& d = run().at(f.uid, P::DENSITY, 0, f.orientation);
    EXPECT_TRUE(d.isSinglePointData()) << f.form;
    EXPECT_EQ(f.form, run().orientationLabel(f.uid, P::DENSITY, 0, f.orientation));
    EXPECT_EQ(f.form, str(d.note));
    EXPECT_DOUBLE_EQ(f.value, value(f.uid, P::DENSITY, 0, f.orientation, 293.15)) << f.form;
  }
  EXPECT_NE(str(run().at(RHODONITE, P::DENSITY, 0, 0).getReference()),
            str(run().at(RHODONITE, P::DENSITY, 0, 1).getReference()));
  EXPECT_EQ(nullptr, run().find(RHODONITE, P::DENSITY, 0));
  EXPECT_EQ(nullptr, run().find(NA2SIO3, P::DENSITY, 0));
}

// The spinel-corundum body's three sets name its tested sample; its
// density has no reference.
TEST(ComplexOxidesP13_ManganeseSodium, SpinelCorundumSample) {
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::DENSITY}) {
    EXPECT_EQ("30 spinel, 70 CC(Al2O3)CC (vol %)", str(run().at(SPINEL_CORUNDUM, p, 0).composition.getComposition()))
        << p;
  }
  EXPECT_EQ("", str(run().at(SPINEL_CORUNDUM, P::DENSITY, 0).getReference()));
}

// Where the solid and melt ranges meet, the glasses' curves meet in value
// too; the disilicate's solid and melt heat capacities leave a gap, and the
// hexatitanate's solid runs past its melting point with no melt.
TEST(ComplexOxidesP13_ManganeseSodium, SolidAndMeltRanges) {
  const struct {
    long uid;
    double solidEnd, meltStart;
  } glasses[] = {{603, 1120, 1120}, {604, 1393.16, 1393}, {605, 1393.16, 1393}, {606, 1393.16, 1393}};
  for (const auto& g : glasses) {
    const BlockOfData& s = run().at(g.uid, P::THERMAL_CONDUCTIVITY, 0);
    const BlockOfData& l = run().at(g.uid, P::THERMAL_CONDUCTIVITY, 1);
    EXPECT_DOUBLE_EQ(g.solidEnd, s.getTemperature(s.getNumOfEqu())) << g.uid;
    EXPECT_DOUBLE_EQ(g.meltStart, l.getTemperature(0)) << g.uid;
    EXPECT_NEAR(1.0,
                value(g.uid, P::THERMAL_CONDUCTIVITY, 1, -1, g.meltStart) /
                    value(g.uid, P::THERMAL_CONDUCTIVITY, 0, -1, g.solidEnd),
                0.02)
        << g.uid;
  }
  EXPECT_DOUBLE_EQ(951, run().at(NA2SI2O5, P::HEAT_CAPACITY, 0).getTemperature(1));
  EXPECT_DOUBLE_EQ(1147, run().at(NA2SI2O5, P::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_DOUBLE_EQ(1600.16, run().at(NA2TI6O13, P::HEAT_CAPACITY, 0).getTemperature(1));
  EXPECT_EQ(nullptr, run().find(NA2TI6O13, P::HEAT_CAPACITY, 1));
}

// The glasses conduct as the study's quoted 32 mol % glass does: rising from
// 293 K to a maximum near the glass transition (700 to 1000 K), then falling
// through the supercooled range, the melt ending below the glass's 293 K
// value.
TEST(ComplexOxidesP13_ManganeseSodium, GlassesPeakNearTheirTransition) {
  for (long uid : {603L, 604L, 605L, 606L}) {
    const BlockOfData& s = run().at(uid, P::THERMAL_CONDUCTIVITY, 0);
    const BlockOfData& l = run().at(uid, P::THERMAL_CONDUCTIVITY, 1);
    const double lo = s.getTemperature(0), hi = s.getTemperature(s.getNumOfEqu());
    double peakT = lo, peak = value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, lo);
    for (int i = 1; i <= 200; ++i) {
      const double x = lo + (hi - lo) * i / 200, k = value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, x);
      if (k > peak) peak = k, peakT = x;
    }
    EXPECT_GT(peakT, 700) << uid;
    EXPECT_LT(peakT, 1000) << uid;
    EXPECT_GT(peak, 1.3 * value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, lo)) << uid;
    EXPECT_LT(value(uid, P::THERMAL_CONDUCTIVITY, 1, -1, l.getTemperature(1)),
              value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, lo))
        << uid;
  }
}

}  // namespace
