// The Hostaform C 13021 variants 10/1570, LS, LS 10/1570 and RM
// (zDefineAcetalsP40): records and counts, sources and versions, the sets
// each data sheet repeats from another's, the melt, resistivities,
// expansion along the flow, the dielectric pair, melt viscosities and the
// stress-strain curves at 23 C.
#include <gtest/gtest.h>

#include <string>

#include "data/AcetalsP24_Support.h"
#include "data/AcetalsP30_Support.h"
#include "data/AcetalsP39_Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;

constexpr long BLACK = 13474, LS = 13476, LS_BLACK = 13506, RM = 13507;
constexpr int AV = P::APPARENT_VISCOSITY, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(40, 4); }

// clang-format off
const Record RECORDS[] = {
    {BLACK,    "Hostaform C 13021 10/1570",    0, 438.15, 0, 14, 8},
    {LS,       "Hostaform C 13021 LS",         0, 439.15, 0, 14, 8},
    {LS_BLACK, "Hostaform C 13021 LS 10/1570", 0, 439.15, 0, 14, 8},
    {RM,       "Hostaform C 13021 RM",         0, 439.15, 0, 10, 8},
};
// clang-format on

// Three UV-stabilized grades and RM, each noted by its breakdown strength
// of 35 kV/mm; no separator.
TEST(AcetalsP40_HostaformC13021Variants, AppendsFourGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {BLACK, LS, LS_BLACK, RM}) {
    SCOPED_TRACE(uid);
    const Material& m = run().byId(uid);
    const std::string uv = uid == RM ? "" : "UV-stabilized";
    EXPECT_EQ((uv.empty() ? "" : uv + " ") + "POM polyoxymethylene acetal copolymer", str(m.getOtherNames()));
    EXPECT_EQ((uv.empty() ? "" : uv + ", ") + "unfilled, acetal resin, POM", str(m.getComposition()));
    EXPECT_EQ("breakdown strength (AC) = DS(35 kV/mm)DS", str(m.getMaterialNote()));
  }
}

TEST(AcetalsP40_HostaformC13021Variants, SourcesAndVersions) { HostaformSheets::expectSources(run()); }

// 2.9 GPa, 65 MPa, 9 % at yield and 2.8 GPa in every sheet; 25 % at break
// for the 10/1570 grades, 28 % for LS and RM.
TEST(AcetalsP40_HostaformC13021Variants, ValuesToIso) {
  for (long uid : {BLACK, LS_BLACK}) expectIsoValues(run(), uid, {2.9, 65, 25, 9, 2.8, 0});
  for (long uid : {LS, RM}) expectIsoValues(run(), uid, {2.9, 65, 28, 9, 2.8, 0});
}

// The LS sheet repeats the 10/1570 one but for its elongation at break, the
// LS 10/1570 sheet repeats it up to the melt viscosities (its melt over
// its own melting point), and RM repeats LS but for the melt; each has its
// own viscosities and stress-strain curve.
TEST(AcetalsP40_HostaformC13021Variants, SheetsRepeatEachOther) {
  const SetKey v0 = {AV, 1, 0}, v1 = {AV, 1, 1}, v2 = {AV, 1, 2}, ss = {SS, 0, 0};
  expectRepeatedSets(run(), BLACK, run(), LS_BLACK, {v0, v1, v2, ss});
  expectRepeatedSets(run(), BLACK, run(), LS, {v0, v1, v2, ss, {P::PERCENT_ELONGATION, 0, 0}});
  expectRepeatedSets(run(), LS, run(), RM,
                     {v0,
                      v1,
                      v2,
                      ss,
                      {P::DENSITY, 1, -1},
                      {P::SPECIFIC_HEAT, 1, -1},
                      {P::THERMAL_CONDUCTIVITY, 1, -1},
                      {P::THERMAL_DIFFUSIVITY, 1, -1}});
}

