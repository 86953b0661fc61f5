// Lookups on loaded element records shared by the element tests: a data set
// by property, phase and orientation, and the value of a polynomial curve.
#pragma once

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
  double sum = 0;
  const char* p = text.text();
  double sign = 1;
  while (*p) {
    while (*p == ' ') ++p;
    if (*p == '+' || *p == '-') {
      sign = *p == '-' ? -1 : 1;
      ++p;
      continue;
    }
    char* end = nullptr;
    double c = std::strtod(p, &end);
    p = end;
    int power = 0;
    if (*p == 'x') {
      ++p;
      power = (*p >= '0' && *p <= '9') ? (int)std::strtol(p, &end, 10) : 1;
      if (power != 1 || (*p >= '0' && *p <= '9')) p = end;
    }
    double term = sign * c;
    for (int k = 0; k < power; ++k) term *= x;
    sum += term;
    sign = 1;
  }
  return sum;
}

/// Value of a polynomial data set at x, from the segment that holds x.
inline double curveValue(const BlockOfData& d, double x) {
  int k = 0;
  while (k + 1 < d.getNumOfEqu() && x > d.getTemperature(k + 1)) ++k;
  return polynomialValue(d.getEquation(k), x);
}

}  // namespace ElementData
