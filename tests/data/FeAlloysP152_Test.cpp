// zDefineFeAlloysP152: the laboratory iron alloys and the Fe60Co20Si8B12
// glass.  The records and their sets, phase labels per property, the
// expansion of the melts and the glass from their densities, Poisson's ratio
// and bulk modulus from E and G, the Fe-Ni resistivity and conductivity
// pairs, the stated yield curves and the FeCo compression family.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return binaryIronAlloys(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

constexpr int CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN, CYS = DefinePropNames::COMP_YIELD_STRENGTH;
constexpr int SOLID = 0, LIQUID = 1, AMORPHOUS = 2;

/// A melt's or a solid's expansion trio and the density it follows: the
/// record, phase and reference temperature, and the record whose density it
/// was derived from.
struct Quartet {
  long uid;
  int phase;
  double t0;
  long densityOf;
  double tolerance;  // of dL/L against the density relation
};

const Quartet QUARTETS[] = {
    {FE20CO, LIQUID, 1798, FE20CO, 3e-7},
    {FE30CO, LIQUID, 1763, FE30CO, 3e-7},
    {FE40CO, LIQUID, 1753, FE30CO, 3e-6},  // the study's own: from the 30 Co melt's density
    {FE50CO, LIQUID, 1750, FE30CO, 3e-6},
    {FECOSIB_GLASS, SOLID, 293, FECOSIB_GLASS, 2e-6},
    {FECOSIB_GLASS, LIQUID, 1433, FECOSIB_GLASS, 2e-5},
    {FECOSIB_GLASS, AMORPHOUS, 293, FECOSIB_GLASS, 9e-6},
    {FE10CR, LIQUID, 1805, FE10CR, 3e-7},
    {FE20CR, LIQUID, 1800, FE20CR, 3e-7},
    {FE40CR, LIQUID, 1873, FE40CR, 3e-7},
    {FE20CU, LIQUID, 1778, FE20CU, 3e-7},
    {FE40CU, LIQUID, 1768, FE40CU, 3e-7},
    {FE20CO20CU, LIQUID, 1711, FE20CO20CU, 3e-7},
};

}  // namespace

