// Writes one data set as a routine in C/C++, Fortran, C# or Python: a
// subroutine (value and error flag through arguments) or a function,
// evaluating the piecewise equation with an if / else-if chain over the
// zones, with the unit notes and the argument conversions in front.
#pragma once

#include "datasheet/DataSetOutputContext.h"

class CodeRoutineWriter {
public:
  /// The routine for ctx.outputFormat (1 C/C++, 2 Fortran, 3 C#, 4 Python).
  /// A zone whose equation cannot be printed gives "VORU_ERROR" alone and
  /// fills *problem (error 6, 8, 9 or 10 by language).
  static FXString write(const DataSetZones& zones, const DataSetOutputContext& ctx,
                        OutputProblem* problem);
};
