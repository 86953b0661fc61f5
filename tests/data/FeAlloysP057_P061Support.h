// The austenitic 19-9 DX, the nickel steels, the HP 9-4 steels and the AerMet
// steels (zDefineFeAlloysP057 onwards) for their tests: the classes loaded
// once at a fixed index, and the small helpers their creep tests share.
#pragma once

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/FeAlloysTestSupport.h"
#include "support/LarsonMillerCheck.h"

namespace FeAlloysP057Test {

using ElementTest::Lmp;
using FeAlloysTest::Steels;
using P = DefinePropNames;

/// The classes of this run, loaded once at index 2400.
inline const Steels& steels() {
  static const Steels s(57, 61, 2400, 10);
  return s;
}

/// The Larson-Miller parameter T (C + log10 t) / 1000, T in K and t in hours.
inline double lmp(double kelvin, double hours, double c) { return LarsonMillerCheck::parameter(kelvin, c, hours); }

/// A creep or stress-rupture set's value at x, read as its fit type defines
/// (a polynomial in ln x, the exponential of one in ln x, or of one in the
/// Larson-Miller parameter).
inline double creepValue(const BlockOfData& d, double x) { return DataTest::curveValue(d, x); }

}  // namespace FeAlloysP057Test
