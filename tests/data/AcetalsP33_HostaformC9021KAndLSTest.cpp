// After a separator, the Hostaform grades C 9021 K, C 9021 LS and C 9021
// LS 10/1570 (zDefineAcetalsP33): records and counts, sources and
// versions, values to ISO, C 9021 K's melt values, expansion along the
// flow, the dielectric pairs, C 9021 K's melt viscosity, stress-strain
// curves to yield and tensile creep at 23 C, and C 9021 LS's stress-strain
// curve to fracture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AcetalsP30_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;
using namespace AcetalsTest::Hostaform;

constexpr long K5 = 13489, LS = 13490, LS_BLACK = 13491;

const Run& run() { return classRun(33, 4); }

// clang-format off
const Record RECORDS[] = {
    {-1,       "-----",                       0, 0,      0, 0,  0},
    {K5,       "Hostaform C 9021 K",          0, 439.15, 5, 40, 6},
    {LS,       "Hostaform C 9021 LS",         0, 439.15, 0, 7, 7},
    {LS_BLACK, "Hostaform C 9021 LS 10/1570", 0, 440.15, 0, 4, 7},
};
// clang-format on

TEST(AcetalsP33_HostaformC9021KAndLS, AppendsASeparatorAndThreeGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(0u, str(run().byId(K5).getComposition()).find("5% chalk "));
  const std::string note = str(run().byId(K5).getMaterialNote());
  EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability("HB", "1.6-3.18")) + ", ")) << note;
  for (long uid : {LS, LS_BLACK}) {
    EXPECT_EQ(0u, str(run().byId(uid).getMaterialNote()).find("breakdown strength (AC) = DS(")) << uid;
    EXPECT_EQ(0u, str(run().byId(uid).getComposition()).find("UV-stabilized, ")) << uid;
  }
}

TEST(AcetalsP33_HostaformC9021KAndLS, SourcesAndVersions) { expectHostaformSources(run()); }

// The chalk grade's values over temperature to 100 C; the two LS grades
// alike but for their elongations, all given at room temperature.
TEST(AcetalsP33_HostaformC9021KAndLS, IsoValues) {
  expectYieldGradeValues(run(), K5, 3.0, 2.9, 22, 373.16);
  const struct {
    long uid;
    double atBreak, atYield;
  } ls[] = {{LS, 30, 9}, {LS_BLACK, 25, 8}};
  for (const auto& g : ls) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(1e14, run().value(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    EXPECT_EQ(2.85, run().value(g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(64.0, run().value(g.uid, P::YIELD_STRENGTH, 0, 0, 293.15));
    EXPECT_EQ(g.atBreak, run().value(g.uid, P::PERCENT_ELONGATION, 0, 0, 293.15));
    EXPECT_EQ(g.atYield, run().value(g.uid, P::PERCENT_ELONGATION, 0, 1, 293.15));
    for (int p : {P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
      EXPECT_TRUE(run().at(g.uid, p, 0, 0).isSinglePointData()) << p;
      EXPECT_EQ(str(run().at(K5, p, 0, 0).note), str(run().at(g.uid, p, 0, 0).note)) << p;
    }
    EXPECT_EQ(nullptr, run().find(g.uid, P::FLEXURAL_MODULUS, 0, -1));
    EXPECT_EQ(nullptr, run().find(g.uid, P::DENSITY, 1, -1));
    EXPECT_EQ(nullptr, run().find(g.uid, P::APPARENT_VISCOSITY, 1, 0));
    expectVolumeResistivity(run(), g.uid, 1e12);
  }
}

TEST(AcetalsP33_HostaformC9021KAndLS, MeltAndExpansion) {
  expectMeltPhaseDiffusivity(run(), K5, 1.23, 0.4923518, 1.95e-3, 7.695951e-4);
  expectParallelExpansion(run(), K5, 1.1e-4, 1.4403);
  expectParallelExpansion(run(), LS, 1.1e-4, 1.4103);
  expectParallelExpansion(run(), LS_BLACK, 1.1e-4, 1.4203);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    for (long uid : {LS, LS_BLACK}) {
      EXPECT_EQ(str(run().at(K5, p, 0, 0).getEquation(0)), str(run().at(uid, p, 0, 0).getEquation(0))) << p;
    }
  }
}

// The carbon-black grade has no dielectric values.
TEST(AcetalsP33_HostaformC9021KAndLS, DielectricAndMeltViscosity) {
  expectDielectric(run(), K5, 4.2, 4.2, 2.5e-3, 6e-3);
  expectDielectric(run(), LS, 4.0, 4.0, 2e-3, 5e-3);
  EXPECT_EQ(nullptr, run().find(LS_BLACK, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0));
  expectMeltViscosity(run(), K5, {180, 200, 220}, 100, 4000);
}

// The chalk grade to yield from -40 to 100 C, C 9021 LS at 23 C to
// fracture at about its elongation at break.
TEST(AcetalsP33_HostaformC9021KAndLS, StressStrainCurves) {
  expectStressStrainToYield(run(), K5,
                            {{-40, {0, 0.02, 0.0556}},
                             {-20, {0, 0.021, 0.0566}},
                             {0, {0, 0.0163, 0.056}},
                             {23, {0, 0.018, 0.0646}},
                             {40, {0, 0.02, 0.0455, 0.0665}},
                             {60, {0, 0.0242, 0.0526, 0.0736}},
                             {80, {0, 0.034, 0.0826}},
                             {100, {0, 0.02, 0.0794}}},
                            0.55);
  expectSheetStressStrain(run(), LS, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{23, {0, 0.0275, 0.0749, 0.281}}});
  EXPECT_NEAR(run().value(LS, P::PERCENT_ELONGATION, 0, 0, 293.15), 100 * 0.281, 2.0);
  EXPECT_EQ(nullptr, run().find(LS_BLACK, P::ENG_STRESS_ENG_STRAIN, 0, 0));
}

// The chalk grade's tensile creep at 23 C under 5 to 30 MPa; after 10 h
// and on each isochronous curve reaches the stress of each creep modulus
// at the strain that modulus gives (within 2 %), and after every time the
// last curve ends at 30 MPa.
TEST(AcetalsP33_HostaformC9021KAndLS, TensileCreepAt23C) {
  const std::vector<double> stresses = {5, 10, 15, 20, 25, 30};
  expectTensileCreep(run(), K5, 23, stresses, decades(), {{0.5, 1}, {1, 1}, {1.5, 1}, {2, 10}, {2.5, 100}, {3, 1000}});
  const std::vector<Duration> times = decades();
  for (std::size_t o = 0; o < times.size(); ++o) {
    const BlockOfData& ic = run().at(K5, P::ISOCHRONOUS_CREEP, 0, (int)o);
    EXPECT_NEAR(30, run().value(K5, P::ISOCHRONOUS_CREEP, 0, (int)o, ic.getTemperature(ic.getNumOfEqu())), 0.1)
        << times[o].shown;
  }
  expectIsochronousFromModuli(run(), K5, stresses, times, 1, 0.02);
}

}  // namespace
