// zDefineFeAlloysP153: the iron-nickel alloys and the Fe-Cu-Ni and Fe-Ni-Cr
// melts.  The records and their sets, the resistivity and conductivity pairs,
// the thermal conductivity against the residual resistivity its note states,
// the tested lots, the melts' expansion from their densities, and the
// Fe - 34 Ni stress-strain curves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "data/FeAlloysP116_Support.h"
#include "support/DataTestSupport.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return ironNickelAlloys(); }

const BlockOfData& set(long uid, int p, int q, int o = -1) { return s().at(uid, p, q, o); }

double at(long uid, int p, int q, int o, double x) { return valueAt(set(uid, p, q, o), p, x); }

constexpr int SOLID = 0, LIQUID = 1, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
constexpr double LORENZ = 2.443e-8;  // W-ohm/K^2
constexpr double KSI = 6.894757;     // MPa

/// The two-component alloys in order of nickel, and whether their solid
/// resistivity is of a martensite and an austenite (else of one phase).
struct Binary {
  long uid;
  bool twoStructures;
};

const Binary BINARIES[] = {{FE5NI, true},  {FE10NI, true},  {FE15NI, true},  {FE20NI, true},  {FE25NI, true},
                           {FE30NI, true}, {FE35NI, false}, {FE40NI, false}, {FE45NI, false}, {FE50NI, false}};

/// A melt and the temperature its expansion is referred to.
struct Melt {
  long uid;
  double t1;
};

const Melt MELTS[] = {{FE20NI, 1773},       {FE30NI, 1748},       {FE40NI, 1723},       {FE65CU20NI15, 1602},
                      {FE48CU20NI32, 1600}, {FE72NI18CR10, 1748}, {FE64NI16CR20, 1710}, {FE63NI27CR10, 1734},
                      {FE56NI24CR20, 1710}, {FE54NI36CR10, 1722}};

/// The residual resistivity (ohm-m) a conductivity note states as
/// "EE(10.8^-6)EE ohm-cm".
double residualOfNote(const std::string& note) {
  const size_t at = note.find("residual resistivity = EE(");
  EXPECT_NE(std::string::npos, at) << note;
  return at == std::string::npos ? NAN : std::atof(note.c_str() + at + 26) * 1e-8;
}

/// The solid resistivity set the conductivity of a binary follows at low
/// temperature: the martensite's, or the one solid phase's.
const BlockOfData& solidResistivity(const Binary& b) { return set(b.uid, 2, SOLID, b.twoStructures ? 0 : -1); }

}  // namespace