TEST(FeAlloysP152, AppendsItsRecords) {
  expectRows(
      s(), 152,
      {SEPARATOR,
       {FE05AU, "Fe - 0.5 Au (at %)", {}, "", "98.26 Fe, 1.74 Au (wt %) or 99.5 Fe, 0.5 Au (at %)", 1, 1, 0, 0},
       SEPARATOR,
       {FE8CO, "Fe - 8 Co (at %)", {}, "", "92.1 Fe, 7.9 Co (wt %) or 92.48 Fe, 7.52 Co (at %)", 4, 1, 0, 1798.15},
       {FE20CO,
        "Fe - 20 Co (at %)",
        {},
        "",
        "79.13 Fe, 20.87 Co (wt %) or 80 Fe, 20 Co (at %)",
        4,
        0,
        0,
        1773.15,
        "Co Fe"},
       {FE30CO,
        "Fe - 30 Co (at %)",
        {},
        "",
        "68.86 Fe, 31.14 Co (wt %) or 70 Fe, 30 Co (at %)",
        4,
        0,
        0,
        1763.15,
        "Fe Co"},
       {FE40CO,
        "Fe - 40 Co (at %)",
        {},
        "",
        "58.7 Fe, 41.3 Co (wt %) or 60 Fe, 40 Co (at %)",
        4,
        0,
        0,
        1753.15,
        "Fe Co"},
       {FE50CO,
        "Fe - 50 Co (at %)",
        {},
        "",
        "48.66 Fe, 51.34 Co (wt %) or 50 Fe, 50 Co (at %)",
        23,
        0,
        0,
        1749.15,
        "Fe Co"},
       SEPARATOR,
       {FECOSIB_GLASS,
        "CC(Fe60Co20Si8B12)CC",
        {},
        "",
        "68.61 Fe, 24.13 Co, 4.6 Si, 2.66 B (wt %) or 60 Fe, 20 Co, 8 Si, 12 B (at %)",
        12,
        0,
        0,
        1355},
       SEPARATOR,
       {FE10CR,
        "Fe - 10 Cr (at %)",
        {},
        "",
        "89.94 Fe, 10.06 Cr (wt %) or 89.28 Fe, 10.72 Cr (at %)",
        8,
        1,
        1788.15,
        1798.15},
       {FE20CR, "Fe - 20 Cr (at %)", {}, "", "81.12 Fe, 18.88 Cr (wt %) or 80 Fe, 20 Cr (at %)", 5, 0, 0, 1792.15},
       {FE40CR,
        "Fe - 40 Cr (at %)",
        {},
        "",
        "61.7 Fe, 38.3 Cr (wt %) or 60 Fe, 40 Cr (at %)",
        4,
        0,
        1808.15,
        1826.15,
        "Fe Cr"},
       SEPARATOR,
       {FE167CU, "Fe - 1.67 Cu (at %)", {}, "", "98.1 Fe, 1.9 Cu (wt %) or 98.33 Fe, 1.67 Cu (at %)", 6, 1, 1798, 1802},
       {FE20CU, "Fe - 20 Cu (at %)", {}, "", "77.85 Fe, 22.15 Cu (wt %) or 80 Fe, 20 Cu (at %)", 5, 0, 1361, 1735},
       {FE40CU, "Fe - 40 Cu (at %)", {}, "", "56.86 Fe, 43.14 Cu (wt %) or 60 Fe, 40 Cu (at %)", 4, 0, 1361, 1710},
       SEPARATOR,
       {FE20CO20CU,
        "60 Fe - 20 Co - 20 Cu (at %)",
        {},
        "",
        "57.77 Fe, 20.32 Co, 21.91 Cu (wt %) or 60 Fe, 20 Co, 20 Cu (at %)",
        5,
        0,
        0,
        0},
       SEPARATOR,
       {FE3IR, "Fe - 3 Ir (at %)", {}, "", "90.71 Fe, 9.29 Ir (wt %) or 97.11 Fe, 2.89 Ir (at %)", 4, 1, 1819.15, 0},
       SEPARATOR,
       {FE05NI, "Fe - 0.5 Ni (wt %)", {}, "", "99.5 Fe, 0.5 Ni (wt %) or 99.52 Fe, 0.476 Ni (at %)", 6, 5, 1803.15, 0},
       {FE1NI, "Fe - 1 Ni (wt %)", {}, "", "99 Fe, 1 Ni (wt %) or 99.05 Fe, 0.952 Ni (at %)", 6, 9, 1800.15, 0},
       {FE3NI, "Fe - 3 Ni (wt %)", {}, "", "97 Fe, 3 Ni (wt %) or 97.14 Fe, 2.86 Ni (at %)", 12, 5, 1790.15, 0}});
  s().expectVersionCounts(141, {{"978", 98}, {"970", 20}, {"988", 16}, {"982", 7}});
}

// A phase index carries its label per property, and a place per property
// numbers its own orientations.
TEST(FeAlloysP152, PhaseLabelsPerProperty) {
  const Material& au = s().record(1);
  EXPECT_EQ("solid", str(DataTest::phaseLabel(au, 24, 0)));
  EXPECT_EQ("quenched from $$1000C$$", str(DataTest::phaseLabel(au, 13, 0)));
  const Material& feco = s().record(7);
  EXPECT_EQ("liquid", str(DataTest::phaseLabel(feco, 24, 1)));
  EXPECT_EQ("ordered", str(DataTest::phaseLabel(feco, CYS, 1)));
  EXPECT_EQ("ordered", str(DataTest::phaseLabel(feco, CSS, 1)));
  EXPECT_EQ("disordered", str(DataTest::phaseLabel(feco, CSS, 0)));
  EXPECT_EQ(nullptr, s().find(FE50CO, 24, 0, -1));
  const Material& glass = s().record(9);
  EXPECT_EQ("amorphous", str(DataTest::phaseLabel(glass, 24, AMORPHOUS)));
  for (int q = 0; q < 3; ++q)
    for (int p : {0, 8, 16, 24}) EXPECT_NE(nullptr, s().find(FECOSIB_GLASS, p, q, -1)) << q << "|" << p;
  EXPECT_EQ(293.15, set(FE10CR, 24, SOLID).getTemperature(0));
  EXPECT_EQ(1805, set(FE10CR, 24, LIQUID).getTemperature(0));
  EXPECT_EQ("ferrite", str(DataTest::orientationLabel(s().record(25), 3, SOLID, 0)));
  EXPECT_EQ("martensite", str(DataTest::orientationLabel(s().record(25), 3, SOLID, 1)));
  EXPECT_EQ("martensite", str(DataTest::orientationLabel(s().record(25), 2, SOLID, 0)));
  EXPECT_EQ("austenite", str(DataTest::orientationLabel(s().record(25), 2, SOLID, 1)));
  EXPECT_NE(nullptr, s().find(FE3NI, 2, LIQUID, -1));
  EXPECT_EQ(nullptr, s().find(FE3NI, 2, SOLID, -1));
}

