// The precipitation-hardening grades of zDefineFeAlloysP104 to
// zDefineFeAlloysP108 (AM-350, AM-355, 13-8 Mo PH, 14-8 Mo PH, 15-5 PH), for
// their tests: each class loaded once on its own, with the unique IDs of its
// records.  Header only.
#pragma once

#include "data/FeAlloysP098_P100Support.h"

namespace FeAlloysP104Test {

using namespace FeAlloysP098Test;

/// zDefineFeAlloysP104: the separator and AM-350.
inline const Steels& am350() {
  static const Steels s(104, 104, 5500, 2);
  return s;
}

/// zDefineFeAlloysP105: AM-355.
inline const Steels& am355() {
  static const Steels s(105, 105, 5600, 1);
  return s;
}

/// zDefineFeAlloysP106: 13-8 Mo PH.
inline const Steels& ph13_8() {
  static const Steels s(106, 106, 5700, 1);
  return s;
}

/// zDefineFeAlloysP107: 14-8 Mo PH.
inline const Steels& ph14_8() {
  static const Steels s(107, 107, 5800, 1);
  return s;
}

/// zDefineFeAlloysP108: 15-5 PH.
inline const Steels& ph15_5() {
  static const Steels s(108, 108, 5900, 1);
  return s;
}

constexpr long AM350 = 1021, AM355 = 1022, PH138 = 1023, PH148 = 1024, PH155 = 1025;

/// A test temperature in Fahrenheit as the data convert it at load (K).
inline double fahrenheit(double f) { return (f - 32) / 1.8 + 273.15; }

}  // namespace FeAlloysP104Test
