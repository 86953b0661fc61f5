// Handbook values of IN-738LC, IN-792 and IN-792 5A (zDefineNiAlloysP69) in
// the storage units (g/cm3, 1/K, GPa, MPa): density and modulus of IN-738LC
// and its HIPed and aged tensile strength, the density of IN-792, and the
// mean expansion of IN-792 DS the two IN-792 records take over, which its
// source calculates from lattice parameters well below the alloy's
// dilatometric value near room temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP69 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {10257, "IN-738LC", RHO, 0, -1, 293, 8.11, 0.005},  {10257, "IN-738LC", E, 0, -1, 293, 201, 0.02},
    {10257, "IN-738LC", UTS, 0, -1, 293, 960, 0.05},    {14925, "IN-792", RHO, 0, -1, 293, 8.25, 0.005},
    {10258, "IN-792 5A", RHO, 0, -1, 293, 8.25, 0.005}, {14925, "IN-792", MTE, 0, -1, 373, 12.6e-6, 0.1, Q},
    {14925, "IN-792", MTE, 0, -1, 1144, 14.5e-6, 0.1},
};

}  // namespace NiAlloysHandbookP69
