/*
 * Looks up the names, behaviour families and export numbers of a property from constant data. Name
 * queries try the program's own name table first, then the export table, then a fixed fallback
 * text. Yes-or-no family queries test one bit of a 64-bit set built at compile time, and the
 * SOLIDWORKS query scans a short list of rows. The scale and decade queries work from the limits
 * passed in. Nothing here changes at run time, so calls may come in any order.
 */
#include "catalog/DefinePropNames.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "base/EquationGrammar.h"
#include "catalog/PropertyExportNameTable.h"
#include "catalog/PropertyNameTable.h"

namespace {

typedef std::uint64_t PropertySet;

// Bit n stands for id n, so {1, 9, 17} gives 0x20202. An id outside 0 to 63 would be an undefined
// shift, which stops the build in the constexpr sets below; a repeated id does no harm.
constexpr PropertySet setOf(std::initializer_list<int> ids) {
  PropertySet s = 0;
  for (int id : ids) s |= PropertySet(1) << id;
  return s;
}

bool inSet(PropertySet s, int property) {
  // The range check has to come first: it keeps a negative or too large id out of the shift and
  // makes it answer false.
  return DefinePropNames::isValidPropertyId(property) && ((s >> property) & 1u);
}

constexpr PropertySet X_STRAIN = setOf({4, 12, 35, 36, 39});
constexpr PropertySet MAGNETIC = setOf({7, 15, 23, 31, 43, 44});
constexpr PropertySet NOT_AGAINST_TEMPERATURE = setOf({6, 14, 22, 30, 34, 37, 41, 42, 45, 49, 51});
// Bits 0 to 51 set. This form holds only while NUM_PROPERTIES is below 64.
constexpr PropertySet ALL_PROPERTIES = (PropertySet(1) << DefinePropNames::NUM_PROPERTIES) - 1;
// The three families share no id, so 52 - 5 - 6 - 11 = 30 remain. A new property counts as
// temperature dependent unless it is added to one of them.
constexpr PropertySet TEMPERATURE_DEPENDENT =
    ALL_PROPERTIES & ~(X_STRAIN | MAGNETIC | NOT_AGAINST_TEMPERATURE);
constexpr PropertySet STRESS = setOf({4, 5, 6, 12, 13, 21, 22, 30, 33, 35, 36, 37, 39, 47, 51});
constexpr PropertySet RAW_DATA = setOf({22, 51});
constexpr PropertySet TEMPERATURE_IN_UNITS = setOf({1, 9, 17});
constexpr PropertySet ARRHENIUS_FIT = setOf({2, 10, 18, 26});
constexpr PropertySet USER_MAT_META_DATA = setOf({4, 6, 12, 14, 37, 39, 40, 43, 44, 46});
// These are the 22 ids that TEMPERATURE_DEPENDENT leaves out, plus DL_L and MTE. The list is
// separate, so moving an id between families does not update it.
constexpr PropertySet REFERENCE_TEMP = setOf(
    {0, 4, 6, 7, 8, 12, 14, 15, 22, 23, 30, 31, 34, 35, 36, 37, 39, 41, 42, 43, 44, 45, 49, 51});
constexpr PropertySet SIX_DECIMALS_IN_CODE =
    setOf({4, 7, 12, 15, 23, 31, 34, 35, 36, 39, 43, 44, 51});

struct SolidWorksNumbers {
  int property;
  int curveId;
  int unitsNumber;
};

// One row per property: the search stops at the first match, so a second row would never be read.
const SolidWorksNumbers SOLIDWORKS_NUMBERS[] = {
    {1, 16, 105},  {3, 0, 101},  {4, 1000, 100}, {12, 1000, 100}, {35, 1000, 100},
    {36, 1000, 100}, {5, 10, 101}, {47, 10, 101},  {6, 0, 19},      {14, 0, 19},
    {8, 13, 104},  {9, 19, 106}, {11, 6, 101},   {13, 12, 101},   {21, 12, 101},
    {19, 3, 102},  {24, 9, 103},
};

// A null result means no name here and sends propName on to the export table. Axis and medium
// names fall back to other text first; the title does not.
const char* programName(int kind, const PropertyNameTable::Row& r) {
  switch (kind) {
    case DefinePropNames::SHORT_SYMBOL: return r.shortSymbol;
    case DefinePropNames::Y_AXIS_NAME: return r.yAxisName ? r.yAxisName : r.longName;
    case DefinePropNames::X_AXIS_NAME: return r.xAxisName ? r.xAxisName : "Temperature";
    case DefinePropNames::LONG_NAME: return r.longName;
    case DefinePropNames::MEDIUM_NAME: return r.mediumName ? r.mediumName : r.longName;
    case DefinePropNames::TITLE_NAME: return r.titleName;
    case DefinePropNames::USER_MATS_ID: return r.userMatsId;
    case DefinePropNames::CODE_FUNCTION_PREFIX: return r.codeFunctionPrefix;
    case DefinePropNames::INDEPENDENT_VARIABLE: return r.independentVariable;
    default: return nullptr;
  }
}

const char* exportName(int kind, const PropertyExportNameTable::Row& r) {
  switch (kind) {
    case DefinePropNames::SOLIDWORKS_NAME: return r.solidWorksName;
    case DefinePropNames::SOLIDWORKS_ID: return r.solidWorksId;
    case DefinePropNames::ZADAR_WB_NAME: return r.zadarWbName;
    case DefinePropNames::ZADAR_WB_UNITS_XML: return r.zadarWbUnitsXml;
    case DefinePropNames::ZADAR_CLASSIC_LABEL: return r.zadarClassicLabel;
    case DefinePropNames::ZADAR_CLASSIC_COMPONENTS: return r.zadarClassicComponents;
    case DefinePropNames::MATML_UNITS_TEXT: return r.matmlUnitsText;
    case DefinePropNames::FLOW3D_FLUIDS_NAME: return r.flow3dFluidsName;
    case DefinePropNames::FLOW3D_SOLIDS_NAME: return r.flow3dSolidsName;
    case DefinePropNames::FLOW3D_CSV_NAME: return r.flow3dCsvName;
    default: return nullptr;
  }
}

}  // namespace

