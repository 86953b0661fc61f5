// The first Rynite grades (zDefinePETsP04), after a separator Rynite 408,
// Rynite 415HP and Rynite 520: the records and counts, the surface and
// volume resistivities, the design guide's expansion by flow direction and
// the density from it, the moduli from E and Poisson's ratio, the
// mechanical curves' ranges, the stress-strain curves at 5 mm/min from -40
// to 150 C, the flexural fatigue and the dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PETsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PETsTest;

constexpr long R408 = 2199, R415 = 2200, R520 = 2201;

const PETs& run() { return classRun(4, 4); }

// clang-format off
const Record RECORDS[] = {
    {-1,   "-----",        0, 0,      0,  0,  0},
    {R408, "Rynite 408",   0, 527.15, 30, 24, 7},
    {R415, "Rynite 415HP", 0, 523.15, 15, 24, 7},
    {R520, "Rynite 520",   0, 527.15, 20, 21, 3},
};
// clang-format on

const double CELSIUS[] = {-40, 23, 50, 75, 90, 150};

// The class opens with a separator; each grade's note opens with its UL 94
// rating, and 415HP's other names add its ISO designation to the
// composition.
TEST(PETsP04_Rynite408To520, OpensWithASeparatorBeforeRynite408) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(0, DataTest::countDataSets(run().record(0)));
  EXPECT_EQ(str(run().byId(R408).getOtherNames()), str(run().byId(R408).getComposition()));
  EXPECT_EQ(str(run().byId(R415).getComposition()).substr(0, 15), str(run().byId(R415).getOtherNames()).substr(0, 15));
  EXPECT_EQ(str(run().byId(R415).getOtherNames()).size() - 10,
            str(run().byId(R415).getOtherNames()).rfind(" PET-IGF15"));
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "0.79-3")), str(run().byId(R520).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(R415).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.81-3"))));
}

