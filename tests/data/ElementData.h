// Lookups on loaded element records shared by the element tests: a data set
// by property, phase and orientation, and the value of a polynomial curve.
#pragma once

#include <cmath>

#include "catalog/FormattedEquation.h"

#include <cstdlib>

#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "support/DataTestSupport.h"

namespace ElementData {

/// The set at (property, phase, orientation), orientation -1 for the
/// phase-level set; nullptr when there is none.
inline const BlockOfData* dataSet(const Material& m, int property, int phase, int orientation = -1) {
  const Property* p = m.getProperty(property);
  const Phase* ph = p ? p->getPhase(phase) : nullptr;
  if (!ph) return nullptr;
  if (orientation < 0) return ph->getDataSet();
  const Orientation* o = ph->getOrientation(orientation);
  return o ? o->getDataSet() : nullptr;
}

/// Value of a polynomial equation text ("-1.2E-03x2 + 4.5E-01x - 6.7E+00") at x.
inline double polynomialValue(const FXString& text, double x) {
  // The program's own equation reader, as a plain polynomial.
  FormattedEquation f;
  if (!f.setEquation(1.0, 0, 0, 0, text, false, 1.0)) return NAN;
  return f.value(x);
}

/// Value of a polynomial data set at x, from the segment that holds x.
inline double curveValue(const BlockOfData& d, double x) {
  int k = 0;
  while (k + 1 < d.getNumOfEqu() && x > d.getTemperature(k + 1)) ++k;
  return polynomialValue(d.getEquation(k), x);
}

}  // namespace ElementData
