/*
 * Checks the converters for chemical formulas, crystal directions and temperature symbols, one
 * kind of text per test. Each table row holds a stored text and its expected forms in the order
 * plain text, XML, Unicode, HTML, and a row goes to expectFourWay together with the converter
 * under test. Single formulas and single characters are checked by direct calls, since these
 * functions take no surrounding markers. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "catalog/LabelTestCases.h"

using UL = UserLabels;
using LabelTestCases::FourWay;
using LabelTestCases::expectFourWay;

// A digit after an element is lowered, while a sign is lowered only when something follows it:
// SO4-2 lowers both the minus and the 2, but the last sign of SO4- and Fe3+ stays on the line.
// Blanks inside the markers survive in plain text and are trimmed in the other forms. H2O)CC CC(x
// has one marker of each kind, but in the wrong order, so it counts as unbalanced.
TEST(UserLabelsFormulas, FormulaMarkersInEveryEncoding) {
  // HTML wraps each lowered character in its own SUB element, so "-2" takes two of them.
  const FourWay cases[] = {
      {"CC(H2O)CC", "H2O", "H&#x2082;O", "H\u2082O", "H<SUB>2</SUB>O"},
      {"CC( H2O )CC", " H2O ", "H&#x2082;O", "H\u2082O", "H<SUB>2</SUB>O"},
      {"CC(Fe3+)CC", "Fe3+", "Fe&#x2083;+", "Fe\u2083+", "Fe<SUB>3</SUB>+"},
      {"CC(SO4-2)CC", "SO4-2", "SO&#x2084;&#x208B;&#x2082;", "SO\u2084\u208B\u2082",
       "SO<SUB>4</SUB><SUB>-</SUB><SUB>2</SUB>"},
      {"CC(SO4-)CC", "SO4-", "SO&#x2084;-", "SO\u2084-", "SO<SUB>4</SUB>-"},
      {"CC(Al2O3)CC and CC(Al2O3)CC", "Al2O3 and Al2O3", "Al&#x2082;O&#x2083; and Al&#x2082;O&#x2083;",
       "Al\u2082O\u2083 and Al\u2082O\u2083",
       "Al<SUB>2</SUB>O<SUB>3</SUB> and Al<SUB>2</SUB>O<SUB>3</SUB>"},
      // Unbalanced markers stay; plain text drops them whatever their count.
      {"CC(H2O", "H2O", "CC(H2O", "CC(H2O", "CC(H2O"},
      {"H2O)CC CC(x", "H2O x", "H2O)CC CC(x", "H2O)CC CC(x", "H2O)CC CC(x"},
      {"no markers", "no markers", "no markers", "no markers", "no markers"},
  };
  for (const FourWay& c : cases) expectFourWay(UL::convert_compo_Strings, c);
}

// What stands before a character decides whether it is lowered. A leading amount stays (the 6 of
// 6H2O, the 2.5 of 2.5Al2O3), as does a number or x after a blank. A minus is lowered in Al1-x but
// not in Al2O3-SiO2, where a new formula follows. Letters that belong to an element stay, such as
// the n of Mn and the y of Dy, while the n of Ndn and the m of Sbm are lowered.
TEST(UserLabelsFormulas, SingleFormulasInUnicode) {
  struct Case {
    const char* formula;
    const char* unicode;
  };
  const Case cases[] = {
      {"Al2O3", "Al\u2082O\u2083"},
      {"6H2O", "6H\u2082O"},
      {"2H2O", "2H\u2082O"},
      {"10 AgNO3 - 90 KNO3", "10 AgNO\u2083 - 90 KNO\u2083"},
      {"2.5Al2O3-SiO2", "2.5Al\u2082O\u2083-SiO\u2082"},
      {"Al1-xScxN", "Al\u2081\u208B\u2093Sc\u2093N"},
      {"Ba6-3xNd8+2xTi18O54", "Ba\u2086\u208B\u2083\u2093Nd\u2088\u208A\u2082\u2093Ti\u2081\u2088O\u2085\u2084"},
      {"Ag9TlTe5+x", "Ag\u2089TlTe\u2085\u208A\u2093"},
      {"Ba8AlxGaySi46-x-y", "Ba\u2088Al\u2093Ga\u1D67Si\u2084\u2086\u208B\u2093\u208B\u1D67"},
      {"C2nH4n+2On+1", "C\u2082\u2099H\u2084\u2099\u208A\u2082O\u2099\u208A\u2081"},
      {"NdnFe4-xCoxSb12", "Nd\u2099Fe\u2084\u208B\u2093Co\u2093Sb\u2081\u2082"},
      {"Mn", "Mn"},
      {"Mg2Si0.5Ge0.5Sbm", "Mg\u2082Si\u2080.\u2085Ge\u2080.\u2085Sb\u2098"},
      {"Ca3Co4-xGaxO9+n", "Ca\u2083Co\u2084\u208B\u2093Ga\u2093O\u2089\u208A\u2099"},
      {"Bi0.48Sb1.52Te3 + x% PbTe", "Bi\u2080.\u2084\u2088Sb\u2081.\u2085\u2082Te\u2083 + x% PbTe"},
      {"Dy2O3", "Dy\u2082O\u2083"},
      {"Li0.5Fe2.5O4", "Li\u2080.\u2085Fe\u2082.\u2085O\u2084"},
      {"FetO", "Fe\u209CO"},
      {"FeOt", "FeO\u209C"},
      {"FetOx", "FetO\u2093"},
      {"x", "x"},
      {"", ""},
  };
  for (const Case& c : cases) {
    // The formula is added to the message because the loop would otherwise not show which row
    // failed.
    EXPECT_STREQ(UL::convertSingle_CC_ChemicalName(UL::UNICODE_ENCODING, c.formula).text(), c.unicode)
        << c.formula;
  }
}

TEST(UserLabelsFormulas, HtmlSubscriptsDecimalPointsBetweenDigits) {
  EXPECT_STREQ(UL::convertSingle_CC_ChemicalName(UL::HTML_ENCODING, "Li0.5Fe2.5O4").text(),
               "Li<SUB>0</SUB><SUB>.</SUB><SUB>5</SUB>Fe<SUB>2</SUB><SUB>.</SUB><SUB>5</SUB>O<SUB>4</SUB>");
  // The x is still lowered after a character that XML has to escape, and the letters of the escape
  // itself are left alone.
  EXPECT_STREQ(UL::convertSingle_CC_ChemicalName(UL::XML_ENCODING, "Ga<x").text(), "Ga&lt;&#x2093;");
}

// A minus before a 1 or 2 becomes an overline on that digit: 10-11 is 1, 0, barred 1, 1. The
// combining overline follows its digit, and Unicode and HTML add a blank after it while XML does
// not. With a 3, as in 1-30, only the markers go. Unbalanced markers stay even in plain text,
// unlike those of formulas.
TEST(UserLabelsFormulas, CrystalDirections) {
  const FourWay cases[] = {
      {"BAR(10-11)BAR", "10-11", "101&#773;1", "101\u0305 1", "101&#x305; 1"},
      {"BAR(1-100)BAR", "1-100", "11&#773;00", "11\u0305 00", "11&#x305; 00"},
      {"BAR(1-1-20)BAR", "1-1-20", "11&#773;2&#773;0", "11\u0305 2\u0305 0", "11&#x305; 2&#x305; 0"},
      {"BAR(1-30)BAR", "1-30", "1-30", "1-30", "1-30"},
      {"BAR(1-1)BAR BAR(", "BAR(1-1)BAR BAR(", "BAR(1-1)BAR BAR(", "BAR(1-1)BAR BAR(",
       "BAR(1-1)BAR BAR("},
      // A closing marker before its opening leaves the pair as it is.
      {")BAR x BAR(", ")BAR x BAR(", ")BAR x BAR(", ")BAR x BAR(", ")BAR x BAR("},
  };
  for (const FourWay& c : cases) expectFourWay(UL::convertCrystallographicString, c);
}

// The symbol must match with its " = ", so "Tmp=" is left alone. Tg, Tliq and Tbp are lowered in
// HTML only, and there as one SUB element, whereas Tsol and Tmp are lowered letter by letter.
TEST(UserLabelsFormulas, CharacteristicTemperatureSymbols) {
  const FourWay cases[] = {
      {" Tsol = ", " Tsol = ", " T&#x209b;&#x2092;&#x2097; = ", " T\u209B\u2092\u2097 = ",
       " T<SUB>s</SUB><SUB>o</SUB><SUB>l</SUB> = "},
      {"Tmp = ", "Tmp = ", "T&#x2098;&#x209A; = ", "T\u2098\u209A = ", "T<SUB>m</SUB><SUB>p</SUB> = "},
      {"Tg = , Tliq = , Tbp = ", "Tg = , Tliq = , Tbp = ", "Tg = , Tliq = , Tbp = ", "Tg = , Tliq = , Tbp = ",
       "T<SUB>g</SUB> = , T<SUB>liq</SUB> = , T<SUB>bp</SUB> = "},
      {"Tmp=", "Tmp=", "Tmp=", "Tmp=", "Tmp="},
  };
  for (const FourWay& c : cases) expectFourWay(UL::convertTgTmpTbStrings, c);
}

// A character without a lowered form comes back unchanged in Unicode, while HTML can tag it all
// the same, as the q shows.
TEST(UserLabelsFormulas, SubscriptAndSuperscriptCharacters) {
  EXPECT_STREQ(UL::getEncodingForSubScriptInteger(UL::XML_ENCODING, '9').text(), "&#x2089;");
  EXPECT_STREQ(UL::getEncodingForSubScriptInteger(UL::HTML_ENCODING, 'q').text(), "<SUB>q</SUB>");
  EXPECT_STREQ(UL::getEncodingForSubScriptInteger(UL::UNICODE_ENCODING, 'q').text(), "q");
  EXPECT_STREQ(UL::getEncodingForSubScript_v(UL::PLAIN_TEXT_ENCODING).text(), "v");
  EXPECT_STREQ(UL::getEncodingForSubScript_y(UL::XML_ENCODING).text(), "&#x1D67;");
  EXPECT_STREQ(UL::getEncodingForCrystallographicOverline(UL::PLAIN_TEXT_ENCODING).text(), "-");

  struct Sup {
    unsigned char c;
    const char* xml;
    const char* unicode;
  };
  // Superscript 1, 2 and 3 lie in the Latin-1 range, apart from the others at U+2070 onwards, so
  // their codes cannot be computed by adding the digit to a base.
  const Sup sups[] = {{'0', "&#x2070;", "\u2070"}, {'1', "&#xB9;", "\u00B9"}, {'2', "&#xB2;", "\u00B2"},
                      {'3', "&#xB3;", "\u00B3"},   {'4', "&#x2074;", "\u2074"}, {'9', "&#x2079;", "\u2079"},
                      {'+', "&#x207A;", "\u207A"}, {'-', "&#x207B;", "\u207B"}, {'.', ".", "."}};
  for (const Sup& s : sups) {
    EXPECT_STREQ(UL::getEncodingForSuperScriptInteger(UL::XML_ENCODING, s.c).text(), s.xml);
    EXPECT_STREQ(UL::getEncodingForSuperScriptInteger(UL::UNICODE_ENCODING, s.c).text(), s.unicode);
    // Plain text gets the Unicode superscript here, so plain labels that show a caret, such as
    // 10^6, do not take their exponent from this function.
    EXPECT_STREQ(UL::getEncodingForSuperScriptInteger(UL::PLAIN_TEXT_ENCODING, s.c).text(), s.unicode);
  }
  EXPECT_STREQ(UL::getEncodingForSuperScriptInteger(UL::HTML_ENCODING, '.').text(), "<SUP>.</SUP>");
}