TEST(FeAlloysP153, AppendsItsRecords) {
  expectRows(
      s(), 153,
      {{FE5NI, "Fe - 5 Ni (wt %)", {}, "", "95 Fe, 5 Ni (wt %) or 95.23 Fe, 4.77 Ni (at %)", 8, 5, 0, 1782},
       {FE10NI, "Fe - 10 Ni (wt %)", {}, "", "90 Fe, 10 Ni (wt %) or 90.44 Fe, 9.56 Ni (at %)", 8, 5, 0, 1768},
       {FE15NI, "Fe - 15 Ni (wt %)", {}, "", "85 Fe, 15 Ni (wt %) or 85.62 Fe, 14.38 Ni (at %)", 8, 1, 0, 1757},
       {FE20NI, "Fe - 20 Ni (wt %)", {}, "", "80 Fe, 20 Ni (wt %) or 80.78 Fe, 19.22 Ni (at %)", 12, 5, 0, 1746},
       {FE25NI, "Fe - 25 Ni (wt %)", {}, "", "75 Fe, 25 Ni (wt %) or 75.92 Fe, 24.08 Ni (at %)", 8, 1, 0, 1737},
       {FE30NI, "Fe - 30 Ni (wt %)", {}, "", "70 Fe, 30 Ni (wt %) or 71.03 Fe, 28.97 Ni (at %)", 12, 1, 0, 1730},
       {FE34NI, "Fe - 34 Ni (wt %)", {}, "", "66.3 Fe, 33.7 Ni (wt %) or 67.4 Fe, 32.6 Ni (at %)", 4, 0, 0, 1724},
       {FE35NI, "Fe - 35 Ni (wt %)", {}, "", "65 Fe, 35 Ni (wt %) or 66.12 Fe, 33.88 Ni (at %)", 6, 1, 0, 1723},
       {FE40NI,
        "Fe - 40 Ni (wt %)",
        {},
        "",
        "60 Fe, 40 Ni (wt %) or 61.19 Fe, 38.81 Ni (at %)",
        10,
        1,
        0,
        1718,
        "Fe Ni"},
       {FE45NI,
        "Fe - 45 Ni (wt %)",
        {},
        "",
        "55 Fe, 45 Ni (wt %) or 56.23 Fe, 43.77 Ni (at %)",
        6,
        1,
        0,
        1714,
        "Fe Ni"},
       {FE50NI,
        "Fe - 50 Ni (wt %)",
        {},
        "",
        "50 Fe, 50 Ni (wt %) or 51.24 Fe, 48.76 Ni (at %)",
        6,
        1,
        0,
        1711,
        "Fe Ni"},
       SEPARATOR,
       {FE65CU20NI15,
        "CC(Fe65Cu20Ni15)CC",
        {},
        "",
        "62.79 Fe, 21.98 Cu, 15.23 Ni (wt %) or 65 Fe, 20 Cu, 15 Ni (at %)",
        4,
        0,
        0,
        0},
       {FE48CU20NI32,
        "CC(Fe48Cu20Ni32)CC",
        {},
        "",
        "45.98 Fe, 21.8 Cu, 32.22 Ni (wt %) or 48 Fe, 20 Cu, 32 Ni (at %)",
        4,
        0,
        0,
        0,
        "Fe Ni"},
       SEPARATOR,
       {FE72NI18CR10,
        "CC(Fe72Ni18Cr10)CC",
        {},
        "",
        "71.84 Fe, 18.87 Ni, 9.29 Cr (wt %) or 72 Fe, 18 Ni, 10 Cr (at %)",
        4,
        0,
        0,
        0},
       {FE64NI16CR20,
        "CC(Fe64Ni16Cr20)CC",
        {},
        "",
        "64.36 Fe, 16.91 Ni, 18.73 Cr (wt %) or 64 Fe, 16 Ni, 20 Cr (at %)",
        5,
        0,
        0,
        0},
       {FE63NI27CR10,
        "CC(Fe63Ni27Cr10)CC",
        {},
        "",
        "62.57 Fe, 28.18 Ni, 9.25 Cr (wt %) or 63 Fe, 27 Ni, 10 Cr (at %)",
        4,
        0,
        0,
        0},
       {FE56NI24CR20,
        "CC(Fe56Ni24Cr20)CC",
        {},
        "",
        "56.09 Fe, 25.26 Ni, 18.65 Cr (wt %) or 56 Fe, 24 Ni, 20 Cr (at %)",
        4,
        0,
        0,
        0},
       {FE54NI36CR10,
        "CC(Fe54Ni36Cr10)CC",
        {},
        "",
        "53.39 Fe, 37.41 Ni, 9.21 Cr (wt %) or 54 Fe, 36 Ni, 10 Cr (at %)",
        4,
        0,
        0,
        0}});
  s().expectVersionCounts(139, {{"970", 72}, {"978", 35}, {"988", 32}});
  EXPECT_EQ("Curie temperature near $$785K$$", str(s().record(10).getMaterialNote()));
}

