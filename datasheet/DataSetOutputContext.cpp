/*
 * Prepares the values that the output writers share. setUnits derives factors and unit texts from
 * the program-wide unit selection; zoneTests turns numeric bounds into comparison texts and
 * evaluates the equations at both ends of the range. That evaluation goes through valueAt, which
 * uses the stored property, factor and output format, so these must be set before zoneTests is
 * called.
 */
#include "datasheet/DataSetOutputContext.h"

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/UnitsDefinitions.h"
#include "numeric/CodeOutputTexts.h"
#include "numeric/GetNumericData.h"

namespace {
constexpr int FIELD_STRENGTH = 31;
constexpr int FLUX_DENSITY = 23;
constexpr int TEMPERATURE_SLOT = 52;
}  // namespace

void DataSetOutputContext::setUnits(int id, EquationTypeEnums::EquationFitTypes type,
                                    int* slotUnits) {
  UnitsDefinitions units;
  // Has to come first: the temperature unit and the labels below are read from the array it fills.
  units.setAllUnits(slotUnits);
  property = id;
  temperatureUnit = slotUnits[TEMPERATURE_SLOT];
  factor = units.getUnitConversionFactor(id);
  correction = units.getIndependentUnitsCorrection(id);
  unitNote = "data is in units of " + UnitsDefinitions::getUnitLabel(id, slotUnits);
  if (id == 45 || id == 49) {
    FXString letter = DefinePropNames::propName(DefinePropNames::INDEPENDENT_VARIABLE, id);
    if (EquationTypeEnums::isLogOfXFit(type)) letter += letter;
    unitNote += FXString().format(" and %s must be in nm", letter.text());
  }
  // Cleared first, so a property without a field or flux variable does not keep the label of an
  // earlier call.
  xUnit = FXString();
  if (id == 7 || id == 15 || id == 23) xUnit = UnitsDefinitions::getUnitLabel(FIELD_STRENGTH, slotUnits);
  if (id == 31 || id == 43 || id == 44) xUnit = UnitsDefinitions::getUnitLabel(FLUX_DENSITY, slotUnits);
}

double DataSetOutputContext::valueAt(const DataSetZones& z, int zone, double x) const {
  FormattedEquation eq;
  // x is in the stored unit, as the bounds are: the equation is read there
  // without the display correction of the field or flux, as the numeric
  // engine reads it.
  eq.setEquation(factor, property, outputFormat, z.type, z.equations[zone], false, 1.0);
  return eq.value(x);
}

ZoneTests DataSetOutputContext::zoneTests(const DataSetZones& z, const FXString& plus,
                                          const FXString& minus) const {
  ZoneTests t;
  const double tolerance = GetNumericData::zoneTolerance(property, z.type, z.low(), z.high());
  t.low = CodeOutputTexts::boundWithTolerance(property, z.type, z.low(), tolerance, minus);
  // The top of zone k is bounds[k + 1], so the last entry is the high end of the whole range.
  for (int k = 0; k < z.count; ++k)
    t.tops[k] = CodeOutputTexts::boundWithTolerance(property, z.type, z.bounds[k + 1], tolerance, plus);
  t.lowValue = valueAt(z, 0, z.low());
  t.highValue =
      valueAt(z, GetNumericData::zoneFor(z.bounds, z.count, z.high(), 0, tolerance), z.high());
  return t;
}
