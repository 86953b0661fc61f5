/*
 * Pins the catalog's static lookups against literal values: names and unit texts by kind and
 * property id, the predicates that sort properties into groups, and the choices for plot axes and
 * numeric output. The calls need no object and the tests share no changing state, so they can run
 * in any order. Property ids run from 0 to 51, and several tests step outside that range to fix
 * what a bad id gives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "catalog/DefinePropNames.h"

typedef DefinePropNames P;

namespace {
// One expected text for a pair of name kind and property id; the same id can differ between kinds,
// as 36 does with ESSCC and ECSSC.
struct NameCase {
  int kind;
  int property;
  const char* name;
};
}  // namespace

TEST(DefinePropNames, NamesOfEveryKind) {
  const NameCase cases[] = {
      {P::MEDIUM_NAME, 17, "Heat capacity, Cp"},
      {P::LONG_NAME, 17, "Heat capacity"},
      {P::MEDIUM_NAME, 1, "Thermal conductivity"},  // as the long name
      {P::USER_MATS_ID, 41, "DCRPT"},
      {P::USER_MATS_ID, 49, "TWL"},
      {P::SHORT_SYMBOL, 36, "ESSCC"},
      {P::USER_MATS_ID, 36, "ECSSC"},
      {P::ZADAR_CLASSIC_LABEL, 0, "THSX"},
      {P::ZADAR_CLASSIC_COMPONENTS, 0, "0"},
      {P::ZADAR_CLASSIC_LABEL, 16, "CTEX"},
      {P::ZADAR_CLASSIC_COMPONENTS, 16, "0"},
      {P::ZADAR_CLASSIC_COMPONENTS, 1, "3 KXX KYY KZZ"},
      {P::SOLIDWORKS_ID, 47, "SIGXT"},
      {P::SOLIDWORKS_ID, 5, "SIGXT"},
      {P::SOLIDWORKS_NAME, 2, "unknown"},
      {P::MATML_UNITS_TEXT, 19, ""},
      {P::MATML_UNITS_TEXT, 14, "unknown"},
      {P::FLOW3D_FLUIDS_NAME, 26, "mut"},
      {P::FLOW3D_SOLIDS_NAME, 26, "unknown"},
      {P::FLOW3D_CSV_NAME, 27, "bulk modulus"},
      {P::Y_AXIS_NAME, 35, "engineering stress"},
      {P::Y_AXIS_NAME, 9, "Specific heat"},
      {P::X_AXIS_NAME, 45, "Wave Length (nm)"},
      {P::X_AXIS_NAME, 9, "Temperature"},
      {P::X_AXIS_NAME, 23, "Magnetic Field Intensity"},
      {P::CODE_FUNCTION_PREFIX, 10, "elect_cond_"},
      {P::INDEPENDENT_VARIABLE, 51, "cr"},
      {P::ZADAR_WB_UNITS_XML, 19, "<Unitless/>"},
      {P::ZADAR_WB_UNITS_XML, 13, "<Unit>Pa</Unit>"},
      {P::ZADAR_WB_UNITS_XML, 1, "<Unit>W</Unit>\n<Unit factor=\"-1\">m</Unit>\n<Unit factor=\"-1\">C</Unit>"},
      {P::ZADAR_WB_UNITS_XML, 6, "unknown"},
      // An id outside the table gets the defaults of every kind.
      {P::INDEPENDENT_VARIABLE, 60, "t"},
      {P::ZADAR_CLASSIC_COMPONENTS, 60, "0"},
      {P::LONG_NAME, 60, "unknown"},
      {P::LONG_NAME, -1, "unknown"},
      {P::SHORT_SYMBOL, 52, "unknown"},
      // A kind that names nothing.
      {13, 3, "unknown"},
      {99, 3, "unknown"},
  };
  // A failed row does not stop the loop, so the streamed kind and id are what tells the rows
  // apart.
  for (const NameCase& c : cases)
    EXPECT_STREQ(P::propName(c.kind, c.property).text(), c.name) << c.kind << "/" << c.property;
}

TEST(DefinePropNames, ResistivityUnitElementsAreElevenLines) {
  FXString xml = P::propName(P::ZADAR_WB_UNITS_XML, 2);
  // Ten line breaks plus an ending in the closing tag make eleven lines; a trailing newline would
  // break both checks.
  EXPECT_EQ(xml.contains('\n'), 10);
  EXPECT_EQ(xml.find("<Units>\n"), 0);
  // The third inverse power is spelt as three equal elements, not as one with a factor of -3.
  EXPECT_EQ(xml.contains("<Unit factor=\"-1\">sec</Unit>"), 3);
  EXPECT_TRUE(xml.right(8) == "</Units>");
}

TEST(DefinePropNames, SymbolsPrefixesAndOrderAreUnique) {
  std::set<std::string> symbols, prefixes, userIds;
  // A set drops duplicates, so 52 entries after the loop mean that no two ids share a text.
  for (int id = 0; id < P::NUM_PROPERTIES; ++id) {
    symbols.insert(P::propName(P::SHORT_SYMBOL, id).text());
    prefixes.insert(P::propName(P::CODE_FUNCTION_PREFIX, id).text());
    userIds.insert(P::propName(P::USER_MATS_ID, id).text());
  }
  EXPECT_EQ(symbols.size(), 52u);
  EXPECT_EQ(prefixes.size(), 52u);
  EXPECT_EQ(userIds.size(), 52u);
  // 52 different integers with 0 as the smallest and 51 as the largest can only be 0 to 51 once
  // each, so the order skips and repeats no property.
  std::set<int> order(P::propertyOrderInUI, P::propertyOrderInUI + P::NUM_PROPERTIES);
  EXPECT_EQ(order.size(), 52u);
  EXPECT_EQ(*order.begin(), 0);
  EXPECT_EQ(*order.rbegin(), 51);
  EXPECT_EQ(P::getMaxShortNameLength(), 5);
}

TEST(DefinePropNames, EquationTypeNames) {
  EXPECT_STREQ(P::eqnTypeName(EquationTypeEnums::POLYNOMINAL).text(), "POLYNOMINAL");
  EXPECT_STREQ(P::eqnTypeName(9).text(), "POLYNOMINAL_FIT_OF_ARRHENIUS");
  EXPECT_STREQ(P::eqnTypeName(10).text(), "unknown");
  EXPECT_STREQ(P::eqnTypeName(-1).text(), "unknown");
}

TEST(DefinePropNames, TemperatureDependenceFollowsItsDefinition) {
  // These 30 ids and the 11 in the next set leave 4, 7, 12, 15, 23, 31, 35, 36, 39, 43 and 44. For
  // list and rule to agree, the strain and magnetic predicates must claim each of those and none
  // of the 30.
  const std::set<int> listed = {0,  1,  2,  3,  5,  8,  9,  10, 11, 13, 16, 17, 18, 19, 20,
                                21, 24, 25, 26, 27, 28, 29, 32, 33, 38, 40, 46, 47, 48, 50};
  const std::set<int> others = {6, 14, 22, 30, 34, 37, 41, 42, 45, 49, 51};
  for (int id = -2; id < 55; ++id) {
    bool byRule = P::isValidPropertyId(id) && !P::isPropX_Strain(id) && !P::isPropA_Magnetic(id) &&
                  !others.count(id);
    EXPECT_EQ(P::isPropTemperatureDependent(id), listed.count(id) == 1) << id;
    EXPECT_EQ(P::isPropTemperatureDependent(id), byRule) << id;
    // Id 0 depends on temperature yet takes no single-point data.
    EXPECT_EQ(P::propertySupportsSinglePointData(id), id != 0 && listed.count(id) == 1) << id;
  }
}

TEST(DefinePropNames, Predicates) {
  EXPECT_TRUE(P::isPropA_Stress(51));
  EXPECT_FALSE(P::isPropA_Stress(3));
  EXPECT_TRUE(P::propertySupportsRawData(22));
  EXPECT_FALSE(P::propertySupportsRawData(30));
  EXPECT_TRUE(P::propHasTemperatureInUnits(17));
  EXPECT_TRUE(P::canPropertyBeAnArrheniusFit(26));
  EXPECT_FALSE(P::canPropertyBeAnArrheniusFit(1));
  EXPECT_TRUE(P::userMatHasMetaData(46));
  EXPECT_TRUE(P::hasReferenceTemp(45));
  EXPECT_FALSE(P::hasReferenceTemp(1));
  EXPECT_TRUE(P::printWith6DecimalsInCodeOutput(34));
  // Ids from a file outside 0-51 belong to no family.
  for (int id : {-1, 52, 63, 64, 1000}) {
    EXPECT_FALSE(P::isPropA_Magnetic(id)) << id;
    EXPECT_FALSE(P::hasReferenceTemp(id)) << id;
  }
}

TEST(DefinePropNames, NumericOutputByDecades) {
  // With 0 as first argument the range decides: 1 to 100000 spans five decades and passes, 100 to
  // 10000 spans two and does not. A lower bound of 0 has no logarithm but is still accepted with
  // 20000 above it.
  EXPECT_TRUE(P::outputNumericDataInDecades(0, 1, 100000));
  EXPECT_FALSE(P::outputNumericDataInDecades(0, 100, 10000));
  EXPECT_TRUE(P::outputNumericDataInDecades(0, 0, 20000));
  EXPECT_FALSE(P::outputNumericDataInDecades(0, 0, 0));
  // The first arguments 3 and 7 give true even for an empty range or one within a single decade.
  EXPECT_TRUE(P::outputNumericDataInDecades(3, 0, 0));
  EXPECT_TRUE(P::outputNumericDataInDecades(7, 300, 400));
  EXPECT_FALSE(P::outputNumericDataInDecades(0, 1, -5));
}

TEST(DefinePropNames, PlotAxisChoices) {
  // Without the flag, only the range that runs from below zero to above it is refused here.
  EXPECT_FALSE(P::allowZeroYscale(false, -1, 2));
  EXPECT_TRUE(P::allowZeroYscale(false, 0, 0));
  EXPECT_TRUE(P::allowZeroYscale(false, -3, -1));
  EXPECT_FALSE(P::allowZeroYscale(true, 1, 2));
  // The next three calls each change one argument of this one, and each change alone turns the
  // answer to false.
  EXPECT_TRUE(P::allowInvertedYscale(48, -5, 0, false));
  EXPECT_FALSE(P::allowInvertedYscale(48, -5, 0, true));
  EXPECT_FALSE(P::allowInvertedYscale(47, -5, 0, false));
  EXPECT_FALSE(P::allowInvertedYscale(48, -5, 1, false));
}

TEST(DefinePropNames, SolidWorksNumbers) {
  EXPECT_EQ(P::solidWorksCurveUnitsNumber(ExportFormatEnums::SOLIDWORKS_CURVE_ID, 1), 16);
  EXPECT_EQ(P::solidWorksCurveUnitsNumber(ExportFormatEnums::SOLIDWORKS_UNITS_NUMBER, 1), 105);
  EXPECT_EQ(P::solidWorksCurveUnitsNumber(0, 36), 1000);
  EXPECT_EQ(P::solidWorksCurveUnitsNumber(1, 24), 103);
  // -1 means that there is no number, whether the property lacks one, the selector is unknown or
  // the id is out of range.
  EXPECT_EQ(P::solidWorksCurveUnitsNumber(0, 2), -1);
  EXPECT_EQ(P::solidWorksCurveUnitsNumber(2, 1), -1);
  EXPECT_EQ(P::solidWorksCurveUnitsNumber(0, 99), -1);
}