// Resistivity and conductivity from one text: the conductivity the reciprocal
// on the same range, with the same reference and version; the resistivity
// rises with temperature and jumps up on melting.
TEST(FeAlloysP153, ResistivityAndConductivityPairs) {
  int pairs = 0;
  s().forEachSet([&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    if (p != 2) return;
    ++pairs;
    SCOPED_TRACE(testing::Message() << m.getUniqueID() << "|" << q << "|" << o);
    const BlockOfData& c = set(m.getUniqueID(), 10, q, o);
    EXPECT_EQ(str(d.reference), str(c.reference));
    EXPECT_EQ(str(d.addEditHistoryVersion), str(c.addEditHistoryVersion));
    EXPECT_EQ(str(d.note) + ", calculated as the reciprocal of the resistivity", str(c.note));
    const std::string prefix = o == 0 ? "martensite, " : o == 1 ? "austenite, " : "";
    EXPECT_EQ(prefix + "for alloys not ordered and not severely cold worked", str(d.note));
    ASSERT_EQ(d.getNumOfEqu(), c.getNumOfEqu());
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    EXPECT_EQ(lo, c.getTemperature(0));
    EXPECT_EQ(hi, c.getTemperature(c.getNumOfEqu()));
    for (double t = lo; t <= hi; t += (hi - lo) / 40) {
      ASSERT_GT(valueAt(d, 2, t), 0) << t;
      EXPECT_NEAR(1 / valueAt(d, 2, t), valueAt(c, 10, t), 1e-9 / valueAt(d, 2, t)) << t;
      EXPECT_LE(valueAt(d, 2, t), valueAt(d, 2, std::fmin(hi, t + (hi - lo) / 40)) * (1 + 1e-9)) << t;
    }
  });
  EXPECT_EQ(26, pairs);
  for (const Binary& b : BINARIES) {
    SCOPED_TRACE(b.uid);
    const BlockOfData& solid = set(b.uid, 2, SOLID, b.twoStructures ? 1 : -1);
    const BlockOfData& melt = set(b.uid, 2, LIQUID);
    if (b.uid != FE30NI) {  // whose austenite ends at 740.16 K
      EXPECT_GT(valueAt(melt, 2, melt.getTemperature(0)),
                1.01 * valueAt(solid, 2, solid.getTemperature(solid.getNumOfEqu())));
    }
  }
  // the 30 Ni austenite ends with its martensite
  EXPECT_EQ(740.16, set(FE30NI, 2, SOLID, 1).getTemperature(1));
  EXPECT_EQ(740.16, set(FE30NI, 10, SOLID, 0).getTemperature(3));
  EXPECT_EQ("austenite", str(DataTest::orientationLabel(s().record(5), 10, SOLID, 1)));
  expectSegmentsMeet(s(), {2, 10}, 1e-6);
}

// The thermal conductivity follows the residual resistivity its note states
// (the Wiedemann-Franz law at 4 K) and its alloy's resistivity at 300 K.
TEST(FeAlloysP153, ConductivityFollowsTheResistivity) {
  for (const Binary& b : BINARIES) {
    SCOPED_TRACE(b.uid);
    const BlockOfData& k = set(b.uid, 1, SOLID);
    const double rho0 = residualOfNote(str(k.note));
    EXPECT_NEAR(LORENZ * 4 / rho0 / 100, valueAt(k, 1, 4), 0.08 * valueAt(k, 1, 4));
    const double electrons = LORENZ * 300 / valueAt(solidResistivity(b), 2, 300) / 100;
    EXPECT_GT(valueAt(k, 1, 300), 0.97 * electrons);
    EXPECT_LT(valueAt(k, 1, 300), electrons + 0.02);
    for (double t = 4; t <= 1100; t += 24) ASSERT_GT(valueAt(k, 1, t), 0) << t;
    if (b.uid != FE5NI) {  // the quoted alloy's resistivity starts lower than its note says
      EXPECT_NEAR(rho0, valueAt(solidResistivity(b), 2, 1), 0.005 * rho0);
    }
  }
  // falling to Invar and rising again towards the permalloys at 300 K
  for (int i = 0; i + 1 < 7; ++i)
    EXPECT_GT(at(BINARIES[i].uid, 1, SOLID, -1, 300), at(BINARIES[i + 1].uid, 1, SOLID, -1, 300)) << i;
  for (int i = 6; i + 1 < 10; ++i)
    EXPECT_LT(at(BINARIES[i].uid, 1, SOLID, -1, 300), at(BINARIES[i + 1].uid, 1, SOLID, -1, 300)) << i;
  expectSegmentsMeet(s(), {1}, 1e-6);
}

// The elastic constants of the tested lots: the lot's composition where it
// has one, Poisson's ratio and bulk modulus from E and G.
TEST(FeAlloysP153, TestedLots) {
  for (long uid : {FE5NI, FE10NI, FE20NI}) {
    SCOPED_TRACE(uid);
    const double e = at(uid, 3, SOLID, 0, 293.15), g = at(uid, 11, SOLID, 0, 293.15);
    EXPECT_NEAR(std::round((e / (2 * g) - 1) * 1000) / 1000, at(uid, 19, SOLID, 0, 293.15), 1e-9);
    EXPECT_NEAR(e * g / (3 * (3 * g - e)), at(uid, 27, SOLID, 0, 293.15), 0.06);
    EXPECT_EQ("martensite", str(DataTest::orientationLabel(s().record(0), 27, SOLID, 0)));
  }
  const std::string lot5 = str(set(FE5NI, 3, SOLID, 0).getComposition());
  EXPECT_NE(std::string::npos, lot5.find("96.28 Fe, 3.72 Ni (at %)")) << lot5;
  EXPECT_NE(str(s().record(0).getComposition()), lot5);
  EXPECT_EQ(lot5, str(set(FE5NI, 27, SOLID, 0).getComposition()));
  EXPECT_NE(std::string::npos, str(set(FE10NI, 19, SOLID, 0).getComposition()).find("91.4 Fe, 8.6 Ni (at %)"));
  EXPECT_EQ("", str(set(FE20NI, 3, SOLID, 0).getComposition()));
  EXPECT_EQ("", str(set(FE5NI, 24, SOLID).getComposition()));
}

