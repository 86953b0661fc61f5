// Iron, gallium and gadolinium oxides (zDefineSimpleOxidesP06) for their
// tests: the class run and the unique IDs of its five oxides.  Header only.
#pragma once

#include "data/SimpleOxidesTestSupport.h"

namespace SimpleOxidesP06 {

using SimpleOxidesTest::Oxides;

constexpr long HEMATITE = 2673, MAGNETITE = 2674, DOPED = 15527, GA2O3 = 2675, GD2O3 = 2676;

/// The class loaded at an index away from 0.
inline const Oxides& run() { static const Oxides o(6, 6, 170, 7); return o; }

inline double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

}  // namespace SimpleOxidesP06