FXString DefinePropNames::propName(int kind, int property) {
  const char* name = nullptr;
  if (const PropertyNameTable::Row* r = PropertyNameTable::row(property)) name = programName(kind, *r);
  if (!name)
    if (const PropertyExportNameTable::Row* r = PropertyExportNameTable::row(property))
      name = exportName(kind, *r);
  if (name) return name;
  if (kind == ZADAR_CLASSIC_COMPONENTS) return "0";
  if (kind == INDEPENDENT_VARIABLE) return "t";
  return UNKNOWN_PROPERTY_NAME;
}

FXString DefinePropNames::eqnTypeName(int type) {
  if (!EquationGrammar::isFitType(type)) return UNKNOWN_PROPERTY_NAME;
  return EquationGrammar::FIT_TYPES[type].name;
}

int DefinePropNames::getMaxShortNameLength() {
  int longest = 0;
  for (int id = 0; id < NUM_PROPERTIES; ++id) {
    // Needs a row with a non-null short symbol for every id, as neither is checked.
    int n = (int)std::strlen(PropertyNameTable::row(id)->shortSymbol);
    if (n > longest) longest = n;
  }
  return longest;
}

bool DefinePropNames::isPropTemperatureDependent(int p) { return inSet(TEMPERATURE_DEPENDENT, p); }
bool DefinePropNames::propertySupportsSinglePointData(int p) {
  // DL_L is temperature dependent but is excluded here.
  return p != DL_L && inSet(TEMPERATURE_DEPENDENT, p);
}
bool DefinePropNames::isPropX_Strain(int p) { return inSet(X_STRAIN, p); }
bool DefinePropNames::isPropA_Magnetic(int p) { return inSet(MAGNETIC, p); }
bool DefinePropNames::isPropA_Stress(int p) { return inSet(STRESS, p); }
bool DefinePropNames::propertySupportsRawData(int p) { return inSet(RAW_DATA, p); }
bool DefinePropNames::propHasTemperatureInUnits(int p) { return inSet(TEMPERATURE_IN_UNITS, p); }
bool DefinePropNames::canPropertyBeAnArrheniusFit(int p) { return inSet(ARRHENIUS_FIT, p); }
bool DefinePropNames::userMatHasMetaData(int p) { return inSet(USER_MAT_META_DATA, p); }
bool DefinePropNames::hasReferenceTemp(int p) { return inSet(REFERENCE_TEMP, p); }
bool DefinePropNames::printWith6DecimalsInCodeOutput(int p) { return inSet(SIX_DECIMALS_IN_CODE, p); }

bool DefinePropNames::outputNumericDataInDecades(int type, double xmin, double xmax) {
  if (type == EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN ||
      type == EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X)
    return true;
  // A NaN limit counts as non-zero here.
  if (xmin != 0.0 && xmax != 0.0 && std::log10(xmax) - std::log10(xmin) > 4.0) return true;
  // Also reached when both limits are non-zero but span four decades or less: 10 to 50000 spans
  // 3.7, yet gives true below because log10(50000) is 4.7. A negative xmax yields NaN and so
  // false.
  if (xmax == 0.0) return false;
  return std::log10(xmax) > 4.0;
}

bool DefinePropNames::allowInvertedYscale(int property, double ymin, double ymax, bool yLogScale) {
  return property == SEEBECK_COEFF && ymin <= 0.0 && ymax <= 0.0 && !yLogScale;
}

bool DefinePropNames::allowZeroYscale(bool yLogScale, double ymin, double ymax) {
  if (yLogScale) return false;
  // Zero may be an end of the range but not lie inside it: 0 to 5 passes, -5 to 3 does not.
  return (ymin >= 0.0 && ymax >= 0.0) || (ymin <= 0.0 && ymax <= 0.0);
}

int DefinePropNames::solidWorksCurveUnitsNumber(int which, int property) {
  for (const SolidWorksNumbers& n : SOLIDWORKS_NUMBERS) {
    if (n.property != property) continue;
    if (which == ExportFormatEnums::SOLIDWORKS_CURVE_ID) return n.curveId;
    if (which == ExportFormatEnums::SOLIDWORKS_UNITS_NUMBER) return n.unitsNumber;
    // Any other `which` has no number. Zero cannot serve as the "none" value, since it is a real
    // curve id in the table.
    return -1;
  }
  return -1;
}
