// The checks the copper tests of the liquid alloys (zDefineCuAlloysP74
// onwards) share: a melt's expansion chain from its first breakpoint and
// its dL/L against the density it is calculated from, the two together over
// the density's range.  Header only.
#pragma once

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysTestSupport.h"

namespace CuAlloysTest {

/// Expects dL/L on phase `q` of `uid` zero at T0, its mean coefficient dL/L
/// over (T - T0) and its instantaneous one the derivative, on [T0, T1].
inline void expectExpansionChain(const Coppers& run, long uid, int q, double T0, double T1) {
  using DP = DefinePropNames;
  SCOPED_TRACE(testing::Message() << uid << " phase " << q);
  EXPECT_NEAR(0, run.value(uid, DP::DL_L, q, -1, T0), 2e-6);
  for (double T = T0 + 20; T <= T1; T += 20) {
    const double dl = run.value(uid, DP::DL_L, q, -1, T);
    EXPECT_NEAR(dl, run.value(uid, DP::MTE, q, -1, T) * (T - T0), 2e-6) << T;
    const double slope = run.value(uid, DP::DL_L, q, -1, T + 0.5) - run.value(uid, DP::DL_L, q, -1, T - 0.5);
    EXPECT_NEAR(slope, run.value(uid, DP::CTE, q, -1, T), 2e-7) << T;
  }
}

/// Expects the melt's dL/L from T0 to be (rho(T0) / rho)^(1/3) - 1 of its
/// density within `tolerance` (the sources' own fits come within 3e-5).
inline void expectExpansionFromDensity(const Coppers& run, long uid, double T0, double T1, double tolerance) {
  using DP = DefinePropNames;
  SCOPED_TRACE(uid);
  const double rho0 = run.value(uid, DP::DENSITY, 1, -1, T0);
  for (double T = T0; T <= T1; T += 20)
    EXPECT_NEAR(std::cbrt(rho0 / run.value(uid, DP::DENSITY, 1, -1, T)) - 1, run.value(uid, DP::DL_L, 1, -1, T),
                tolerance)
        << T;
}

/// Expects the melt of `uid` to follow its density over the density's
/// breakpoints: dL/L from it within `tolerance` and the expansion chain.
inline void expectMeltFollowsDensity(const Coppers& run, long uid, double tolerance) {
  const BlockOfData& d = run.at(uid, DefinePropNames::DENSITY, 1);
  const double T0 = d.getTemperature(0), T1 = d.getTemperature(d.getNumOfEqu());
  expectExpansionFromDensity(run, uid, T0, T1, tolerance);
  expectExpansionChain(run, uid, 1, T0, T1);
}

}  // namespace CuAlloysTest
