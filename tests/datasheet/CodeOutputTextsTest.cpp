// Pieces of generated code: temperature conversions, declarations, zone
// bounds and the Abaqus lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "numeric/CodeOutputTexts.h"

using C = CodeOutputTexts;
using O = UserOptionsEnums;
using U = UnitsNamesEnums;
using E = EquationTypeEnums;

// The equations take kelvin, so the generated code must convert its argument first. With the
// statements expected here, 100 deg. C and 212 deg. F both become 373.15 K.
TEST(CodeOutputTexts, TemperatureConversionByUnitAndLanguage) {
  EXPECT_STREQ(C::getTempConversionStr(O::C_CPP_FORMAT, U::CELSIUS, "    ", "// ", "", ";").text(),
               "    // convert t from deg. C to deg. K\n    t = t + 273.15;\n");
  // The indent goes before the Fortran statement but not before its comment: in fixed-form source
  // the C has to stand in column 1.
  EXPECT_STREQ(C::getTempConversionStr(O::FORTRAN_FORMAT, U::FAHRENHEIT, "      ", "C ", "", "")
                   .text(),
               "C convert t from deg. F to deg. K\n      t = ((t - 32.0)/1.8 + 273.15)\n");
  // A kelvin argument needs neither statement nor comment, so the text is empty and callers can
  // insert it as it is.
  EXPECT_TRUE(C::getTempConversionStr(O::C_CPP_FORMAT, U::KELVIN, "    ", "// ", "", ";").empty());
}

TEST(CodeOutputTexts, MagneticArgumentIsConvertedOnlyWhenItsFactorIsNotOne) {
  // A factor of 1.0000005 counts as one. An exact comparison with 1.0 would write a pointless
  // conversion for a factor that is off by rounding alone.
  const FXString exact = C::getEquationUnitsStr(O::C_CPP_FORMAT, 23, U::KELVIN, E::POLYNOMINAL,
                                                1.0 + 5e-7, "data is in units of T", "Oe", "    ",
                                                ";", "// ", "", "H", "H", false, false);
  EXPECT_NE(exact.find("H must be in A/m for these equations"), -1);
  const FXString converted = C::getEquationUnitsStr(O::C_CPP_FORMAT, 23, U::KELVIN,
                                                    E::POLYNOMINAL, 79.577, "units", "Oe", "    ",
                                                    ";", "// ", "", "H", "H", false, false);
  EXPECT_NE(converted.find("H must be converted from Oe to A/m for these equations"), -1);
  EXPECT_NE(converted.find("    H = H/7.957700e+01;\n"), -1);
}

// The last two arguments are the variable the equation uses and the argument the generated
// function receives. Comparing them decides whether C and C# need a local variable.
TEST(CodeOutputTexts, DeclarationOnlyForVariablesOtherThanTemperature) {
  EXPECT_TRUE(C::declareTvariable(O::C_CPP_FORMAT, 1, E::POLYNOMINAL, "    ", "t", "t").empty());
  // In C and C# the variable is declared only where it is not the argument
  // itself (a second "double e;" of the argument e does not compile).
  EXPECT_TRUE(C::declareTvariable(O::C_SHARP_FORMAT, 4, E::POLYNOMINAL, "    ", "e", "e").empty());
  EXPECT_TRUE(C::declareTvariable(O::C_CPP_FORMAT, 6, E::POLYNOMINAL, "    ", "c", "c").empty());
  // Here the function receives ee while the equation is written in e, so e has to be declared
  // before the conversion can assign it.
  EXPECT_STREQ(C::declareTvariable(O::C_SHARP_FORMAT, 4, E::POLYNOMINAL_FIT_OF_LN_X, "    ", "e", "ee")
                   .text(),
               "    double e;\n");
  // Fortran gives the type of a dummy argument inside the routine, so the declaration is written
  // even though e and E are the same name there, and it brings result along.
  EXPECT_STREQ(C::declareTvariable(O::FORTRAN_FORMAT, 4, E::POLYNOMINAL, "  ", "e", "E").text(),
               "  DOUBLE PRECISION E, result\n");
  EXPECT_TRUE(C::declareTvariable(O::C_CPP_FORMAT, 22, E::LMP, "    ", "LMP", "LMP").empty());
}

