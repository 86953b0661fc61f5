// Feeds arbitrary zone bounds, increments and column choices (as a damaged
// settings file or data set could hold them) to the numeric iteration: it
// must end, never write outside its arrays and never produce more points
// than its bounds allow.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "numeric/GetNumericData.h"

namespace {
double take(const uint8_t*& data, size_t& size) {
  double v = 0.0;
  if (size >= sizeof v) {
    std::memcpy(&v, data, sizeof v);
    data += sizeof v;
    size -= sizeof v;
  }
  return v;
}
int takeByte(const uint8_t*& data, size_t& size) {
  if (size == 0) return 0;
  --size;
  return *data++;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OutputOptions output;
  IterationOptions iteration;
  MaterialDataFormOptions form;
  form.iMaterialProperty = takeByte(data, size) % 52;
  form.equationOutputFormat = takeByte(data, size) % 13;
  const int zones = takeByte(data, size) % 25;  // also more than the arrays hold
  const int type = takeByte(data, size) % 10;
  const bool arrays = takeByte(data, size) & 1;
  iteration.makingPlotData = takeByte(data, size) & 1;
  iteration.propertyOrTemperatureFirst = takeByte(data, size) % 3;
  output.dataSeparatorSymbol = takeByte(data, size) % 6;
  iteration.pointsPerDecadeForDataOutput = takeByte(data, size) - 20;
  iteration.temperatureIncrementForData = take(data, size);
  iteration.strainIncrementForStressStrainData = take(data, size);
  iteration.incrementForLMP = take(data, size);
  iteration.incrementForWavelength = take(data, size);
  iteration.incrementForCreep_SR_FatigueData = take(data, size);
  double bounds[26] = {};
  FXString equations[25];
  for (int i = 0; i < 26; ++i) bounds[i] = take(data, size);
  for (int i = 0; i < 25; ++i) equations[i] = "1.0E+00x + 2.0E+00";
  GetNumericData g(output, iteration, form, equations, bounds, 293.15, zones,
                   (EquationTypeEnums::EquationFitTypes)type, arrays, false, 0.0, false, "", false,
                   false, 0.33, false);
  if (arrays) {
    FXArray<double> x, y;
    g.getResults(&x, &y);
  } else {
    FXString text;
    g.getResults(&text);
  }
  return 0;
}
