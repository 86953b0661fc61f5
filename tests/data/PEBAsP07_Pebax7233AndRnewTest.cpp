// Pebax 7233 SP 01 and the Pebax RNEW grades (zDefinePEBAsP07): records and
// counts, the two separators, the renewable-carbon compositions, the
// melting point given in Celsius, 7233's resistivity pair, conditioned
// tensile values, dielectric lines, melt viscosity and specific volume, and
// the RNEW grades' stress-strain curves against their moduli and yield
// stresses.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "data/PEBAsTestSupport.h"

namespace {

using namespace PEBAsTest;

constexpr long P7233 = 11755, R35 = 11756, R40 = 11798, R45 = 11757, R55 = 11758, R63 = 11759, R70 = 11760, R72 = 11761,
               R80 = 11762;
const long RNEW[] = {R35, R40, R45, R55, R63, R70, R72, R80};

const PEBAs& run() { return classRun(7, 11); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",                  0, 0,            0, 0,  0},
    {P7233, "Pebax 7233 SP 01",       0, 447.15,       0, 11, 6},
    {-1,    "-----",                  0, 0,            0, 0,  0},
    {R35,   "Pebax RNEW 35R53 SP 01", 0, 408.15,       0, 1,  2},
    {R40,   "Pebax RNEW 40R53 SP 01", 0, 421.15,       0, 1,  2},
    {R45,   "Pebax RNEW 45R53 SP 01", 0, 421.15,       0, 1,  2},
    {R55,   "Pebax RNEW 55R53 SP 01", 0, 167 + 273.15, 0, 1,  2},
    {R63,   "Pebax RNEW 63R53 SP 01", 0, 453.15,       0, 1,  3},
    {R70,   "Pebax RNEW 70R53 SP 01", 0, 459.15,       0, 1,  3},
    {R72,   "Pebax RNEW 72R53 SP 01", 0, 459.15,       0, 1,  3},
    {R80,   "Pebax RNEW 80R53 SP 01", 0, 461.15,       0, 1,  3},
};
// clang-format on

// The RNEW compositions add the renewable share to the other names; 40R53
// and 45R53 share their composition, melting point, modulus and density,
// not their notes and curves; 55R53's melting point is converted from 167
// C at load.
TEST(PEBAsP07_Pebax7233AndRnew, AppendsElevenRecordsWithSeparatorsFirstAndThird) {
  expectRecords(run(), RECORDS);
  for (int i : {0, 2}) EXPECT_EQ(-1, run().record(i).getUniqueID()) << i;
  EXPECT_EQ(str(run().byId(P7233).getOtherNames()), str(run().byId(P7233).getComposition()));
  for (long uid : RNEW) {
    const std::string c = str(run().byId(uid).getComposition());
    EXPECT_EQ(str(run().byId(uid).getOtherNames()) + ", renewable carbon = ", c.substr(0, c.rfind('=') + 2)) << uid;
    EXPECT_EQ('%', c.back()) << uid;
  }
  EXPECT_EQ(str(run().byId(R40).getComposition()), str(run().byId(R45).getComposition()));
  EXPECT_EQ(run().byId(R40).getTmp(), run().byId(R45).getTmp());
  for (int p : {P::ELASTIC_MODULUS, P::DENSITY}) {
    EXPECT_EQ(run().value(R40, p, 0, p == P::DENSITY ? -1 : 0, 293),
              run().value(R45, p, 0, p == P::DENSITY ? -1 : 0, 293))
        << p;
  }
  EXPECT_NE(str(run().byId(R40).getMaterialNote()), str(run().byId(R45).getMaterialNote()));
  EXPECT_NE(str(run().at(R40, P::ENG_STRESS_ENG_STRAIN, 0, 0).getEquation(0)),
            str(run().at(R45, P::ENG_STRESS_ENG_STRAIN, 0, 0).getEquation(0)));
  EXPECT_EQ(TempConversion::convertCtoK(167), run().byId(R55).getTmp());
}

// 7233 SP 01: the resistivity of conditioned specimens in orientation 0 of
// the solid, the surface resistivity "992", modulus and yield stress
// conditioned alone, the dielectric lines dry as molded.
TEST(PEBAsP07_Pebax7233AndRnew, ResistivityTensileAndDielectricValuesOf7233) {
  expectResistivityPair(run(), P7233, 8e11);
  EXPECT_EQ("conditioned", run().orientationLabel(P7233, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ("992", str(run().at(P7233, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
  for (int p : {P::ELASTIC_MODULUS, P::YIELD_STRENGTH}) {
    EXPECT_EQ("conditioned", run().orientationLabel(P7233, p, 0, 0)) << p;
    EXPECT_EQ(nullptr, run().find(P7233, p, 0, 1)) << p;
  }
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  EXPECT_EQ(str(run().at(P7233, DK, 0, 0).getNote()), str(run().at(P7233, DF, 0, 0).getNote()));
  EXPECT_EQ(0u, str(run().at(P7233, DK, 0, 0).getNote()).find("dry as molded (DAM), "));
  EXPECT_GT(run().value(P7233, DK, 0, 0, 100), run().value(P7233, DK, 0, 0, 1e6));
}

// The melt at 200 to 260 C; six pressures, the highest in four pieces.
TEST(PEBAsP07_Pebax7233AndRnew, ViscosityAndSpecificVolumeOf7233) {
  expectFallingFromTestToTest(
      run(), P7233, P::APPARENT_VISCOSITY, 1,
      {TempConversion::convertCtoK(200), TempConversion::convertCtoK(230), TempConversion::convertCtoK(260)},
      steps(20, 2700, 1.25, true));
  expectSpecificVolumes(run(), P7233, {0.1, 20, 40, 60, 80, 120}, 493.16);
  EXPECT_EQ(4, run().at(P7233, P::SPECIFIC_VOLUME, 5).getNumOfEqu());
}

// Each RNEW curve at 23 C starts on the grade's modulus (3 %); the four
// hardest end at their yield stress (2 %), tested to yield, the others
// not tested to break; at 1 % strain the harder grade carries more.
TEST(PEBAsP07_Pebax7233AndRnew, RnewStressStrainCurvesMeetTheirModuliAndYieldStresses) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  for (long uid : RNEW) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = run().at(uid, SS, 0, 0);
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(0.008, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const double e = 1000 * run().value(uid, P::ELASTIC_MODULUS, 0, 0, 293);
    EXPECT_NEAR(e, valueAt(d, SS, 0.001) / 0.001, 0.03 * e);
    const bool yields = run().find(uid, P::YIELD_STRENGTH, 0, 0) != nullptr;
    if (yields) {
      const double ys = run().value(uid, P::YIELD_STRENGTH, 0, 0, 293);
      EXPECT_NEAR(ys, valueAt(d, SS, d.getTemperature(d.getNumOfEqu())), 0.02 * ys);
    } else {
      EXPECT_EQ(0.5, d.getTemperature(d.getNumOfEqu()));
    }
    EXPECT_EQ(yields, run().orientationLabel(uid, SS, 0, 0) != run().orientationLabel(R35, SS, 0, 0));
  }
  for (std::size_t i = 1; i < sizeof RNEW / sizeof RNEW[0]; ++i) {
    if (RNEW[i] != R45) {
      EXPECT_GT(run().value(RNEW[i], SS, 0, 0, 0.01), run().value(RNEW[i - 1], SS, 0, 0, 0.01)) << RNEW[i];
    }
  }
}

}  // namespace
