// The UV stabilized Hostaform grades LM90 to LM270Z XAP 2, behind a
// separator LU-02 XAP, behind another the lubricated grades LW15EWX to
// LW90EWX (zDefineAcetalsP51): records and counts, sources and versions,
// values to ISO, tensile curves over temperature, expansion by flow
// direction or the density to ISO 1183, and stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP51_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long LM90 = 13536, LM140LGZ = 13537, LM270Z = 13538, LU02 = 13539, LW15EWX = 13540, LW90BSX = 13541,
               LW90EWX = 13542;
constexpr int EL = P::PERCENT_ELONGATION;

const Run& run() { return classRun(51, 9); }

// clang-format off
const Record RECORDS[] = {
    {LM90,     "Hostaform LM90",         0, 440.15, 0, 10, 4},
    {LM140LGZ, "Hostaform LM140LGZ",     0, 439.15, 0, 10, 3},
    {LM270Z,   "Hostaform LM270Z XAP 2", 0, 437.15, 0, 10, 3},
    {-1,       "-----",                  0, 0,      0, 0,  0},
    {LU02,     "Hostaform LU-02 XAP",    0, 439.15, 0, 6,  4},
    {-1,       "-----",                  0, 0,      0, 0,  0},
    {LW15EWX,  "Hostaform LW15EWX",      0, 446.15, 0, 1,  5},
    {LW90BSX,  "Hostaform LW90BSX",      0, 439.15, 0, 9,  4},
    {LW90EWX,  "Hostaform LW90EWX",      0, 439.15, 0, 1,  5},
};
// clang-format on

TEST(AcetalsP51_HostaformLM90ToLW90EWX, AppendsSevenGradesInThreeGroups) {
  expectRecords(run(), RECORDS);
  // The composition names what the other names say, before the resin.
  const char* const kinds[][2] = {{"UV-stabilized POM", "UV-stabilized, unfilled, "},
                                  {"lubricated POM", "lubricated, unfilled, "},
                                  {"lubricated silicone oil POM", "lubricated, silicone oil, unfilled, "},
                                  {"wax lubricated POM", "wax lubricated, unfilled, "}};
  const long kindOf[][2] = {{LM90, 0}, {LM140LGZ, 0}, {LM270Z, 0}, {LU02, 0}, {LW15EWX, 1}, {LW90BSX, 2}, {LW90EWX, 3}};
  for (const auto& g : kindOf) {
    const Material& m = run().byId(g[0]);
    EXPECT_EQ(std::string(kinds[g[1]][0]) + " polyoxymethylene acetal copolymer", str(m.getOtherNames())) << g[0];
    EXPECT_EQ(std::string(kinds[g[1]][1]) + "acetal resin, POM", str(m.getComposition())) << g[0];
    EXPECT_EQ(POM_TYPE, (int)m.getGenericPolymerType()) << g[0];
    EXPECT_EQ("", str(m.getMaterialNote())) << g[0];
  }
}

TEST(AcetalsP51_HostaformLM90ToLW90EWX, SourcesAndVersions) { expectHostaformSources(run()); }

// The values to ISO at 50 mm/min: the LM grades give the elongation at
// yield alone (orientation 0), the LU and LW grades at break (0) and at
// yield (1); LU-02 XAP and LW90BSX give curves over temperature noted as
// the single values.
TEST(AcetalsP51_HostaformLM90ToLW90EWX, TensileValues) {
  for (long uid : {LM90, LM140LGZ, LM270Z}) {
    expectIso527At50(run(), uid, P::YIELD_STRENGTH, 0, false);
    expectIso527At50(run(), uid, EL, 0, false);
    EXPECT_EQ(nullptr, run().find(uid, EL, 0, 1)) << uid;
  }
  for (long uid : {LU02, LW15EWX, LW90BSX, LW90EWX}) {
    expectIso527At50(run(), uid, P::YIELD_STRENGTH, 0, false);
    expectIso527At50(run(), uid, EL, 0, true);
    expectIso527At50(run(), uid, EL, 1, false);
  }
  const struct {
    long uid;
    int p, o;
    double t0;
  } curves[] = {{LU02, P::YIELD_STRENGTH, 0, 243},
                {LU02, EL, 0, 243},
                {LU02, EL, 1, 243},
                {LW90BSX, P::YIELD_STRENGTH, 0, 233},
                {LW90BSX, EL, 1, 233}};
  for (const auto& c : curves) {
    const BlockOfData& d = run().at(c.uid, c.p, 0, c.o);
    EXPECT_EQ(c.t0, d.getTemperature(0)) << c.uid << " " << c.p;
    EXPECT_EQ(353.16, d.getTemperature(1)) << c.uid << " " << c.p;
  }
  EXPECT_TRUE(run().at(LW90BSX, EL, 0, 0).isSinglePointData());
  EXPECT_EQ(35.0, run().value(LW90BSX, EL, 0, 0, 293.15));
  // The yield strength at 23 C next to the peak of the curve tested there.
  EXPECT_NEAR(57.432, run().value(LU02, P::YIELD_STRENGTH, 0, 0, 296.15), 1e-3);
  EXPECT_NEAR(57.478, run().value(LU02, P::ENG_STRESS_ENG_STRAIN, 0, 1, 0.0895), 2e-3);
  EXPECT_NEAR(45.948, run().value(LW90BSX, P::YIELD_STRENGTH, 0, 0, 296.15), 1e-3);
  for (long uid : {LM90, LU02, LW90BSX}) {
    EXPECT_EQ("ISO(178)ISO", str(run().at(uid, P::FLEXURAL_MODULUS, 0).note)) << uid;
  }
  EXPECT_EQ(63.0, run().value(LU02, P::FLEXURAL_STRENGTH, 0, 0, 293.15));
}

