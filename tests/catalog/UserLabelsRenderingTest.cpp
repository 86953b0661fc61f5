/*
 * Checks whole labels as getLabel builds them, where formulas, directions, exponents, standards,
 * temperatures and quantities are converted in one pass over a stored text. Further tests call
 * single steps of that work directly: scientific notation, test standards, property captions and
 * the reduced conversion for compositions. Most expected texts depend on the default formatting
 * options, and one test also depends on the program-wide temperature unit, which it changes and
 * puts back. The last tests feed in unknown encodings, too many temperatures and broken bytes.
 */
#include <gtest/gtest.h>

#include "catalog/GlobalUnits.h"
#include "catalog/LabelTestCases.h"

namespace {
using UL = UserLabels;
using O = UserOptionsEnums;

using LabelTestCases::FourWay;

// Only the power-of-ten style is set; the other options keep their defaults. Expected texts such
// as "25 C (77 F)", "25.4 mm (1 inch)" and "414 MPa (60 ksi)" rest on those defaults, so changing
// a default breaks rows in several tests.
OutputOptions::Formatting formatting(O::PowerOfTenType type = O::BLANK_TIMES_TEN_SUPERSCRIPT) {
  OutputOptions::Formatting f;
  f.powerOfTenTypeForLabelsNotes = type;
  return f;
}

// The index e serves both as the encoding and as the position in forms, so the forms must stand in
// the order of the Encoding values: plain text, XML, Unicode, HTML. With skip set, getLabel leaves
// some markers unconverted.
void expectLabels(const FourWay& c, bool skip = false) {
  for (int e = 0; e < 4; ++e) {
    EXPECT_STREQ(UL::getLabel(UL::Encoding(e), formatting(), c.stored, skip).text(), c.forms[e])
        << c.stored << " encoding " << e;
  }
}
}  // namespace

TEST(UserLabelsRendering, EachMarkerInEveryEncoding) {
  // Plain text keeps the caret of exponents and replaces the degree token with a blank. Lengths,
  // stresses and standards read the same in all four encodings, because their results hold plain
  // characters only. Markers must balance within a kind: the row with two SS openings and three
  // closings stays untouched, and a third $$ stops the temperature conversion and is removed along
  // with the others.
  const FourWay cases[] = {
      {"CC(H2O)CC", {"H2O", "H&#x2082;O", "H\u2082O", "H<SUB>2</SUB>O"}},
      {"CC(Fe3+)CC", {"Fe3+", "Fe&#x2083;+", "Fe\u2083+", "Fe<SUB>3</SUB>+"}},
      {"CC(SO4-2)CC", {"SO4-2", "SO&#x2084;&#x208B;&#x2082;", "SO\u2084\u208B\u2082",
                       "SO<SUB>4</SUB><SUB>-</SUB><SUB>2</SUB>"}},
      {"BAR(1-100)BAR", {"1-100", "11&#773;00", "11\u0305 00", "11&#x305; 00"}},
      {"BAR(1-1-20)BAR", {"1-1-20", "11&#773;2&#773;0", "11\u0305 2\u0305 0", "11&#x305; 2&#x305; 0"}},
      {"EE(2.5^6)EE", {"2.5 x 10^6", "2.5 x 10&#x2076;", "2.5 x 10\u2076", "2.5 x 10<SUP>6</SUP>"}},
      {"ASTM(D 638)ASTM",
       {"measured in accordance with ASTM D 638", "measured in accordance with ASTM D 638",
        "measured in accordance with ASTM D 638", "measured in accordance with ASTM D 638"}},
      {"10;deg;C", {"10 C", "10 &#176;C", "10 \u00B0C", "10 &deg;C"}},
      {"cm^3", {"cm^3", "cm&#xB3;", "cm\u00B3", "cm<SUP>3</SUP>"}},
      {"at $$25C$$", {"at 25 C (77 F)", "at 25 &#176;C (77 &#176;F)", "at 25 \u00B0C (77 \u00B0F)",
                      "at 25 &deg;C (77 &deg;F)"}},
      {"a $$25C$$ b $$", {"a 25C b ", "a 25C b ", "a 25C b ", "a 25C b "}},
      {"LL(1 inch)LL", {"25.4 mm (1 inch)", "25.4 mm (1 inch)", "25.4 mm (1 inch)", "25.4 mm (1 inch)"}},
      {"at SS(60 ksi)SS", {"at 414 MPa (60 ksi)", "at 414 MPa (60 ksi)", "at 414 MPa (60 ksi)",
                           "at 414 MPa (60 ksi)"}},
      {"strength = DS(3 kV/mm)DS", {"strength = 3 kV/mm (76 V/mil)", "strength = 3 kV/mm (76 V/mil)",
                                    "strength = 3 kV/mm (76 V/mil)", "strength = 3 kV/mm (76 V/mil)"}},
      {"a < b", {"a < b", "a &lt; b", "a < b", "a < b"}},
      {"A&B", {"A&B", "A&amp;B", "A&B", "A&B"}},
      {"line\nbreak", {"line\nbreak", "line&lt;BR&gt;\nbreak", "line\nbreak", "line<BR>\nbreak"}},
      {"CC(H2O", {"H2O", "CC(H2O", "CC(H2O", "CC(H2O"}},
      {"CC(H2O)CC and CC(H2O)CC",
       {"H2O and H2O", "H&#x2082;O and H&#x2082;O", "H\u2082O and H\u2082O",
        "H<SUB>2</SUB>O and H<SUB>2</SUB>O"}},
      {"SS(1 MPa)SS SS(2 MPa)SS )SS", {"SS(1 MPa)SS SS(2 MPa)SS )SS", "SS(1 MPa)SS SS(2 MPa)SS )SS",
                                       "SS(1 MPa)SS SS(2 MPa)SS )SS", "SS(1 MPa)SS SS(2 MPa)SS )SS"}},
      {"plain words", {"plain words", "plain words", "plain words", "plain words"}},
  };
  for (const FourWay& c : cases) expectLabels(c);
}

