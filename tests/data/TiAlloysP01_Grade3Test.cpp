// Ti Grade 3 (zDefineTiAlloysP02): the record, the commercially pure block
// as grade 2 stores it, and its tensile and S-N data sets.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/TiAlloysP01_Support.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long UID = 2833;
const Titanium& ti() { return grade3(); }

TEST(TiAlloysP01_Grade3, AppendsOneRecordAtTheIndex) {
  EXPECT_EQ(ti().start() + 1, ti().end());
  EXPECT_EQ(-1, ti().materials()[(FXint)ti().end()].getUniqueID());
  const Material& m = ti().record(0);
  expectIdentity(m, UID, "Ti Grade 3", "Timetal 65A",
                 "bal. Ti, 0.05 N max, 0.1 C max, (0.01-0.0125) H max, 0.35 O max, 0.3 Fe max (wt %)", 0.0, 1940.15);
  // No ISO/EN/DIN, JIS or GB designation.
  expectDesignations(m, {{0, "R50500"},
                         {1, "3.7055"},
                         {4, "B265 / B337 / B338 / B348 / B363 / B381 / B861 / B862 / F67"},
                         {7, "4900"}});
  EXPECT_EQ(23, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

// The 19 sets of the block, each grade 2's exactly (notes, texts,
// compositions, references, histories), and the grade's own four.
TEST(TiAlloysP01_Grade3, TheBlockIsGradeTwosAndFourSetsFollow) {
  expectBlockAsGradeTwo(ti(), UID);
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    const BlockOfData& d = ti().at(UID, p, 0);
    EXPECT_EQ(293.0, d.getTemperature(0)) << p;
    EXPECT_EQ(700.0, d.getTemperature(d.getNumOfEqu())) << p;
    EXPECT_EQ(p == P::YIELD_STRENGTH ? 1 : 2, d.getNumOfEqu()) << p;
    EXPECT_EQ(0.0, d.getRefTemperatureK()) << p;
  }
  EXPECT_EQ(nullptr, ti().find(UID, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, ti().find(UID, P::FATIGUE_S_N_CURVE, 0, 1));
  EXPECT_EQ(nullptr, ti().find(UID, P::TRUE_STRESS_TRUE_STRAIN, 0, 0));
}

// The S-N curve: one phase, one orientation, its sloped part meeting the
// fatigue limit at the inner break point.
TEST(TiAlloysP01_Grade3, FatigueCurveMeetsItsLimit) {
  const BlockOfData& d = ti().at(UID, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ("2833|6|0|0", str(d.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
  FeAlloysTest::expectExtras(d, -1, 1e10, 1.0);
  EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
  const double knee = d.getTemperature(1);
  EXPECT_NEAR(327.253, valueAt(d, P::FATIGUE_S_N_CURVE, knee * 0.9999), 0.01);
  EXPECT_NEAR(327.253, valueAt(d, P::FATIGUE_S_N_CURVE, 5e6), 0.01);
  EXPECT_GT(valueAt(d, P::FATIGUE_S_N_CURVE, 60000), 340);
  const std::string maxStress = str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  EXPECT_EQ(std::string::npos, str(d.note).find("elongation"));
  const std::string tail = str(UserLabels::UTS_et_al_MPa_at_RT(554, 414)) + ", " + maxStress;
  EXPECT_EQ(tail, str(d.note).substr(str(d.note).size() - tail.size()));
  EXPECT_EQ(", " + maxStress, ti().orientationLabel(UID, P::FATIGUE_S_N_CURVE, 0, 0).substr(
                                  ti().orientationLabel(UID, P::FATIGUE_S_N_CURVE, 0, 0).size() - maxStress.size() - 2));
}

}  // namespace