// The melt over the 10 K above 165 C for 10/1570, above 166 C for the LS
// grades; none for RM, though its melting point is set.
TEST(AcetalsP40_HostaformC13021Variants, MeltAndResistivities) {
  for (long uid : {BLACK, LS, LS_BLACK}) {
    Hostaform::expectMeltPhaseDiffusivity(run(), uid, 1.2, 0.5282027, 1.55e-3, 5.844646e-4);
  }
  EXPECT_EQ(448.15, run().at(BLACK, P::DENSITY, 1).getTemperature(1));
  EXPECT_EQ(449.15, run().at(LS_BLACK, P::DENSITY, 1).getTemperature(1));
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(nullptr, run().find(RM, p, 1)) << p;
  }
  for (long uid : {BLACK, LS, LS_BLACK, RM}) {
    expectVolumeResistivity(run(), uid, 1e12);
    EXPECT_EQ(1e14, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
  }
}

// Along the flow alone, 110e-6 1/K: dL/L 0 at 293 K and 0.0038676 at
// 328.16 K, the density 1.4103 and 1.3940 g/cm3 there, at the reference
// temperature 0 as the coefficient; the dielectric pair.
TEST(AcetalsP40_HostaformC13021Variants, ExpansionAndDielectric) {
  for (long uid : {BLACK, LS, LS_BLACK, RM}) {
    SCOPED_TRACE(uid);
    Hostaform::expectParallelExpansion(run(), uid, 1.1e-4, 1.4103);
    EXPECT_NEAR(0.0038676, run().value(uid, P::DL_L, 0, 0, 328.16), 1e-9);
    EXPECT_NEAR(1.3940, run().value(uid, P::DENSITY, 0, -1, 328.16), 1e-4);
    EXPECT_EQ(0.0, run().at(uid, P::DENSITY, 0).getRefTemperatureK());
    Hostaform::expectDielectric(run(), uid, 4, 4, 0.002, 0.005);
  }
}

// From 1,000 1/s for 10/1570, Hostaform C 13021's own curves; from 100 1/s
// for the others.
TEST(AcetalsP40_HostaformC13021Variants, MeltViscosities) {
  expectHostaformViscosities(run(), BLACK, {180, 200, 220}, 1000, 10000);
  for (long uid : {LS, LS_BLACK, RM}) {
    expectHostaformViscosities(run(), uid, {180, 200, 220}, 100, 10000);
  }
  const AcetalsTest::Run& c13021 = classRun(39, 5);
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(str(c13021.at(13475, AV, 1, o).getEquation(0)), str(run().at(BLACK, AV, 1, o).getEquation(0))) << o;
    EXPECT_EQ(100.0, c13021.at(13475, AV, 1, o).getTemperature(0)) << o;
  }
}

// At 23 C: 10/1570 stopped before fracture, the LS grades to yield, RM to
// fracture; the segments meeting where the data sheets' curves do.
TEST(AcetalsP40_HostaformC13021Variants, StressStrain) {
  expectStressStrainAt23(run(), BLACK, ConstantsForPlasticsData::NOT_TESTED_TO_BREAK, {0, 0.0322, 0.0627});
  expectStressStrainAt23(run(), LS, ConstantsForPlasticsData::TESTED_TO_YIELD, {0, 0.03, 0.0624});
  expectStressStrainAt23(run(), LS_BLACK, ConstantsForPlasticsData::TESTED_TO_YIELD, {0, 0.02, 0.0626});
  expectStressStrainAt23(run(), RM, ConstantsForPlasticsData::TESTED_TO_BREAK, {0, 0.0322, 0.07, 0.247});
  const SetKey ss = {SS, 0, 0};
  expectJoins(run(),
              {{BLACK, ss, 0.0322, 54.59},
               {LS, ss, 0.03, 53.26},
               {LS_BLACK, ss, 0.02, 43.81},
               {RM, ss, 0.0322, 52.67},
               {RM, ss, 0.07, 61.88}},
              0.01);
}

}  // namespace
