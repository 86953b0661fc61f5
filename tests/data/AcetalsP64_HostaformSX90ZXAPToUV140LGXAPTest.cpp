// The Hostaform grades of zDefineAcetalsP64, SX90Z XAP to UV140LG XAP in
// three groups: records and counts, sources and versions, UV140LG XAP's
// melting point mended, values to ISO, the expansion with the density
// along it, and stress-strain curves tested to break or to yield that
// meet the grades' tensile values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/AcetalsP50_Support.h"
#include "data/AcetalsP51_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long SX90Z = 13600, SXT90Z_01 = 13601, SXT90Z_02 = 13602, TF10 = 13603, UV90Z = 13604, UV140LG = 13605;
constexpr int EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(64, 9); }

// clang-format off
const Record RECORDS[] = {
    {-1,        "-----",                   0, 0,      0, 0,  0},
    {SX90Z,     "Hostaform SX90Z XAP",     0, 439.15, 0, 10, 4},
    {SXT90Z_01, "Hostaform SXT90Z-01 XAP", 0, 439.15, 0, 1,  6},
    {SXT90Z_02, "Hostaform SXT90Z-02 XAP", 0, 439.15, 0, 1,  7},
    {-1,        "-----",                   0, 0,      0, 0,  0},
    {TF10,      "Hostaform TF-10 XAP",     0, 439.15, 0, 1,  7},
    {-1,        "-----",                   0, 0,      0, 0,  0},
    {UV90Z,     "Hostaform UV90Z XAP 2",   0, 440.15, 0, 19, 1},
    {UV140LG,   "Hostaform UV140LG XAP",   0, 457.15, 0, 9,  2},
};
// clang-format on

TEST(AcetalsP64_HostaformSX90ZXAPToUV140LGXAP, AppendsSixGradesInThreeGroups) {
  expectRecords(run(), RECORDS);
  const std::string uvResistant = "UV-resistant impact modified POM polyoxymethylene acetal copolymer",
                    uvResistantComposition = "UV-resistant, impact modified, unfilled, acetal resin, POM",
                    uvStabilized = "UV-stabilized POM polyoxymethylene acetal copolymer",
                    uvStabilizedComposition = "UV-stabilized, unfilled, acetal resin, POM";
  const std::vector<Identity> identities = {
      {SX90Z, "UV-resistant POM polyoxymethylene acetal copolymer", "UV-resistant, unfilled, acetal resin, POM", ""},
      {SXT90Z_01, uvResistant, uvResistantComposition, ""},
      {SXT90Z_02, uvResistant, uvResistantComposition, ""},
      {TF10, "impact modified POM polyoxymethylene acetal copolymer", "impact modified, unfilled, acetal resin, POM",
       "hardness Rockwell M 65"},
      {UV90Z, uvStabilized, uvStabilizedComposition, "hardness Rockwell M 83"},
      {UV140LG, uvStabilized, uvStabilizedComposition, ""}};
  expectIdentities(run(), identities);
  for (int i : {0, 4, 6}) {
    int sets = 0;
    DataTest::forEachDataSet(run().record(i), [&](int, int, int, const BlockOfData&) { ++sets; });
    EXPECT_EQ(0, sets) << i;
  }
}

TEST(AcetalsP64_HostaformSX90ZXAPToUV140LGXAP, SourcesAndVersions) { expectHostaformSources(run()); }

// The data sheet gives UV140LG XAP a melting point of 184 C, high for a
// copolymer (the other Hostaform grades 166 C) but its own: kept.
TEST(AcetalsP64_HostaformSX90ZXAPToUV140LGXAP, MeltingPointOfUV140LGIsTheSheets) {
  EXPECT_EQ(TempConversion::convertCtoK(184), run().byId(UV140LG).getTmp());
  EXPECT_EQ(TempConversion::convertCtoK(166), run().byId(SX90Z).getTmp());
}

