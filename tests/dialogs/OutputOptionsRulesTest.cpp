// The output options dialog's rules: values the radio groups do not offer,
// the out-of-range value's text and the temperature captions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dialogs/OutputOptionsRules.h"
#include "base/UnicodeXmlHTMLSpecialChars.h"

namespace {

using R = OutputOptionsRules;

// Checks the rules that keep output options within what the dialog can show and the generated code
// can hold. normalize() works in place on a whole record, so the tests spoil fields, call it once
// and look at the result; valid choices must survive it. The out-of-range value is followed three
// ways: formatted as text, read from typed text, and repaired when a stored one is unusable. The
// last test fixes the temperature captions in plain and degree-sign form.
TEST(OutputOptionsRules, ValuesNotOfferedBecomeTheGroupsFallback) {
  OutputOptions o;
  o.c_cpp_comment_symbol = 7;
  o.fortran_comment_symbol = 5;
  o.function_or_subroutine = -2;
  o.dataSeparatorSymbol = 4;
  o.outOfRangeValueType = 3;
  // The casts put numbers into the enum fields that match no choice, as a damaged stored record
  // could.
  o.formatting.tempUnitsToUseInLabels = (UserOptionsEnums::TemperatureLabelUnits)9;
  // This is a real enumerator, yet it is replaced too: what counts is whether the group offers the
  // choice, not whether the enum knows it.
  o.formatting.outputOrderTypeForLabelsNoteInchMM = UserOptionsEnums::AS_ENTERED_IN_DATABASE;
  o.formatting.outputOrderTypeForLabelsNoteStress = (UserOptionsEnums::StressOrder)-1;
  o.formatting.powerOfTenTypeForLabelsNotes = (UserOptionsEnums::PowerOfTenType)4;
  R::normalize(o);
  EXPECT_EQ(o.c_cpp_comment_symbol, 1);
  EXPECT_EQ(o.fortran_comment_symbol, 2);
  EXPECT_EQ(o.function_or_subroutine, 1);
  EXPECT_EQ(o.dataSeparatorSymbol, 0);
  EXPECT_EQ(o.outOfRangeValueType, 1);
  EXPECT_EQ(o.formatting.tempUnitsToUseInLabels, UserOptionsEnums::C_AND_F);
  EXPECT_EQ(o.formatting.outputOrderTypeForLabelsNoteInchMM, UserOptionsEnums::MM_AND_INCH);
  EXPECT_EQ(o.formatting.outputOrderTypeForLabelsNoteStress, UserOptionsEnums::MPA_AND_KSI);
  EXPECT_EQ(o.formatting.powerOfTenTypeForLabelsNotes, 0);

  // The counterpart: choices that are offered, though not the fallbacks, must come through
  // unchanged.
  OutputOptions fine;
  fine.fortran_comment_symbol = 1;
  fine.formatting.tempUnitsToUseInLabels = UserOptionsEnums::R_AND_F;
  R::normalize(fine);
  EXPECT_EQ(fine.fortran_comment_symbol, 1);
  EXPECT_EQ(fine.formatting.tempUnitsToUseInLabels, UserOptionsEnums::R_AND_F);
}

TEST(OutputOptionsRules, OutOfRangeValueIsShownFixedOrInScientificNotation) {
  // Fixed notation has four decimals and still applies at 1000, while 1000.5 already switches to
  // the exponent form. Zero is written with an exponent too, and so is -0.00005, which four
  // decimals could not show.
  const struct {
    double value;
    const char* text;
  } cases[] = {{1e100, "1.0000e+100"}, {0, "0.0000e+00"},   {12.5, "12.5000"},
               {1000, "1000.0000"},    {1000.5, "1.0005e+03"}, {-0.00005, "-5.0000e-05"}};
  for (const auto& c : cases) EXPECT_STREQ(R::formatUndefinedValue(c.value).text(), c.text) << c.value;
}

// Every routine generated afterwards writes the value: an infinite one
// ("inf") would not compile, so the field takes only what every format
// can write.
TEST(OutputOptionsRules, OutOfRangeValueFieldTakesOnlyNumbersOfItsRange) {
  // The limits of 1e300 either way are themselves accepted. 1e301 would fit a double but is
  // refused for its range, while 1e999 overflows a double. The value column has no meaning in the
  // refused rows.
  const struct {
    const char* text;
    bool accepted;
    double value;
  } cases[] = {{"1e100", true, 1e100},  {"-12.5", true, -12.5}, {" 0 ", true, 0.0},
               {"1e300", true, 1e300},  {"-1e300", true, -1e300}, {"1e999", false, 0},
               {"-1e999", false, 0},    {"1e301", false, 0},      {"inf", false, 0},
               {"nan", false, 0},       {"", false, 0},           {"-", false, 0},
               {".", false, 0},         {"1.5.2", false, 0}};
  for (const auto& c : cases) {
    // A refused text must leave the caller's variable alone, so 7 has to be still there
    // afterwards.
    double value = 7.0;
    EXPECT_EQ(R::readUndefinedValue(c.text, &value), c.accepted) << c.text;
    EXPECT_DOUBLE_EQ(value, c.accepted ? c.value : 7.0) << c.text;
  }
  // Ten thousand nines are well-formed digits but far above the largest double, about 1.8e308; the
  // length must not get them cut down to an acceptable number.
  const std::string digits(10000, '9');
  double value = 7.0;
  EXPECT_FALSE(R::readUndefinedValue(digits.c_str(), &value));
}

TEST(OutputOptionsRules, StoredOutOfRangeValueOutsideItsRangeBecomesTheDefault) {
  // NaN needs its own case because it compares false with every limit, so a test for "below the
  // minimum or above the maximum" would let it pass. The last two are finite but beyond the range.
  for (double stored : {(double)INFINITY, -(double)INFINITY, (double)NAN, 1e301, -1e305}) {
    OutputOptions o;
    o.undefinedValue = stored;
    R::normalize(o);
    EXPECT_DOUBLE_EQ(o.undefinedValue, OutputOptions::DEFAULT_UNDEFINED_VALUE) << stored;
  }
  OutputOptions kept;
  kept.undefinedValue = -999.0;
  R::normalize(kept);
  EXPECT_DOUBLE_EQ(kept.undefinedValue, -999.0);
}

TEST(OutputOptionsRules, TemperatureCaptions) {
  // The sample temperatures are one point, rounded to whole degrees: 20 C is 68 F, 293.15 K and
  // 527.67 R. Each caption ends in a blank, which the exact comparison includes.
  EXPECT_STREQ(R::temperatureLabelCaption(2, false).text(), "C and F   -->    20 C (68 F) ");
  EXPECT_STREQ(R::temperatureLabelCaption(6, false).text(), "F and R   -->    68 F (528 R) ");
  EXPECT_STREQ(R::temperatureLabelCaption(4, false).text(), "K and C   -->    293 K (20 C) ");
  // A number without a caption gives this text instead of an empty one.
  EXPECT_STREQ(R::temperatureLabelCaption(8, false).text(), "unknown ");
  const FXString degree = UnicodeXmlHTMLSpecialChars::UNICODE_DEGREE_SYMBOL;
  // Kelvin is written without the degree sign even when the sign is asked for.
  EXPECT_STREQ(R::temperatureLabelCaption(1, true).text(),
               ("Current unit only (" + degree + "C, K, " + degree + "F or " + degree + "R) ").text());
  const FXString two = R::temperatureLabelCaption(2, true);
  // find() returns a negative position when the text is absent. Only the two parts are looked for,
  // so the arrow and spacing between them are left open here.
  EXPECT_GE(two.find(degree + "C and " + degree + "F"), 0) << two.text();
  EXPECT_GE(two.find("20 " + degree + "C (68 " + degree + "F) "), 0) << two.text();
}

}  // namespace
