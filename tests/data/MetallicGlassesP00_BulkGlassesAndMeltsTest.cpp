// The calcium, nickel-niobium, palladium and zirconium glasses and melts
// (zDefineMetallicGlassesP00): the 22 records, the elastic moduli that hang
// together, the melts' expansion read back from their density, the
// palladium glasses' diffusivity, and the resistivity-conductivity twins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/MetallicGlassesTestSupport.h"
#include "model/CompoStr.h"

namespace {

using namespace MetallicGlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses run(0, 0, 30, 22);
  return run;
}

const char* const BREAK = "-----";

const std::vector<Row> ROWS = {
    {9394, "CC(Ca0.65Mg0.15Zn0.2)CC", "Ca", 4, 1},
    {9395, "CC(Ca0.55Mg0.18Zn0.11Cu0.16)CC", "Ca", 4, 1},
    {-1, BREAK, "", 0, 0},
    {1544, "CC(Ni0.595Nb0.405)CC", "Ni Nb", 5, 0},
    {1545, "CC(Ni0.6Nb0.348Sn0.052)CC", "Ni Nb Sn", 5, 0},
    {-1, BREAK, "", 0, 0},
    {1546, "CC(Pd0.4Ni0.4P0.2)CC", "Pd", 5, 1},
    {1547, "CC(Pd0.4Ni0.2Cu0.2P0.2)CC", "Pd", 4, 1},
    {1548, "CC(Pd0.4Ni0.1Cu0.3P0.2)CC", "Pd", 5, 1},
    {18600, "CC(Pd78Cu6Si16)CC", "Pd", 1, 0},
    {-1, BREAK, "", 0, 0},
    {9342, "CC(Zr50Cu40Ag10)CC", "Zr", 4, 0},
    {-1, BREAK, "", 0, 0},
    {18599, "CC(Zr64Ni36)CC", "Zr", 5, 0},
    {9387, "CC(Zr50Cu40Al10)CC", "Zr", 4, 1},
    {18598, "CC(Zr0.65Cu0.075Ni0.1Al0.075)CC", "Zr", 12, 0},
    {9386, "CC(Zr0.5Cu0.3Ni0.1Al0.1)CC", "Zr", 4, 1},
    {18597, "CC(Zr0.57Cu0.154Ni0.126Al0.1Nb0.05)CC", "Zr", 4, 0},
    {9388, "CC(Zr0.525Cu0.179Ni0.146Al0.1Ti0.05)CC", "Zr", 4, 1},
    {17364, "CC(Zr0.6Cu0.18Al0.1Ni0.09Co0.03)CC", "Zr", 4, 0},
    {9389, "CC(Zr0.5Cu0.35Al0.1Pd0.05)CC", "Zr", 4, 1},
    {9390, "CC(Zr0.5Cu0.33Al0.1Pd0.07)CC", "Zr", 4, 1},
};

const long ELASTIC_GLASSES[] = {9394, 9395, 9387, 9386, 9388, 9389, 9390};

TEST(MetallicGlassesP00_BulkGlassesAndMelts, AppendsTwentyTwoRecordsAtTheIndex) {
  expectRecords(g(), ROWS, 82, 10);
  // Percentages and fractions of the same proportions make the same kind of
  // text; the three palladium glasses carry the weight of one mean atom.
  int count = 3, elements[] = {45, 28, 13};
  double fractions[] = {0.78, 0.06, 0.16};
  EXPECT_EQ(str(CompoStr::getCompoStr_from_at(ElementTest::atomicWeights(), &count, elements, fractions)),
            str(g().byId(18600).getComposition()));
  EXPECT_EQ(0, count);
  EXPECT_NEAR(0.4 * 106.42 + 0.4 * 58.6934 + 0.2 * 30.973762, g().byId(1546).getMolecularWeight(), 0.01);
  EXPECT_EQ(0.0, g().byId(1544).getMolecularWeight());
  EXPECT_EQ(1033.0, g().byId(18600).getTmp());
  EXPECT_EQ(747.0, g().byId(9342).getTg());
  EXPECT_EQ(1138.0, g().byId(18598).getTliq());
  EXPECT_EQ(660.0, g().byId(18598).getTg());
}

// Every elastic-moduli glass: G and K from E and v on 0, 40 and 400 K; the
// simulated Zr-Cu-Ag glass on its glass transition, K on one segment.
TEST(MetallicGlassesP00_BulkGlassesAndMelts, ShearAndBulkModuliFollowFromEAndV) {
  for (long uid : ELASTIC_GLASSES) {
    expectModuliFromEAndNu(g(), uid, 1e-5);
    EXPECT_EQ(400.0, g().at(uid, P::ELASTIC_MODULUS, 0).getTemperature(2));
  }
  expectModuliFromEAndNu(g(), 9342, 5e-3, true);
  EXPECT_EQ(1, g().at(9342, P::BULK_MODULUS, 0).getNumOfEqu());
  EXPECT_EQ(747.0, g().at(9342, P::ELASTIC_MODULUS, 0).getTemperature(1));
}