// The LM grades expand by flow direction, the density along the weighted
// average; the others give the density to ISO 1183 alone.
TEST(AcetalsP51_HostaformLM90ToLW90EWX, ExpansionOrDensity) {
  expectFlowExpansion(run(), LM90, 1.0e-4, 1.1e-4, 1.41025);
  expectFlowExpansion(run(), LM140LGZ, 1.3e-4, 1.3e-4, 1.33035);
  expectFlowExpansion(run(), LM270Z, 1.1e-4, 1.1e-4, 1.41027);
  EXPECT_EQ("1.06666667E-04", str(run().at(LM90, P::MTE, 0, 2).getEquation(0)));
  EXPECT_EQ("1.06666667E-04x - 3.12533333E-02", str(run().at(LM90, P::DL_L, 0, 2).getEquation(0)));
  const double ends[][3] = {{LM90, 3.7504e-3, 1.39450}, {LM140LGZ, 4.5708e-3, 1.31227}, {LM270Z, 3.8676e-3, 1.39403}};
  for (const auto& e : ends) {
    EXPECT_NEAR(e[1], run().value((long)e[0], P::DL_L, 0, 2, 328.16), 1e-8) << e[0];
    EXPECT_NEAR(e[2], run().value((long)e[0], P::DENSITY, 0, -1, 328.16), 1e-5) << e[0];
  }
  const double densities[][2] = {{LU02, 1.39}, {LW15EWX, 1.4}, {LW90BSX, 1.37}, {LW90EWX, 1.4}};
  for (const auto& d : densities) {
    const long uid = (long)d[0];
    EXPECT_TRUE(run().at(uid, P::DENSITY, 0).isSinglePointData()) << uid;
    EXPECT_EQ(d[1], run().value(uid, P::DENSITY, 0, -1, 293.15)) << uid;
    EXPECT_EQ("ISO(1183)ISO", str(run().at(uid, P::DENSITY, 0).note)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 0)) << uid;
  }
}

// LW90BSX tested to yield at seven temperatures, the others to fracture;
// the curve at 23 C is orientation 1 of LU-02 XAP and 3 of LW90BSX.
TEST(AcetalsP51_HostaformLM90ToLW90EWX, StressStrainCurves) {
  expectTensileCurves(run(), LU02,
                      {{-30, {0, 0.0255, 0.0766}, End::BREAK, 88.754942},
                       {23, {0, 0.0325, 0.1, 0.3}, End::BREAK, 53.569886},
                       {80, {0, 0.0433, 0.131, 0.58}, End::BREAK, 26.759349}});
  expectTensileCurves(run(), LW15EWX, {{23, {0, 0.033, 0.095, 0.324}, End::BREAK, 61.641761}});
  expectTensileCurves(run(), LW90BSX,
                      {{-40, {0, 0.0265, 0.0627}, End::YIELD, 76.401589},
                       {-20, {0, 0.039, 0.0931}, End::YIELD, 64.670161},
                       {0, {0, 0.0232, 0.0474, 0.135}, End::YIELD, 55.426245},
                       {23, {0, 0.047, 0.0875}, End::YIELD, 45.376365},
                       {40, {0, 0.024, 0.05, 0.135}, End::YIELD, 39.800096},
                       {60, {0, 0.031, 0.052, 0.114}, End::YIELD, 32.220999},
                       {80, {0, 0.032, 0.084}, End::YIELD, 24.854231}});
  expectTensileCurves(run(), LW90EWX, {{23, {0, 0.03, 0.083, 0.29}, End::BREAK, 53.613670}});
  for (long uid : {LM90, LM140LGZ, LM270Z}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0)) << uid;
  }
}

}  // namespace
