// Impet 2700 GV1/45 (zDefinePETsP02): the record and its eighteen
// properties, the versions, the resistivity pair, the expansion group, the
// stress-strain curves ending at the strength curve, and the creep set:
// the grid of creep moduli by temperature and stress, the isochronous
// curves by loading time made of those moduli, and the creep strengths by
// plastic strain, with the test temperatures converted at load.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/PETsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PETsTest;

constexpr long GV45 = 13124;
constexpr int CM = P::CREEP_MODULUS_PLASTICS, IC = P::ISOCHRONOUS_CREEP, CS = P::CREEP_STRENGTH;

const PETs& run() { return classRun(2, 1); }

const Record RECORDS[] = {{GV45, "Impet 2700 GV1/45", 0, 523.15, 45, 69, 6}};

TEST(PETsP02_Impet2700GV1_45, AppendsOneGradeWithItsEighteenProperties) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(0.0, run().byId(GV45).getMolecularWeight());
  std::set<int> properties;
  DataTest::forEachDataSet(run().byId(GV45), [&](int p, int q, int r, const BlockOfData& d) {
    properties.insert(p);
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(d.getAddEditHistoryVersionStr()))
        << p << "|" << q << "|" << r;
  });
  EXPECT_EQ((std::set<int>{0, 2, 3, 5, 8, 10, 16, 24, 29, 30, 32, 33, 35, 37, 39, 41, 42, 50}), properties);
  PolymerGradesTest::expectResistivityPairOf(run(), GV45, 1e14, -1);
  expectFlowExpansion(run(), GV45, 1.5e-5, 1e-4);
  EXPECT_NEAR(5.274e-4, run().value(GV45, P::DL_L, 0, 0, 328.16), 1e-12);
  for (int p : {P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS}) EXPECT_EQ(17.0, run().value(GV45, p, 0, -1, 293.15)) << p;
  EXPECT_EQ(240.0, run().value(GV45, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
}

// The stress-strain curves at 23, 60 and 120 C start at the origin and end
// within 3 % of the strength curve at their test temperature.
TEST(PETsP02_Impet2700GV1_45, StressStrainCurvesEndAtTheStrength) {
  const double celsius[] = {23, 60, 120};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(GV45, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const double T = TempConversion::convertCtoK(celsius[o]),
                 uts = run().value(GV45, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, T);
    EXPECT_EQ(T, d.getRefTemperatureK()) << o;
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(0.0, run().value(GV45, P::ENG_STRESS_ENG_STRAIN, 0, o, 0), 1e-9) << o;
    EXPECT_NEAR(uts, run().value(GV45, P::ENG_STRESS_ENG_STRAIN, 0, o, d.getTemperature(d.getNumOfEqu())), 0.03 * uts)
        << o;
  }
}

// The creep grid: per test temperature (phase) its stresses (orientations),
// each curve's extra value its stress and its reference temperature the
// phase's.
struct CreepTemperature {
  double celsius;
  std::vector<double> stresses;
};

const CreepTemperature GRID[] = {{23, {20, 40, 60, 80, 100}},
                                 {60, {10, 20, 30, 40, 50, 60}},
                                 {90, {10, 20, 30, 40, 45}},
                                 {120, {5, 10, 15, 20, 25}}};

TEST(PETsP02_Impet2700GV1_45, CreepModuliByTemperatureAndStress) {
  for (int q = 0; q < 4; ++q) {
    const CreepTemperature& g = GRID[q];
    for (int o = 0; o < (int)g.stresses.size(); ++o) {
      SCOPED_TRACE(testing::Message() << g.celsius << " C, " << g.stresses[o] << " MPa");
      const BlockOfData& d = run().at(GV45, CM, q, o);
      EXPECT_EQ(g.stresses[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(g.celsius), d.getRefTemperatureK());
      EXPECT_EQ(str(UserLabels::getCreepModulusLabel(g.stresses[o], ConstantsForPlasticsData::CREEP_MOD_IN_TENSION)),
                run().orientationLabel(GV45, CM, q, o));
    }
    EXPECT_EQ(nullptr, run().find(GV45, CM, q, (int)g.stresses.size()));
  }
  // Only the first curve's note says the data were smoothed.
  EXPECT_NE(str(run().at(GV45, CM, 0, 0).note), str(run().at(GV45, CM, 0, 1).note));
  EXPECT_EQ(str(run().at(GV45, CM, 0, 1).note), str(run().at(GV45, CM, 3, 4).note));
}

// The isochronous curves: per temperature the times 1, 10, 100 and 1000 h
// ("1,000 h"), each from the origin, the stress at one strain falling with
// the time; at 23, 90 and 120 C each curve's end lies on the highest
// stress's creep modulus at that time (stress = modulus x strain), to 4 %.
TEST(PETsP02_Impet2700GV1_45, IsochronousCurvesFollowTheCreepModuli) {
  const double hours[] = {1, 10, 100, 1000};
  for (int q = 0; q < 4; ++q) {
    const CreepTemperature& g = GRID[q];
    SCOPED_TRACE(g.celsius);
    double previous = INFINITY;
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = run().at(GV45, IC, q, o);
      EXPECT_EQ(hours[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(TempConversion::convertCtoK(g.celsius), d.getRefTemperatureK());
      EXPECT_NEAR(0.0, run().value(GV45, IC, q, o, 0), 1e-12);
      const double at = run().value(GV45, IC, q, o, 0.005);
      EXPECT_LT(at, previous) << o;
      previous = at;
      if (g.celsius == 60) continue;
      const double s = g.stresses.back(), end = d.getTemperature(1);
      const double modulus = run().value(GV45, CM, q, (int)g.stresses.size() - 1, hours[o]) * 1000;
      EXPECT_NEAR(modulus * end, run().value(GV45, IC, q, o, end), 0.04 * s) << o;
    }
  }
  EXPECT_EQ("1,000 h", run().orientationLabel(GV45, IC, 0, 3));
  EXPECT_EQ(1000.0, run().at(GV45, IC, 3, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// The creep strengths: the phase is the plastic strain (the extra value),
// the orientation the test temperature; 0.8 % has 60 and 90 C only, 1 %
// 90 C only; at one temperature and time a larger strain takes a larger
// stress.
TEST(PETsP02_Impet2700GV1_45, CreepStrengthsByPlasticStrain) {
  const double strains[] = {0.2, 0.4, 0.6, 0.8, 1};
  const std::vector<std::vector<int>> temperatures = {{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {1, 2}, {2}};
  for (int q = 0; q < 5; ++q)
    for (int o = 0; o < 4; ++o) {
      const bool given = std::find(temperatures[q].begin(), temperatures[q].end(), o) != temperatures[q].end();
      EXPECT_EQ(given, run().find(GV45, CS, q, o) != nullptr) << q << "|" << o;
      if (given) {
        EXPECT_EQ(strains[q], run().at(GV45, CS, q, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_EQ(TempConversion::convertCtoK(GRID[o].celsius), run().at(GV45, CS, q, o).getRefTemperatureK());
      }
      if (given && q > 0 && run().find(GV45, CS, q - 1, o)) {
        EXPECT_GT(run().value(GV45, CS, q, o, 500), run().value(GV45, CS, q - 1, o, 500)) << q << "|" << o;
      }
    }
}

}  // namespace
