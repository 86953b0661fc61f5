/*
 * Checks the shared note texts character by character, and also the identity of the constant
 * objects and the values of the numeric constants. One text is joined at namespace scope, before
 * the tests run, so the first test also shows that its pieces were ready during static
 * initialisation. The other tests cover addresses, function accessors and compile-time values, and
 * the tests do not depend on one another.
 */
#include <gtest/gtest.h>

#include "notes/ConstantsForCarbons.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForMeasuredAccording.h"
#include "notes/ConstantsForNumberDecimals.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {
// Texts other source files build while the program starts: constant
// initialisation and function-local statics make them safe in any order.
const FXString builtAtStartUp = ConstantsForEstimatedFrom::CALCULATED_FROM_MTE() + ", " +
                                ConstantsForEstimatedFrom::VOLUME_AVERAGED_DENSITY;
}  // namespace

// The expected strings are written out in full instead of being built from the same constants, so
// a changed comma, space or $$ marker in a piece fails here.
TEST(NoteConstants, ComposedTextsReadToTheCharacter) {
  // Holding the text by value as an FXString lets one table mix plain constants, sums of two
  // constants and the string built at start-up.
  struct Case {
    FXString text;
    const char* expected;
  } cases[] = {
      {ConstantsForEstimatedFrom::VOLUME_AVERAGED_DENSITY,
       "room temperature value estimated from the volume weighted average of the elements"},
      {ConstantsForCarbons::WEIGHTED_AVE_OF_GRAIN_AND_CROSS_GRAIN,
       "calculated as the weighted average of the with grain and across grain directions"},
      {ConstantsForEstimatedFrom::CALCULATED_FROM_KINEMATIC_VISCOSITY_CONSTANT_DENSITY,
       "calculated from the kinematic viscosity, a constant density was used"},
      {ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_ASTM_E831_ISO_11359_2,
       "measured in accordance with ASTM E831 and ISO 11359-2 (averaged value used)"},
      {ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_IEC_60250_61189_2_721_NOTE,
       "measured in accordance with IEC 60250 and 61189-2-721"},
      {ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_IPC_650_2_5_5_9_AND_BALANCED_CIRCULAR_DISK,
       "IPC-650 2.5.5.9 and balanced-type circular disk resonance method"},
      {ConstantsForPlasticsData::CREEP_MODULUS_200C_ASTM_D618_NOTE + ConstantsForPlasticsData::CREEP_MOD_IN_TENSION,
       "ASTM(D2990)ASTM, test specimens were ASTM D618 Type 1 bars, sample was annealed at $$200C$$ for 2 h then "
       "conditioned according to ASTM D618, tested in tension"},
      {ConstantsForPlasticsData::CREEP_MODULUS_200C_ASTM_D618_NOTE + ConstantsForPlasticsData::CREEP_MOD_IN_UNKNMOWN,
       "ASTM(D2990)ASTM, test specimens were ASTM D618 Type 1 bars, sample was annealed at $$200C$$ for 2 h then "
       "conditioned according to ASTM D618, tested in unknown loading type"},
      {ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION,
       "calculated as the weighted average of the flow and cross-flow directions"},
      {ConstantsForPlasticsData::FROM_PARALLEL_AND_AVERAGE_EXPANSION,
       "calculated from the parallel to the flow direction and average expansion data"},
      {builtAtStartUp,
       "calculated from the mean coefficient of thermal expansion, room temperature value estimated from the "
       "volume weighted average of the elements"},
  };
  // EXPECT_STREQ compares characters; EXPECT_EQ on two char pointers would compare addresses.
  for (const Case& c : cases) EXPECT_STREQ(c.text.text(), c.expected);
}

TEST(NoteConstants, EqualTextsStayDistinctConstants) {
  // Equality here goes by content, since the next check requires the two objects to have different
  // addresses.
  EXPECT_TRUE(ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION ==
              ConstantsForPlasticsData::CREEP_MOD_IN_TENSION);
  // Turning one constant into a reference to the other would keep the comparison above true but
  // fail here.
  EXPECT_NE(&ConstantsForPlasticsData::CREEP_MOD_ISO_899_1_ALWAYS_IN_TENSION,
            &ConstantsForPlasticsData::CREEP_MOD_IN_TENSION);
}

TEST(NoteConstants, AccessorsReturnOneObject) {
  // Two calls must give the same address. An accessor that returned by value would not compile
  // here, because the address of a temporary cannot be taken.
  EXPECT_EQ(&ConstantsForEstimatedFrom::CALCULATED_FROM_MTE(), &ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
  EXPECT_EQ(&ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE(),
            &ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE());
  EXPECT_STREQ(ConstantsForStressStrainData::approximateStrainRateStr().text(), "approximate strain rate");
  EXPECT_STREQ(ConstantsForPlasticsData::SAME_DATA_BOTH_DIRECTIONS().text(), "same data given for both directions");
}

TEST(NoteConstants, NumbersAreCompileTimeConstants) {
  // A static_assert fails the build, not the test run, and accepts only constant expressions, so a
  // constant that became initialised at run time would be caught as well as a wrong number.
  static_assert(ConstantsForCreepFatigueData::UNKNOWN_VALUE == 1e10, "not-given value");
  static_assert(ConstantsForCreepFatigueData::LARSON_MILLER_TYPICALLY_ERROR_VALUE == 99999, "typical spread");
  static_assert(ConstantsForNumberDecimals::EQN_DECIMALS == 12, "equation decimals");
  static_assert(ConstantsForSinglePointData::SINGLE_POINT_DATA_SYMBOL == '*', "single-value symbol");
  // EXPECT_DOUBLE_EQ allows a few units in the last place, which suits values that are divided or
  // not exact in binary: 1 / 4.184 is about 0.2390, and 23 + 273.15 is 296.15.
  EXPECT_DOUBLE_EQ(ConstantsForSinglePointData::JOULES_TO_CALS, 1.0 / 4.184);
  EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::TREF_23C_ASTM_D1003_TRANSMISSION, 296.15);
  EXPECT_DOUBLE_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_37_500_MM_MIN, 0.6);
  EXPECT_STREQ(FXString(ConstantsForData::DATASET_UNIQUE_IDENTIFIER_FOR_USER_MATS).text(), "-1|-1|-1|-1");
}
