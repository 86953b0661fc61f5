/*
 * Checks the converters that find marked lengths, stresses and dielectric strengths in a text and
 * write them in metric units, in inch-based units or in both. The order option decides which unit
 * comes first and whether the other follows in parentheses. Tables cover one marker under several
 * orders, and expectAll takes pairs of an actual and an expected text for the special cases. The
 * last test covers the captions that describe these options.
 */
#include <gtest/gtest.h>

#include "catalog/LabelTestCases.h"

namespace {
using UL = UserLabels;
using O = UserOptionsEnums;

using LabelTestCases::expectAll;
}  // namespace

// Under AS_ENTERED_IN_DATABASE the unit of the stored text comes first, so 1 inch gives "1 inch
// (25.4 mm)" and 1.5 mm gives "1.5 mm (0.0591 inch)". The other two orders are fixed, whatever
// unit was stored.
TEST(UserLabelsQuantities, LengthsInEachOrder) {
  struct Row {
    const char* marker;
    const char* order0;
    const char* order2;
    const char* order5;
  };
  // Results are rounded for reading: 0.064 inch is 1.6256 mm and shows as 1.63, 24 inch is 609.6
  // mm and shows as 610. A range keeps its "to", and three values separated by commas are joined
  // with "x" in the result.
  const Row rows[] = {
      {"LL(1.5 mm)LL", "1.5 mm (0.0591 inch)", "0.0591 inch (1.5 mm)", "1.5 mm (0.0591 inch)"},
      {"LL(1 inch)LL", "25.4 mm (1 inch)", "1 inch (25.4 mm)", "1 inch (25.4 mm)"},
      {"LL(1 cm)LL", "1 cm (0.394 inch)", "0.394 inch (1 cm)", "1 cm (0.394 inch)"},
      {"LL(0.5 inch to 0.75 inch)LL", "12.7 mm to 19 mm (0.5 inch to 0.75 inch)",
       "0.5 inch to 0.75 inch (12.7 mm to 19 mm)", "0.5 inch to 0.75 inch (12.7 mm to 19 mm)"},
      {"LL(6 mm x 10 mm)LL", "6 mm x 10 mm (0.236 inch x 0.394 inch)",
       "0.236 inch x 0.394 inch (6 mm x 10 mm)", "6 mm x 10 mm (0.236 inch x 0.394 inch)"},
      {"LL(0.064 inch, 24 inch, 48 inch)LL", "1.63 mm x 610 mm x 1219 mm (0.064 inch x 24 inch x 48 inch)",
       "0.064 inch x 24 inch x 48 inch (1.63 mm x 610 mm x 1219 mm)",
       "0.064 inch x 24 inch x 48 inch (1.63 mm x 610 mm x 1219 mm)"},
      {"LL(1 mmm)LL", "1 mmm (0.0394 inch)", "0.0394 inch (1 mmm)", "1 mmm (0.0394 inch)"},
  };
  for (const Row& r : rows) {
    EXPECT_STREQ(UL::convertLengthString(O::MM_AND_INCH, r.marker).text(), r.order0) << r.marker;
    EXPECT_STREQ(UL::convertLengthString(O::INCH_AND_MM, r.marker).text(), r.order2) << r.marker;
    EXPECT_STREQ(UL::convertLengthString(O::AS_ENTERED_IN_DATABASE, r.marker).text(), r.order5) << r.marker;
  }
  // One unit alone is written without parentheses, and each marked length in a text is converted.
  // Two values separated by a comma are not a known form, unlike three. A single unbalanced marker
  // keeps the whole text as it is, including its complete pair. For the last two rows, -0.2 and
  // -0.21 inch are -5.08 and -5.334 mm, which would both read -5, so they become -5.1 and -5.3;
  // -0.2001 inch is -5.08254 mm, too close to -5.08 to need the extra decimal.
  expectAll({
      {UL::convertLengthString(O::ONLY_MM, "LL(1 inch)LL thick"), "25.4 mm thick"},
      {UL::convertLengthString(O::ONLY_INCH, "LL(1.5 mm)LL"), "0.0591 inch"},
      {UL::convertLengthString(O::ONLY_MM, "a LL(1.5 mm)LL and LL(1.5 mm)LL"), "a 1.5 mm and 1.5 mm"},
      // Without a known unit, or with mixed units, the text is kept without markers.
      {UL::convertLengthString(O::MM_AND_INCH, "LL( 3 ft )LL"), "3 ft"},
      {UL::convertLengthString(O::MM_AND_INCH, "LL(1 mm to 1 inch)LL"), "1 mm to 1 inch"},
      {UL::convertLengthString(O::MM_AND_INCH, "LL(1 mm, 2 mm)LL"), "1 mm, 2 mm"},
      {UL::convertLengthString(O::MM_AND_INCH, "LL(1 mm)LL LL(2 mm"), "LL(1 mm)LL LL(2 mm"},
      // A length whose number cannot be read (what nesting leaves inside the
      // first pair) is no length to convert: it read as 0 ("2 mm (0 inch)").
      {UL::convertLengthString(O::MM_AND_INCH, "LL(LL(2 mm)LL)LL"), "LL(2 mm)LL"},
      {UL::convertLengthString(O::MM_AND_INCH, "LL(about mm)LL"), "about mm"},
      {UL::convertLengthString(O::MM_AND_INCH, "LL(LL(1 inch to 2 inch)LL)LL"), "LL(1 inch to 2 inch)LL"},
      {UL::convertLengthString(O::MM_AND_INCH, "LL(LL(1 mm x 2 mm x 3 mm)LL)LL"), "LL(1 mm x 2 mm x 3 mm)LL"},
      {UL::convertLengthString(O::MM_AND_INCH, "LL(0 mm)LL"), "0 mm (0 inch)"},
      // Equal texts for values more than 1 % apart get one more decimal.
      {UL::convertLengthString(O::ONLY_MM, "LL(-0.2 inch to -0.21 inch)LL"), "-5.1 mm to -5.3 mm"},
      {UL::convertLengthString(O::ONLY_MM, "LL(-0.2 inch to -0.2001 inch)LL"), "-5 mm to -5 mm"},
  });
}

