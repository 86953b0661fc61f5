/*
 * Checks how FormattedEquation carries user-material data between numbers and text. Coefficients
 * are written as an equation text, and a text set on an object is read back into an array of
 * seven, by power for polynomials and by place for the other types tried. Further tests convert
 * typed points with a units text that names a temperature scale and factors, and look up the
 * matching unit indices. The last tests hold that an x-y segment stored with its table points in
 * front evaluates and prints as its line alone, while the coefficient reader still returns the
 * points.
 */
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"

typedef EquationTypeEnums E;
typedef DefinePropNames P;

TEST(UserMatEquations, FormatTexts) {
  // The index in the array is the power of x, but the text runs from the highest nonzero power
  // down: 0.5 at index 2 comes first and the constant 1 last.
  const double quadratic[7] = {1, -2, 0.5, 0, 0, 0, 0};
  EXPECT_STREQ(FormattedEquation::formatUserMat(quadratic, E::POLYNOMINAL).text(),
               "5.000000000000E-01x2 - 2.000000000000E+00x + 1.000000000000E+00");
  // Zeros above the highest nonzero power are dropped, while a zero between two terms is still
  // written, so the x term stays as 0x. The sign of a later term becomes the operator before it.
  const double withZero[7] = {-1, 0, 3, 0, 0, 0, 0};
  EXPECT_STREQ(FormattedEquation::formatUserMat(withZero, E::POLYNOMINAL_FIT_OF_LN_Y).text(),
               "3.000000000000E+00x2 + 0.000000000000E+00x - 1.000000000000E+00");
  const double negativeFirst[7] = {0, 0, 0, 0, 0, 0, -2};
  EXPECT_TRUE(FormattedEquation::formatUserMat(negativeFirst, E::POLYNOMINAL).find("-2.000000000000E+00x6") == 0);
  const double none[7] = {0, 0, 0, 0, 0, 0, 0};
  EXPECT_STREQ(FormattedEquation::formatUserMat(none, E::POLYNOMINAL).text(), "");
  const double seven[7] = {1, 2, 3, 4, 5, 6, 7};
  // This type writes the seven numbers from index 6 down, parted by blanks and without x, while
  // vapor pressure runs up from index 0. Each number takes 18 characters, so 37 covers two of them
  // and the blank between.
  EXPECT_STREQ(FormattedEquation::formatUserMat(seven, E::HEAT_CAPACITY).left(37).text(),
               "7.000000000000E+00 6.000000000000E+00");
  EXPECT_STREQ(FormattedEquation::formatUserMat(seven, E::VAPOR_PRESSURE).left(37).text(),
               "1.000000000000E+00 2.000000000000E+00");
  // The types without x names.
  const double line[7] = {2, 1.5, 0, 0, 0, 0, 0};
  EXPECT_STREQ(FormattedEquation::formatUserMat(line, E::X_Y_PAIR_USER_DATA).text(),
               "1.500000000000E+00 + 2.000000000000E+00");
}

