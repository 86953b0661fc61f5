// Handbook values of the 300-series stainless steels of zDefineFeAlloysP078
// onwards, the reference their data sets are checked against.
//
// Basis: well-established values of type 304 and its variants (304LN, 304H):
// density 7.90 g/cm^3 at 293 K and about 7.72 at 773 K, mean expansion
// 16.5e-6/K from 293 K to 373 K and 18e-6/K to 773 K, conductivity 0.149
// W/(cm-K) at 300 K and 0.214 at 773 K, specific heat 0.12 cal/(g-K) at
// 293 K and 0.14 at 773 K, diffusivity 0.040 cm^2/s at 293 K, resistivity
// 0.72e-6 ohm-m, E 195 GPa at 293 K and 164 GPa at 773 K, G 75 and 63 GPa,
// Poisson's ratio 0.29.  Type 305 (18-12): density 7.90, mean expansion
// 16.0e-6/K to 373 K and 18.0e-6/K to 773 K, conductivity 0.162 at 373 K and
// 0.215 at 773 K, E 196 GPa at 293 K, annealed tensile strength 585 MPa and
// yield strength 240 MPa.  Type 308: density 8.00, mean expansion 17.3e-6/K
// to 373 K and 18.7e-6/K to 923 K, conductivity 0.152 at 373 K and 0.216 at
// 773 K, resistivity 0.72e-6 ohm-m.  Type 309: density 8.00, mean expansion
// 14.9e-6/K to 373 K and 17.2e-6/K to 773 K, conductivity 0.156 at 373 K and
// 0.187 at 773 K, resistivity 0.78e-6, E 200 GPa.  Types 310 and 310S: density
// 7.90, mean expansion 15.9e-6/K to 373 K and 16.9e-6/K to 773 K, conductivity
// 0.142 at 373 K and 0.187 at 773 K, resistivity 0.78e-6, E 200 GPa, G 77 GPa.
// Type 314: density 7.72, mean expansion 15.1e-6/K to 373 K and 17.5e-6/K to
// 773 K, conductivity 0.175 at 373 K, specific heat 0.12, resistivity
// 0.77e-6, E 200 GPa.  Type 316: density 7.97 (7.96-8.0), mean expansion
// 16.0e-6/K to 373 K and 17.5e-6/K to 773 K, conductivity 0.143 at 300 K and
// 0.205 at 773 K, specific heat 0.12 at 293 K, resistivity 0.74e-6, E 193 GPa
// at 293 K, G 75 GPa, Poisson's ratio 0.29 (316H and 316L the same; annealed 316L sheet
// 560 MPa tensile and 270 MPa yield strength at room temperature, 440 and 150 MPa at 811 K).  Tolerances
// follow the spread of such values: 1.5 % for density, 6 % for the moduli,
// 12 % for expansion, 10 % for the specific heat and resistivity, 20 % for
// conductivity and diffusivity.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"

