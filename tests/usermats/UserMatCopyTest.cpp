// "Copy material to User Materials" without the window: names, units of
// single values, and the data sets a user material cannot hold.
#include <gtest/gtest.h>

#include "tests/usermats/UserMatFileFixtures.h"
#include "usermats/UserMatCopy.h"

namespace {

/// A built-in-like material with the given data set types on property p.
Material withTypes(int p, std::initializer_list<EquationTypeEnums::EquationFitTypes> types) {
  Material m;
  m.setFullName("Built in");
  m.setFullNamePlainText("Built in");
  int phase = 0;
  for (EquationTypeEnums::EquationFitTypes type : types) {
    const double x[2] = {300, 900};
    const FXString eq[1] = {type == EquationTypeEnums::HEAT_CAPACITY ? "1 2 3 4 5" : "1.0E+00x"};
    m.setData(p, phase++, "solid", "", "", 293.0, 1, type, x, eq, "950");
  }
  return m;
}

}  // namespace

TEST(UserMatCopy, AUserMaterialKeepsItsUnits) {
  const Material source = UserMatFileFixtures::sample("abc", "", "", "solid");
  Material copy;
  ASSERT_TRUE(UserMatCopy::makeCopy(source, true, &copy));
  EXPECT_STREQ(copy.getFullName().text(), "abc - copy");
  EXPECT_STREQ(copy.getFullNamePlainText().text(), "abc - copy");
  EXPECT_STREQ(copy.getProperty(1)->getPhase(0)->getUserMatUnitsStr().text(), "T_K 1.000000000e+02");
  EXPECT_TRUE(copy.getIsUserMat());
  // Copied from a built-in material, a single value is taken as kelvin and stored units.
  ASSERT_TRUE(UserMatCopy::makeCopy(source, false, &copy));
  EXPECT_STREQ(copy.getProperty(1)->getPhase(0)->getUserMatUnitsStr().text(), "T_K 1.000000000e+00");
  EXPECT_TRUE(copy.getAvailableProperty(16));
}

TEST(UserMatCopy, DataSetsAUserMaterialCannotHoldAreDropped) {
  Material copy;
  EXPECT_FALSE(UserMatCopy::makeCopy(withTypes(22, {EquationTypeEnums::LMP}), false, &copy));
  EXPECT_FALSE(UserMatCopy::makeCopy(withTypes(24, {EquationTypeEnums::IDEAL_GAS_DENSITY}), false, &copy));
  EXPECT_FALSE(UserMatCopy::makeCopy(withTypes(9, {EquationTypeEnums::HEAT_CAPACITY}), false, &copy));
  EXPECT_FALSE(UserMatCopy::makeCopy(UserMatFileFixtures::spacer(), true, &copy));
  // One kept set is enough; the dropped one stays out.
  ASSERT_TRUE(UserMatCopy::makeCopy(
      withTypes(22, {EquationTypeEnums::LMP, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X}), false, &copy));
  EXPECT_FALSE(copy.getProperty(22)->getPhase(0)->getAvailability());
  EXPECT_TRUE(copy.getProperty(22)->getPhase(1)->getAvailability());
  ASSERT_TRUE(UserMatCopy::makeCopy(withTypes(17, {EquationTypeEnums::HEAT_CAPACITY}), false, &copy));
}
