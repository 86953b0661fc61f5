// The Petra grades (zDefinePETsP03) landed so far, the separator and Petra
// 110: the records and counts, the values to ASTM standards with the
// resistivity stored alike as conductivity, the moduli over temperature and
// the stress-strain curve at 23 C.
#include <gtest/gtest.h>

#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PETsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PETsTest;

constexpr long P110 = 2216;

const PETs& run() { return classRun(3, 2); }

const Record RECORDS[] = {{-1, "-----", 0, 0, 0, 0, 0}, {P110, "Petra 110", 0, 518.15, 15, 4, 7}};

TEST(PETsP03_Petra, OpensWithASeparatorBeforePetra110) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(0, DataTest::countDataSets(run().record(0)));
  const std::string note = str(run().byId(P110).getMaterialNote());
  EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability("HB", "3", "3 mm", 140))));
  EXPECT_NE(std::string::npos, note.rfind(str(UserLabels::DC_single_value("1 MHz", "3.5"))));
  EXPECT_EQ(str(run().byId(P110).getOtherNames()).substr(0, 15), str(run().byId(P110).getComposition()).substr(0, 15));
}

// The values name their standard in the phase label; the resistivity is
// stored alike as conductivity; the surface resistivity alone carries
// version "992".
TEST(PETsP03_Petra, ValuesToAstmStandards) {
  EXPECT_EQ("ASTM D638", run().phaseLabel(P110, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("ASTM D790", run().phaseLabel(P110, P::FLEXURAL_STRENGTH, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(P110, P::PERCENT_ELONGATION, 0, 0));
  PolymerGradesTest::expectResistivityPairOf(run(), P110, 1e14, -1);
  DataTest::forEachDataSet(run().byId(P110), [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(d.getAddEditHistoryVersionStr()))
        << p << "|" << q << "|" << r;
  });
}

// The stress-strain curve at 23 C starts at the origin with the slope of
// the modulus curve at 23 C and ends at the tensile strength.
TEST(PETsP03_Petra, StressStrainCurveMeetsTheModulusAndStrength) {
  const BlockOfData& d = run().at(P110, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  const double T = TempConversion::convertCtoK(23);
  EXPECT_EQ(T, d.getRefTemperatureK());
  EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_UNKNOWN_MM_MIN,
            d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  const double E = run().value(P110, P::ELASTIC_MODULUS, 0, -1, T) * 1000, h = 1e-5;
  EXPECT_NEAR(E, run().value(P110, P::ENG_STRESS_ENG_STRAIN, 0, 0, h) / h, 0.01 * E);
  EXPECT_NEAR(run().value(P110, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15),
              run().value(P110, P::ENG_STRESS_ENG_STRAIN, 0, 0, d.getTemperature(1)), 0.5);
}

}  // namespace