// Several kinds of marker in one label must not disturb each other, for instance the minus in the
// exponent and the digits in E111, which are neither lowered nor barred. The overload without an
// encoding gives the plain text form.
TEST(UserLabelsRendering, CombinedLabelAndPlainForm) {
  const char* stored = "CC(Al2O3)CC fibres, EE(2.5^-4)EE strain, ASTM(E111)ASTM";
  EXPECT_STREQ(UL::getLabel(UL::UNICODE_ENCODING, formatting(), stored).text(),
               "Al\u2082O\u2083 fibres, 2.5 x 10\u207B\u2074 strain, measured in accordance with ASTM E111");
  EXPECT_STREQ(UL::getLabel(formatting(), stored).text(),
               "Al2O3 fibres, 2.5 x 10^-4 strain, measured in accordance with ASTM E111");
}

// Skipping leaves the EE, ASTM and SS markers in the text, but formulas, temperatures and unit
// exponents are still converted. 300 K is 26.85 C and 80.33 F, shown as 27 and 80.
TEST(UserLabelsRendering, SkippingUnitConversions) {
  const FourWay cases[] = {
      {"EE(2.5^6)EE ASTM(D 638)ASTM SS(1 MPa)SS",
       {"EE(2.5^6)EE ASTM(D 638)ASTM SS(1 MPa)SS", "EE(2.5^6)EE ASTM(D 638)ASTM SS(1 MPa)SS",
        "EE(2.5^6)EE ASTM(D 638)ASTM SS(1 MPa)SS", "EE(2.5^6)EE ASTM(D 638)ASTM SS(1 MPa)SS"}},
      {"CC(H2O)CC at $$300K$$ in g/cm^3",
       {"H2O at 27 C (80 F) in g/cm^3", "H&#x2082;O at 27 &#176;C (80 &#176;F) in g/cm&#xB3;",
        "H\u2082O at 27 \u00B0C (80 \u00B0F) in g/cm\u00B3",
        "H<SUB>2</SUB>O at 27 &deg;C (80 &deg;F) in g/cm<SUP>3</SUP>"}},
  };
  for (const FourWay& c : cases) expectLabels(c, true);
}