// The prefix follows the size of the value and not the stored unit: 0.1 MPa is written as 100 kPa,
// and 16.5 msi as 114 GPa.
TEST(UserLabelsQuantities, Stresses) {
  struct Row {
    const char* marker;
    const char* order0;
  };
  // Bar and atm belong to neither system, so both systems are shown and the stored value is kept
  // in the parentheses, before a slash. Units match in any case, and a comma after the number is
  // accepted, as in "10.0000, MPA". An unknown unit such as N/mm2 loses its markers and is
  // otherwise unchanged. Very small values switch to exponent notation, as 1 Pa does in psi.
  const Row rows[] = {
      {"SS(60 ksi)SS", "414 MPa (60 ksi)"},       {"SS(0.1 MPa)SS", "100 kPa (14.5 psi)"},
      {"SS(6 GPa)SS", "6 GPa (870 ksi)"},         {"SS(16.5 msi)SS", "114 GPa (16.5 Msi)"},
      {"SS(93 kPa)SS", "93 kPa (13.5 psi)"},      {"SS(250 bar)SS", "25 MPa (250 bar/3.62 ksi)"},
      {"SS(10.0000, MPA)SS", "10 MPa (1.45 ksi)"}, {"SS(1 Pa)SS", "1 Pa (1.45e-04 psi)"},
      {"SS(1 atm)SS", "101 kPa (1 atm/14.7 psi)"}, {"SS(5 N/mm2)SS", "5 N/mm2"},
      {"SS(x MPa)SS", "0.00e+00 Pa (0.00e+00 psi)"},
      {"SS(1 MPa)SS and SS(1 MPa)SS", "1 MPa (145 psi) and 1 MPa (145 psi)"},
      {"SS(1 MPa)SS SS(2 MPa", "SS(1 MPa)SS SS(2 MPa"},
  };
  for (const Row& r : rows) EXPECT_STREQ(UL::convertStressString(O::MPA_AND_KSI, r.marker).text(), r.order0) << r.marker;
  // The stored bar value leads the parentheses in this order too, and the options for a single
  // system drop it.
  expectAll({
      {UL::convertStressString(O::KSI_AND_MPA, "SS(250 bar)SS"), "3.62 ksi (250 bar/25 MPa)"},
      {UL::convertStressString(O::ONLY_MPA, "SS(1 atm)SS"), "101 kPa"},
      {UL::convertStressString(O::ONLY_KSI, "SS(60 ksi)SS"), "60 ksi"},
      {UL::convertStressString(O::KSI_AND_MPA, "SS(60 ksi)SS"), "60 ksi (414 MPa)"},
  });
}