TEST(UserMatEquations, CoefficientsComeBackIndexedByPower) {
  const double c[7] = {1, -2, 0.5, 0, 0, 0, 0};
  FormattedEquation eq;
  eq.setUserMatEquationString(FormattedEquation::formatUserMat(c, E::POLYNOMINAL), E::POLYNOMINAL);
  double out[7] = {0};
  ASSERT_TRUE(eq.getUserMatEquationCoefficients(out, false));
  // Exact equality holds because 1, -2 and 0.5 survive the twelve decimals of the text without
  // loss.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(out[i], c[i]) << i;

  FormattedEquation hc;
  hc.setUserMatEquationString("4 3 2 1 0 0 0", E::HEAT_CAPACITY);
  double h[7] = {0};
  ASSERT_TRUE(hc.getUserMatEquationCoefficients(h, false));
  // The trailing zeros do not count as terms: of the seven numbers the first four remain. The
  // first number of the text lands at index 0, whatever its size.
  EXPECT_EQ(hc.getNumTerms(), 4);
  EXPECT_EQ(h[0], 4.0);
  EXPECT_EQ(h[3], 1.0);

  FormattedEquation vp;
  // The zeros hold their places, which puts 8.29 at index 3. The minus standing apart from the 1
  // is its sign, not a separator, so index 4 gets -1.
  vp.setUserMatEquationString("-18639 + 0 + 0 + 8.29 - 1", E::VAPOR_PRESSURE);
  double v[7] = {0};
  ASSERT_TRUE(vp.getUserMatEquationCoefficients(v, false));
  EXPECT_EQ(v[0], -18639.0);
  EXPECT_EQ(v[3], 8.29);
  EXPECT_EQ(v[4], -1.0);

  FormattedEquation bad;
  bad.setUserMatEquationString("1x7 + 1x6 + 1x5 + 1x4 + 1x3 + 1x2 + 1x + 1", E::POLYNOMINAL);
  double b[7] = {9, 9, 9, 9, 9, 9, 9};
  EXPECT_FALSE(bad.getUserMatEquationCoefficients(b, false));
  EXPECT_EQ(b[6], 9.0);  // nothing written past or into the array
}

TEST(UserMatEquations, TemperatureWordsAndPointTexts) {
  // T_C gives 1, T_R 2 and T_F 3, and a text without such a word 0. When T_F and T_C both occur,
  // T_C wins although it stands second.
  EXPECT_EQ(FormattedEquation::getTemperatureUnitsIndex("T_C 1.0"), 1);
  EXPECT_EQ(FormattedEquation::getTemperatureUnitsIndex("T_F T_C"), 1);
  EXPECT_EQ(FormattedEquation::getTemperatureUnitsIndex("T_F 2"), 3);
  EXPECT_EQ(FormattedEquation::getTemperatureUnitsIndex("T_R"), 2);
  EXPECT_EQ(FormattedEquation::getTemperatureUnitsIndex(""), 0);
  EXPECT_STREQ(FormattedEquation::adjustUserMatPointDataEqn(E::POLYNOMINAL, " a b ").text(), " a b ");
  // For an x-y pair the x2 term is cut off and the sign of the term behind it is drawn to the
  // number: a plus vanishes, a minus stays without its blank. Other types, and texts without an x2
  // term, come back unchanged, blanks included.
  EXPECT_STREQ(FormattedEquation::adjustUserMatPointDataEqn(
                   E::X_Y_PAIR_USER_DATA, "0.0E+00x2 + 1.5E+00x - 2.0E+00").text(),
               "1.5E+00x - 2.0E+00");
  EXPECT_STREQ(FormattedEquation::adjustUserMatPointDataEqn(
                   E::X_Y_PAIR_USER_DATA, "3.0E+00x2 - 1.5E+00x + 2.0E+00").text(),
               "-1.5E+00x + 2.0E+00");
  EXPECT_STREQ(FormattedEquation::adjustUserMatPointDataEqn(E::X_Y_PAIR_USER_DATA, "1 + 2").text(),
               "1 + 2");
}

TEST(UserMatEquations, UnitIndicesOfUserFactors) {
  // 7 is none of the indices expected below, so a result left unwritten shows up.
  int x = 7, y = 7;
  FormattedEquation::getPropertyIndex(P::MAGNETIC_FLUX_DENSITY_B, 0.012566371, 10000, &x, &y);
  EXPECT_EQ(x, 1);  // Oe
  EXPECT_EQ(y, 1);  // G
  FormattedEquation::getPropertyIndex(P::MAGNETIC_CORE_LOSS, 10, 453.6, &x, &y);
  EXPECT_EQ(x, 2);  // kG
  EXPECT_EQ(y, 2);  // mW/lb
  FormattedEquation::getPropertyIndex(P::DENSITY, 1, 1000, &x, &y);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, 6);
  // Both results are optional; null pointers must not be written through.
  FormattedEquation::getPropertyIndex(P::DENSITY, 1, 1000, nullptr, nullptr);
}

