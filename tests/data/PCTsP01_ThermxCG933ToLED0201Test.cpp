// Thermx CG933, CGT33 and LED 0201 (zDefinePCTsP01): records and counts,
// versions, the tensile and flexural values by standard, the expansion
// groups, and CG933's strength and elongation over temperature and
// stress-strain curves from -20 to 150 C; no glass transition, electrical
// or melt data in any record.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/PCTsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PCTsTest;

constexpr long CG933 = 13088, CGT33 = 13089, LED0201 = 13090;
constexpr long SINGLES[] = {CGT33, LED0201};

const Run& run() { return classRun(1, 3); }

// clang-format off
const Record RECORDS[] = {
    {CG933,   "Thermx CG933",    0, 558.15, 30, 20, 3},
    {CGT33,   "Thermx CGT33",    0, 558.15, 30, 10, 5},
    {LED0201, "Thermx LED 0201", 0, 558.15, 40, 10, 3},
};
// clang-format on

TEST(PCTsP01_ThermxCG933ToLED0201, AppendsThreeGradesWithoutASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(run().byId(CG933).getOtherNames()), str(run().byId(CGT33).getOtherNames()));
  EXPECT_NE(str(run().byId(CG933).getOtherNames()), str(run().byId(LED0201).getOtherNames()));
  EXPECT_NE(std::string::npos, str(run().byId(CG933).getComposition()).find("flame retardant"));
  EXPECT_NE(std::string::npos, str(run().byId(CGT33).getComposition()).find("toughened"));
  EXPECT_EQ(0u,
            str(run().byId(CG933).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0/V-2", "1.5/0.8"))));
  EXPECT_EQ(0u, str(run().byId(CGT33).getMaterialNote())
                    .find(str(UserLabels::getULFlammability("HB", "1.5")) + ", breakdown strength (AC) = DS("));
  EXPECT_EQ("", str(run().byId(LED0201).getMaterialNote()));
}

// Every set at the default version, in the solid (phase 0): no melt,
// surface or volume resistivity data.
TEST(PCTsP01_ThermxCG933ToLED0201, VersionsAndPhases) {
  for (long uid : {CG933, CGT33, LED0201}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << ": " << p << "|" << q << "|" << r);
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(0, q);
      EXPECT_NE(P::SURFACE_ELECTRICAL_RESISTIVITY, p);
      EXPECT_NE(P::ELECTRICAL_RESISTIVITY, p);
      EXPECT_NE(P::ELECTRICAL_CONDUCTIVITY, p);
    });
  }
}

// CG933 gives strength (one piece) and elongation at break (two, switching
// at 313 K) as curves over -20 to 150 C under the speed alone; CGT33 and
// LED 0201 as single values to ISO 527, strength at orientation 0 (the
// speed).  LED 0201 gives no flexural values.
TEST(PCTsP01_ThermxCG933ToLED0201, TensileAndFlexuralValuesByStandard) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  const std::string c5 = str(UserLabels::getCrossHeadSpeedLabel(5)), ab = str(ConstantsForPlasticsData::AT_BREAK);
  const BlockOfData &uts = run().at(CG933, UTS, 0), &el = run().at(CG933, EL, 0, 0);
  EXPECT_EQ(c5, run().phaseLabel(CG933, UTS, 0));
  EXPECT_EQ(c5, run().phaseLabel(CG933, EL, 0));
  EXPECT_EQ(1, uts.getNumOfEqu());
  ASSERT_EQ(2, el.getNumOfEqu());
  EXPECT_EQ(313.0, el.getTemperature(1));
  for (const BlockOfData* d : {&uts, &el}) {
    EXPECT_FALSE(d->isSinglePointData());
    EXPECT_EQ(253.0, d->getTemperature(0));
    EXPECT_EQ(423.16, d->getTemperature(d->getNumOfEqu()));
  }
  EXPECT_NEAR(run().value(CG933, EL, 0, 0, 313 - 1e-9), run().value(CG933, EL, 0, 0, 313 + 1e-9), 0.01);
  EXPECT_EQ(nullptr, run().find(CG933, UTS, 0, 0));
  for (long uid : SINGLES) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, UTS, 0));
    EXPECT_EQ(c5, run().orientationLabel(uid, UTS, 0, 0));
    EXPECT_EQ("ISO 527, " + c5, run().phaseLabel(uid, EL, 0));
    EXPECT_TRUE(run().at(uid, UTS, 0, 0).isSinglePointData());
    EXPECT_TRUE(run().at(uid, EL, 0, 0).isSinglePointData());
    EXPECT_EQ(nullptr, run().find(uid, UTS, 0));
    EXPECT_EQ(nullptr, run().find(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0));
  }
  for (long uid : {CG933, CGT33, LED0201}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(ab, run().orientationLabel(uid, EL, 0, 0));
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0));
    for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
      if (uid == LED0201) {
        EXPECT_EQ(nullptr, run().find(uid, p, 0)) << p;
      } else {
        EXPECT_EQ("ISO 178", run().phaseLabel(uid, p, 0)) << p;
      }
    }
  }
  // The toughened grade stretches further than the 40 % reinforced one.
  EXPECT_GT(run().value(CGT33, EL, 0, 0, 293.15), run().value(LED0201, EL, 0, 0, 293.15));
  EXPECT_GT(run().value(CGT33, UTS, 0, 0, 293.15), run().value(LED0201, UTS, 0, 0, 293.15));
}

TEST(PCTsP01_ThermxCG933ToLED0201, ExpansionGroupsHoldTheirRelations) {
  expectThermxExpansion(run(), CG933, 6e-6, 1e-4, 1.63);
  expectThermxExpansion(run(), CGT33, 4.8e-5, 9e-5, 1.44);
  expectThermxExpansion(run(), LED0201, 3.2e-5, 1.02e-4, 1.62);
}

TEST(PCTsP01_ThermxCG933ToLED0201, StressStrainCurvesEndAtTheStrength) {
  expectStressStrainToStrength(run(), CG933, {-20, 0, 23, 40, 60, 90, 120, 150}, 0.05);
  EXPECT_EQ(0.0074, run().at(CG933, P::ENG_STRESS_ENG_STRAIN, 0, 5).getTemperature(1));
  for (int o = 0; o < 8; ++o) {
    EXPECT_EQ(o < 5 ? 1 : 2, run().at(CG933, P::ENG_STRESS_ENG_STRAIN, 0, o).getNumOfEqu()) << o;
  }
  for (long uid : SINGLES) EXPECT_EQ(nullptr, run().find(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0)) << uid;
}

}  // namespace
