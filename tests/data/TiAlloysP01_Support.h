// Titanium grades 2 to 4 (zDefineTiAlloysP01 to P03) for their tests: each
// class loaded alone at an index away from 0, and the sets of the
// commercially pure block the grades share with grade 1.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"

namespace TiAlloysTest {

inline const Titanium& grade2() { static const Titanium t(1, 1, 57, 1); return t; }
inline const Titanium& grade3() { static const Titanium t(2, 2, 31, 1); return t; }
inline const Titanium& grade4() { static const Titanium t(3, 3, 73, 1); return t; }

/// A set of the commercially pure block: property, phase, orientation (-1
/// at phase level).
struct BlockSet {
  int property, phase, orientation;
};

/// The 19 sets of the block, the solid expansion pair first.
inline const std::vector<BlockSet>& commercialPureBlock() {
  using P = DefinePropNames;
  static const std::vector<BlockSet> sets = {
      {P::DL_L, 0, -1},          {P::MTE, 0, -1},           {P::DL_L, 1, -1},
      {P::MTE, 1, -1},           {P::CTE, 1, -1},           {P::DENSITY, 0, -1},
      {P::DENSITY, 1, -1},       {P::THERMAL_CONDUCTIVITY, 0, 0}, {P::SPECIFIC_HEAT, 0, -1},
      {P::THERMAL_DIFFUSIVITY, 0, 0}, {P::THERMAL_CONDUCTIVITY, 1, -1}, {P::THERMAL_DIFFUSIVITY, 1, -1},
      {P::SPECIFIC_HEAT, 1, -1}, {P::ELASTIC_MODULUS, 0, -1}, {P::SHEAR_MODULUS, 0, -1},
      {P::POISSONS_RATIO, 0, -1}, {P::BULK_MODULUS, 0, -1}, {P::HEMI_TOTAL_EMISSIVITY, 0, 0},
      {P::HEMI_TOTAL_EMISSIVITY, 0, 1},
  };
  return sets;
}

}  // namespace TiAlloysTest