// Values to ISO, the elongation at orientation 0 at yield for SX90Z and the
// UV-stabilized grades (curves over -40 to 120 C for the latter, with the
// yield strength), at break for the others; flexural values and the
// density at room temperature where given.
TEST(AcetalsP64_HostaformSX90ZXAPToUV140LGXAP, ValuesToIso) {
  const struct {
    long uid;
    double e, ys, el0, el1, fm, fs, rho;
  } grades[] = {{SX90Z, 2.7, 58, 9, NAN, 2.45, NAN, NAN},     {SXT90Z_01, 1.9, 49, 55, 12, 1.85, NAN, 1.38},
                {SXT90Z_02, 1.5, 41, 55, 13, 1.45, 40, 1.36}, {TF10, 1.75, 49, 60, 13, 1.7, 46, 1.38},
                {UV90Z, 2.65, NAN, NAN, NAN, NAN, NAN, NAN},  {UV140LG, 2.1, NAN, NAN, NAN, NAN, NAN, 1.37}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const bool curves = std::isnan(g.ys), yieldOnly = std::isnan(g.el1);
    EXPECT_EQ(g.e, run().value(g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    expectIso527At50(run(), g.uid, P::YIELD_STRENGTH, 0, false);
    expectIso527At50(run(), g.uid, EL, 0, !yieldOnly);
    EXPECT_EQ(curves, !run().at(g.uid, P::YIELD_STRENGTH, 0, 0).isSinglePointData());
    EXPECT_EQ(curves, !run().at(g.uid, EL, 0, 0).isSinglePointData());
    if (curves) {
      for (int p : {(int)P::YIELD_STRENGTH, EL}) {
        EXPECT_EQ(233.0, run().at(g.uid, p, 0, 0).getTemperature(0)) << p;
        EXPECT_EQ(393.16, run().at(g.uid, p, 0, 0).getTemperature(1)) << p;
      }
    } else {
      EXPECT_EQ(g.ys, run().value(g.uid, P::YIELD_STRENGTH, 0, 0, 293.15));
      EXPECT_EQ(g.el0, run().value(g.uid, EL, 0, 0, 293.15));
    }
    expectYieldElongation(run(), g.uid, g.el1);
    expectSingleOrNone(run(), g.uid, P::FLEXURAL_MODULUS, -1, g.fm);
    expectSingleOrNone(run(), g.uid, P::FLEXURAL_STRENGTH, 0, g.fs);
    if (!std::isnan(g.rho)) {
      EXPECT_TRUE(run().at(g.uid, P::DENSITY, 0).isSinglePointData());
      EXPECT_EQ(g.rho, run().value(g.uid, P::DENSITY, 0, -1, 293.15));
      EXPECT_EQ("ISO(1183)ISO", str(run().at(g.uid, P::DENSITY, 0).note));
      EXPECT_EQ(nullptr, run().find(g.uid, P::DL_L, 0, 0));
    }
  }
  EXPECT_NEAR(62.7525, run().value(UV90Z, P::YIELD_STRENGTH, 0, 0, 296.15), 1e-4);
  EXPECT_NEAR(7.5957, run().value(UV90Z, EL, 0, 0, 296.15), 1e-4);
  EXPECT_NEAR(40.7859, run().value(UV140LG, P::YIELD_STRENGTH, 0, 0, 296.15), 1e-4);
  EXPECT_NEAR(6.7784, run().value(UV140LG, EL, 0, 0, 296.15), 1e-4);
}

// The expansion along and across the flow of SX90Z and UV90Z with the
// density along their weighted average.
TEST(AcetalsP64_HostaformSX90ZXAPToUV140LGXAP, Expansion) {
  expectFlowExpansion(run(), SX90Z, 1.36e-4, 1.34e-4, 1.410144);
  expectFlowExpansion(run(), UV90Z, 0.9e-4, 1.1e-4, 1.40008);
  EXPECT_NEAR(0.004782, run().value(SX90Z, P::DL_L, 0, 0, 328.16), 1e-6);
  EXPECT_NEAR(1.390464, run().value(SX90Z, P::DENSITY, 0, -1, 328.16), 1e-6);
}

// The curves tested to break at 23 C, one per grade, and the two series
// tested to yield from -40 to 120 C: labels, notes, strain rate, from zero
// stress, segments meeting within 1e-6, quartics but for the second
// segment of the 80 to 120 C curves to yield (cubics); the curves to break
// peaking at the grade's yield strength near its elongation at yield, those
// to yield ending on the yield strength of the grade's line (within 3 %)
// near its elongation at yield (3 %-points).
TEST(AcetalsP64_HostaformSX90ZXAPToUV140LGXAP, StressStrainCurves) {
  const struct {
    long uid;
    std::vector<double> x;
    double endStress;
  } toBreak[] = {{SXT90Z_01, {0, 0.0364, 0.11, 0.558}, 42.5416},
                 {SXT90Z_02, {0, 0.043, 0.137, 0.54}, NAN},
                 {TF10, {0, 0.046, 0.133, 0.58}, NAN}};
  for (const auto& c : toBreak) {
    expectTensileCurves(run(), c.uid, {{23, c.x, End::BREAK, c.endStress}});
    EXPECT_EQ(1, expectCurvesMeetTensileValues(run(), c.uid, 1, {0.02, 1.5, 2.5}));
  }
  EXPECT_NEAR(40.5279, run().value(SXT90Z_01, SS, 0, 0, 0.0364), 1e-4);
  const int celsius[] = {-40, 23, 40, 60, 80, 100, 120};
  const struct {
    long uid;
    std::vector<std::vector<double>> x;
  } toYield[] = {{UV90Z,
                  {{0, 0.0283, 0.06},
                   {0, 0.0243, 0.039, 0.077},
                   {0, 0.026, 0.086},
                   {0, 0.038, 0.0926},
                   {0, 0.055, 0.107},
                   {0, 0.059, 0.117},
                   {0, 0.064, 0.14}}},
                 {UV140LG,
                  {{0, 0.0248, 0.053},
                   {0, 0.024, 0.0373, 0.074},
                   {0, 0.0192, 0.0722},
                   {0, 0.0318, 0.08},
                   {0, 0.0492, 0.0813},
                   {0, 0.0427, 0.0866},
                   {0, 0.046, 0.09}}}};
  for (const auto& g : toYield) {
    std::vector<TensileCurve> curves;
    for (int o = 0; o < 7; ++o) curves.push_back({celsius[o], g.x[o], End::YIELD, NAN});
    expectTensileCurves(run(), g.uid, curves);
    EXPECT_EQ(7, expectCurvesMeetTensileValues(run(), g.uid, 0, {0.03, 3, -1}));
    for (int o = 0; o < 7; ++o) {
      const BlockOfData& d = run().at(g.uid, SS, 0, o);
      for (int k = 0; k < d.getNumOfEqu(); ++k) {
        const std::string text = str(d.getEquation(k));
        const bool cubic = k == 1 && celsius[o] >= 80;
        EXPECT_EQ(!cubic, text.find("x4") != std::string::npos) << g.uid << " " << o << " " << k << ": " << text;
        EXPECT_NE(std::string::npos, text.find("x3")) << g.uid << " " << o << " " << k << ": " << text;
      }
      if (o > 0) {
        EXPECT_LT(run().value(g.uid, SS, 0, o, 0.01), run().value(g.uid, SS, 0, o - 1, 0.01)) << g.uid << " " << o;
      }
    }
  }
}

}  // namespace
