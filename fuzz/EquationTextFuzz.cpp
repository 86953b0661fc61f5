// Equation texts of data sets and user materials: parsed, evaluated and
// printed in every form, for any equation type, output format and property.
#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/FormattedEquation.h"
#include "catalog/UserOptionsEnums.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  const int type = in.choice(EquationTypeEnums::NO_DATA_SET + 1);
  const int format = in.choice(UserOptionsEnums::NUM_EQUATION_OUTPUT_FORMATS);
  const int property = in.choice(DefinePropNames::NUM_PROPERTIES);
  const bool asBH = in.choice(2) == 1;
  const FXString text = in.rest();

  FormattedEquation eq;
  eq.setEquation(1.0, property, format, type, text, asBH, 1.0);
  // The text read once into numbers gives the same values.
  FormattedEquation read;
  read.setSegment(1.0, property, type, FormattedEquation::readSegment(property, type, text), 1.0);
  for (double x : {-1.0, 0.0, 1e-3, 293.15, 1e4}) {
    const double a = eq.value(x), b = read.value(x);
    if (!(a == b || (a != a && b != b))) __builtin_trap();
  }
  FormattedEquation printed;
  printed.getEquationString(1.0, property, format, type, "A1", text, asBH);
  FormattedEquation::adjustUserMatPointDataEqn(type, text);
  return 0;
}
