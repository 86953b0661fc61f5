// The Hostaform grades C 13021 XAP, XAP 2 and XAP 2 LS
// (zDefineAcetalsP41): records and counts, sources and versions, the sets
// their data sheets repeat from other grades', values to ISO and tensile
// values over temperature, the melt, resistivities, expansion, the
// dielectric pair, melt viscosities and stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP24_Support.h"
#include "data/AcetalsP30_Support.h"
#include "data/AcetalsP39_Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long XAP = 13508, XAP2 = 13509, XAP2_LS = 13510;
constexpr int AV = P::APPARENT_VISCOSITY, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(41, 3); }

// clang-format off
const Record RECORDS[] = {
    {XAP,     "Hostaform C 13021 XAP",      0, 439.15, 0, 14, 8},
    {XAP2,    "Hostaform C 13021 XAP 2",    0, 439.15, 0, 17, 6},
    {XAP2_LS, "Hostaform C 13021 XAP 2 LS", 0, 439.15, 0, 12, 8},
};
// clang-format on

// Only XAP rated UL 94 HB for 1.5 to 3 mm ahead of its breakdown strength;
// XAP 2 LS UV-stabilized.
TEST(AcetalsP41_HostaformC13021XAPGrades, AppendsThreeGrades) {
  expectRecords(run(), RECORDS);
  const std::string strength = "breakdown strength (AC) = DS(35 kV/mm)DS";
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.5-3")) + ", " + strength,
            str(run().byId(XAP).getMaterialNote()));
  for (long uid : {XAP2, XAP2_LS}) {
    EXPECT_EQ(strength, str(run().byId(uid).getMaterialNote())) << uid;
  }
  for (long uid : {XAP, XAP2}) {
    EXPECT_EQ("unfilled, acetal resin, POM", str(run().byId(uid).getComposition())) << uid;
    EXPECT_EQ("POM polyoxymethylene acetal copolymer", str(run().byId(uid).getOtherNames())) << uid;
  }
  EXPECT_EQ("UV-stabilized, unfilled, acetal resin, POM", str(run().byId(XAP2_LS).getComposition()));
  EXPECT_EQ("UV-stabilized POM polyoxymethylene acetal copolymer", str(run().byId(XAP2_LS).getOtherNames()));
}

TEST(AcetalsP41_HostaformC13021XAPGrades, SourcesAndVersions) { HostaformSheets::expectSources(run()); }

// XAP's sheet repeats Hostaform C 13021 10/1570's up to its melt
// viscosities (its melt over its own melting point); XAP 2 LS's repeats
// Hostaform C 9021 XAP 2 ECO-B's but for the values to ISO.
TEST(AcetalsP41_HostaformC13021XAPGrades, SheetsRepeatOtherGrades) {
  expectRepeatedSets(classRun(40, 4), 13474, run(), XAP, {{AV, 1, 0}, {AV, 1, 1}, {AV, 1, 2}, {SS, 0, 0}});
  expectRepeatedSets(classRun(39, 5), 13503, run(), XAP2_LS,
                     {{P::ELASTIC_MODULUS, 0, -1},
                      {P::YIELD_STRENGTH, 0, 0},
                      {P::PERCENT_ELONGATION, 0, 0},
                      {P::PERCENT_ELONGATION, 0, 1},
                      {P::FLEXURAL_MODULUS, 0, -1}});
}