// The stress order is reused for this quantity: the MPa side stands for kV/mm and the ksi side for
// V/mil. One mil is 0.0254 mm, so 1 kV/mm equals 25.4 V/mil: 3 kV/mm is 76.2, shown as 76, and
// 1607 V/mil is 63.27 kV/mm, shown as 63.3.
TEST(UserLabelsQuantities, DielectricStrengths) {
  // A value in kV/mil is rewritten in V/mil, so 1.7 becomes 1700. kV/cm is not converted and only
  // loses its markers.
  expectAll({
      {UL::convertDielectricStrengthString(O::MPA_AND_KSI, "breakdown strength = DS(16.8 kV/mm)DS"),
       "breakdown strength = 16.8 kV/mm (425 V/mil)"},
      {UL::convertDielectricStrengthString(O::MPA_AND_KSI, "x DS(1607 V/mil)DS"), "x 63.3 kV/mm (1607 V/mil)"},
      {UL::convertDielectricStrengthString(O::MPA_AND_KSI, "x DS(1.7 kV/mil)DS"), "x 66.9 kV/mm (1700 V/mil)"},
      {UL::convertDielectricStrengthString(O::MPA_AND_KSI, "x DS(3 kV/mm)DS"), "x 3 kV/mm (76 V/mil)"},
      {UL::convertDielectricStrengthString(O::KSI_AND_MPA, "x DS(3 kV/mm)DS"), "x 76 V/mil (3 kV/mm)"},
      {UL::convertDielectricStrengthString(O::ONLY_MPA, "x DS(3 kV/mm)DS"), "x 3 kV/mm"},
      {UL::convertDielectricStrengthString(O::ONLY_KSI, "x DS(3 kV/mm)DS"), "x 76 V/mil"},
      {UL::convertDielectricStrengthString(O::MPA_AND_KSI, "x DS(3 kV/cm)DS"), "x 3 kV/cm"},
      // The opening marker counts only after a blank.
      {UL::convertDielectricStrengthString(O::MPA_AND_KSI, "DS(16.8 kV/mm)DS"), "DS(16.8 kV/mm)DS"},
  });
}

// The samples in the captions are fixed texts, and their trailing blank is part of what is
// compared. A value without a caption gives "unknown", which the casts to 4 and 9 check.
TEST(UserLabelsQuantities, OptionCaptions) {
  expectAll({
      {UL::getLabelsNoteLengthOrderNames(O::MM_AND_INCH), "mm and inch   -->   25.4 mm (1 inch) "},
      {UL::getLabelsNoteLengthOrderNames(O::ONLY_MM), "Only mm   -->   25 mm "},
      {UL::getLabelsNoteLengthOrderNames(O::INCH_AND_MM), "inch and mm   -->   1 inch (25.4 mm) "},
      {UL::getLabelsNoteLengthOrderNames(O::ONLY_INCH), "Only inch   -->   1 inch "},
      {UL::getLabelsNoteLengthOrderNames(O::AS_ENTERED_IN_DATABASE), "as-entered in database"},
      {UL::getLabelsNoteLengthOrderNames(O::LengthOrder(4)), "unknown"},
      {UL::getLabelsNoteStressOrderNames(O::MPA_AND_KSI), "MPa and ksi   -->   85 MPa (12.3 ksi) "},
      {UL::getLabelsNoteStressOrderNames(O::KSI_AND_MPA), "ksi and MPa   -->   12.3 ksi (85 MPa) "},
      {UL::getLabelsNoteStressOrderNames(O::ONLY_MPA), "Only MPa   -->   85 MPa "},
      {UL::getLabelsNoteStressOrderNames(O::ONLY_KSI), "Only ksi   -->   12.3 ksi "},
      {UL::getLabelsNoteStressOrderNames(O::StressOrder(9)), "unknown"},
  });
}