// The melts' expansion is their density's: dL/L = (rho(Tref) / rho)^(1/3) - 1
// to 1e-5, zero at the eutectic reference.
TEST(MetallicGlassesP00_BulkGlassesAndMelts, MeltExpansionReadsTheDensityBack) {
  for (long uid : {1544L, 1545L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = g().at(uid, P::DL_L, 1);
    const BlockOfData& rho = g().at(uid, P::DENSITY, 1);
    const double ref = dll.getRefTemperatureK();
    EXPECT_EQ(ref, g().at(uid, P::MTE, 1).getRefTemperatureK());
    EXPECT_EQ(0.0, g().at(uid, P::CTE, 1).getRefTemperatureK());
    for (double T = dll.getTemperature(0); T <= dll.getTemperature(1); T += 20)
      EXPECT_NEAR(std::cbrt(valueAt(rho, P::DENSITY, ref) / valueAt(rho, P::DENSITY, T)) - 1, valueAt(dll, P::DL_L, T),
                  1e-5)
          << T;
  }
}

// The palladium glasses: diffusivity k / (rho cp) with the room-temperature
// density, the specific heat per gram of the heat capacity per mole.
TEST(MetallicGlassesP00_BulkGlassesAndMelts, PalladiumGlassDiffusivityIsConductivityOverRhoCp) {
  for (long uid : {1546L, 1547L, 1548L}) {
    SCOPED_TRACE(uid);
    const double rho = valueAt(g().at(uid, P::DENSITY, 0), P::DENSITY, 293.15);
    for (double T : {293.0, 350.0, 400.0}) {
      const double k = valueAt(g().at(uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T);
      const double cp = valueAt(g().at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T);
      const double td = valueAt(g().at(uid, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T);
      EXPECT_NEAR(k / (4.184 * cp * rho), td, 1e-3 * td) << T;
    }
    expectSpecificHeatIsHeatCapacityPerGram(g(), uid);
  }
  EXPECT_EQ(nullptr, g().find(1547, P::VISCOSITY, 1));
  EXPECT_NE(str(g().at(1547, P::DENSITY, 0).getReference()), str(g().at(1546, P::DENSITY, 0).getReference()));
  EXPECT_EQ(str(g().at(1548, P::DENSITY, 0).getReference()), str(g().at(1546, P::DENSITY, 0).getReference()));
}

// Zirconium glasses: the twins of each resistivity loop, the heat
// capacities per gram, the glass's resistivity falling as it crystallises
// onto the crystalline curve, the liquid emissivity's two citations.
TEST(MetallicGlassesP00_BulkGlassesAndMelts, ZirconiumGlassesCrystalsAndMelts) {
  using FeAlloysTest::expectTwin;
  expectTwin(g().at(18599, P::ELECTRICAL_RESISTIVITY, 0), g().at(18599, P::ELECTRICAL_CONDUCTIVITY, 0), "crystalline");
  expectTwin(g().at(18599, P::ELECTRICAL_RESISTIVITY, 1), g().at(18599, P::ELECTRICAL_CONDUCTIVITY, 1), "");
  expectTwin(g().at(18598, P::ELECTRICAL_RESISTIVITY, 0, 0), g().at(18598, P::ELECTRICAL_CONDUCTIVITY, 0, 0),
             "crystalline");
  expectTwin(g().at(18598, P::ELECTRICAL_RESISTIVITY, 0, 1), g().at(18598, P::ELECTRICAL_CONDUCTIVITY, 0, 1), "glass");
  expectTwin(g().at(18598, P::ELECTRICAL_RESISTIVITY, 1), g().at(18598, P::ELECTRICAL_CONDUCTIVITY, 1), "");
  for (long uid : {18598L, 18597L, 17364L}) expectSpecificHeatIsHeatCapacityPerGram(g(), uid);
  const BlockOfData& glass = g().at(18598, P::ELECTRICAL_RESISTIVITY, 0, 1);
  const BlockOfData& crystal = g().at(18598, P::ELECTRICAL_RESISTIVITY, 0, 0);
  EXPECT_NEAR(valueAt(crystal, P::ELECTRICAL_RESISTIVITY, 900), valueAt(glass, P::ELECTRICAL_RESISTIVITY, 900),
              0.01 * valueAt(crystal, P::ELECTRICAL_RESISTIVITY, 900));
  EXPECT_GT(valueAt(glass, P::ELECTRICAL_RESISTIVITY, 600), 1.3 * valueAt(crystal, P::ELECTRICAL_RESISTIVITY, 600));
  const std::string ref = str(g().at(17364, P::HEMI_TOTAL_EMISSIVITY, 1).getReference());
  EXPECT_EQ(str(g().at(17364, P::HEMI_TOTAL_EMISSIVITY, 0).getReference()), ref.substr(ref.find("|||") + 3));
  EXPECT_EQ("984 992", str(g().at(17364, P::HEMI_TOTAL_EMISSIVITY, 1).getAddEditHistoryVersionStr()));
}

}  // namespace
