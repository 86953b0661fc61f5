// Handbook values of the high-leaded tin bronzes C93400 to C94500
// (zDefineCuAlloysP61).
//
// Basis: Copper Development Association values for the casting alloys.
// C93400: 0.320 lb/in^3 (8.86 g/cm^3), 12 % IACS (1.437e-7 ohm-m), 33.6
// Btu/(ft-h-F) (0.582 W/(cm-K)) at 68 F, 10.0e-6/F (18.0e-6/K) from 68 F
// to 392 F, a modulus of 11,000 ksi (75.8 GPa).  C93500: 0.320 lb/in^3,
// 15 % IACS (1.149e-7 ohm-m), 40.7 Btu/(ft-h-F) (0.704 W/(cm-K)), 9.9e-6/F
// (17.8e-6/K), 14,500 ksi (100 GPa).  C93700: 0.323 lb/in^3 (8.95 g/cm^3),
// 10 % IACS (1.724e-7 ohm-m), 27.1 Btu/(ft-h-F) (0.469 W/(cm-K)), 11,000
// ksi.  C93800 and C93900: 0.334 lb/in^3 (9.25 g/cm^3), 11.5 % IACS
// (1.499e-7 ohm-m), 30.2 Btu/(ft-h-F) (0.523 W/(cm-K)), 10.3e-6/F
// (18.5e-6/K) from 68 F to 392 F; C93800 10,500 ksi (72.4 GPa).  C94400:
// 0.320 lb/in^3, 10 % IACS, 30.2 Btu/(ft-h-F).  C94500: 0.340 lb/in^3
// (9.40 g/cm^3), 10 % IACS, 10,500 ksi.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace CuAlloysP61Handbook {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const Case CASES[] = {
    {12412, "UNS C93400", RHO, 0, -1, 293, 8.86, 0.005},     {12412, "UNS C93400", RES, 0, -1, 293, 1.437e-7, 0.01},
    {12412, "UNS C93400", K, 0, -1, 293, 0.582, 0.02},       {12412, "UNS C93400", MTE, 0, -1, 473, 18.0e-6, 0.02},
    {12412, "UNS C93400", E, 0, -1, 293, 75.8, 0.02},        {12413, "UNS C93500", RHO, 0, -1, 293, 8.86, 0.005},
    {12413, "UNS C93500", RES, 0, -1, 293, 1.149e-7, 0.015}, {12413, "UNS C93500", K, 0, -1, 293, 0.704, 0.02},
    {12413, "UNS C93500", MTE, 0, -1, 473, 17.8e-6, 0.02},   {12413, "UNS C93500", E, 0, -1, 293, 100, 0.02},
    {806, "UNS C93700", RHO, 0, -1, 293, 8.95, 0.005},       {806, "UNS C93700", RES, 0, -1, 293, 1.724e-7, 0.02},
    {806, "UNS C93700", K, 0, -1, 293, 0.469, 0.02},         {12414, "UNS C93800", RHO, 0, -1, 293, 9.25, 0.005},
    {12414, "UNS C93800", RES, 0, -1, 293, 1.499e-7, 0.015}, {12414, "UNS C93800", K, 0, -1, 293, 0.523, 0.02},
    {12414, "UNS C93800", MTE, 0, -1, 473, 18.5e-6, 0.02},   {12414, "UNS C93800", E, 0, -1, 293, 72.4, 0.02},
    {12415, "UNS C93900", RHO, 0, -1, 293, 9.25, 0.005},     {12415, "UNS C93900", K, 0, -1, 293, 0.523, 0.02},
    {12416, "UNS C94400", RHO, 0, -1, 293, 8.86, 0.005},     {12416, "UNS C94400", RES, 0, -1, 293, 1.724e-7, 0.01},
    {12416, "UNS C94400", K, 0, -1, 293, 0.523, 0.02},       {12417, "UNS C94500", RHO, 0, -1, 293, 9.40, 0.005},
    {12417, "UNS C94500", RES, 0, -1, 293, 1.724e-7, 0.01},  {12417, "UNS C94500", E, 0, -1, 293, 72.4, 0.02},
};

const Case SOURCES_OWN[] = {
    // the ASM handbook's modulus curve of C93700: 83.3 GPa at 293 K, 10 %
    // over the copper association's 11,000 ksi
    {806, "UNS C93700", E, 0, -1, 293, 75.8, 0.05, Q},
    // the 1943 study's mean coefficient of C93700: 19.5e-6/K at 473 K, 5 %
    // over the copper association's 10.3e-6/F
    {806, "UNS C93700", MTE, 0, -1, 473, 18.5e-6, 0.03, Q},
};

}  // namespace CuAlloysP61Handbook
