// "Copy material to User Materials" without the window: names, units of
// single values, and the data sets a user material cannot hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/usermats/UserMatFileFixtures.h"
#include "catalog/FormattedEquation.h"
#include "usermats/UserMatCopy.h"
#include "usermats/UserMatSegmentPowers.h"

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

namespace {

// The built-in curves in x^7: the Pebax stress-strain curve at -30 C
// (strain to 0.4) and mercury's solid expansion (dL/L from 0 K to 234 K).
struct CurveAboveSix {
  int property;
  const char* label;
  double x0, x1;
  const char* text;
};
const CurveAboveSix CURVES_ABOVE_SIX[] = {
    {35, "tested at $$-30C$$", 0, 0.4,
     "3.870895383E+05x7 - 6.305509457E+05x6 + 4.286731223E+05x5 - 1.589746627E+05x4 + "
     "3.537985911E+04x3 - 4.883628391E+03x2 + 4.200000000E+02x"},
    {0, "solid", 0, 234,
     "4.203997485E-19x7 - 2.263118730E-16x6 + 6.279835154E-15x5 + 1.948021246E-11x4 - "
     "5.333170467E-09x3 + 6.351645649E-07x2 - 8.253750122E-03"},
};

}  // namespace

// Such a curve has no place among the file's seven coefficients: the copy
// holds it as pieces of degree 6 that, as the file writes and reads them
// back, lie within PRECISION of the curve's largest value and meet each
// other within twice that.  One that no twenty pieces can follow closely
// enough is dropped like the types the file cannot hold.
TEST(UserMatCopy, ACurveInAPowerAboveSixIsCopiedAsPiecesTheFileHolds) {
  for (const CurveAboveSix& c : CURVES_ABOVE_SIX) {
    SCOPED_TRACE(c.label);
    Material m;
    m.setFullName("Built in");
    m.setFullNamePlainText("Built in");
    const double range[2] = {c.x0, c.x1};
    const FXString curve[1] = {c.text};
    m.setData(c.property, 0, 0, "source", c.label, "note", "ref", 243.15, 1, EquationTypeEnums::POLYNOMINAL, range,
              curve, "950");
    // Twenty segments already, the most a data set holds: none left to split the first one.
    double full[21];
    FXString segments[20];
    for (int k = 0; k <= 20; ++k) full[k] = k;
    for (int k = 0; k < 20; ++k) segments[k] = k == 0 ? "1.0E+00x7 + 1.0E+00" : "1.0E+00x";
    m.setData(1, 0, "solid", "", "", 293.0, 20, EquationTypeEnums::POLYNOMINAL, full, segments, "950");
    Material copy;
    ASSERT_TRUE(UserMatCopy::makeCopy(m, false, &copy));
    EXPECT_FALSE(copy.getAvailableProperty(1));
    const Orientation* pieces = copy.getProperty(c.property)->getPhase(0)->getOrientation(0);
    ASSERT_GT(pieces->getNumEquation(), 1);
    EXPECT_STREQ(pieces->getName().text(), c.label);
    EXPECT_EQ(pieces->getTemperature(0), c.x0);
    EXPECT_EQ(pieces->getTemperature(pieces->getNumEquation()), c.x1);
    FXArray<Material> list;
    list.append(copy);
    const FXString file = UserMatFileFixtures::compose(list);
    const UserMatFileFixtures::ReadResult r = UserMatFileFixtures::read(file);
    ASSERT_TRUE(r.ok) << file.text();
    const Orientation* back = r.materials[0].getProperty(c.property)->getPhase(0)->getOrientation(0);
    ASSERT_EQ(back->getNumEquation(), pieces->getNumEquation());
    FormattedEquation source;
    ASSERT_TRUE(source.setEquation(1.0, c.property, 0, 0, curve[0], false, 1.0));
    constexpr int SAMPLES = 400;
    double largest = 0;
    for (int i = 0; i <= SAMPLES; ++i) {
      largest = std::max(largest, std::fabs(source.value(c.x0 + (c.x1 - c.x0) * i / SAMPLES)));
    }
    const double allowed = UserMatSegmentPowers::PRECISION * largest;
    FormattedEquation before;
    for (int k = 0; k < back->getNumEquation(); ++k) {
      FormattedEquation piece;
      ASSERT_TRUE(piece.setEquation(1.0, c.property, 0, 0, back->getEquation(k), false, 1.0));
      const double from = back->getTemperature(k), to = back->getTemperature(k + 1);
      for (int i = 0; i <= SAMPLES; ++i) {
        const double x = from + (to - from) * i / SAMPLES;
        EXPECT_NEAR(piece.value(x), source.value(x), allowed) << "piece " << k << " at " << x;
      }
      if (k > 0) {
        EXPECT_NEAR(piece.value(from), before.value(from), 2 * allowed) << "pieces meet at " << from;
      }
      before = piece;
    }
  }
}
