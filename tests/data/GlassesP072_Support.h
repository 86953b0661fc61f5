// Support the Nikon (Hikari) optical glass checks share: a data set's value
// and the melts through the strain, annealing and softening points.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesTestSupport.h"
#include "notes/ConstantsForRefractiveIndexData.h"

namespace GlassesTest {

/// The value at `x` of the data set of record `uid`, property `p`, phase `q`
/// and orientation `o` (-1: none).
inline double nikonValue(const Glasses& g, long uid, int p, int q, int o, double x) {
  return DataChecker::value(g.at(uid, p, q, o), p, x);
}

/// A Nikon glass's strain, annealing and softening points, in K.
struct NikonMelt {
  long uid;
  double strain, annealing, softening;
};

/// Expects each melt to run through 10^13.5, 10^12 and 10^6.6 Pa-s at the
/// glass's strain, annealing and softening points.
inline void expectNikonMelts(const Glasses& g, const std::vector<NikonMelt>& melts) {
  using P = DefinePropNames;
  for (const NikonMelt& m : melts) {
    EXPECT_NEAR(13.5, std::log10(nikonValue(g, m.uid, P::VISCOSITY, 1, -1, m.strain)), 1e-6) << m.uid;
    EXPECT_NEAR(12.0, std::log10(nikonValue(g, m.uid, P::VISCOSITY, 1, -1, m.annealing)), 1e-6) << m.uid;
    EXPECT_NEAR(6.6, std::log10(nikonValue(g, m.uid, P::VISCOSITY, 1, -1, m.softening)), 1e-6) << m.uid;
  }
}

}  // namespace GlassesTest