// 408 and 415HP store their volume resistivity alike as conductivity, 408
// of the solid, 415HP of its resin; their surface resistivities carry
// version "992" and every other set the default; 520 has no electrical,
// thermal, fatigue or dielectric data.
TEST(PETsP04_Rynite408To520, ResistivitiesAndVersions) {
  PolymerGradesTest::expectResistivityPairOf(run(), R408, 1e13, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), R415, 1e11, -1);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(R408, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("NC010", run().phaseLabel(R415, P::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_EQ(1e14, run().value(R408, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(1e13, run().value(R415, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  for (long uid : {R408, R415, R520}) expectSurfaceResistivityVersionOnly(run(), uid);
  for (int p : {P::SURFACE_ELECTRICAL_RESISTIVITY, P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY,
                P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(nullptr, run().find(R520, p, 0)) << p;
  }
  for (int p : {P::FATIGUE_S_N_CURVE, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    EXPECT_EQ(nullptr, run().find(R520, p, 0, 0)) << p;
  }
}

// The expansion of each grade's NC010 resin by flow direction and its
// weighted average, the guide's constant for 408 and 415HP and one line,
// the same text for its mean coefficient and coefficient, for 520; the
// density at the solid's orientation named by the resin from it.
TEST(PETsP04_Rynite408To520, ExpansionByFlowDirectionAndDensity) {
  const struct {
    long uid;
    double rho;
  } grades[] = {{R408, 1.53}, {R415, 1.41}, {R520, 1.48}};
  for (const auto& g : grades) {
    expectRyniteExpansion(run(), g.uid, 433.16);
    expectRyniteDensity(run(), g.uid, "NC010", g.rho, 433.16);
    EXPECT_EQ("NC010", run().phaseLabel(g.uid, P::DL_L, 0));
    const BlockOfData &mte = run().at(g.uid, P::MTE, 0, 2), &cte = run().at(g.uid, P::CTE, 0, 2);
    EXPECT_EQ(str(mte.getEquation(0)), str(cte.getEquation(0))) << g.uid;
  }
  EXPECT_NEAR(6.36875157e-5, run().value(R408, P::MTE, 0, 2, 233), 1e-14);
  EXPECT_NEAR(6.36875157e-5, run().value(R408, P::MTE, 0, 2, 433.16), 1e-14);
  EXPECT_NEAR(8.22877338e-5, run().value(R415, P::CTE, 0, 2, 300), 1e-14);
  EXPECT_NEAR(1.70188647e-8 * 400 + 5.69232588e-5, run().value(R520, P::MTE, 0, 2, 400), 1e-14);
}

// The shear and bulk moduli follow from the modulus at 23 C and Poisson's
// ratio (0.45, 0.49 and 0.4), whose note is empty but for 415HP's resin
// code.
TEST(PETsP04_Rynite408To520, ModuliFromEAndPoissonsRatio) {
  for (long uid : {R408, R415, R520}) expectModuliFromEAndV(run(), uid);
  EXPECT_EQ("", str(run().at(R408, P::POISSONS_RATIO, 0).note));
  EXPECT_EQ("NC010", str(run().at(R415, P::POISSONS_RATIO, 0).note));
  EXPECT_EQ("", str(run().at(R520, P::POISSONS_RATIO, 0).note));
}

// The mechanical curves run from 233 K to 423.16 K, but 415HP's flexural
// strength, to 424 K; its flexural modulus is constant on its last
// segment, from 393 K.
TEST(PETsP04_Rynite408To520, MechanicalCurvesOverTemperature) {
  for (long uid : {R408, R415, R520}) {
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
      const BlockOfData& d = run().at(uid, p, 0);
      EXPECT_EQ(233.0, d.getTemperature(0)) << uid << "|" << p;
      EXPECT_EQ(uid == R415 && p == P::FLEXURAL_STRENGTH ? 424.0 : 423.16, d.getTemperature(d.getNumOfEqu()))
          << uid << "|" << p;
      EXPECT_EQ(0.0, d.getRefTemperatureK());
    }
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0));
  }
  for (double T : {395.0, 410.0, 423.16}) {
    EXPECT_DOUBLE_EQ(1.09, run().value(R415, P::FLEXURAL_MODULUS, 0, -1, T)) << T;
  }
}

// Six stress-strain curves per grade at 5 mm/min, -40 to 150 C; those the
// guide gives no text of leave the origin with the modulus curve's slope
// at their test temperature and end at its tensile strength.
TEST(PETsP04_Rynite408To520, StressStrainCurvesFromMinus40To150C) {
  for (long uid : {R408, R415, R520}) expectStressStrainAt5MmMin(run(), uid, CELSIUS);
  for (int o : {0, 1, 2}) expectStressStrainMeetsCurves(run(), R408, o);
  for (int o : {0, 1, 2, 3}) expectStressStrainMeetsCurves(run(), R415, o);
  for (int o : {0, 1, 2, 3, 4, 5}) expectStressStrainMeetsCurves(run(), R520, o);
  EXPECT_EQ(2, run().at(R408, P::ENG_STRESS_ENG_STRAIN, 0, 3).getNumOfEqu());
  EXPECT_EQ(1, run().at(R415, P::ENG_STRESS_ENG_STRAIN, 0, 3).getNumOfEqu());
  EXPECT_NE(std::string::npos, str(run().at(R408, P::ENG_STRESS_ENG_STRAIN, 0, 0).note).find("conditioned"));
  EXPECT_EQ(std::string::npos, str(run().at(R415, P::ENG_STRESS_ENG_STRAIN, 0, 0).note).find("conditioned"));
}

// The flexural fatigue, fully reversed at 23 C, falls over its cycles (408
// a line in ln N from 8e4 to 2e6, 415HP a parabola from 1300 to 8e5); the
// dielectric lines at 23 C from 1 kHz to 1 MHz, named "ASTM D150" for 408
// and by the resin for 415HP.
TEST(PETsP04_Rynite408To520, FatigueAndDielectricLines) {
  const double cycles[][2] = {{8e4, 2e6}, {1300, 8e5}};
  for (long uid : {R408, R415}) {
    SCOPED_TRACE(uid);
    expectFlexuralFatigue(run(), uid, cycles[uid - R408][0], cycles[uid - R408][1]);
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
      const BlockOfData& e = run().at(uid, p, 0, 0);
      EXPECT_EQ(1000.0, e.getTemperature(0));
      EXPECT_EQ(1e6, e.getTemperature(1));
      EXPECT_EQ(TempConversion::convertCtoK(23), e.getRefTemperatureK());
      EXPECT_EQ(uid == R408 ? "ASTM D150" : "NC010", run().phaseLabel(uid, p, 0));
      EXPECT_NE(std::string::npos, str(e.note).find(str(UserLabels::limitedData("1 kHz and 1 MHz"))));
    }
  }
  EXPECT_EQ(1, run().at(R408, P::FATIGUE_S_N_CURVE, 0, 0).getNumOfEqu());
}

}  // namespace
