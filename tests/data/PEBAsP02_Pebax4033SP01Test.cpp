// Pebax 4033 SP 01 (zDefinePEBAsP02): the one record and its counts, the
// resistivity pair, the melt averages from the melting point, the
// stress-strain curves and melt viscosity with temperature, the tensile
// creep at 23 and 60 C each read three ways, and the specific volume with
// temperature and pressure.
#include <gtest/gtest.h>

#include "catalog/TempConversion.h"
#include "data/PEBAsTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PEBAsTest;

constexpr long SP01 = 11750;

const PEBAs& run() { return classRun(2, 1); }

const Record RECORDS[] = {
    {SP01, "Pebax 4033 SP 01", -65 + 273.15, 433.15, 0, 56, 6},
};

TEST(PEBAsP02_Pebax4033SP01, AppendsOneRecord) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(run().byId(SP01).getOtherNames()), str(run().byId(SP01).getComposition()));
}

// One resistivity dry as molded stored twice in orientation 0; the surface
// resistivity "992", the other sets the default history.
TEST(PEBAsP02_Pebax4033SP01, ResistivityPairAndSurfaceResistivity) {
  expectResistivityPair(run(), SP01, 2.6e11);
  EXPECT_EQ("DAM", run().orientationLabel(SP01, P::ELECTRICAL_RESISTIVITY, 0, 0));
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  EXPECT_NEAR(3e12, valueAt(run().at(SP01, SR, 0), SR, 293), 1e-6 * 3e12);
  EXPECT_EQ("992", str(run().at(SP01, SR, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
            str(run().at(SP01, P::ELECTRICAL_RESISTIVITY, 0, 0).getAddEditHistoryVersionStr()));
}

TEST(PEBAsP02_Pebax4033SP01, MeltAveragesFromTheMeltingPoint) {
  expectMeltAverages(run(), SP01);
  EXPECT_EQ(433.15, run().at(SP01, P::DENSITY, 1).getTemperature(0));
  EXPECT_EQ(443.15, run().at(SP01, P::DENSITY, 1).getTemperature(1));
}

// -30, 23 and 60 C in that order of stress, converted at load, the 23 C
// curve's initial slope the modulus dry as molded; the melt viscosity
// falls with shear rate and with temperature at 200, 230 and 260 C.
TEST(PEBAsP02_Pebax4033SP01, StressStrainAndViscosityWithTemperature) {
  expectTestsInOrderOfTemperature(run(), SP01, {-30, 23, 60}, 1, {200, 230, 260}, 52, 6300);
}

// Both tests at 1 to 10000 h, the creep moduli at 0.5 to 1.5 MPa and the
// creep strengths reading them; at 60 C every isochronous curve ends at the
// stress of the source's 10,000 h one, and the curves creep further there.
TEST(PEBAsP02_Pebax4033SP01, TensileCreepAt23And60CReadThreeWays) {
  const std::vector<double> hours = {1, 10, 100, 1000, 10000};
  expectCreepReadThreeWays(run(), SP01, hours, 0.01, 0.005, 0);
  expectCreepReadThreeWays(run(), SP01, hours, 0.01, 0.005, 1);
  const int IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH, CM = P::CREEP_MODULUS_PLASTICS;
  auto endStress = [](int phase, int o) {
    const BlockOfData& d = run().at(SP01, IC, phase, o);
    return run().value(SP01, IC, phase, o, d.getTemperature(1));
  };
  for (int o = 0; o < 5; ++o) {
    EXPECT_NEAR(endStress(1, 4), endStress(1, o), 1e-8) << o;
    EXPECT_LT(run().at(SP01, IC, 0, o).getTemperature(1), run().at(SP01, IC, 1, o).getTemperature(1)) << o;
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_GT(run().value(SP01, CM, 0, k, 100), run().value(SP01, CM, 1, k, 100)) << k;
    EXPECT_EQ(TempConversion::convertCtoK(60), run().at(SP01, CM, 1, k).getRefTemperatureK()) << k;
  }
  EXPECT_EQ(nullptr, run().find(SP01, CM, 0, 3));
  // Strains of 6 to 8 % are reached at 60 C only.
  for (int q = 0; q < 13; ++q) EXPECT_EQ(q < 10, run().find(SP01, CS, q, 0) != nullptr) << q;
  EXPECT_EQ(nullptr, run().find(SP01, CS, 13, 1));
  const double from23[] = {1, 1, 1, 1, 1, 1, 1, 10, 100, 1000},
               from60[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 10, 100, 1000};
  for (int q = 0; q < 13; ++q) {
    if (q < 10) {
      EXPECT_EQ(from23[q], run().at(SP01, CS, q, 0).getTemperature(0)) << q;
    }
    EXPECT_EQ(from60[q], run().at(SP01, CS, q, 1).getTemperature(0)) << q;
  }
}

// Five pressures, each its label and extra value, every piece meeting the
// next; three pieces each.
TEST(PEBAsP02_Pebax4033SP01, SpecificVolumeWithTemperatureAndPressure) {
  expectSpecificVolumes(run(), SP01, {0.1, 20, 40, 80, 120}, 493.16);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(3, run().at(SP01, P::SPECIFIC_VOLUME, k).getNumOfEqu()) << k;
}

}  // namespace