// Every expansion trio: dL/L vanishes at its reference temperature and
// follows the density it names, the mean coefficient times (T - T0) is dL/L
// and the CTE its slope.
TEST(FeAlloysP152, ExpansionFromDensity) {
  for (const Quartet& c : QUARTETS) {
    SCOPED_TRACE(testing::Message() << c.uid << "|" << c.phase);
    const BlockOfData& dl = set(c.uid, 0, c.phase);
    const double ta = dl.getTemperature(0), tb = dl.getTemperature(1);
    EXPECT_EQ(c.t0, dl.getRefTemperatureK());
    EXPECT_EQ(c.t0, set(c.uid, 8, c.phase).getRefTemperatureK());
    EXPECT_EQ(0, set(c.uid, 16, c.phase).getRefTemperatureK());
    EXPECT_NEAR(0, valueAt(dl, 0, c.t0), 3e-7);
    const double rho0 = at(c.densityOf, 24, c.phase, -1, c.t0);
    for (double t = ta; t <= tb; t += (tb - ta) / 8) {
      const double e = std::cbrt(rho0 / at(c.densityOf, 24, c.phase, -1, t)) - 1;
      EXPECT_NEAR(e, valueAt(dl, 0, t), c.tolerance) << t;
      if (std::fabs(t - c.t0) > 1) {
        EXPECT_NEAR(valueAt(dl, 0, t), at(c.uid, 8, c.phase, -1, t) * (t - c.t0), 3e-7) << t;
      }
      EXPECT_NEAR(valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5), at(c.uid, 16, c.phase, -1, t), 1e-11) << t;
    }
  }
  // the glass is lighter than its crystallized state, and the melt lighter still
  EXPECT_LT(at(FECOSIB_GLASS, 24, AMORPHOUS, -1, 500), at(FECOSIB_GLASS, 24, SOLID, -1, 500));
  EXPECT_LT(at(FECOSIB_GLASS, 24, LIQUID, -1, 1433), at(FECOSIB_GLASS, 24, SOLID, -1, 1355));
}

// Poisson's ratio and bulk modulus from E and G: the curves within 2e-5 and
// 2e-4, the single values rounded to three and one (or two) decimals.
TEST(FeAlloysP152, ElasticConstantsFromEAndG) {
  struct Place {
    long uid;
    int orientation;
  };
  for (Place p : {Place{FE8CO, -1}, Place{FE10CR, -1}, Place{FE3IR, -1}, Place{FE3NI, 0}}) {
    expectPoissonAndBulkFromEG(s(), p.uid, SOLID, p.orientation, {76, 150, 223, 293, 373, 473.16}, 2e-5, 2e-4);
    EXPECT_GT(at(p.uid, 3, SOLID, p.orientation, 76), at(p.uid, 3, SOLID, p.orientation, 473.16)) << p.uid;
    EXPECT_GT(at(p.uid, 11, SOLID, p.orientation, 76), at(p.uid, 11, SOLID, p.orientation, 473.16)) << p.uid;
  }
  struct Single {
    long uid;
    int orientation;
    double kDecimals;
  };
  for (Single v : {Single{FE05NI, 0, 10}, Single{FE1NI, 0, 100}, Single{FE1NI, 1, 10}, Single{FE3NI, 1, 10}}) {
    SCOPED_TRACE(testing::Message() << v.uid << "|" << v.orientation);
    const double e = at(v.uid, 3, SOLID, v.orientation, 293.15), g = at(v.uid, 11, SOLID, v.orientation, 293.15);
    EXPECT_NEAR(std::round((e / (2 * g) - 1) * 1000) / 1000, at(v.uid, 19, SOLID, v.orientation, 293.15), 1e-9);
    EXPECT_NEAR(std::round(e * g / (3 * (3 * g - e)) * v.kDecimals) / v.kDecimals,
                at(v.uid, 27, SOLID, v.orientation, 293.15), 1e-6);
  }
  EXPECT_EQ(str(set(FE1NI, 3, SOLID, 0).getComposition()), "98.49 Fe, 1.51 Ni (wt %) or 98.56 Fe, 1.44 Ni (at %)");
  EXPECT_EQ("", str(set(FE1NI, 3, SOLID, 1).getComposition()));
  EXPECT_EQ(str(s().record(11).getComposition()), str(set(FE10CR, 3, SOLID).getComposition()));
  EXPECT_EQ("97.02 Fe, 2.98 Ni (wt %) or 97.16 Fe, 2.84 Ni (at %)", str(set(FE3NI, 19, SOLID, 0).getComposition()));
}

