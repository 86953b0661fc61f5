// The precipitation-hardening and related stainless steels of
// zDefineFeAlloysP110 onwards (17-4 PH first), for their tests: each class
// loaded once on its own, with the unique IDs of its records.  Header only.
#pragma once

#include "data/FeAlloysP104_Support.h"

namespace FeAlloysP110Test {

using namespace FeAlloysP104Test;

/// zDefineFeAlloysP110: 17-4 PH.
inline const Steels& ph17_4() {
  static const Steels s(110, 110, 6100, 1);
  return s;
}

constexpr long PH174 = 1027;

/// zDefineFeAlloysP111: 17-7 PH.
inline const Steels& ph17_7() {
  static const Steels s(111, 111, 6200, 1);
  return s;
}

constexpr long PH177 = 1028;

/// zDefineFeAlloysP112: the separator, Gall-tough, Gall-tough Plus, ATI S240
/// alloy, EOS StainlessSteel CX and THERMAK 17.
inline const Steels& gallToughToThermak() {
  static const Steels s(112, 112, 6300, 6);
  return s;
}

constexpr long GALL_TOUGH = 1029, GALL_TOUGH_PLUS = 1030, S240 = 8972, CX = 15094, THERMAK17 = 10319;

/// zDefineFeAlloysP113: Custom 450 and Custom 455.
inline const Steels& custom450And455() {
  static const Steels s(113, 113, 6400, 2);
  return s;
}

constexpr long CUSTOM450 = 1031, CUSTOM455 = 1032;

/// zDefineFeAlloysP114: Custom 465, JETHETE M-152, Stainless W and 182-FM.
inline const Steels& custom465To182FM() {
  static const Steels s(114, 114, 6500, 4);
  return s;
}

constexpr long CUSTOM465 = 1033, JETHETE = 1034, STAINLESS_W = 1035, FM182 = 1036;

/// zDefineFeAlloysP115: SCF 19 Max, NAS H840, NAS NM15M, NAS NM17 and Datalloy 2 ESR.
inline const Steels& scf19ToDatalloy() {
  static const Steels s(115, 115, 6600, 5);
  return s;
}

constexpr long SCF19 = 1037, NAS_H840 = 1038, NAS_NM15M = 1039, NAS_NM17 = 1040, DATALLOY2 = 3254;

/// A test temperature in Celsius as the data convert it at load (K).
inline double celsius(double c) { return c + 273.15; }

}  // namespace FeAlloysP110Test
