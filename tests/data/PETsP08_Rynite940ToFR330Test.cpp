// Rynite 940, Rynite SST 35 and Rynite FR330 (zDefinePETsP08): the records
// and counts, the resistivities and versions, the expansion by flow
// direction and the density from it (940's of its black resin), the moduli
// from E and Poisson's ratio, SST 35's thermal curves, FR330's data sheet
// values and dielectric lines, and the stress-strain curves of 940 and
// SST 35.
#include <gtest/gtest.h>

#include <string>

#include "data/PETsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PETsTest;

constexpr long R940 = 2206, SST35 = 2207, FR330 = 2208;

const PETs& run() { return classRun(8, 3); }

// clang-format off
const Record RECORDS[] = {
    {R940,  "Rynite 940",    0, 523.15, 40, 21, 6},
    {SST35, "Rynite SST 35", 0, 523.15, 35, 24, 6},
    {FR330, "Rynite FR330",  0, 527.15, 30, 17, 7},
};
// clang-format on

const double CELSIUS[] = {-40, 23, 50, 75, 90, 150};

// Three grades, no separator; their volume resistivities stored alike as
// conductivity (SST 35's 1e12), the surface resistivity at version "992"
// and every other set at the default; SST 35 carries its 1 MHz dielectric
// values in its note, FR330 its dielectric lines.
TEST(PETsP08_Rynite940ToFR330, ThreeGradesAndTheirResistivities) {
  expectRecords(run(), RECORDS);
  PolymerGradesTest::expectResistivityPairOf(run(), R940, 1e13, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), SST35, 1e12, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), FR330, 1e13, -1);
  EXPECT_EQ("NC010", run().phaseLabel(FR330, P::ELECTRICAL_RESISTIVITY, 0));
  for (long uid : {R940, SST35, FR330}) {
    expectSurfaceResistivityVersionOnly(run(), uid);
  }
  const std::string note = str(run().byId(SST35).getMaterialNote()),
                    dielectric = str(UserLabels::DC_DF_single_value("1 MHz", "4.1", "0.023"));
  EXPECT_EQ(note.size() - dielectric.size(), note.rfind(dielectric));
  EXPECT_EQ(nullptr, run().find(R940, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0));
  EXPECT_EQ(nullptr, run().find(SST35, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0));
  EXPECT_EQ(nullptr, run().find(FR330, P::ENG_STRESS_ENG_STRAIN, 0, 0));
}

// The expansion by flow direction and the density, 940's of its black
// resin BK505, whose moduli carry the natural resin's NC010; FR330's
// parallel dL/L names its derivation first; SST 35's transverse
// coefficient is one constant.
TEST(PETsP08_Rynite940ToFR330, ExpansionDensityAndModuli) {
  expectRyniteExpansion(run(), R940, 433.16);
  expectRyniteExpansion(run(), SST35, 433.16);
  expectRyniteExpansion(run(), FR330, 433.16);
  expectRyniteDensity(run(), R940, "BK505", 1.65, 433.16);
  expectRyniteDensity(run(), SST35, "NC010", 1.51, 433.16);
  expectRyniteDensity(run(), FR330, "NC010", 1.67, 433.16);
  EXPECT_EQ("BK505", run().phaseLabel(R940, P::DL_L, 0));
  EXPECT_EQ("BK505", run().phaseLabel(R940, P::ELASTIC_MODULUS, 0));
  for (long uid : {R940, SST35, FR330}) {
    expectModuliFromEAndV(run(), uid);
    EXPECT_EQ("NC010", run().phaseLabel(uid, P::POISSONS_RATIO, 0));
    EXPECT_EQ(uid == FR330 ? "NC010" : "", str(run().at(uid, P::POISSONS_RATIO, 0).note));
  }
  EXPECT_EQ(129.1269, run().value(SST35, P::BULK_MODULUS, 0, -1, 293.15));
  const std::string mte = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  const std::string parallel = str(run().at(FR330, P::DL_L, 0, 0).note),
                    transverse = str(run().at(FR330, P::DL_L, 0, 1).note);
  EXPECT_EQ(0u, parallel.find(mte));
  EXPECT_EQ(transverse.size() - mte.size(), transverse.rfind(mte));
  EXPECT_EQ(1, run().at(SST35, P::MTE, 0, 1).getNumOfEqu());
  EXPECT_EQ(str(run().at(SST35, P::MTE, 0, 1).getEquation(0)), str(run().at(SST35, P::CTE, 0, 1).getEquation(0)));
}

