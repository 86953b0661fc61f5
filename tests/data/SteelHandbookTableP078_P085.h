// Handbook values of the 300-series stainless steels of zDefineFeAlloysP078
// onwards, the reference their data sets are checked against.
//
// Basis: well-established values of type 304 and its variants (304LN, 304H):
// density 7.90 g/cm^3 at 293 K and about 7.72 at 773 K, mean expansion
// 16.5e-6/K from 293 K to 373 K and 18e-6/K to 773 K, conductivity 0.149
// W/(cm-K) at 300 K and 0.214 at 773 K, specific heat 0.12 cal/(g-K) at
// 293 K and 0.14 at 773 K, diffusivity 0.040 cm^2/s at 293 K, resistivity
// 0.72e-6 ohm-m, E 195 GPa at 293 K and 164 GPa at 773 K, G 75 and 63 GPa,
// Poisson's ratio 0.29.  Tolerances follow the spread of such values:
// 1.5 % for density, 6 % for the moduli, 12 % for expansion, 10 % for the
// specific heat and resistivity, 20 % for conductivity and diffusivity.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace SteelHandbookP078 {

using HandbookCheck::Case;
using HandbookCheck::Source;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), cm^2/s, ohm-m, GPa.
#define VORU_TYPE_304_ROWS(uid, name)                                                                  \
  {uid, name, RHO, 0, -1, 293.15, 7.90, 0.015}, {uid, name, RHO, 0, -1, 773, 7.72, 0.015},           \
      {uid, name, MTE, 0, -1, 373, 16.5e-6, 0.12}, {uid, name, MTE, 0, -1, 773, 18.0e-6, 0.12},      \
      {uid, name, K, 0, -1, 300, 0.149, 0.2},      {uid, name, K, 0, -1, 773, 0.214, 0.2},           \
      {uid, name, CP, 0, -1, 293, 0.12, 0.1},      {uid, name, CP, 0, -1, 773, 0.14, 0.1},           \
      {uid, name, DIF, 0, -1, 293, 0.040, 0.2},    {uid, name, RES, 0, -1, 293.15, 0.72e-6, 0.1},    \
      {uid, name, E, 0, -1, 293, 195, 0.06},       {uid, name, E, 0, -1, 773, 164, 0.06},            \
      {uid, name, G, 0, -1, 293, 75, 0.06},        {uid, name, G, 0, -1, 773, 63, 0.06},             \
      {uid, name, NU, 0, -1, 293, 0.29, 0.06}

const Case CASES[] = {
    VORU_TYPE_304_ROWS(1252, "304LN"),
    VORU_TYPE_304_ROWS(10316, "304H"),
};

#undef VORU_TYPE_304_ROWS

}  // namespace SteelHandbookP078
