/*
 * Checks how a fitted equation stored as text is parsed, scaled by a units factor, evaluated and
 * printed as source code or a spreadsheet formula. The helpers build a fresh FormattedEquation per
 * call, so no case inherits terms from another; tests that reuse one object do so to look at its
 * state. The selected temperature unit and the numeric locale are program-wide, so the tests that
 * change them put them back before others run. The last test compares the direct route from text
 * with the one through a segment that is read first and scaled later.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "catalog/GlobalUnits.h"
#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"

typedef EquationTypeEnums E;
typedef UserOptionsEnums O;
typedef DefinePropNames P;

namespace {

// Reads as 2x^2 - 3x + 1: the digits after x are the power, a bare x means power 1 and a number
// without x is the constant. At x = 2 it gives 8 - 6 + 1 = 3.
const char* const QUADRATIC = "2.0E+00x2 - 3.0E+00x + 1.0E+00";
const char* const POLY4 =
    "-1.145453744E-09x4 + 9.266601349E-07x3 - 3.051403516E-04x2 + 5.020008099E-03x + 2.223083250E+02";

// Ignores the result of setEquation on purpose of the callers' checks: a text that fails to parse
// comes back as 0.0, which the heat capacity cases compare against.
double valueOf(int property, int type, const char* text, double x, double factor = 1.0,
               double correction = 1.0) {
  FormattedEquation eq;
  eq.setEquation(factor, property, O::C_CPP_FORMAT, type, text, false, correction);
  return eq.value(x);
}

// Errors come back in the returned string in place of a formula, so this one helper serves both
// the error tests and the tests of printed forms.
FXString printed(int property, int type, int format, const char* text, const char* cell = "A1",
                 bool asBH = false, double factor = 1.0) {
  FormattedEquation eq;
  return eq.getEquationString(factor, property, format, type, cell, text, asBH);
}

// The tolerance is about 45 times the double epsilon, scaled by the expected value, which leaves
// room for the rounding of exp, log and pow. An expected value of 0 would leave no tolerance at
// all.
void expectRelative(double actual, double expected) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-14) << actual << " vs " << expected;
}

// Runs a test with a temperature unit selected program-wide.
class TemperatureUnit {
public:
  // The member initializer runs before the body, so the copy is taken while the old selection is
  // still in place.
  explicit TemperatureUnit(int unit) : saved(__global_unitsIndexClass) {
    __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY, unit);
  }
  // Runs at the end of the enclosing scope, so the old selection returns even when an assertion
  // leaves the test early.
  ~TemperatureUnit() { __global_unitsIndexClass = saved; }

private:
  UnitsIndexClass saved;
};

}  // namespace

TEST(FormattedEquation, PolynomialTermsAndValue) {
  FormattedEquation eq;
  EXPECT_TRUE(eq.setEquation(1.0, P::THERMAL_CONDUCTIVITY, O::C_CPP_FORMAT, E::POLYNOMINAL,
                             QUADRATIC, false, 1.0));
  // A fatal check, because the loop below indexes three terms.
  ASSERT_EQ(eq.getNumTerms(), 3);
  const int powers[] = {2, 1, 0};
  const double coefficients[] = {2, -3, 1};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(eq.getPowerOfX(i), powers[i]);
    // Exact comparison is fine here: 2, -3 and 1 are whole numbers that a double holds without
    // rounding.
    EXPECT_EQ(eq.getCoefficient(i), coefficients[i]);
  }
  EXPECT_EQ(eq.value(2.0), 3.0);
  // The units factor scales every coefficient of a plain polynomial.
  EXPECT_EQ(valueOf(P::THERMAL_CONDUCTIVITY, E::POLYNOMINAL, QUADRATIC, 2.0, 100.0), 300.0);
}

// With y = exp(p), a factor f gives f * y = exp(p + ln f). Only the constant term may therefore
// change; scaling the other coefficients would bend the curve.
TEST(FormattedEquation, ExponentialTypesFoldTheUnitsFactorIntoTheConstant) {
  FormattedEquation eq;
  eq.setEquation(10.0, 1, O::C_CPP_FORMAT, E::POLYNOMINAL_FIT_OF_LN_Y, QUADRATIC, false, 1.0);
  EXPECT_EQ(eq.getCoefficient(0), 2.0);
  EXPECT_EQ(eq.getCoefficient(1), -3.0);
  // For a factor of 10 the constant 1 becomes 1 + 2.302585 = 3.302585, and at x = 0 the value is
  // exp of that, or 10e.
  EXPECT_EQ(eq.getCoefficient(2), 1.0 + std::log(10.0));
  expectRelative(eq.value(0.0), 10.0 * std::exp(1.0));
  // Arrhenius: ln y as a polynomial in 1/x.
  expectRelative(valueOf(2, E::POLYNOMINAL_FIT_OF_ARRHENIUS, "1.0E+00x + 0.0E+00", 4.0),
                 std::exp(0.25));
  // At x = 4 the polynomial sees 1/x = 0.25, so the exponent is 0.25 + 2 = 2.25 before the factor
  // of 5 applies.
  expectRelative(valueOf(2, E::POLYNOMINAL_FIT_OF_ARRHENIUS, "1.0E+00x + 2.0E+00", 4.0, 5.0),
                 5.0 * std::exp(2.25));
  // ln-ln: ln y as a polynomial in ln x.
  expectRelative(valueOf(1, E::POLYNOMINAL_FIT_OF_LN_LN, "2.0E+00x + 1.0E+00", std::exp(1.0), 3.0),
                 3.0 * std::exp(3.0));
  // A magnetic property divides x by its correction first: ln(2e / 2) = 1.
  expectRelative(valueOf(P::MAGNETIC_FLUX_DENSITY_B, E::POLYNOMINAL_FIT_OF_LN_LN,
                         "1.0E+00x + 0.0E+00", 2.0 * std::exp(1.0), 1.0, 2.0),
                 std::exp(1.0));
  // Without a constant term the factor still applies.
  expectRelative(valueOf(1, E::POLYNOMINAL_FIT_OF_LN_Y, "2.0E+00x", 1.0, 10.0), 10.0 * std::exp(2.0));
}

TEST(FormattedEquation, VaporPressureAndIdealGas) {
  // The five numbers are the coefficients of 1/x, log10 x, x, 1 and 1/x^3, in that order, and
  // their sum is the log10 of the pressure. At x = 1000 this text gives -18639/1000 + 8.29181 =
  // -10.34719.
  const char* vp = "-18639 0 0 8.291810E+00 0";
  expectRelative(valueOf(P::VAPOR_PRESSURE, E::VAPOR_PRESSURE, vp, 1000.0),
                 std::pow(10.0, -18.639 + 8.29181));
  // The factor enters as log10 of it; " + " and " - " separate numbers too.
  expectRelative(valueOf(P::VAPOR_PRESSURE, E::VAPOR_PRESSURE, "-18639 + 0 + 0 + 8.291810E+00 - 0",
                         1000.0, 133.32),
                 133.32 * std::pow(10.0, -18.639 + 8.29181));
  // The ideal gas text is a single number that is divided by x: 12 / 4 = 3.
  EXPECT_EQ(valueOf(P::DENSITY, E::IDEAL_GAS_DENSITY, "1.2E+01", 4.0), 3.0);
}

TEST(FormattedEquation, HeatCapacityNumbers) {
  // The four numbers belong to 1, x, 1/x^2 and x^2. At x = 1 each term equals its coefficient, so
  // the sum is 1 + 2 + 3 + 4 = 10; which number goes with which power is fixed by the printed
  // forms further down.
  EXPECT_EQ(valueOf(P::HEAT_CAPACITY, E::HEAT_CAPACITY, "1 2 3 4", 1.0), 10.0);
  EXPECT_EQ(valueOf(P::HEAT_CAPACITY, E::HEAT_CAPACITY, "1 2 3 4", 1.0, 4.184), 41.84);
  // Specific heat needs a fifth number, the molar mass, which divides the sum: 10 / 2 = 5.
  EXPECT_EQ(valueOf(P::SPECIFIC_HEAT, E::HEAT_CAPACITY, "1 2 3 4 2", 1.0), 5.0);
  // A user-material text holds seven numbers; the first four count.
  EXPECT_EQ(valueOf(P::HEAT_CAPACITY, E::HEAT_CAPACITY, "1 2 3 4 0 0 0", 1.0), 10.0);
  const char* error = "error in EquationTypeEnums::EquationFitTypes::HEAT_CAPACITY_EQN";
  struct Case { int property; const char* text; };
  // In turn: too few numbers, an empty text, specific heat without a molar mass, a molar mass of 0
  // that could not divide, and a word that is no number. All five give the same error and the
  // value 0.
  const Case wrong[] = {{17, "1 2 3"}, {17, ""}, {9, "1 2 3 4"}, {9, "1 2 3 4 0"}, {17, "1 2 x 4"}};
  for (const Case& c : wrong) {
    EXPECT_STREQ(printed(c.property, E::HEAT_CAPACITY, O::C_CPP_FORMAT, c.text).text(), error)
        << c.text;
    EXPECT_EQ(valueOf(c.property, E::HEAT_CAPACITY, c.text, 1.0), 0.0) << c.text;
  }
}

TEST(FormattedEquation, PropertyTransforms) {
  // The text holds the resistivity and the value is its reciprocal, 1 / 2, at both x because the
  // polynomial is constant.
  for (double x : {1.0, 300.0})
    EXPECT_EQ(valueOf(P::ELECTRICAL_CONDUCTIVITY, E::POLYNOMINAL, "2.0E+00", x), 0.5);
  // The fitted value 3x is divided by x, so the result stays 3. The looser comparison allows for
  // the rounding of multiplying and then dividing.
  for (double x : {0.5, 2.0, 1000.0})
    EXPECT_DOUBLE_EQ(valueOf(P::RELATIVE_PERMEABILITY, E::POLYNOMINAL, "3.0E+00x", x), 3.0);
  // The permeabilities divide by the corrected x.
  EXPECT_DOUBLE_EQ(valueOf(P::ABSOLUTE_PERMEABILITY, E::POLYNOMINAL, "3.0E+00x2", 4.0, 1.0, 2.0), 6.0);
}

TEST(FormattedEquation, ErrorsAreReportedThroughThePrintedForm) {
  // Eight terms are one or more beyond what the equation can hold, and the text is refused as a
  // whole, not cut short.
  EXPECT_STREQ(printed(1, E::POLYNOMINAL,
                       O::C_CPP_FORMAT, "1x7 + 1x6 + 1x5 + 1x4 + 1x3 + 1x2 + 1x + 1").text(),
               "error in MAX_NUM_TERMS_IN_POLY_EQN");
  EXPECT_STREQ(printed(1, E::POLYNOMINAL, O::C_CPP_FORMAT, "x = 2").text(), "error '=' in equation");
  // A factor of 0 would wipe out the equation, so it is an error; the next check shows that 1e-21
  // is refused as well.
  EXPECT_STREQ(printed(1, E::POLYNOMINAL, O::C_CPP_FORMAT, QUADRATIC, "A1", false, 0.0).text(),
               "VORU_ERROR - units=0.000000e+00");
  EXPECT_TRUE(printed(1, E::POLYNOMINAL, O::C_CPP_FORMAT, QUADRATIC, "A1", false, 1e-21)
                  .find(FormattedEquation::getErrorStr()) == 0);
  // A coefficient the units factor carries past the doubles would print as "inf".
  EXPECT_STREQ(printed(1, E::POLYNOMINAL, O::C_CPP_FORMAT, "1.0E+308x + 1.0E+00", "A1", false, 1e10)
                   .text(),
               "VORU_ERROR - coefficient 0 is no finite number");
  // The term limit applies to plain number lists too, not only to texts with powers of x.
  EXPECT_STREQ(printed(1, E::VAPOR_PRESSURE, O::C_CPP_FORMAT, "1 2 3 4 5 6 7 8").text(),
               "error in MAX_NUM_TERMS_IN_POLY_EQN");
  EXPECT_STREQ(printed(1, E::POLYNOMINAL, O::C_CPP_FORMAT, "1.0x999999999").text(),
               "error in power of x in equation");
  EXPECT_STREQ(printed(1, 12, O::C_CPP_FORMAT, QUADRATIC).text(),
               "error in EquationTypeEnums::EquationFitTypes");
  // A segment that failed has no value, even after an earlier good parse.
  FormattedEquation eq;
  EXPECT_TRUE(eq.setEquation(1.0, 1, 1, E::POLYNOMINAL, QUADRATIC, false, 1.0));
  // The object still held the quadratic, which is 3 at x = 2. The value of 0 below shows that a
  // failed call leaves none of the earlier terms in use.
  EXPECT_FALSE(eq.setEquation(1.0, 1, 1, E::POLYNOMINAL, "x = 2", false, 1.0));
  EXPECT_EQ(eq.value(2.0), 0.0);
  EXPECT_FALSE(eq.setEquation(1.0, 1, 1, 11, QUADRATIC, false, 1.0));
  EXPECT_EQ(eq.value(2.0), 0.0);
}

TEST(FormattedEquation, PrintedFormsOfCodeAndSpreadsheet) {
  // The cell takes the place of x in spreadsheet formulas; the code formats use a variable such as
  // t, h or LMP and ignore it. With asBH set, a permeability fit prints without the division by
  // the field.
  struct Case { int property; int type; int format; const char* text; const char* cell; bool asBH; const char* form; };
  // Code spells powers as repeated products or divisions, the spreadsheet uses ^ and ln. Zero
  // coefficients are left out of vapor pressure and heat capacity forms, and a vapor pressure form
  // that loses its first term keeps the sign of the next, as in "(+2.0". In a ln-ln fit the code
  // variable already stands for the logarithm, while the spreadsheet takes it of the cell.
  const Case cases[] = {
      {1, E::POLYNOMINAL, O::C_CPP_FORMAT, POLY4, "A1", false,
       "-1.145453744000e-09*t*t*t*t +9.266601349000e-07*t*t*t -3.051403516000e-04*t*t "
       "+5.020008099000e-03*t +2.223083250000e+02"},
      {1, E::POLYNOMINAL, O::EXCEL_FORMAT, POLY4, "A1", false,
       "-1.145453744000e-09*A1^4 +9.266601349000e-07*A1^3 -3.051403516000e-04*A1^2 "
       "+5.020008099000e-03*A1 +2.223083250000e+02"},
      {1, E::POLYNOMINAL_FIT_OF_ARRHENIUS, O::C_CPP_FORMAT, "2.0E+00x2 + 1.0E+00", "A1", false,
       "exp(2.000000000000e+00/t/t +1.000000000000e+00)"},
      {1, E::POLYNOMINAL_FIT_OF_ARRHENIUS, O::EXCEL_FORMAT, "2.0E+00x2 + 1.0E+00", "B2", false,
       "exp(2.000000000000e+00/B2^2 +1.000000000000e+00)"},
      {24, E::IDEAL_GAS_DENSITY, O::FORTRAN_FORMAT, "1.2E+01", "A1", false, "1.200000000000e+01/t"},
      {18, E::VAPOR_PRESSURE, O::PYTHON_FORMAT, "-18639 0 0 8.291810E+00 0", "A1", false,
       "exp((-1.863900000000e+04/t +8.291810000000e+00)*log(10.0))"},
      {18, E::VAPOR_PRESSURE, O::EXCEL_FORMAT, "-18639 0 0 8.291810E+00 0", "A1", false,
       "exp((-1.863900000000e+04/A1 +8.291810000000e+00)*ln(10.0))"},
      {18, E::VAPOR_PRESSURE, O::C_SHARP_FORMAT, "0 2 0 0 0", "A1", false,
       "exp((+2.000000000000e+00*Math.Log10(t))*log(10.0))"},
      {18, E::VAPOR_PRESSURE, O::C_SHARP_FORMAT, "0 -2 0 0 0", "A1", false,
       "exp((-2.000000000000e+00*Math.Log10(t))*log(10.0))"},
      {18, E::VAPOR_PRESSURE, O::C_CPP_FORMAT, "1 -2 3 0 5", "A1", false,
       "exp((1.000000000000e+00/t -2.000000000000e+00*log10(t) +3.000000000000e+00*t "
       "+5.000000000000e+00/t/t/t)*log(10.0))"},
      {17, E::HEAT_CAPACITY, O::C_CPP_FORMAT, "1 -2 0 4", "A1", false,
       "1.000000000000e+00 - 2.000000000000e+00*t + 4.000000000000e+00*t*t"},
      {17, E::HEAT_CAPACITY, O::C_CPP_FORMAT, "1 0 -3 0", "A1", false,
       "1.000000000000e+00 - 3.000000000000e+00/t/t"},
      {7, E::POLYNOMINAL, O::C_CPP_FORMAT, "3.0E+00x", "A1", false, "(3.000000000000e+00*h)/h"},
      {7, E::POLYNOMINAL, O::C_CPP_FORMAT, "3.0E+00x", "A1", true, "3.000000000000e+00*h"},
      {15, E::POLYNOMINAL_FIT_OF_LN_X, O::EXCEL_FORMAT, "3.0E+00x", "C3", false,
       "(3.000000000000e+00*ln(C3))/C3"},
      // In code an ln x fit takes the field as hh and ln of it as h: B / H
      // divides by the field itself.
      {15, E::POLYNOMINAL_FIT_OF_LN_X, O::C_CPP_FORMAT, "3.0E+00x", "A1", false,
       "(3.000000000000e+00*h)/hh"},
      {7, E::POLYNOMINAL_FIT_OF_LN_LN, O::PYTHON_FORMAT, "2.0E+00x + 1.0E+00", "A1", false,
       "(exp(2.000000000000e+00*h +1.000000000000e+00))/hh"},
      {10, E::POLYNOMINAL, O::C_CPP_FORMAT, "2.0E+00", "A1", false, "1.0/(2.000000000000e+00)"},
      {1, E::POLYNOMINAL_FIT_OF_LN_LN, O::C_CPP_FORMAT, "2.0E+00x + 1.0E+00", "A1", false,
       "exp(2.000000000000e+00*t +1.000000000000e+00)"},
      {1, E::POLYNOMINAL_FIT_OF_LN_LN, O::EXCEL_FORMAT, "2.0E+00x2 + 1.0E+00", "A1", false,
       "exp(2.000000000000e+00*ln(A1)^2 +1.000000000000e+00)"},
      {30, E::LMP, O::C_CPP_FORMAT, "-2.0E+00x + 6.0E+00", "A1", false,
       "exp(-2.000000000000e+00*LMP +6.000000000000e+00)"},
      {6, E::POLYNOMINAL, O::EXCEL_FORMAT, "5.0E+00x - 1.0E+00", "D4", false,
       "5.000000000000e+00*D4 -1.000000000000e+00"},  // cycles are no temperature
  };
  for (const Case& c : cases)
    EXPECT_STREQ(printed(c.property, c.type, c.format, c.text, c.cell, c.asBH).text(), c.form)
        << c.text;
}

TEST(FormattedEquation, SpreadsheetCellsInTheSelectedTemperatureUnit) {
  // With no unit selected by this test, the cell is used as it stands.
  EXPECT_STREQ(FormattedEquation::getExcelTemperatureStr("A1").text(), "A1");
  {
    // The coefficients stay as they are and only the cell is converted to kelvin. The parentheses
    // matter: without them ^4 would apply to 273.15 alone.
    TemperatureUnit celsius(UnitsNamesEnums::CELSIUS);
    EXPECT_STREQ(printed(1, E::POLYNOMINAL, O::EXCEL_FORMAT, POLY4).text(),
                 "-1.145453744000e-09*(A1+273.15)^4 +9.266601349000e-07*(A1+273.15)^3 "
                 "-3.051403516000e-04*(A1+273.15)^2 +5.020008099000e-03*(A1+273.15) "
                 "+2.223083250000e+02");
  }
  {
    TemperatureUnit rankine(UnitsNamesEnums::RANKINE);
    EXPECT_STREQ(FormattedEquation::getExcelTemperatureStr("B7").text(), "(B7*5/9)");
  }
  // Stays in force to the end of the test. A cell holding 212 gives (212 - 32) * 5 / 9 + 273.15 =
  // 373.15.
  TemperatureUnit fahrenheit(UnitsNamesEnums::FAHRENHEIT);
  EXPECT_STREQ(FormattedEquation::getExcelTemperatureStr("B7").text(), "((B7-32)*5/9+273.15)");
  EXPECT_STREQ(printed(1, E::POLYNOMINAL_FIT_OF_ARRHENIUS, O::EXCEL_FORMAT, "2.0E+00x2 + 1.0E+00",
                       "B2").text(),
               "exp(2.000000000000e+00/((B2-32)*5/9+273.15)^2 +1.000000000000e+00)");
}

TEST(FormattedEquation, NumbersUseTheCLocaleWhateverTheUserLocale) {
  const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"};
  const char* chosen = nullptr;
  // setlocale returns null and changes nothing when a locale is not installed, so the loop stops
  // at the first one that took effect.
  for (const char* l : commaLocales)
    if (std::setlocale(LC_NUMERIC, l)) {
      chosen = l;
      break;
    }
  // Skipping here needs no reset, because no call above succeeded.
  if (!chosen) GTEST_SKIP() << "no locale with a decimal comma on this machine";
  // Under a decimal comma, a locale-bound parser would stop at the point in "2.0E+00". Read
  // properly, the value is 12.5 - 7.5 + 1 = 6. These checks are non-fatal, so the reset below is
  // still reached when one fails.
  EXPECT_EQ(valueOf(1, E::POLYNOMINAL, QUADRATIC, 2.5), 6.0);
  EXPECT_STREQ(printed(1, E::POLYNOMINAL, O::C_CPP_FORMAT, "2.5E+00x").text(), "2.500000000000e+00*t");
  // The locale belongs to the whole process, so leaving it set would affect later tests.
  std::setlocale(LC_NUMERIC, "C");
}

TEST(FormattedEquation, ConvertedTemperature) {
  // Zero kelvin comes out a rounding step away from 0, and the exact comparison holds that result
  // in place.
  EXPECT_EQ(FormattedEquation::getConvertedTemperature(UnitsNamesEnums::RANKINE, 0.0),
            5.684341886080802e-14);
  EXPECT_EQ(FormattedEquation::getConvertedTemperature(UnitsNamesEnums::CELSIUS, 273.15), 0.0);
}

// A segment read once and scaled later gives what the text gives, bit for
// bit, at every x, for every equation type, property kind, units factor and
// fault the reader knows.
TEST(FormattedEquation, ASegmentReadOnceGivesTheValuesOfItsText) {
  struct Case {
    int property, type;
    const char* text;
  };
  const Case cases[] = {
      {P::THERMAL_CONDUCTIVITY, E::POLYNOMINAL, POLY4},
      {P::DENSITY, E::POLYNOMINAL, "2.5E+00"},
      {P::DENSITY, E::IDEAL_GAS_DENSITY, "2.455020000E-02"},
      {P::VISCOSITY, E::POLYNOMINAL_FIT_OF_LN_LN, "-1.2E-01x2 + 3.4E+00x - 5.6E+00"},
      {P::VISCOSITY, E::POLYNOMINAL_FIT_OF_LN_Y, "1.5E-03x"},
      {P::ELECTRICAL_RESISTIVITY, E::POLYNOMINAL_FIT_OF_LN_X, QUADRATIC},
      {P::VAPOR_PRESSURE, E::POLYNOMINAL_FIT_OF_ARRHENIUS, "-4.2E+03x + 1.1E+01"},
      {P::STRESS_RUPTURE, E::LMP, "-2.0E-07x2 + 1.0E-02x + 5.0E+01"},
      {P::DENSITY, E::X_Y_PAIR_USER_DATA, "1.0E-03x + 2.0E+00"},
      {P::VAPOR_PRESSURE, E::VAPOR_PRESSURE, "-2.1E+00 + -4.5E+03 - 1.0E-03 + 9.0E+00 + 0.0E+00"},
      {P::HEAT_CAPACITY, E::HEAT_CAPACITY, "2.0E+01 1.0E-02 -1.0E+05 2.0E-06"},
      {P::SPECIFIC_HEAT, E::HEAT_CAPACITY, "2.0E+01 1.0E-02 -1.0E+05 2.0E-06 5.585E+01"},
      {P::SPECIFIC_HEAT, E::HEAT_CAPACITY, "2.0E+01 1.0E-02 -1.0E+05 2.0E-06"},  // no molar mass
      {P::ELECTRICAL_CONDUCTIVITY, E::POLYNOMINAL, QUADRATIC},
      {P::RELATIVE_PERMEABILITY, E::POLYNOMINAL_FIT_OF_LN_X, QUADRATIC},
      {P::MAGNETIC_FLUX_DENSITY_B, E::POLYNOMINAL, QUADRATIC},
      {P::DENSITY, E::POLYNOMINAL, "1.0E+00x = 2"},
      {P::DENSITY, E::POLYNOMINAL, "1.0E+00x101"},
      {P::DENSITY, E::POLYNOMINAL, "1x7 + 1x6 + 1x5 + 1x4 + 1x3 + 1x2 + 1x + 1"},
      {P::DENSITY, 12, "1.0E+00"},
  };
  // 20 cases, 4 factors and 2 corrections make 160 pairs of equations. The factor 0 is there so
  // that a refused factor must fail alike on both routes.
  for (const Case& c : cases)
    for (double factor : {1.0, 0.1, 1e3, 0.0})
      for (double correction : {1.0, 79.577}) {
        SCOPED_TRACE(std::string(c.text) + " factor " + std::to_string(factor));
        FormattedEquation fromText, fromSegment;
        const bool textParsed = fromText.setEquation(factor, c.property, 0, c.type, c.text, false, correction);
        // Reading takes neither factor nor correction; both enter in setSegment, which is why one
        // segment can serve several units.
        const EquationSegment segment = FormattedEquation::readSegment(c.property, c.type, c.text);
        EXPECT_EQ(fromSegment.setSegment(factor, c.property, c.type, segment, correction), textParsed);
        // Fatal, since the loop below reads both objects with the same index.
        ASSERT_EQ(fromSegment.getNumTerms(), fromText.getNumTerms());
        for (int k = 0; k < fromText.getNumTerms(); ++k) {
          EXPECT_EQ(fromSegment.getPowerOfX(k), fromText.getPowerOfX(k));
          EXPECT_EQ(fromSegment.getCoefficient(k), fromText.getCoefficient(k));
        }
        for (double x : {0.5, 1.0, 77.0, 293.15, 1500.0}) {
          const double a = fromText.value(x), b = fromSegment.value(x);
          // NaN never equals itself, so two NaN results need their own test to count as agreement.
          EXPECT_TRUE(a == b || (std::isnan(a) && std::isnan(b))) << x << ": " << a << " vs " << b;
        }
      }
}
