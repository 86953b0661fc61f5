// Pebax 6333 SP 01 and 7033 SN 01 (zDefinePEBAsP05): records and counts,
// the separator between them, the resistivity pair and surface
// resistivities, the melt averages, the expansion group, the stress-strain
// curves and melt viscosity with temperature, the tensile creep at 40 and
// 60 C each read three ways, the specific volume of the melt and the
// dynamic shear moduli of the two sources.
#include <gtest/gtest.h>

#include "catalog/TempConversion.h"
#include "data/PEBAsTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PEBAsTest;

constexpr long SP01 = 11753, SN01 = 2097;

const PEBAs& run() { return classRun(5, 3); }

// clang-format off
const Record RECORDS[] = {
    {SP01, "Pebax 6333 SP 01", 0,     442.15, 0, 54, 8},
    {-1,   "-----",            0,     0,      0, 0,  0},
    {SN01, "Pebax 7033 SN 01", 213.1, 445.15, 0, 7,  1},
};
// clang-format on

TEST(PEBAsP05_Pebax6333And7033, AppendsThreeRecordsWithTheSeparatorSecond) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(-1, run().record(1).getUniqueID());
  for (long uid : {SP01, SN01})
    EXPECT_EQ(str(run().byId(uid).getOtherNames()), str(run().byId(uid).getComposition())) << uid;
  EXPECT_NE(std::string::npos,
            str(run().byId(SN01).getMaterialNote()).find("at 1 kHz and 65% RH: Dk = 7.5, Df = 0.18"));
}

// 6333 SP 01's resistivity dry as molded in orientation 0 of the solid; the
// surface resistivities "992", 7033's the brochure's on the solid.
TEST(PEBAsP05_Pebax6333And7033, ResistivityPairAndSurfaceResistivities) {
  expectResistivityPair(run(), SP01, 9e11);
  EXPECT_EQ("DAM", run().orientationLabel(SP01, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  const long uids[] = {SP01, SN01};
  const double values[] = {1e11, 4e13};
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(values[i], valueAt(run().at(uids[i], SR, 0), SR, 293), 1e-6 * values[i]) << uids[i];
    EXPECT_EQ("992", str(run().at(uids[i], SR, 0).getAddEditHistoryVersionStr())) << uids[i];
  }
  EXPECT_EQ("conditioned", run().phaseLabel(SP01, SR, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(SN01, SR, 0));
}

// The density of 7033 SN 01 1.02 g/cm3 at 293 K.
TEST(PEBAsP05_Pebax6333And7033, MeltAveragesAndExpansionGroup) {
  expectMeltAverages(run(), SP01);
  EXPECT_EQ(452.15, run().at(SP01, P::DENSITY, 1).getTemperature(1));
  expectElfExpansion(run(), SN01, 1.02);
}

// -30, 23 and 60 C in that order of stress up to the -30 C curve's end at
// its yield point, 0.133 strain; the melt at 200 to 260 C.
TEST(PEBAsP05_Pebax6333And7033, StressStrainAndViscosityWithTemperature) {
  expectTestsInOrderOfTemperature(run(), SP01, {-30, 23, 60}, 1, {200, 230, 260}, 20, 6700, 0.12);
  const BlockOfData& cold = run().at(SP01, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_EQ(0.133, cold.getTemperature(cold.getNumOfEqu()));
  EXPECT_EQ(3, run().at(SP01, P::ENG_STRESS_ENG_STRAIN, 0, 1).getNumOfEqu());
}

// Both tests at 1 to 10000 h, seven creep moduli at 40 C and five at 60 C,
// the creep strengths reading them: 3 % from 100 h at 40 C but from 10 h
// at 60 C, 3.5 and 4 % at 60 C alone.
TEST(PEBAsP05_Pebax6333And7033, TensileCreepAt40And60CReadThreeWays) {
  const std::vector<double> hours = {1, 10, 100, 1000, 10000};
  expectCreepReadThreeWays(run(), SP01, hours, 0.01, 0.005, 0);
  expectCreepReadThreeWays(run(), SP01, hours, 0.01, 0.005, 1);
  expectCreepModulusStresses(run(), SP01, 0, TempConversion::convertCtoK(40), {0.5, 1, 1.5, 2, 2.5, 3, 3.5});
  expectCreepModulusStresses(run(), SP01, 1, TempConversion::convertCtoK(60), {0.5, 1, 1.5, 2, 2.5});
  expectCreepStrengthStarts(run(), SP01, 0, {1, 1, 1, 1, 1, 100});
  expectCreepStrengthStarts(run(), SP01, 1, {1, 1, 1, 1, 1, 10, 100, 1000});
}

// Five pressures from 100 C, the highest in five pieces.
TEST(PEBAsP05_Pebax6333And7033, SpecificVolumeWithTemperatureAndPressure) {
  expectSpecificVolumes(run(), SP01, {0.1, 20, 40, 80, 120}, 543.16, 373);
  EXPECT_EQ(5, run().at(SP01, P::SPECIFIC_VOLUME, 4).getNumOfEqu());
}

// The database's shear modulus of 6333 SP 01 in ln y, the data sheet's of
// 7033 SN 01 in y; both fall with temperature, the harder grade's above.
TEST(PEBAsP05_Pebax6333And7033, DynamicShearModuliOfTheTwoSources) {
  const int G = P::SHEAR_MODULUS;
  const BlockOfData &soft = run().at(SP01, G, 0, 0), &hard = run().at(SN01, G, 0, 0);
  EXPECT_NE(str(hard.getReference()), str(run().at(SN01, P::DL_L, 0).getReference()));
  EXPECT_NE(str(hard.getReference()), str(soft.getReference()));
  EXPECT_EQ(run().orientationLabel(SP01, G, 0, 0), run().orientationLabel(SN01, G, 0, 0));
  for (double t = 230; t <= 420; t += 10) {
    EXPECT_GT(run().value(SN01, G, 0, 0, t), run().value(SP01, G, 0, 0, t)) << t;
  }
}

}  // namespace
