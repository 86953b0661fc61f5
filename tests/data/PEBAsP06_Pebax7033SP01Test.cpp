// Pebax 7033 SP 01 (zDefinePEBAsP06): the one record and its counts, the
// surface resistivity, the melt averages from the melting point, the
// stress-strain curves and melt viscosity with temperature, the tensile
// creep at 23, 40 and 80 C each read three ways, and the specific volume
// with temperature and pressure.
#include <gtest/gtest.h>

#include "catalog/TempConversion.h"
#include "data/PEBAsTestSupport.h"

namespace {

using namespace PEBAsTest;

constexpr long SP01 = 11754;

const PEBAs& run() { return classRun(6, 1); }

const Record RECORDS[] = {
    {SP01, "Pebax 7033 SP 01", 0, 445.15, 0, 67, 6},
};

// The solid's density a single value, the melt's a curve; the surface
// resistivity "992"; no volume resistivity.
TEST(PEBAsP06_Pebax7033SP01, AppendsOneRecord) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(run().byId(SP01).getOtherNames()), str(run().byId(SP01).getComposition()));
  EXPECT_TRUE(run().at(SP01, P::DENSITY, 0).isSinglePointData());
  EXPECT_FALSE(run().at(SP01, P::DENSITY, 1).isSinglePointData());
  EXPECT_EQ("992", str(run().at(SP01, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(nullptr, run().find(SP01, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(SP01, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
}

TEST(PEBAsP06_Pebax7033SP01, MeltAveragesFromTheMeltingPoint) {
  expectMeltAverages(run(), SP01);
  EXPECT_EQ(445.15, run().at(SP01, P::SPECIFIC_HEAT, 1).getTemperature(0));
  EXPECT_EQ(455.15, run().at(SP01, P::SPECIFIC_HEAT, 1).getTemperature(1));
}

// -30, 23 and 60 C in that order of stress up to the -30 C curve's end at
// its yield point, 0.131 strain; the melt at 200 to 260 C.
TEST(PEBAsP06_Pebax7033SP01, StressStrainAndViscosityWithTemperature) {
  expectTestsInOrderOfTemperature(run(), SP01, {-30, 23, 60}, 1, {200, 230, 260}, 50, 3650, 0.12);
  const BlockOfData& cold = run().at(SP01, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_EQ(0.131, cold.getTemperature(cold.getNumOfEqu()));
}

// Three tests at 1 to 10000 h: five creep moduli at 23 C, four at 40 C and
// seven at 80 C, and the creep strengths reading them, seven strains at 23
// and 80 C and six at 40 C.
TEST(PEBAsP06_Pebax7033SP01, TensileCreepAt23To80CReadThreeWays) {
  const std::vector<double> hours = {1, 10, 100, 1000, 10000};
  for (int test = 0; test < 3; ++test) expectCreepReadThreeWays(run(), SP01, hours, 0.01, 0.005, test);
  expectCreepModulusStresses(run(), SP01, 0, TempConversion::convertCtoK(23), {1, 2, 3, 4, 5});
  expectCreepModulusStresses(run(), SP01, 1, TempConversion::convertCtoK(40), {0.5, 1, 1.5, 2});
  expectCreepModulusStresses(run(), SP01, 2, TempConversion::convertCtoK(80), {0.5, 1, 1.5, 2, 2.5, 3, 3.5});
  expectCreepStrengthStarts(run(), SP01, 0, {1, 1, 1, 1, 10, 100, 1000});
  expectCreepStrengthStarts(run(), SP01, 1, {1, 1, 1, 1, 1, 100});
  expectCreepStrengthStarts(run(), SP01, 2, {1, 1, 1, 1, 1, 10, 1000});
}

// Five pressures, the highest in four pieces.
TEST(PEBAsP06_Pebax7033SP01, SpecificVolumeWithTemperatureAndPressure) {
  expectSpecificVolumes(run(), SP01, {0.1, 20, 40, 80, 120}, 493.16);
  EXPECT_EQ(4, run().at(SP01, P::SPECIFIC_VOLUME, 4).getNumOfEqu());
}

}  // namespace