// This route leaves the temperature and EE markers in place, which is why both appear in the
// stored text. XML still escapes the ampersand.
TEST(UserLabelsRendering, CompositionsOnlyGetFormulasAndExponents) {
  const FourWay c = {"CC(Al2O3)CC, 3.9 g/cm^3, $$25C$$ & EE(1^2)EE",
                     {"Al2O3, 3.9 g/cm^3, $$25C$$ & EE(1^2)EE",
                      "Al&#x2082;O&#x2083;, 3.9 g/cm&#xB3;, $$25C$$ &amp; EE(1^2)EE",
                      "Al\u2082O\u2083, 3.9 g/cm\u00B3, $$25C$$ & EE(1^2)EE",
                      "Al<SUB>2</SUB>O<SUB>3</SUB>, 3.9 g/cm<SUP>3</SUP>, $$25C$$ & EE(1^2)EE"}};
  for (int e = 0; e < 4; ++e) {
    EXPECT_STREQ(UL::getCompoWithSubScripts(UL::Encoding(e), c.stored).text(), c.forms[e]) << e;
  }
}

TEST(UserLabelsRendering, ScientificNotationStyles) {
  struct Row {
    O::PowerOfTenType type;
    const char* forms[4];
  };
  // The two E styles need no raised characters and so give the same text in every encoding. In the
  // other styles HTML tags the minus and the digit separately.
  const Row rows[] = {
      {O::TIMES_TEN_SUPERSCRIPT,
       {"2.5x10^-6", "2.5x10&#x207B;&#x2076;", "2.5x10\u207B\u2076", "2.5x10<SUP>-</SUP><SUP>6</SUP>"}},
      {O::LOWER_CASE_E, {"2.5e-6", "2.5e-6", "2.5e-6", "2.5e-6"}},
      {O::UPPER_CASE_E, {"2.5E-6", "2.5E-6", "2.5E-6", "2.5E-6"}},
      {O::BLANK_TIMES_TEN_SUPERSCRIPT,
       {"2.5 x 10^-6", "2.5 x 10&#x207B;&#x2076;", "2.5 x 10\u207B\u2076", "2.5 x 10<SUP>-</SUP><SUP>6</SUP>"}},
  };
  for (const Row& r : rows) {
    for (int e = 0; e < 4; ++e) {
      EXPECT_STREQ(UL::convertScientificNotationString(UL::Encoding(e), r.type, "EE(2.5^-6)EE").text(),
                   r.forms[e])
          << "type " << r.type << " encoding " << e;
    }
  }
  // Without a mantissa the "x" goes too, leaving a bare power of ten.
  const char* noMantissa[4] = {"10^6", "10&#x2076;", "10\u2076", "10<SUP>6</SUP>"};
  for (int e = 0; e < 4; ++e) {
    // The E styles cannot write a number without a mantissa, so they fall back to 10^6, with the
    // caret even in Unicode and HTML.
    EXPECT_STREQ(UL::convertScientificNotationString(UL::Encoding(e), O::LOWER_CASE_E, "EE(^6)EE").text(), "10^6");
    EXPECT_STREQ(UL::convertScientificNotationString(UL::Encoding(e), O::UPPER_CASE_E, "EE(^6)EE").text(), "10^6");
    EXPECT_STREQ(UL::convertScientificNotationString(UL::Encoding(e), O::TIMES_TEN_SUPERSCRIPT, "EE(^6)EE").text(),
                 noMantissa[e]);
  }
  const O::PowerOfTenType t3 = O::BLANK_TIMES_TEN_SUPERSCRIPT;
  // Each marker is judged by itself: the missing mantissa of the first does not affect the second.
  EXPECT_STREQ(UL::convertScientificNotationString(UL::UNICODE_ENCODING, t3, "EE(^6)EE and EE(2.5^3)EE").text(),
               "10\u2076 and 2.5 x 10\u00B3");
  // The digits of the exponent are raised, while its decimal point stays an ordinary one.
  EXPECT_STREQ(UL::convertScientificNotationString(UL::UNICODE_ENCODING, t3, "EE(1^2.5)EE").text(),
               "1 x 10\u00B2.\u2075");
  // With no caret the whole content is taken as the mantissa and the exponent is empty. Plain text
  // still writes its caret.
  EXPECT_STREQ(UL::convertScientificNotationString(UL::UNICODE_ENCODING, t3, "EE(2.5)EE").text(), "2.5 x 10");
  EXPECT_STREQ(UL::convertScientificNotationString(UL::PLAIN_TEXT_ENCODING, t3, "EE(2.5)EE").text(), "2.5 x 10^");
  EXPECT_STREQ(UL::convertScientificNotationString(UL::PLAIN_TEXT_ENCODING, t3, "EE(2.5^3").text(), "EE(2.5^3");

  // The sample for the options uses Unicode superscripts in HTML as well, not SUP tags. Its
  // trailing blank belongs to the expected text.
  EXPECT_STREQ(UL::getLabelsPowerOfTenNames(UL::HTML_ENCODING, t3).text(), "1 x 10\u2076 ");
  EXPECT_STREQ(UL::getLabelsPowerOfTenNames(UL::PLAIN_TEXT_ENCODING, O::TIMES_TEN_SUPERSCRIPT).text(), "1x10^6 ");
  EXPECT_STREQ(UL::getLabelsPowerOfTenNames(UL::UNICODE_ENCODING, O::LOWER_CASE_E).text(), "1e6 ");
  EXPECT_STREQ(UL::getLabelsPowerOfTenNames(UL::UNICODE_ENCODING, O::PowerOfTenType(4)).text(), "unknown");
}

