/*
 * Overrides table settings in two records owned by the caller for as long as the object lives. The
 * constructor saves the four values, force replaces them and the destructor writes them back, so
 * both records must outlive the object.
 */
#include "datasheet/ForcedTableSettings.h"

#include "catalog/UserOptionsEnums.h"

namespace {
using UO = UserOptionsEnums;
constexpr int VALUE_FIRST = 1;
constexpr int DECIMAL_POINT = 0;
constexpr int NEAREST_END_VALUE = 1;
}  // namespace

ForcedTableSettings::ForcedTableSettings(IterationOptions* it, OutputOptions* out)
    : iteration(it), output(out), order(it->propertyOrTemperatureFirst),
      decimalSymbol(it->decimalSeparatorDataOutputFormat), separator(out->dataSeparatorSymbol),
      outOfRange(out->outOfRangeValueType) {}

// The saved values date from construction, so a second call cannot overwrite them with forced
// ones.
void ForcedTableSettings::force(int format) {
  if (format == UO::ABAQUS_FORMAT) {
    iteration->propertyOrTemperatureFirst = VALUE_FIRST;
    iteration->decimalSeparatorDataOutputFormat = DECIMAL_POINT;
    output->dataSeparatorSymbol = UO::COMMA_SEPARATOR;
    output->outOfRangeValueType = NEAREST_END_VALUE;
    forcedAll = true;
  } else if (format == UO::ZADAR_FORMAT) {
    output->outOfRangeValueType = NEAREST_END_VALUE;
    forcedOutOfRange = true;
  }
}

ForcedTableSettings::~ForcedTableSettings() {
  if (forcedAll) {
    iteration->propertyOrTemperatureFirst = order;
    iteration->decimalSeparatorDataOutputFormat = decimalSymbol;
    output->dataSeparatorSymbol = separator;
  }
  // After ZADAR only this setting is put back, so changes made meanwhile to the other three
  // survive.
  if (forcedAll || forcedOutOfRange) output->outOfRangeValueType = outOfRange;
}
