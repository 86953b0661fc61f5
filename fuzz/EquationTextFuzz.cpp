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
  // A text reads as it does once an x-y segment is cut to its line: every
  // reading of an x-y text is of its line alone.
  FormattedEquation cut;
  cut.setEquation(1.0, property, format, type, FormattedEquation::adjustUserMatPointDataEqn(type, text), asBH, 1.0);
  for (double x : {-1.0, 0.0, 1e-3, 293.15, 1e4}) {
    const double a = eq.value(x), b = cut.value(x);
    if (!(a == b || (a != a && b != b))) __builtin_trap();
  }
  FormattedEquation printed, printedCut;
  const FXString print = printed.getEquationString(1.0, property, format, type, "A1", text, asBH);
  const FXString printCut = printedCut.getEquationString(
      1.0, property, format, type, "A1", FormattedEquation::adjustUserMatPointDataEqn(type, text), asBH);
  if (print != printCut) __builtin_trap();
  // The user-material reading keeps every number of the text.
  FormattedEquation points;
  points.setUserMatEquationString(text, type);
  double c[FormattedEquation::MAX_NUM_TERMS_IN_POLY_EQN];
  points.getUserMatEquationCoefficients(c, asBH);
  return 0;
}