// The standard's name is written before the number, and blanks inside the markers are trimmed, as
// for JIS. A bare IPC650 is respelled IPC-650 in a text where a pair was converted, but stays as
// it is in "IPC650 only". An opening without its closing leaves the text alone, even after a
// complete pair.
TEST(UserLabelsRendering, TestStandards) {
  struct Row {
    const char* stored;
    const char* rendered;
  };
  const Row rows[] = {
      {"ASTM(E111)ASTM", "measured in accordance with ASTM E111"},
      {"IPC650(2.5.5.3)IPC650", "measured in accordance with IPC-650 2.5.5.3"},
      {"ASTM(D 638)ASTM, ISO(527)ISO",
       "measured in accordance with ASTM D 638, measured in accordance with ISO 527"},
      {"ASTM(D 638", "ASTM(D 638"},
      {"IPC650 only", "IPC650 only"},
      {"ASTM(D150)ASTM and IPC650", "measured in accordance with ASTM D150 and IPC-650"},
      {"JIS( K 7113 )JIS, DIN(53455)DIN, IEC(60243)IEC",
       "measured in accordance with JIS K 7113, measured in accordance with DIN 53455, measured in "
       "accordance with IEC 60243"},
      {"ISO(527)ISO ISO(", "ISO(527)ISO ISO("},
  };
  for (const Row& r : rows) EXPECT_STREQ(UL::convertTestingStandardsString(r.stored).text(), r.rendered) << r.stored;
  // The markers are looked up by index, from ASTM at 0 to IPC650 at 5. An index on either side of
  // that range gives an empty text.
  EXPECT_STREQ(UL::getStandardsSymbol_left(0).text(), "ASTM(");
  EXPECT_STREQ(UL::getStandardsSymbol_right(5).text(), ")IPC650");
  EXPECT_STREQ(UL::getStandardsSymbol_left(6).text(), "");
  EXPECT_STREQ(UL::getStandardsSymbol_right(-1).text(), "");
}