TEST(UserMatEquations, TwoPointsInUserUnitsBecomeAStoredLine) {
  double slope = 0, intercept = 0, x1 = 0, x2 = 0;
  int xi = 7, yi = 7;
  // W/(m-K) (factor 100) typed against degrees Celsius.
  EXPECT_TRUE(FormattedEquation::getUserMatXYTableValues(P::THERMAL_CONDUCTIVITY, "T_C 100", 0, 10,
                                                         100, 20, &slope, &intercept, &x1, &x2,
                                                         true, &xi, &yi));
  // Celsius adds 273.15 to x, and the factor 100 divides y, so 10 and 20 become 0.1 and 0.2. The
  // slope is then 0.1 / 100 = 0.001.
  EXPECT_EQ(x1, 273.15);
  EXPECT_EQ(x2, 373.15);
  EXPECT_DOUBLE_EQ(slope, 0.001);
  EXPECT_DOUBLE_EQ(intercept, 0.1 - 0.001 * 273.15);
  EXPECT_EQ(xi, -1);
  EXPECT_EQ(yi, 2);

  // B-H curve typed in gauss against oersted.
  EXPECT_TRUE(FormattedEquation::getUserMatXYTableValues(P::MAGNETIC_FLUX_DENSITY_B,
                                                         "10000 0.012566371", 0, 0, 0.012566371,
                                                         10000, &slope, &intercept, &x1, &x2, true,
                                                         &xi, &yi));
  // The first number of the units text belongs to y and the second to x, so both coordinates of
  // the second point become 1 and the line runs through the origin with slope 1.
  EXPECT_DOUBLE_EQ(x2, 1.0);
  EXPECT_DOUBLE_EQ(slope, 1.0);
  EXPECT_EQ(xi, 1);
  EXPECT_EQ(yi, 1);

  // A zero factor leaves the values unconverted instead of dividing by it.
  for (const char* units : {"T_K 0", "T_K", "T_K abc"}) {
    // The indices are reset in each pass, so that a -1 left by an earlier text cannot satisfy the
    // checks below. Unconverted, the slope is (2 - 1) / (400 - 300) = 0.01.
    xi = yi = 7;
    EXPECT_TRUE(FormattedEquation::getUserMatXYTableValues(P::DENSITY, units, 300, 1, 400, 2,
                                                           &slope, &intercept, &x1, &x2, true,
                                                           &xi, &yi));
    EXPECT_DOUBLE_EQ(slope, 0.01) << units;
    EXPECT_EQ(xi, -1);
    EXPECT_EQ(yi, -1);
  }
  xi = yi = 7;
  FormattedEquation::getUserMatXYTableValues(P::MAGNETIC_CORE_LOSS, "0", 0, 1, 1, 2, &slope,
                                             &intercept, &x1, &x2, true, &xi, &yi);
  EXPECT_EQ(slope, 1.0);
  EXPECT_EQ(yi, -1);

  // Two points with the same x make no line.
  EXPECT_FALSE(FormattedEquation::getUserMatXYTableValues(P::DENSITY, "", 300, 1, 300, 2, &slope,
                                                          &intercept, &x1, &x2, false, nullptr,
                                                          nullptr));
  // The results are written even on failure: a flat line at the y of the first point.
  EXPECT_EQ(slope, 0.0);
  EXPECT_EQ(intercept, 1.0);
}

