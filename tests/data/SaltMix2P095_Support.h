// The cadmium halide melts of zDefine2SaltMixP095 on, for their tests: the
// expansion curves held to the bounds they were computed to.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/SaltMix2P048_Support.h"

namespace SaltMix2P095Test {

using namespace SaltMix2P048Test;

/// Expects the dL/L of each listed melt within 3.0e-7 of
/// (rho(x0) / rho)^(1/3) - 1 and its mean coefficient times (T - x0) within
/// 6.2e-7 of it, over the whole range of the density.
inline void expectExpansionWithinComputedBounds(const Mixtures& run, const std::vector<long>& uids) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run.at(uid, RHO, LIQUID);
    const BlockOfData& dll = run.at(uid, DLL, LIQUID);
    const BlockOfData& mte = run.at(uid, MTE, LIQUID);
    const double x0 = low(rho), x1 = high(rho), rho0 = valueAt(rho, RHO, x0);
    for (int k = 1; k <= 50; ++k) {
      const double T = x0 + (x1 - x0) * k / 50;
      const double expansion = std::cbrt(rho0 / valueAt(rho, RHO, T)) - 1;
      EXPECT_NEAR(expansion, valueAt(dll, DLL, T), 3.0e-7) << T << " K";
      EXPECT_NEAR(expansion, valueAt(mte, MTE, T) * (T - x0), 6.2e-7) << T << " K";
    }
  }
}

}  // namespace SaltMix2P095Test