// Every melt's expansion follows its density; the Fe-Ni lots carry their
// atomic percent.
TEST(FeAlloysP153, MeltsExpandFromTheirDensity) {
  for (const Melt& c : MELTS) expectMeltExpansion(s(), c.uid, c.t1, 1e-8);
  EXPECT_NE(std::string::npos, str(set(FE20NI, 0, LIQUID).getComposition()).find("80 Fe, 20 Ni (at %)"));
  EXPECT_NE(std::string::npos, str(set(FE40NI, 8, LIQUID).getComposition()).find("60 Fe, 40 Ni (at %)"));
  EXPECT_EQ("", str(set(FE72NI18CR10, 24, LIQUID).getComposition()));
  EXPECT_EQ(nullptr, s().find(FE35NI, 24, LIQUID, -1));
}

// Fe - 34 Ni: each curve at its test temperature, converted from Celsius, and
// strain rate; from the stated yield, rising, under the tensile strength as
// true stress at its last strain.
TEST(FeAlloysP153, StressStrainCurvesOfTheMetastableAustenite) {
  struct Curve {
    int phase, orientation;
    double kelvin, ysKsi, utsKsi;
    bool roomTemperature;
  };
  for (const Curve& c :
       {Curve{0, 0, 195.15, 79, 109, false}, Curve{1, 0, 77.15, 55, 174, false}, Curve{1, 1, 295.15, 87, 93, true}}) {
    SCOPED_TRACE(testing::Message() << c.phase << "|" << c.orientation);
    const BlockOfData& d = set(FE34NI, TSS, c.phase, c.orientation);
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(c.kelvin, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(6.7e-4, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(c.ysKsi * KSI, valueAt(d, TSS, 0), 0.015 * c.ysKsi * KSI);
    for (int k = 1; k <= 50; ++k) ASSERT_GT(valueAt(d, TSS, end * k / 50), valueAt(d, TSS, end * (k - 1) / 50)) << k;
    EXPECT_LT(valueAt(d, TSS, end), 1.02 * c.utsKsi * KSI * std::exp(end));
    const std::string note = str(d.note);
    EXPECT_EQ(c.roomTemperature, note.find("at room temperature: ") != std::string::npos) << note;
    EXPECT_EQ(0, note.find("cast, annealed 3 days at $$1100C$$")) << note;
  }
  EXPECT_EQ("deformed 70% at $$450C$$", str(DataTest::phaseLabel(s().record(6), TSS, 1)));
  EXPECT_EQ("tested at $$22C$$, EE(6.7^-4)EE/s", str(DataTest::orientationLabel(s().record(6), TSS, 1, 1)));
  expectSegmentsMeet(s(), {TSS}, 1e-6);
}

// Every surface tension is valid from the undercooled melt to 1873.16 K and
// falls with temperature and with nickel; the 20 Cr melt's viscosity.
TEST(FeAlloysP153, SurfaceTensionAndViscosity) {
  double previous = 10;
  for (long uid : {FE5NI, FE10NI, FE15NI, FE20NI, FE25NI, FE30NI, FE34NI, FE35NI, FE40NI, FE45NI, FE50NI}) {
    SCOPED_TRACE(uid);
    const BlockOfData& st = set(uid, 38, LIQUID);
    EXPECT_EQ(1373, st.getTemperature(0));
    EXPECT_EQ(1873.16, st.getTemperature(1));
    EXPECT_GT(valueAt(st, 38, 1373), valueAt(st, 38, 1873.16));
    EXPECT_LT(valueAt(st, 38, 1773), previous);
    previous = valueAt(st, 38, 1773);
  }
  EXPECT_NEAR(std::exp(7254.201821 / 1800 - 9.077332298), at(FE64NI16CR20, 26, LIQUID, -1, 1800), 1e-9);
  EXPECT_EQ(nullptr, s().find(FE72NI18CR10, 26, LIQUID, -1));
}