TEST(UserMatEquations, SinglePointIntoUserUnits) {
  double x = 0, y = 0;
  int xi = 7, yi = 7;
  FormattedEquation::getUserMatSinglePointValue(P::DENSITY, "T_C 1000", 20, 2.7, &x, &y, true,
                                                &xi, &yi);
  // Here y is multiplied by the factor, 2.7 * 1000 = 2700, where the two-point conversion divides
  // by it; T_C adds 273.15 to x in both.
  EXPECT_EQ(x, 293.15);
  EXPECT_EQ(y, 2700.0);
  EXPECT_EQ(yi, 6);
  // Without a units text neither coordinate is converted, so x stays 20 and gets no 273.15.
  FormattedEquation::getUserMatSinglePointValue(P::DENSITY, "", 20, 2.7, &x, &y, true, &xi, &yi);
  EXPECT_EQ(x, 20.0);
  EXPECT_EQ(y, 2.7);
  xi = yi = 7;
  // The factor 0.001 is not applied: y comes back as given, and its index is -1.
  FormattedEquation::getUserMatSinglePointValue(P::DENSITY, "T_K 0.001", 20, 2.7, &x, &y, true,
                                                &xi, &yi);
  EXPECT_EQ(y, 2.7);
  EXPECT_EQ(yi, -1);
  // A property without a factor still gets a y index of 0, not the -1 of an unmatched one.
  FormattedEquation::getUserMatSinglePointValue(P::POISSONS_RATIO, "T_K", 300, 0.3, &x, &y, true,
                                                &xi, &yi);
  EXPECT_EQ(y, 0.3);
  EXPECT_EQ(yi, 0);
  FormattedEquation::getUserMatSinglePointValue(P::MAGNETIC_FLUX_DENSITY_B, "10000 0.012566371",
                                                1, 1, &x, &y, true, &xi, &yi);
  EXPECT_EQ(x, 0.012566371);
  EXPECT_EQ(y, 10000.0);
  EXPECT_EQ(xi, 1);
  EXPECT_EQ(yi, 1);
}