// XAP 2 gives its yield strength and elongation at yield over 233 to
// 353.16 K (97.9 and 37.7 MPa at the ends, 6.4 % at 233 K), the elongation
// at break a single value.
TEST(AcetalsP41_HostaformC13021XAPGrades, ValuesToIso) {
  expectIsoValues(run(), XAP, {2.9, 65, 25, 9, 2.8, 0});
  expectIsoValues(run(), XAP2, {2.75, 0, 25, 0, 2.7, 0});
  expectIsoValues(run(), XAP2_LS, {2.75, 64, 25, 9, 2.7, 0});
  for (int p : {P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    const BlockOfData& d = run().at(XAP2, p, 0, p == P::YIELD_STRENGTH ? 0 : 1);
    ASSERT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(233.0, d.getTemperature(0)) << p;
    EXPECT_EQ(353.16, d.getTemperature(1)) << p;
    EXPECT_EQ(0.0, d.getRefTemperatureK()) << p;
  }
  EXPECT_NEAR(97.86, run().value(XAP2, P::YIELD_STRENGTH, 0, 0, 233), 0.01);
  EXPECT_NEAR(37.75, run().value(XAP2, P::YIELD_STRENGTH, 0, 0, 353.16), 0.01);
  EXPECT_NEAR(6.42, run().value(XAP2, P::PERCENT_ELONGATION, 0, 1, 233), 0.01);
}

// Only XAP has melt data, over the 10 K above 166 C; every grade stores
// 1e12 ohm-m twice (the conductivity 1e-12 S/m).
TEST(AcetalsP41_HostaformC13021XAPGrades, MeltAndResistivities) {
  Hostaform::expectMeltPhaseDiffusivity(run(), XAP, 1.2, 0.5282027, 1.55e-3, 5.844646e-4);
  EXPECT_EQ(439.15, run().at(XAP, P::THERMAL_CONDUCTIVITY, 1).getTemperature(0));
  EXPECT_EQ(449.15, run().at(XAP, P::THERMAL_CONDUCTIVITY, 1).getTemperature(1));
  for (long uid : {XAP, XAP2, XAP2_LS}) {
    SCOPED_TRACE(uid);
    expectVolumeResistivity(run(), uid, 1e12);
    EXPECT_EQ(1e14, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    if (uid != XAP) {
      EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 1));
      EXPECT_EQ(nullptr, run().find(uid, AV, 1, 0));
    }
  }
}

// XAP along the flow alone, 110e-6 1/K, its density from the plain dL/L;
// XAP 2 and XAP 2 LS 120e-6 1/K in every direction, the density along the
// average; up to 328.16 K.
TEST(AcetalsP41_HostaformC13021XAPGrades, ExpansionAndDielectric) {
  Hostaform::expectParallelExpansion(run(), XAP, 1.1e-4, 1.4103);
  for (long uid : {XAP2, XAP2_LS}) {
    expectFlowExpansion(run(), uid, 1.2e-4, 1.2e-4, 1.4103);
  }
  for (long uid : {XAP, XAP2, XAP2_LS}) {
    EXPECT_EQ(328.16, run().at(uid, P::DENSITY, 0).getTemperature(1)) << uid;
    Hostaform::expectDielectric(run(), uid, 4, 4, 0.002, 0.005);
  }
}

TEST(AcetalsP41_HostaformC13021XAPGrades, MeltViscosities) {
  expectHostaformViscosities(run(), XAP, {180, 200, 220}, 100, 10000);
}

// XAP to yield at 23 C in two segments; XAP 2 to fracture at -40, 23 and
// 80 C in three, softer the hotter; XAP 2 LS none.
TEST(AcetalsP41_HostaformC13021XAPGrades, StressStrain) {
  expectStressStrainAt23(run(), XAP, ConstantsForPlasticsData::TESTED_TO_YIELD, {0, 0.0214, 0.0625});
  expectSheetStressStrain(
      run(), XAP2, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
      {{-40, {0, 0.036, 0.0745, 0.15}}, {23, {0, 0.031, 0.0855, 0.285}}, {80, {0, 0.0345, 0.11, 0.495}}});
  for (int o = 1; o < 3; ++o) {
    for (double e : {0.01, 0.03, 0.1}) {
      EXPECT_LT(run().value(XAP2, SS, 0, o, e), run().value(XAP2, SS, 0, o - 1, e)) << o << " " << e;
    }
  }
  EXPECT_EQ(nullptr, run().find(XAP2_LS, SS, 0, 0));
  const SetKey ss = {SS, 0, 0}, ss23 = {SS, 0, 1};
  expectJoins(run(), {{XAP, ss, 0.0214, 45.28}, {XAP2, ss, 0.0745, 97.89}, {XAP2, ss23, 0.031, 53.37}}, 0.01);
}

}  // namespace
