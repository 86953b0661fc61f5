#include "datasheet/DataSetOutputContext.h"

#include "catalog/FormattedEquation.h"

double DataSetOutputContext::valueAt(const DataSetZones& z, int zone, double x) const {
  FormattedEquation eq;
  eq.setEquation(factor, property, outputFormat, z.type, z.equations[zone], false, correction);
  return eq.value(x);
}