// The Fe-Ni resistivity and conductivity pairs: one text, the conductivity its
// reciprocal, the same reference and version; the resistivity rises with
// nickel and with temperature.
TEST(FeAlloysP152, ResistivityAndConductivityPairs) {
  int pairs = 0;
  s().forEachSet([&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    if (p != 2) return;
    ++pairs;
    const BlockOfData& c = set(m.getUniqueID(), 10, q, o);
    EXPECT_EQ(str(d.reference), str(c.reference));
    EXPECT_EQ(str(d.addEditHistoryVersion), str(c.addEditHistoryVersion));
    EXPECT_EQ(str(d.note) + ", calculated as the reciprocal of the resistivity", str(c.note));
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (double t = lo; t <= hi; t += (hi - lo) / 20) {
      ASSERT_GT(valueAt(d, 2, t), 0) << t;
      EXPECT_NEAR(1 / valueAt(d, 2, t), valueAt(c, 10, t), 1e-9 / valueAt(d, 2, t)) << t;
      EXPECT_LE(valueAt(d, 2, t), valueAt(d, 2, std::fmin(hi, t + (hi - lo) / 20)) * (1 + 1e-9)) << t;
    }
  });
  EXPECT_EQ(7, pairs);
  EXPECT_NEAR(1.1176e-7, at(FE05NI, 2, SOLID, -1, 300), 1e-11);
  EXPECT_NEAR(8.9476e6, at(FE05NI, 10, SOLID, -1, 300), 50);
  EXPECT_LT(at(FE05NI, 2, SOLID, -1, 300), at(FE1NI, 2, SOLID, -1, 300));
  EXPECT_LT(at(FE1NI, 2, SOLID, -1, 300), at(FE3NI, 2, SOLID, 0, 300));
  EXPECT_EQ(0, str(set(FE3NI, 2, SOLID, 1).note).find("austenite, "));
  EXPECT_EQ(0, str(set(FE3NI, 10, SOLID, 0).note).find("martensite, "));
  // the melt conducts worse than the solid at its solidus
  EXPECT_GT(at(FE05NI, 2, LIQUID, -1, 1810), at(FE05NI, 2, SOLID, -1, 1808.16));
  // the conductivity falls from its maximum near 80 K and with nickel
  EXPECT_GT(at(FE05NI, 1, SOLID, -1, 83), at(FE05NI, 1, SOLID, -1, 300));
  EXPECT_GT(at(FE05NI, 1, SOLID, -1, 300), at(FE3NI, 1, SOLID, -1, 300));
  EXPECT_GT(at(FE05NI, 1, SOLID, -1, 4), at(FE3NI, 1, SOLID, -1, 4));
  expectSegmentsMeet(s(), {1, 2, 10}, 1e-6);
}