// A polynomial that leaves powers out gives each coefficient at its power;
// an x-y segment's numbers still come back by place.
TEST(UserMatEquations, CoefficientsOfAPolynomialWithGapsStayAtTheirPowers) {
  // In the x-y row the places are counted from the end of the text: -2 lands at index 0, 0.01 at
  // 1, then 1 and 300, the x of the point, at 3.
  const struct {
    const char* text;
    int type;
    double expected[7];
  } cases[] = {
      {"2.0E+00x3 + 1.0E+00", E::POLYNOMINAL, {1, 0, 0, 2, 0, 0, 0}},
      {"-3.0E+00x4 + 5.0E-01x2", E::POLYNOMINAL_FIT_OF_LN_X, {0, 0, 0.5, 0, -3, 0, 0}},
      {"7.0E+00x6 - 1.0E+00x", E::POLYNOMINAL_FIT_OF_LN_Y, {0, -1, 0, 0, 0, 0, 7}},
      {"3.0E+02 + 1.0E+00 + 1.0E-02x - 2.0E+00", E::X_Y_PAIR_USER_DATA, {-2, 0.01, 1, 300, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    FormattedEquation eq;
    eq.setUserMatEquationString(c.text, c.type);
    // The nines make sure that powers missing from the text are set to 0 and not merely left
    // alone.
    double out[7] = {9, 9, 9, 9, 9, 9, 9};
    ASSERT_TRUE(eq.getUserMatEquationCoefficients(out, false)) << c.text;
    // An x-y text of four numbers is checked for those four only; the entries behind them are left
    // open.
    const int shown = c.type == E::X_Y_PAIR_USER_DATA ? 4 : 7;
    for (int i = 0; i < shown; ++i) EXPECT_EQ(out[i], c.expected[i]) << c.text << " power " << i;
  }
  // A power no coefficient index holds: above 6, or below 0 (once written
  // before the array).
  for (const char* text : {"1.0E+00x7 + 1.0E+00", "2.0E+00x-1 + 1.0E+00", "1 % x -4"}) {
    FormattedEquation outside;
    outside.setUserMatEquationString(text, E::POLYNOMINAL);
    // The reader is given h + 1, so h[0] and h[8] stand guard just before and just behind its
    // seven entries; a write at index -1 or 7 would change a 9.
    double h[9] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_FALSE(outside.getUserMatEquationCoefficients(h + 1, false)) << text;
    for (double v : h) EXPECT_EQ(v, 9.0) << text;
  }
}

// An x-y segment as the editor stores it, its table points in front of its
// line, is read for value and print as that line, by every reading of a
// text; the user-material code still reads its points back by place.
TEST(UserMatEquations, AStoredXYSegmentIsReadAsItsLine) {
  // The points in front must not enter the value: the first line gives 0.02 * 350 + 4 = 11, the
  // second 0.04 * 450 - 4 = 14, the third -0.002 * 350 + 8.4 = 7.7. A lone number is a constant at
  // any x.
  const struct {
    const char* stored;
    const char* line;
    double x, value;
  } cases[] = {
      // The rows (300, 10), (400, 12), (500, 16) in kelvin and storage units.
      {"3.00000000E+02 + 1.00000000E+01 + 2.00000000E-02x + 4.00000000E+00", "2.00000000E-02x + 4.00000000E+00",
       350, 11},
      {"5.00000000E+02 + 1.60000000E+01 + 4.00000000E+02 + 1.20000000E+01 + 4.00000000E-02x - 4.00000000E+00",
       "4.00000000E-02x - 4.00000000E+00", 450, 14},
      {"3.00000000E+02 + 7.80000000E+00 - 2.00000000E-03x + 8.40000000E+00", "-2.00000000E-03x + 8.40000000E+00",
       350, 7.7},
      {"7.85000000E+00", "7.85000000E+00", 293.15, 7.85},  // a room-temperature value
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    FormattedEquation stored, line, read;
    ASSERT_TRUE(stored.setEquation(1.0, P::DENSITY, 0, E::X_Y_PAIR_USER_DATA, c.stored, false, 1.0));
    ASSERT_TRUE(line.setEquation(1.0, P::DENSITY, 0, E::X_Y_PAIR_USER_DATA, c.line, false, 1.0));
    EXPECT_NEAR(stored.value(c.x), c.value, 1e-12 * c.value);
    // Equality is exact here, unlike the tolerance above, because both texts must lead to the same
    // line and so to the same arithmetic.
    EXPECT_EQ(stored.value(c.x), line.value(c.x));
    // Reading a segment once and setting it later must agree with setEquation, which takes the
    // text directly.
    read.setSegment(1.0, P::DENSITY, E::X_Y_PAIR_USER_DATA,
                    FormattedEquation::readSegment(P::DENSITY, E::X_Y_PAIR_USER_DATA, c.stored), 1.0);
    EXPECT_EQ(read.value(c.x), line.value(c.x));
    FormattedEquation printer;
    EXPECT_STREQ(printer.getEquationString(1.0, P::DENSITY, UserOptionsEnums::C_CPP_FORMAT, E::X_Y_PAIR_USER_DATA, "t",
                                           c.stored, false).text(),
                 printer.getEquationString(1.0, P::DENSITY, UserOptionsEnums::C_CPP_FORMAT, E::X_Y_PAIR_USER_DATA, "t",
                                           c.line, false).text());
  }
  // The last segment gives b, a, y1, x1, y2, x2.
  FormattedEquation points;
  points.setUserMatEquationString(cases[1].stored, E::X_Y_PAIR_USER_DATA);
  double n[7] = {0};
  ASSERT_TRUE(points.getUserMatEquationCoefficients(n, false));
  // The text puts the later point first, 500 and 16, then 400 and 12, then the line; filling from
  // the end reverses this, and the minus before the last number makes b -4.
  const double want[6] = {-4, 0.04, 12, 400, 16, 500};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(n[i], want[i]) << i;
}