TEST(CodeOutputTexts, SpreadsheetExponentsAbaqusLinesAndRanges) {
  // Only the exponent letter changes; the signs, digits and the variable x must come through
  // untouched.
  EXPECT_STREQ(C::formatExcelEqn("1.2e-03*x + 4.5e+01").text(), "1.2E-03*x + 4.5E+01");
  // For property 3 the ratio follows the modulus on the same line with three decimals, 0.3
  // becoming 0.300. The next check sets the first flag, which leaves the ratio out.
  EXPECT_STREQ(C::getAbaqusSingleValueString(3, "2.0e+11", "293.15", ",", false, false, 0.3)
                   .text(),
               "2.0e+11,0.300");
  EXPECT_STREQ(C::getAbaqusSingleValueString(3, "2.0e+11", "293.15", ",", true, false, 0.3).text(),
               "2.0e+11");
  // The second flag puts the keyword on a line of its own above the value. Property 24 takes no
  // ratio, although 0.3 is passed and the first flag is false.
  EXPECT_STREQ(C::getAbaqusSingleValueString(24, "7.8e+03", "293.15", ",", false, true, 0.3)
                   .text(),
               "*DENSITY\n7.8e+03");
  EXPECT_TRUE(C::getAbaqusHeaderString(3, "0").empty());
  EXPECT_STREQ(C::getAbaqusHeaderString(8, "293.15").text(), "*EXPANSION, ZERO=293.15");
  EXPECT_STREQ(C::defineMinMaxStr(293.15, 1273.15, "K").text(), "2.931500e+02 1.273150e+03 K");
  // The constant 20 is written as 20.00 and the result is in thousands: 800 K for 1000 h gives 800
  // * (20 + 3) / 1000 = 18.4.
  EXPECT_STREQ(C::getLMPequationAsCode(O::C_SHARP_FORMAT, "  ", ";", 20, "t", "time_h").text(),
               "  LMP = t * (20.00 + Math.Log10(time_h)) / 1000.0;\n");
  FXString a, b;
  C::getT1T2Strings(22, E::LMP, 15.0, 25.5, &a, &b);
  EXPECT_STREQ(a.text(), "15.000");
  EXPECT_STREQ(b.text(), "25.500");
}

#include "datasheet/DataSheetNames.h"

TEST(DataSheetNames, IdentifiersOfFilesAndFunctions) {
  using N = DataSheetNames;
  // The comma and blank after the 1 become a single underscore, and the underscore that ends
  // "cte_" does not double the one before the phase number.
  EXPECT_STREQ(N::getSubFunctionName("Alloy 1, hard", "cte_", 0, true,
                                     N::getPhaseOrientLabel(0, 1, true), N::formatSuffix(1))
                   .text(),
               "Alloy_1_hard_cte_0_1_cpp");
  // A leading digit gets an "a" in function names only, kept apart by a "_"
  // (Fortran would read a2024_T3 as the name of alloy A2024-T3).
  EXPECT_STREQ(N::getSubFunctionName("2024-T3", "E_mod_", 0, false, "", "").text(),
               "a_2024_T3_E_mod");
  // With the flag true the name is for a file, so the leading digit stays. With it false, as
  // above, the name must be a legal identifier.
  EXPECT_STREQ(N::getSubFunctionName("2024-T3", "E_mod_", 0, true, "_0", "_data").text(),
               "2024_T3_E_mod_0_data");
  // A material name made up of punctuation leaves nothing behind, not even a leading underscore,
  // so the property prefix opens the name.
  EXPECT_STREQ(N::getSubFunctionName("(&%)", "cte_", 1, true, "_2", "").text(), "cte_2");
}

TEST(CodeOutputTexts, CommentLinesBreakOnlyAfterABlank) {
  // Two words and their blank take 61 characters and three take 92. The expected break after the
  // second word puts the line limit between these, and the blank stays at the end of the first
  // line.
  const std::string words(30, 'a');
  const FXString text = (words + " " + words + " " + words).c_str();
  const FXString wrapped = C::wrapAsComment(text, "  ", "// ", "");
  EXPECT_STREQ(wrapped.text(), ("  // " + words + " " + words + " \n  // " + words + "\n").c_str());
  const FXString unbroken(std::string(200, 'x').c_str());
  // The single newline is the one that ends the text: 200 characters without a blank stay on one
  // line, however long.
  EXPECT_EQ(C::wrapAsComment(unbroken, "", "! ", "").contains('\n'), 1);
  EXPECT_STREQ(C::linesAsComment("one\ntwo\n", "", "/* ", " */").text(), "/* one */\n/* two */\n");
}
