// Cerium to iron(II) oxides (zDefineSimpleOxidesP05) for their tests: the
// class run and the unique IDs of its sixteen oxides.  Header only.
#pragma once

#include "data/SimpleOxidesTestSupport.h"

namespace SimpleOxidesP05 {

using SimpleOxidesTest::Oxides;

constexpr long CEO2 = 2661, CE2O3 = 9762, CMO2 = 2662, COO = 2663, CO2O3 = 2664, CO3O4 = 2665, CRO2 = 2666, CR2O3 = 2667,
               CS2O = 9763, CUO = 9250, CU2O = 2668, DY2O3 = 2669, ER2O3 = 2670, EUO = 9764, EU2O3 = 2671, FEO = 2672;

/// The class loaded at an index away from 0.
inline const Oxides& run() { static const Oxides o(5, 5, 130, 26); return o; }

inline double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

}  // namespace SimpleOxidesP05