// A replacement needs both the right property number and the matching words: 17 changes nothing
// without the "Cp", and dL/L is changed for number 0 but not for 3.
TEST(UserLabelsRendering, PropertyCaptions) {
  EXPECT_STREQ(UL::getUnicodePropertyRadioButton(17, "Heat capacity, Cp").text(), "Heat capacity, C\u209A");
  EXPECT_STREQ(UL::getUnicodePropertyRadioButton(17, "Heat capacity").text(), "Heat capacity");
  EXPECT_STREQ(UL::getUnicodePropertyRadioButton(14, "Fatigue e-N curve").text(), "Fatigue \u03B5-N curve");
  EXPECT_STREQ(UL::getUnicodePropertyRadioButton(45, "n vs. WL").text(), "n vs. \u03BB");
  EXPECT_STREQ(UL::getUnicodePropertyRadioButton(49, "T vs. WL").text(), "T vs. \u03BB");
  EXPECT_STREQ(UL::getUnicodePropertyRadioButton(0, "dL/L").text(), "\u0394L/L");
  EXPECT_STREQ(UL::getUnicodePropertyRadioButton(3, "dL/L").text(), "dL/L");
}

// C_OR_F writes one unit only, chosen by the unit set for the whole program, so the same label
// reads 77 F or 25 C without any change to the options.
TEST(UserLabelsRendering, TemperaturesFollowTheProgramUnit) {
  OutputOptions::Formatting f;
  f.tempUnitsToUseInLabels = O::C_OR_F;
  // The whole object is copied and put back at the end, so later tests in the same process find
  // the units they expect. The checks in between must stay EXPECT and not ASSERT, since a failed
  // ASSERT would leave the test before the restore.
  UnitsIndexClass saved = __global_unitsIndexClass;
  __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY, UnitsNamesEnums::FAHRENHEIT);
  EXPECT_STREQ(UL::getLabel(f, "at $$25C$$").text(), "at 77 F");
  __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY, UnitsNamesEnums::CELSIUS);
  EXPECT_STREQ(UL::getLabel(f, "at $$25C$$").text(), "at 25 C");
  __global_unitsIndexClass = saved;
}

// The result is the plain text form: no symbols, no lowered letters, and the direction and the
// temperature written without special characters. The values tried include those just outside the
// range 0 to 3.
TEST(UserLabelsRendering, UnknownEncodingsFallBackWithoutHarm) {
  const char* stored = "uohm-cm >= 2, 10;deg;C, BAR(1-10)BAR, Tmp = , $$25C$$";
  for (int e : {-1, 4, 7}) {
    EXPECT_STREQ(UL::getLabel(UL::Encoding(e), formatting(), stored).text(),
                 "uohm-cm >= 2, 10 C, 1-10, Tmp = , 25 C (77 F)")
        << e;
  }
}

TEST(UserLabelsRendering, XmlIsEscapedEvenWhenTemperaturesAreNotConverted) {
  FXString stored;
  // With 31 temperatures the text is over the limit of 30 up to which they are converted.
  for (int i = 0; i < 31; ++i) stored += "$$25C$$ ";
  stored += "a<b & c";
  FXString xml = UL::getLabel(UL::XML_ENCODING, formatting(), stored);
  EXPECT_EQ(xml.find("$$"), -1);
  // The numbers stay as stored, without the blank that a conversion puts before the unit. This
  // shows that the limit was reached, so the next check does test escaping on that path.
  EXPECT_GE(xml.find("25C 25C"), 0);
  EXPECT_GE(xml.find("a&lt;b &amp; c"), 0);
}

// Labels of a damaged file: a stress whose unit holds bytes that are no
// UTF-8 is left as written, in every encoding, and nothing is read past it.
TEST(UserLabelsRendering, StressesWithBytesThatAreNoUtf8StayAsWritten) {
  // 0xFF never occurs in UTF-8, while 0xE9 and 0xF0 announce two and three further bytes. Here
  // 0xE9 is followed by an ordinary character and 0xF0 is the last byte, so code that trusted the
  // announced length would run beyond the end. Both stresses lose their markers, because neither
  // unit is known.
  for (int e = 0; e < 4; ++e)
    EXPECT_STREQ(UL::getLabel(UL::Encoding(e), formatting(), "SS(1 \xFF)SS SS(2 mpa\xE9)SS x\xF0").text(),
                 "1 \xFF 2 mpa\xE9 x\xF0")
        << "encoding " << e;
}
