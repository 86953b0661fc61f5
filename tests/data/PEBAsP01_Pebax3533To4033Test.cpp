// Pebax 3533 SP 01, 4011 MA 00 and 4033 SN 01 (zDefinePEBAsP01): records
// and counts, the two separators, the resistivity pairs, the melt averages
// from the melting point, the expansion groups, the stress-strain curves
// and melt viscosity with temperature, the tensile creep read three ways,
// the specific volume with temperature and pressure, and the sources of
// 4033 SN 01's dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PEBAsTestSupport.h"

namespace {

using namespace PEBAsTest;

constexpr long SP01 = 11749, MA00 = 3273, SN01 = 2093;

const PEBAs& run() { return classRun(1, 5); }

// clang-format off
const Record RECORDS[] = {
    {SP01, "Pebax 3533 SP 01", -65 + 273.15, 417.15, 0, 39, 6},
    {-1,   "-----",            0,            0,      0,  0, 0},
    {MA00, "Pebax 4011 MA 00", 213.1,        477.15, 0,  5, 1},
    {-1,   "-----",            0,            0,      0,  0, 0},
    {SN01, "Pebax 4033 SN 01", 213.1,        433.15, 0,  8, 3},
};
// clang-format on

TEST(PEBAsP01_Pebax3533To4033, AppendsFiveRecordsWithSeparatorsSecondAndFourth) {
  expectRecords(run(), RECORDS);
  for (int i : {1, 3}) {
    EXPECT_EQ(str(Material::BREAK_STRING), str(run().record(i).getFullName())) << i;
    EXPECT_EQ("C", str(run().record(i).getElementFamily())) << i;
  }
  for (long uid : {SP01, MA00, SN01})
    EXPECT_EQ(str(run().byId(uid).getOtherNames()), str(run().byId(uid).getComposition())) << uid;
  EXPECT_NE(std::string::npos, str(run().byId(MA00).getMaterialNote()).find("at 1 kHz and 65% RH: Dk = 17.8"));
  EXPECT_NE(std::string::npos, str(run().byId(SN01).getMaterialNote()).find("at 1 kHz and 65% RH: Dk = 8.6"));
}

// One resistivity stored twice: 3533 SP 01's dry as molded in orientation
// 0, 4033 SN 01's dry at phase level; the surface resistivities "992".
TEST(PEBAsP01_Pebax3533To4033, ResistivityPairsAndSurfaceResistivity) {
  expectResistivityPair(run(), SP01, 1.3e10);
  EXPECT_EQ("DAM", run().orientationLabel(SP01, P::ELECTRICAL_RESISTIVITY, 0, 0));
  expectResistivityPair(run(), SN01, 2.6e11, -1);
  EXPECT_EQ("dry", run().phaseLabel(SN01, P::ELECTRICAL_CONDUCTIVITY, 0));
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  const double values[] = {3e12, 4e10, 3e12};
  const long uids[] = {SP01, MA00, SN01};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(values[i], valueAt(run().at(uids[i], SR, 0), SR, 293), 1e-6 * values[i]) << uids[i];
    EXPECT_EQ("992", str(run().at(uids[i], SR, 0).getAddEditHistoryVersionStr())) << uids[i];
  }
  EXPECT_EQ("", str(run().at(MA00, SR, 0).note));
}

TEST(PEBAsP01_Pebax3533To4033, MeltAveragesFromTheMeltingPoint) {
  expectMeltAverages(run(), SP01);
  EXPECT_EQ(417.15, run().at(SP01, P::THERMAL_DIFFUSIVITY, 1).getTemperature(0));
  EXPECT_EQ(427.15, run().at(SP01, P::THERMAL_DIFFUSIVITY, 1).getTemperature(1));
}

// The densities at 293 K: 1.14 g/cm3 for the hydrophilic 4011, 1.01 for 4033.
TEST(PEBAsP01_Pebax3533To4033, ExpansionGroups) {
  expectElfExpansion(run(), MA00, 1.14);
  expectElfExpansion(run(), SN01, 1.01);
}

// -30, 23 and 60 C in that order of stress, converted at load, the 23 C
// curve's initial slope the modulus dry as molded; the melt viscosity
// falls with shear rate and with temperature at 200, 230 and 260 C.
TEST(PEBAsP01_Pebax3533To4033, StressStrainAndViscosityWithTemperature) {
  expectTestsInOrderOfTemperature(run(), SP01, {-30, 23, 60}, 1, {200, 230, 260}, 50, 6000);
}

// Isochronous curves at 1 to 10000 h ending at one stress, the creep
// moduli at 0.2 to 1 MPa and the 12 creep strengths reading them.
TEST(PEBAsP01_Pebax3533To4033, TensileCreepReadThreeWays) {
  expectCreepReadThreeWays(run(), SP01, {1, 10, 100, 1000, 10000}, 0.01, 0.005);
  const int IC = P::ISOCHRONOUS_CREEP;
  const double end0 = run().value(SP01, IC, 0, 3, run().at(SP01, IC, 0, 3).getTemperature(1));
  for (int o = 0; o < 5; ++o)
    EXPECT_NEAR(end0, run().value(SP01, IC, 0, o, run().at(SP01, IC, 0, o).getTemperature(1)), 1e-8) << o;
  for (int q = 0; q < 12; ++q)
    EXPECT_EQ(q == 11 ? 100.0 : 1.0, run().at(SP01, P::CREEP_STRENGTH, q, 0).getTemperature(0));
  EXPECT_EQ(nullptr, run().find(SP01, P::CREEP_STRENGTH, 12, 0));
  EXPECT_EQ(nullptr, run().find(SP01, P::CREEP_MODULUS_PLASTICS, 0, 5));
}

// Five pressures, each its label and extra value; the volume rises with
// temperature and falls with pressure, every piece meeting the next.
TEST(PEBAsP01_Pebax3533To4033, SpecificVolumeWithTemperatureAndPressure) {
  expectSpecificVolumes(run(), SP01, {0.1, 20, 40, 80, 120}, 493.16);
  EXPECT_EQ(2, run().at(SP01, P::SPECIFIC_VOLUME, 3).getNumOfEqu());
}

// 4033 SN 01's dielectric lines are the database's, its other curves the
// brochure's; both lines carry one note.
TEST(PEBAsP01_Pebax3533To4033, DielectricLinesOf4033ComeFromTheDatabase) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const std::string arkema = str(run().at(SP01, DK, 0, 0).getReference()),
                    elf = str(run().at(SN01, P::FLEXURAL_MODULUS, 0).getReference());
  EXPECT_NE(arkema, elf);
  EXPECT_EQ(elf, str(run().at(MA00, P::DL_L, 0).getReference()));
  for (int p : {DK, DF}) {
    const BlockOfData& d = run().at(SN01, p, 0, 0);
    EXPECT_EQ(arkema, str(d.getReference())) << p;
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ(296.15, d.getRefTemperatureK()) << p;
    EXPECT_EQ("dry", run().phaseLabel(SN01, p, 0));
  }
  EXPECT_EQ(str(run().at(SN01, DK, 0, 0).getNote()), str(run().at(SN01, DF, 0, 0).getNote()));
  EXPECT_EQ(str(run().at(SN01, P::DL_L, 0).getAddEditHistoryVersionStr()),
            str(run().at(SP01, P::DENSITY, 1).getAddEditHistoryVersionStr()));
  EXPECT_NE("992", str(run().at(SN01, P::DL_L, 0).getAddEditHistoryVersionStr()));
}

}  // namespace
