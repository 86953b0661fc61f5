// The Rogers PTFE laminates of zDefineCircuitBoardsSubstratesP50: the
// DiClad 880-IM and, behind a separator, the AD250C, AD255C and AD300D
// laminates: records and sources, values by test method and direction,
// resistivity pairs, diffusivity and density from the sheets' values and
// the expansion by board direction.
#include <gtest/gtest.h>

#include "data/CircuitBoardsSubstratesP45_Support.h"

namespace {

using namespace cb45;

constexpr long DICLAD = 10552, AD250C = 10548, AD255C = 10549, AD300D = 10550;

const Run& run() { return classRun(50, 5); }

const Record RECORDS[] = {
    {DICLAD, "DiClad 880-IM laminate", 0, true, 10, 12}, {-1, "", 0, false, 0, 0},
    {AD250C, "AD250C laminate", 0, true, 10, 12},        {AD255C, "AD255C laminate", 0, true, 10, 12},
    {AD300D, "AD300D laminate", 0, true, 10, 12},
};

// A laminate: its density at 293 K, specific heat (J/(g K)), surface and
// volume resistivity, the flexural strengths, tensile strengths and
// flexural moduli along and across the machine direction, the mean
// coefficients in X, Y and Z and the standards of its strengths.
struct Laminate {
  long uid;
  double rho, cp, surface, volume, fs[2], ts[2], fm[2], a[3];
  const char *flexural, *tensile;
};
const Laminate LAMINATES[] = {
    {DICLAD, 2.23, 0.87, 1.4e12, 1.4e13, {80.7, 62.7}, {42.7, 39.5}, {5.54, 4.74}, {2.8e-5, 4.9e-5, 3.17e-4},
     "IPC-TM-650 2.4.4", "IPC-TM-650 2.4.18.3"},
    {AD250C, 2.28, 0.813, 4.1e13, 4.8e12, {60.7, 44.1}, {41.4, 38.6}, {6.102, 5.364}, {4.7e-5, 2.9e-5, 1.96e-4},
     "ASTM D790", "ASTM D3039"},
    {AD255C, 2.28, 0.813, 3.6e13, 7.4e12, {60.7, 44.1}, {55.8, 45.5}, {6.412, 5.64}, {3.4e-5, 2.6e-5, 1.96e-4},
     "ASTM D790", "ASTM D3039"},
    {AD300D, 2.23, 0.8, 5.1e13, 1.7e12, {152.4, 127.6}, {122.0, 120.7}, {10.4, 9.58}, {2.4e-5, 2.3e-5, 9.8e-5},
     "ASTM D790", "ASTM D3039"},
};

TEST(CircuitBoardsSubstratesP45_RogersDiCladAndAd, AppendsTheLaminatesAroundASeparator) {
  expectRecords(run(), RECORDS);
  for (const Laminate& l : LAMINATES) {
    EXPECT_EQ(22, expectSources(run(), l.uid, ReferencesCircuitBoardsSubstrates::ROGERS_DATA_SHEET)) << l.uid;
    EXPECT_EQ("", str(run().byId(l.uid).getOtherNames())) << l.uid;
    const std::string note = str(run().byId(l.uid).getMaterialNote());
    EXPECT_NE(std::string::npos, note.find("from $$0C$$ to $$100C$$")) << note;
  }
}

// Values by standard and direction; the surface resistivity named by its
// conditioning; the volume resistivity and its conductivity at orientation
// 0 "C-96/35/90".
TEST(CircuitBoardsSubstratesP45_RogersDiCladAndAd, RoomTemperatureValues) {
  for (const Laminate& l : LAMINATES) {
    SCOPED_TRACE(l.uid);
    expectMachineDirections(run(), l.uid, P::FLEXURAL_STRENGTH, l.fs[0], l.fs[1]);
    expectMachineDirections(run(), l.uid, P::ULTIMATE_TENSILE_STRENGTH, l.ts[0], l.ts[1]);
    expectMachineDirections(run(), l.uid, P::FLEXURAL_MODULUS, l.fm[0], l.fm[1]);
    EXPECT_EQ(l.flexural, run().phaseLabel(l.uid, P::FLEXURAL_STRENGTH, 0));
    EXPECT_EQ(l.tensile, run().phaseLabel(l.uid, P::ULTIMATE_TENSILE_STRENGTH, 0));
    EXPECT_EQ("IPC-TM-650 2.4.4", run().phaseLabel(l.uid, P::FLEXURAL_MODULUS, 0));
    PolymerGradesTest::expectResistivityPairOf(run(), l.uid, l.volume, 0);
    EXPECT_EQ("C-96/35/90", run().orientationLabel(l.uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
    const BlockOfData& sr = run().at(l.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ(run().phaseLabel(l.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0), str(sr.note));
    EXPECT_EQ(l.surface, run().value(l.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    expectDiffusivity(run(), l.uid, l.rho, l.cp);
  }
  EXPECT_NEAR(1 / 1.4e13, run().value(DICLAD, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-20);
  EXPECT_NEAR(0.20793499043977054, run().value(DICLAD, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
  EXPECT_EQ(run().value(AD250C, P::SPECIFIC_HEAT, 0, -1, 293.15), run().value(AD255C, P::SPECIFIC_HEAT, 0, -1, 293.15));
}

// Expansion triples by direction from 223 to 561 K and the density the
// least-squares quadratic through the sheet's density grown along them.
TEST(CircuitBoardsSubstratesP45_RogersDiCladAndAd, ExpansionAndDensity) {
  for (const Laminate& l : LAMINATES) {
    for (int o = 0; o < 3; ++o) expectExpansionTriple(run(), l.uid, o, boardDirection(o), 223, 561, l.a[o]);
    expectDensityFitToExpansion(run(), l.uid, l.rho, {223, 283, 293, 561});
  }
  EXPECT_NEAR(-0.02219, run().value(DICLAD, P::DL_L, 0, 2, 223), 1e-12);
  EXPECT_NEAR(0.084956, run().value(DICLAD, P::DL_L, 0, 2, 561), 1e-12);
  EXPECT_NEAR(2.229993, run().value(DICLAD, P::DENSITY, 0, -1, 293), 1e-6);
  EXPECT_NEAR(2.292949, run().value(DICLAD, P::DENSITY, 0, -1, 223), 1e-6);
  EXPECT_NEAR(2.013631, run().value(DICLAD, P::DENSITY, 0, -1, 561), 1e-6);
}

}  // namespace
