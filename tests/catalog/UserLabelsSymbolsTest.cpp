/*
 * Checks the conversions that need no surrounding markers: unit exponents, special symbols, degree
 * tokens and the character sample for the font dialog. Most tests pass rows in the order plain
 * text, XML, Unicode, HTML to expectFourWay; the sample is taken apart with searches and counts
 * instead.
 */
#include <gtest/gtest.h>

#include "catalog/LabelTestCases.h"
#include "catalog/UserLabelsText.h"

using UL = UserLabels;
using LabelTestCases::FourWay;
using LabelTestCases::expectFourWay;

// Plain text gets the raised digit here too, not the caret. Only known units are matched: lbf/ft^2
// is converted, but lb/ft^2 stays as it is in every encoding.
TEST(UserLabelsSymbols, UnitExponents) {
  const FourWay cases[] = {
      {"g/cm^3", "g/cm\u00B3", "g/cm&#xB3;", "g/cm\u00B3", "g/cm<SUP>3</SUP>"},
      {"N/mm^2", "N/mm\u00B2", "N/mm&#xB2;", "N/mm\u00B2", "N/mm<SUP>2</SUP>"},
      {"kg/m^3 lbf/ft^2", "kg/m\u00B3 lbf/ft\u00B2", "kg/m&#xB3; lbf/ft&#xB2;", "kg/m\u00B3 lbf/ft\u00B2",
       "kg/m<SUP>3</SUP> lbf/ft<SUP>2</SUP>"},
      {"lb/ft^2", "lb/ft^2", "lb/ft^2", "lb/ft^2", "lb/ft^2"},
  };
  for (const FourWay& c : cases) expectFourWay(UL::convert_cm2_cm3_Strings, c);
}

// Plain text passes through unchanged. In XML and HTML a line break gets a BR in front and keeps
// its newline.
TEST(UserLabelsSymbols, SpecialSymbolsAndConventions) {
  const FourWay cases[] = {
      {"uohm-cm", "uohm-cm", "&#xB5;ohm-cm", "\u00B5ohm-cm", "&micro;ohm-cm"},
      {">= 5 <= 6 +/-1", ">= 5 <= 6 +/-1", "&#8805; 5 &#8804; 6 &#177;1", "\u2265 5 \u2264 6 \u00B11",
       "&ge; 5 &le; 6 &plusmn;1"},
      {"a\nb", "a\nb", "a<BR>\nb", "a\nb", "a<BR>\nb"},
      {"Ms = 300, As = 1", "Ms = 300, As = 1", "M&#x209b; = 300, A&#x209b; = 1",
       "M\u209B = 300, A\u209B = 1", "M<SUB>s</SUB> = 300, A<SUB>s</SUB> = 1"},
      {"notched, Kt = 3, Sv = 2", "notched, Kt = 3, Sv = 2", "notched, K&#x209c; = 3, S&#x1D65; = 2",
       "notched, K\u209C = 3, S\u1D65 = 2", "notched, K<SUB>t</SUB> = 3, S<SUB>v</SUB> = 2"},
      {"Kt = 3", "Kt = 3", "Kt = 3", "Kt = 3", "Kt = 3"},  // needs its leading blank
  };
  for (const FourWay& c : cases) expectFourWay(UL::convertForWebOrUnicode, c);
}

// The two tokens differ in the blank before the degree sign. Plain text drops the sign but keeps
// that blank, so 10;deg;C becomes "10 C" and ppm/;deg_ns;C becomes "ppm/C".
TEST(UserLabelsSymbols, DegreeTokens) {
  const FourWay cases[] = {
      {"10;deg;C", "10 C", "10 &#176;C", "10 \u00B0C", "10 &deg;C"},
      {"ppm/;deg_ns;C", "ppm/C", "ppm/&#176;C", "ppm/\u00B0C", "ppm/&deg;C"},
  };
  for (const FourWay& c : cases) expectFourWay(UL::convertTemperatureIncrement, c);
  EXPECT_STREQ(UL::getDegreeSymbolLeadingSpace().text(), ";deg;");
  EXPECT_STREQ(UL::getDegreeSymbolNoSpace().text(), ";deg_ns;");
  EXPECT_STREQ(UL::getTemperatureSymbol_left().text(), "$$");
  // The right-hand symbol includes the kelvin letter, unlike the left-hand one.
  EXPECT_STREQ(UL::getTemperatureSymbol_right().text(), "K$$");
}

TEST(UserLabelsSymbols, FontDialogSampleHasFortyItems) {
  FXString sample = UL::getUnicodeStringForFontDialog(UL::UNICODE_ENCODING);
  const char* heading = "\n\n40 Unicode characters:\n\n";
  // This has to be an ASSERT, because the items are cut off by the length of the heading and would
  // be wrong if it were different.
  ASSERT_EQ(sample.find(heading), 0);
  FXString items = sample.mid((FXint)strlen(heading), sample.length());
  // Each item starts with a blank, so the blanks count the items. That holds only while no two
  // blanks meet, which the next check makes sure of.
  EXPECT_EQ(UserLabelsText::countOf(items, " "), 40);
  EXPECT_EQ(items.find("  "), -1);
  EXPECT_EQ(items.find(" \u207B \u2070 \u00B9"), 0);
  EXPECT_TRUE(UserLabelsText::endsWith(items, " \u22C5 \u00B0 \u2264 \u2265 \u2192 \u00B1 \u0394 \u03BB \u00B5"));
  // The fixed symbols stay Unicode in HTML as well.
  FXString html = UL::getUnicodeStringForFontDialog(UL::HTML_ENCODING);
  EXPECT_GE(html.find(" <SUP>-</SUP> <SUP>0</SUP>"), 0);
  EXPECT_TRUE(UserLabelsText::endsWith(html, " \u03BB \u00B5"));
}
