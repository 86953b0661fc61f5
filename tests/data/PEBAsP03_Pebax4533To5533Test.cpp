// Pebax 4533 SP 01, 5533 SN 01 and 5533 SN 70 Black (zDefinePEBAsP03):
// records and counts, the separators first and third, the temperatures the
// sources give or leave out, the resistivity pairs at phase and orientation
// level, the melt averages, the expansion group, the stress-strain curves
// and melt viscosity with temperature, the specific volume, and the black
// grade's tensile values by crosshead speed and dynamic shear modulus.
#include <gtest/gtest.h>

#include "catalog/TempConversion.h"
#include "data/PEBAsTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PEBAsTest;

constexpr long SP01 = 11751, SN01 = 2094, BLACK = 2095;

const PEBAs& run() { return classRun(3, 5); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",                  0,     0,      0,  0,  0},
    {SP01,  "Pebax 4533 SP 01",       0,     420.15, 0,  15, 6},
    {-1,    "-----",                  0,     0,      0,  0,  0},
    {SN01,  "Pebax 5533 SN 01",       213.1, 432.15, 0,  5,  1},
    {BLACK, "Pebax 5533 SN 70 Black", 0,     159 + 273.15, Material::UNDEFINED_FILLER_CONTENT_WT_PCT, 4, 14},
};
// clang-format on

// The black grade's melting point is converted from 159 C at load; neither
// it nor 4533 SP 01 has a glass transition.
TEST(PEBAsP03_Pebax4533To5533, AppendsFiveRecordsWithSeparatorsFirstAndThird) {
  expectRecords(run(), RECORDS);
  for (int i : {0, 2}) {
    EXPECT_EQ(str(Material::BREAK_STRING), str(run().record(i).getFullName())) << i;
    EXPECT_EQ(-1, run().record(i).getUniqueID()) << i;
  }
  EXPECT_EQ(TempConversion::convertCtoK(159), run().byId(BLACK).getTmp());
  for (long uid : {SP01, SN01})
    EXPECT_EQ(str(run().byId(uid).getOtherNames()), str(run().byId(uid).getComposition())) << uid;
  EXPECT_NE(str(run().byId(BLACK).getOtherNames()), str(run().byId(BLACK).getComposition()));
  EXPECT_NE(std::string::npos, str(run().byId(SN01).getMaterialNote()).find("at 1 kHz and 65% RH: Dk = 6.0"));
}

// 4533 SP 01 stores its resistivity at phase level ("conditioned"), the
// black grade in orientation 0 of the solid; the surface resistivities
// "992", the database's for 4533 and the brochure's for both 5533 grades.
TEST(PEBAsP03_Pebax4533To5533, ResistivityPairsAndSurfaceResistivities) {
  expectResistivityPair(run(), BLACK, 1.1e5);
  EXPECT_EQ("conditioned", run().orientationLabel(BLACK, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  expectResistivityPair(run(), SP01, 2.6e11, -1);
  EXPECT_EQ("conditioned", run().phaseLabel(SP01, P::ELECTRICAL_CONDUCTIVITY, 0));
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  const std::string arkema = str(run().at(SP01, P::ELECTRICAL_RESISTIVITY, 0).getReference()),
                    elf = str(run().at(SN01, P::DL_L, 0).getReference());
  EXPECT_NE(arkema, elf);
  const long uids[] = {SP01, SN01, BLACK};
  const double values[] = {3e12, 3e12, 5500};
  for (int i = 0; i < 3; ++i) {
    const BlockOfData& d = run().at(uids[i], SR, 0);
    EXPECT_NEAR(values[i], valueAt(d, SR, 293), 1e-6 * values[i]) << uids[i];
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr())) << uids[i];
    EXPECT_EQ(i == 0 ? arkema : elf, str(d.getReference())) << uids[i];
  }
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(SN01, SR, 0));
  EXPECT_EQ("conditioned", run().phaseLabel(BLACK, SR, 0));
}