// The yield curves the studies state and the Fe-Cu ageing series: stronger
// with each longer ageing at 475 C, weaker with temperature; the viscosity
// of the 20 Cr melt.
TEST(FeAlloysP152, StatedYieldCurvesAndViscosity) {
  const BlockOfData& au = set(FE05AU, 13, 0);
  EXPECT_NEAR(600.1, valueAt(au, 13, 78), 0.05);
  EXPECT_NEAR(277.0, valueAt(au, 13, 173 - 1e-9), 0.05);
  EXPECT_NEAR(277.0, valueAt(au, 13, 173 + 1e-9), 0.05);
  EXPECT_NEAR(194.0, valueAt(au, 13, 300.16), 0.05);
  EXPECT_EQ(1e-4, au.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = set(FE167CU, 13, 0, o);
    EXPECT_EQ(1e-4, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (double t = 77; t + 20 < 300.16; t += 20) EXPECT_GT(valueAt(d, 13, t), valueAt(d, 13, t + 20)) << t;
    if (o > 0) {
      for (double t : {77.0, 200.0, 300.16}) EXPECT_GT(valueAt(d, 13, t), at(FE167CU, 13, 0, o - 1, t)) << t;
      EXPECT_NE(std::string::npos,
                str(d.note).find(", aged " + str(DataTest::orientationLabel(s().record(15), 13, 0, o)).substr(5) +
                                 " at $$475C$$, 0.2%"));
    }
  }
  EXPECT_NEAR(7.894e-3, at(FE20CR, 26, LIQUID, -1, 1790), 1e-6);
  EXPECT_NEAR(7.684e-3, at(FE20CR, 26, LIQUID, -1, 1800), 1e-6);
  EXPECT_NEAR(5.952e-3, at(FE20CR, 26, LIQUID, -1, 1900.16), 1e-6);
  EXPECT_EQ(std::string::npos, str(au.reference).find("1070"));
  expectSegmentsMeet(s(), {13, CYS}, 1e-6);
}

// FeCo in compression: each curve at its test temperature and rate, starting
// at the compression yield of its state at that temperature and hardening;
// the ordered alloy hardens faster than the disordered one.
TEST(FeAlloysP152, FeCoCompressionFamily) {
  const std::string c1 = "49.36 Fe, 50.64 Co (wt %) or 50.7 Fe, 49.3 Co (at %)";
  const double kelvin[2][9] = {{77, 100, 123, 170, 208, 298, 393}, {77, 100, 123, 170, 208, 294, 376, 449, 580}};
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ(c1, str(set(FE50CO, CYS, q).getComposition()));
    for (int o = 0; o < (q == 0 ? 7 : 9); ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData& d = set(FE50CO, CSS, q, o);
      const double t = kelvin[q][o], end = d.getTemperature(d.getNumOfEqu());
      EXPECT_EQ(t, d.getRefTemperatureK());
      EXPECT_EQ("tested at $$" + std::to_string((int)t) + "K$$, EE(7.6^-5)EE/s",
                str(DataTest::orientationLabel(s().record(7), CSS, q, o)));
      EXPECT_EQ(7.6e-5, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(c1, str(d.getComposition()));
      EXPECT_NEAR(at(FE50CO, CYS, q, -1, t), valueAt(d, CSS, 0), 0.02 * valueAt(d, CSS, 0));
      // hardening up to the last fifth, where the quoted 77 K curve turns over
      for (int k = 0; k < 16; ++k) EXPECT_LT(valueAt(d, CSS, end * k / 20), valueAt(d, CSS, end * (k + 1) / 20)) << k;
    }
  }
  EXPECT_NEAR(517.0, at(FE50CO, CSS, 1, 0, 0), 0.05);
  EXPECT_NEAR(1554.19, at(FE50CO, CSS, 1, 0, 0.15 - 1e-9), 0.01);
  EXPECT_NEAR(1554.19, at(FE50CO, CSS, 1, 0, 0.15 + 1e-9), 0.01);
  for (int o = 0; o < 5; ++o)
    EXPECT_GT(at(FE50CO, CSS, 1, o, 0.1) - at(FE50CO, CSS, 1, o, 0),
              at(FE50CO, CSS, 0, o, 0.1) - at(FE50CO, CSS, 0, o, 0));
  EXPECT_GT(at(FE50CO, CYS, 0, -1, 77), at(FE50CO, CYS, 0, -1, 443.16));
  expectSegmentsMeet(s(), {CSS}, 1e-6);
}