// SST 35's thermal curves, at the solid's orientation named by its resin:
// conductivity to 553.16 K, the specific heat in four segments to 543.16 K
// and the diffusivity to 433.16 K, k / (4.184 cp density) of the others.
TEST(PETsP08_Rynite940ToFR330, SST35ThermalCurves) {
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ("NC010", run().orientationLabel(SST35, p, 0, 0)) << p;
    EXPECT_EQ(293.0, run().at(SST35, p, 0, 0).getTemperature(0)) << p;
  }
  EXPECT_EQ(553.16, run().at(SST35, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(1));
  const BlockOfData& cp = run().at(SST35, P::SPECIFIC_HEAT, 0, 0);
  EXPECT_EQ(4, cp.getNumOfEqu());
  const double inner[] = {413, 463, 483, 543.16};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(inner[k], cp.getTemperature(k + 1)) << k;
  EXPECT_EQ(433.16, run().at(SST35, P::THERMAL_DIFFUSIVITY, 0, 0).getTemperature(1));
  for (double T : {293.0, 350.0, 420.0}) {
    const double a = run().value(SST35, P::THERMAL_CONDUCTIVITY, 0, 0, T) /
                     (4.184 * run().value(SST35, P::SPECIFIC_HEAT, 0, 0, T) * run().value(SST35, P::DENSITY, 0, 0, T));
    EXPECT_NEAR(a, run().value(SST35, P::THERMAL_DIFFUSIVITY, 0, 0, T), 0.005 * a) << T;
  }
  EXPECT_EQ(363.16, run().at(SST35, P::FLEXURAL_STRENGTH, 0).getTemperature(1));
}

// FR330's modulus and tensile strength from its data sheet run in one
// segment from 233 to 424 K, falling; the modulus cites the data sheet by
// its literal name; its permittivity is 3.3 at every frequency.
TEST(PETsP08_Rynite940ToFR330, FR330DataSheetValues) {
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH}) {
    const BlockOfData& d = run().at(FR330, p, 0);
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(233.0, d.getTemperature(0)) << p;
    EXPECT_EQ(424.0, d.getTemperature(1)) << p;
    EXPECT_GT(run().value(FR330, p, 0, -1, 296), 2 * run().value(FR330, p, 0, -1, 400)) << p;
  }
  EXPECT_EQ("Dupont Product Datasheet", str(run().at(FR330, P::ELASTIC_MODULUS, 0).getReference()));
  EXPECT_NE("Dupont Product Datasheet", str(run().at(FR330, P::ULTIMATE_TENSILE_STRENGTH, 0).getReference()));
  for (double f : {1e3, 3e4, 1e6}) {
    EXPECT_EQ(3.3, run().value(FR330, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f)) << f;
  }
  EXPECT_EQ("NC010", run().phaseLabel(FR330, P::DISSIPATION_FACTOR, 0));
}

// The stress-strain curves of 940 and SST 35 at 5 mm/min, -40 to 150 C,
// each from the modulus curve to the tensile strength curve; 940's notes
// name its black resin.
TEST(PETsP08_Rynite940ToFR330, StressStrainCurvesFromMinus40To150C) {
  for (long uid : {R940, SST35}) {
    expectStressStrainAt5MmMin(run(), uid, CELSIUS);
    for (int o = 0; o < 6; ++o) expectStressStrainMeetsCurves(run(), uid, o);
  }
  EXPECT_EQ(0u, str(run().at(R940, P::ENG_STRESS_ENG_STRAIN, 0, 0).note).find("BK505, "));
  EXPECT_EQ(0u, str(run().at(SST35, P::ENG_STRESS_ENG_STRAIN, 0, 0).note).find("NC010, "));
}

}  // namespace