TEST(PEBAsP03_Pebax4533To5533, MeltAveragesAndExpansionGroup) {
  expectMeltAverages(run(), SP01);
  EXPECT_EQ(420.15, run().at(SP01, P::SPECIFIC_HEAT, 1).getTemperature(0));
  expectElfExpansion(run(), SN01, 1.01);
}

// 4533 SP 01 at -30, 23 and 60 C and its melt at 200 to 260 C; the black
// grade's curves at the same tests, the coldest tested to fracture at 0.31.
TEST(PEBAsP03_Pebax4533To5533, StressStrainAndViscosityWithTemperature) {
  expectTestsInOrderOfTemperature(run(), SP01, {-30, 23, 60}, 1, {200, 230, 260}, 52, 6500);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const BlockOfData& cold = run().at(BLACK, SS, 0, 0);
  EXPECT_EQ(0.31, cold.getTemperature(cold.getNumOfEqu()));
  for (double e = 0.02; e <= 0.3; e += 0.02) {
    EXPECT_GT(run().value(BLACK, SS, 0, 0, e), run().value(BLACK, SS, 0, 1, e)) << e;
    EXPECT_GT(run().value(BLACK, SS, 0, 1, e), run().value(BLACK, SS, 0, 2, e)) << e;
  }
  const double e0 = 1000 * run().value(BLACK, P::ELASTIC_MODULUS, 0, 0, 293);
  EXPECT_NEAR(e0, run().value(BLACK, SS, 0, 1, 0.001) / 0.001, 0.02 * e0);
  EXPECT_EQ(run().orientationLabel(BLACK, SS, 0, 1), run().orientationLabel(SP01, SS, 0, 1));
  EXPECT_NE(run().orientationLabel(BLACK, SS, 0, 0), run().orientationLabel(SP01, SS, 0, 0));
}

// Phases 0 to 2 at 0.1, 20 and 120 MPa.
TEST(PEBAsP03_Pebax4533To5533, SpecificVolumeWithTemperatureAndPressure) {
  expectSpecificVolumes(run(), SP01, {0.1, 20, 120}, 493.16);
}

// The tensile strength and flexural modulus stand at orientation 1 alone;
// the elongations fill phases 0 and 1 by conditioning and orientations 0
// and 1 at yield and at break; the dynamic shear modulus falls from 0.50
// GPa at 228 K through 0.126 at 293 K to 0.0147 at 423.16 K.
TEST(PEBAsP03_Pebax4533To5533, BlackGradeByCrossheadSpeedAndShearModulus) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_MODULUS}) {
    EXPECT_NE(nullptr, run().find(BLACK, p, 0, 1)) << p;
    EXPECT_EQ(nullptr, run().find(BLACK, p, 0, 0)) << p;
  }
  const int EL = P::PERCENT_ELONGATION;
  for (int k = 0; k < 2; ++k)
    for (int o = 0; o < 2; ++o) EXPECT_NE(nullptr, run().find(BLACK, EL, k, o)) << k << ", " << o;
  EXPECT_EQ(nullptr, run().find(BLACK, EL, 2, 0));
  EXPECT_EQ(run().orientationLabel(BLACK, EL, 0, 1), run().orientationLabel(BLACK, P::ULTIMATE_TENSILE_STRENGTH, 0, 1));
  EXPECT_NE(run().phaseLabel(BLACK, P::ELASTIC_MODULUS, 0), run().phaseLabel(BLACK, P::YIELD_STRENGTH, 0));
  const int G = P::SHEAR_MODULUS;
  EXPECT_NEAR(0.50, run().value(BLACK, G, 0, 0, 228), 0.02);
  EXPECT_NEAR(0.126, run().value(BLACK, G, 0, 0, 293), 0.002);
  EXPECT_NEAR(0.0147, run().value(BLACK, G, 0, 0, 423.16), 0.0005);
  EXPECT_EQ(0.0, run().at(BLACK, G, 0, 0).getRefTemperatureK());
}

}  // namespace
