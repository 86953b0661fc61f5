// The unfilled Hostaform grades M25AE, M25IE, M30RS and M90 XAP
// (zDefineAcetalsP54): records and counts, sources and versions, values to
// ISO, tensile curves over temperature, melt values, expansion by flow
// direction and stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP51_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long M25AE = 13552, M25IE = 13553, M30RS = 13554, M90_XAP = 13555;
constexpr int EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(54, 4); }

// clang-format off
const Record RECORDS[] = {
    {M25AE,   "Hostaform M25AE",   0, 436.15, 0, 11, 4},
    {M25IE,   "Hostaform M25IE",   0, 436.15, 0, 10, 4},
    {M30RS,   "Hostaform M30RS",   0, 439.15, 0, 14, 5},
    {M90_XAP, "Hostaform M90 XAP", 0, 439.15, 0, 19, 3},
};
// clang-format on

TEST(AcetalsP54_HostaformM25AEToM90XAP, AppendsFourGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {M25AE, M25IE, M30RS, M90_XAP}) {
    EXPECT_EQ("POM polyoxymethylene acetal copolymer", str(run().byId(uid).getOtherNames())) << uid;
    EXPECT_EQ("unfilled, acetal resin, POM", str(run().byId(uid).getComposition())) << uid;
  }
}

TEST(AcetalsP54_HostaformM25AEToM90XAP, SourcesAndVersions) { expectHostaformSources(run()); }

// The values to ISO at 50 mm/min, the elongation at yield alone at
// orientation 0; M90 XAP gives the yield strength and elongation over -40
// to 120 C.
TEST(AcetalsP54_HostaformM25AEToM90XAP, TensileValues) {
  for (long uid : {M25AE, M25IE, M30RS, M90_XAP}) {
    expectIso527At50(run(), uid, P::YIELD_STRENGTH, 0, false);
    expectIso527At50(run(), uid, EL, 0, false);
    EXPECT_EQ(nullptr, run().find(uid, EL, 0, 1)) << uid;
  }
  EXPECT_EQ(61.1, run().value(M25IE, P::YIELD_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(2.6, run().value(M90_XAP, P::ELASTIC_MODULUS, 0, -1, 293.15));
  for (int p : {(int)P::YIELD_STRENGTH, EL}) {
    EXPECT_EQ(233.0, run().at(M90_XAP, p, 0, 0).getTemperature(0)) << p;
    EXPECT_EQ(393.16, run().at(M90_XAP, p, 0, 0).getTemperature(1)) << p;
  }
  // Next to the ends of the stress-strain curves at 23 and -40 C.
  EXPECT_NEAR(62.73, run().value(M90_XAP, P::YIELD_STRENGTH, 0, 0, 296.15), 0.01);
  EXPECT_NEAR(62.75, run().value(M90_XAP, SS, 0, 1, 0.077), 0.01);
  EXPECT_NEAR(101.13, run().value(M90_XAP, P::YIELD_STRENGTH, 0, 0, 233), 0.01);
  EXPECT_NEAR(100.96, run().value(M90_XAP, SS, 0, 0, 0.06), 0.01);
  EXPECT_NEAR(7.84, run().value(M90_XAP, EL, 0, 0, 296.15), 0.01);
  for (long uid : {M25AE, M25IE}) {
    EXPECT_EQ(nullptr, run().find(uid, P::FLEXURAL_STRENGTH, 0, 0)) << uid;
  }
}

// M30RS alone gives the melt: density, specific heat and conductivity
// averaged, the diffusivity calculated from them (2.21 J/(g K)).
TEST(AcetalsP54_HostaformM25AEToM90XAP, MeltValues) {
  expectMeltConstant(run(), M30RS, P::DENSITY, 1.2);
  expectMeltConstant(run(), M30RS, P::SPECIFIC_HEAT, 0.5282027);
  expectMeltConstant(run(), M30RS, P::THERMAL_CONDUCTIVITY, 1.55e-3);
  expectMeltConstant(run(), M30RS, P::THERMAL_DIFFUSIVITY, 5.844646e-4);
  EXPECT_EQ(439.15, run().at(M30RS, P::THERMAL_DIFFUSIVITY, 1).getTemperature(0));
  EXPECT_EQ(0u, str(run().at(M30RS, P::THERMAL_DIFFUSIVITY, 1).note)
                    .find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) + ", "));
  EXPECT_NEAR(2.21 / 4.184, run().value(M30RS, P::SPECIFIC_HEAT, 1, -1, 440), 1e-7);
  EXPECT_NEAR(1.55e-3 / (1.2 * 2.21), run().value(M30RS, P::THERMAL_DIFFUSIVITY, 1, -1, 440), 1e-10);
  for (long uid : {M25AE, M25IE, M90_XAP}) {
    EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 1)) << uid;
  }
}

// M25AE and M25IE expand alike, the data sheet's directions exchanged;
// M30RS and M90 XAP at 120e-6 1/K in every direction.
TEST(AcetalsP54_HostaformM25AEToM90XAP, ExpansionByFlowDirection) {
  for (long uid : {M25AE, M25IE}) {
    expectFlowExpansion(run(), uid, 1.0e-4, 1.1e-4, 1.41025);
    expectExchangedRemark(run(), uid, true, true);
    EXPECT_NEAR(3.7504e-3, run().value(uid, P::DL_L, 0, 2, 328.16), 1e-8) << uid;
    EXPECT_NEAR(1.39450, run().value(uid, P::DENSITY, 0, -1, 328.16), 1e-5) << uid;
  }
  for (long uid : {M30RS, M90_XAP}) {
    expectFlowExpansion(run(), uid, 1.2e-4, 1.2e-4, 1.41032);
    expectExchangedRemark(run(), uid, false, false);
    EXPECT_NEAR(4.2192e-3, run().value(uid, P::DL_L, 0, 1, 328.16), 1e-8) << uid;
    EXPECT_NEAR(1.39261, run().value(uid, P::DENSITY, 0, -1, 328.16), 1e-5) << uid;
  }
}

// M25AE to fracture at 23 C; M90 XAP to yield from -40 to 120 C.
TEST(AcetalsP54_HostaformM25AEToM90XAP, StressStrainCurves) {
  expectTensileCurves(run(), M25AE, {{23, {0, 0.035, 0.1, 0.378}, End::BREAK, 53.778}});
  EXPECT_NEAR(48.951, run().value(M25AE, SS, 0, 0, 0.035), 1e-3);
  EXPECT_NEAR(58.826, run().value(M25AE, SS, 0, 0, 0.1), 1e-3);
  expectTensileCurves(run(), M90_XAP,
                      {{-40, {0, 0.03, 0.06}, End::YIELD, NAN},
                       {23, {0, 0.042, 0.077}, End::YIELD, NAN},
                       {40, {0, 0.037, 0.086}, End::YIELD, NAN},
                       {60, {0, 0.058, 0.093}, End::YIELD, NAN},
                       {80, {0, 0.058, 0.107}, End::YIELD, NAN},
                       {100, {0, 0.059, 0.118}, End::YIELD, NAN},
                       {120, {0, 0.063, 0.141}, End::YIELD, NAN}});
  for (int o = 1; o < 7; ++o) {
    EXPECT_LT(run().value(M90_XAP, SS, 0, o, 0.02), run().value(M90_XAP, SS, 0, o - 1, 0.02)) << o;
  }
  for (long uid : {M25IE, M30RS}) {
    EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
  }
}

}  // namespace