namespace SteelHandbookP078 {

using HandbookCheck::Case;
using HandbookCheck::Source;

using namespace HandbookCheck::Shorthand;

// Units: g/cm^3, 1/K, W/(cm-K), cal/(g-K), cm^2/s, ohm-m, GPa.
#define VORU_TYPE_304_ROWS(uid, name) \
  VORU_TYPE_304_THERMAL_ROWS(uid, name), {uid, name, RES, 0, -1, 293.15, 0.72e-6, 0.1}

#define VORU_TYPE_304_THERMAL_ROWS(uid, name)                                                          \
  {uid, name, RHO, 0, -1, 293.15, 7.90, 0.015}, {uid, name, RHO, 0, -1, 773, 7.72, 0.015},           \
      {uid, name, MTE, 0, -1, 373, 16.5e-6, 0.12}, {uid, name, MTE, 0, -1, 773, 18.0e-6, 0.12},      \
      {uid, name, K, 0, -1, 300, 0.149, 0.2},      {uid, name, K, 0, -1, 773, 0.214, 0.2},           \
      {uid, name, CP, 0, -1, 293, 0.12, 0.1},      {uid, name, CP, 0, -1, 773, 0.14, 0.1},           \
      {uid, name, DIF, 0, -1, 293, 0.040, 0.2},                                                    \
      {uid, name, E, 0, -1, 293, 195, 0.06},       {uid, name, E, 0, -1, 773, 164, 0.06},            \
      {uid, name, G, 0, -1, 293, 75, 0.06},        {uid, name, G, 0, -1, 773, 63, 0.06},             \
      {uid, name, NU, 0, -1, 293, 0.29, 0.06}

// The 25-20 grades 310 and 310S.
#define VORU_TYPE_310_ROWS(uid, name)                                                                  \
  {uid, name, RHO, 0, -1, 293.15, 7.90, 0.015}, {uid, name, MTE, 0, -1, 373, 15.9e-6, 0.12},         \
      {uid, name, MTE, 0, -1, 773, 16.9e-6, 0.12}, {uid, name, K, 0, -1, 373, 0.142, 0.2},           \
      {uid, name, K, 0, -1, 773, 0.187, 0.2},      {uid, name, E, 0, -1, 293, 200, 0.06},            \
      {uid, name, G, 0, -1, 293, 77, 0.06}

const Case CASES[] = {
    VORU_TYPE_304_ROWS(1252, "304LN"),
    VORU_TYPE_304_ROWS(10316, "304H"),
    VORU_TYPE_304_THERMAL_ROWS(3213, "Super 304H (304HCu)"),
    {1253, "305", RHO, 0, -1, 293.15, 7.90, 0.015},
    {1253, "305", RHO, 0, -1, 773, 7.72, 0.015},
    {1253, "305", MTE, 0, -1, 373, 16.0e-6, 0.12},
    {1253, "305", MTE, 0, -1, 773, 18.0e-6, 0.12},
    {1253, "305", K, 0, -1, 373, 0.162, 0.2},
    {1253, "305", K, 0, -1, 773, 0.215, 0.2},
    {1253, "305", CP, 0, -1, 293, 0.12, 0.1},
    {1253, "305", DIF, 0, -1, 293, 0.040, 0.2},
    {1253, "305", RES, 0, -1, 293.15, 0.72e-6, 0.1},
    {1253, "305", E, 0, -1, 293, 196, 0.06},
    {1253, "305", UTS, 0, -1, 293, 585, 0.1},
    {1253, "305", YS, 0, -1, 293, 240, 0.15},
    {1254, "308", RHO, 0, -1, 293.15, 8.00, 0.015},
    {1254, "308", RHO, 0, -1, 923, 7.78, 0.015},
    {1254, "308", MTE, 0, -1, 373, 17.3e-6, 0.12},
    {1254, "308", MTE, 0, -1, 923, 18.7e-6, 0.12},
    {1254, "308", K, 0, -1, 373, 0.152, 0.2},
    {1254, "308", K, 0, -1, 773, 0.216, 0.2},
    {1254, "308", RES, 0, -1, 293.15, 0.72e-6, 0.1},
    // the source's polished-surface texts: some fifty times below polished stainless steel
    {1254, "308", DefinePropNames::NORMAL_TOTAL_EMISSIVITY, 0, 0, 300, 0.08, 0.5, Q},
    {1255, "309", RHO, 0, -1, 293.15, 8.00, 0.015},
    {1255, "309", RHO, 0, -1, 773, 7.82, 0.015},
    {1255, "309", MTE, 0, -1, 373, 14.9e-6, 0.12},
    {1255, "309", MTE, 0, -1, 773, 17.2e-6, 0.12},
    {1255, "309", K, 0, -1, 373, 0.156, 0.2},
    {1255, "309", K, 0, -1, 773, 0.187, 0.2},
    {1255, "309", RES, 0, -1, 293.15, 0.78e-6, 0.1},
    {1255, "309", E, 0, -1, 293, 200, 0.06},
    {1255, "309", E, 0, -1, 773, 165, 0.06},
    VORU_TYPE_310_ROWS(1256, "310"),
    {1256, "310", CP, 0, -1, 293, 0.12, 0.1},
    VORU_TYPE_310_ROWS(1257, "310S"),
    {1257, "310S", RHO, 0, -1, 773, 7.72, 0.015},
    {1258, "314", RHO, 0, -1, 293.15, 7.72, 0.015},
    {1258, "314", MTE, 0, -1, 373, 15.1e-6, 0.12},
    {1258, "314", MTE, 0, -1, 773, 17.5e-6, 0.12},
    {1258, "314", K, 0, -1, 373, 0.175, 0.2},
    {1258, "314", CP, 0, -1, 293, 0.12, 0.1},
    {1258, "314", E, 0, -1, 293, 200, 0.06},
    {1259, "316", RHO, 0, -1, 293.15, 7.97, 0.015},
    {1259, "316", RHO, 0, -1, 773, 7.78, 0.015},
    {1259, "316", MTE, 0, -1, 373, 16.0e-6, 0.12},
    {1259, "316", MTE, 0, -1, 773, 17.5e-6, 0.12},
    {1259, "316", K, 0, -1, 300, 0.143, 0.2},
    {1259, "316", K, 0, -1, 773, 0.205, 0.2},
    {1259, "316", CP, 0, -1, 293, 0.12, 0.1},
    {1259, "316", RES, 0, -1, 293.15, 0.74e-6, 0.1},
    {1259, "316", E, 0, -1, 293, 193, 0.06},
    {1259, "316", G, 0, -1, 293, 75, 0.06},
    {1259, "316", NU, 0, -1, 293, 0.29, 0.06},
    {12277, "316H", RHO, 0, -1, 293.15, 7.97, 0.015},
    {12277, "316H", MTE, 0, -1, 773, 17.5e-6, 0.12},
    {12277, "316H", K, 0, -1, 300, 0.143, 0.2},
    {12277, "316H", E, 0, -1, 293, 193, 0.06},
    {12277, "316H", RES, 0, -1, 293.15, 0.74e-6, 0.1},
    {1260, "316L", RHO, 0, -1, 293.15, 7.97, 0.015},
    {1260, "316L", RHO, 0, -1, 773, 7.78, 0.015},
    {1260, "316L", MTE, 0, -1, 373, 16.0e-6, 0.12},
    {1260, "316L", MTE, 0, -1, 773, 17.5e-6, 0.12},
    {1260, "316L", K, 0, -1, 300, 0.143, 0.2},
    {1260, "316L", K, 0, -1, 773, 0.205, 0.2},
    {1260, "316L", CP, 0, -1, 293, 0.12, 0.1},
    {1260, "316L", DIF, 0, -1, 293, 0.037, 0.2},
    {1260, "316L", RES, 0, -1, 293.15, 0.74e-6, 0.1},
    {1260, "316L", E, 0, -1, 293, 193, 0.06},
    {1260, "316L", G, 0, -1, 293, 75, 0.06},
    {1260, "316L", UTS, 0, -1, 294, 560, 0.1},
    {1260, "316L", UTS, 0, -1, 811, 440, 0.15},
    {1260, "316L", YS, 0, -1, 294, 270, 0.15},
    {1260, "316L", YS, 0, -1, 811, 150, 0.15},
    // the sources' resistivities of the 25-20 grades stand 14 % to 23 % above the handbook's
    {1256, "310", RES, 0, -1, 293.15, 0.78e-6, 0.1, Q},
    {1257, "310S", RES, 0, -1, 293.15, 0.78e-6, 0.1, Q},
    {1258, "314", RES, 0, -1, 293.15, 0.77e-6, 0.1, Q},
};

#undef VORU_TYPE_304_ROWS
#undef VORU_TYPE_304_THERMAL_ROWS
#undef VORU_TYPE_310_ROWS

}  // namespace SteelHandbookP078
