// The one check that a curve of stress over time at one temperature lies on
// its Larson-Miller master curve: the master taken at the parameter
// T (C + log10 t) / 1000.  Every family's master-curve check samples its
// curves through this one.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/DataChecker.h"
#include "model/BlockOfData.h"

namespace LarsonMillerCheck {

/// The Larson-Miller parameter (thousands) of `hours` at `kelvin`.
inline double parameter(double kelvin, double c, double hours) { return kelvin * (c + std::log10(hours)) / 1000; }

/// `samples` + 1 times spread evenly in log time over the curve's range,
/// both ends included.
inline std::vector<double> logTimes(const BlockOfData& d, int samples) {
  const double t0 = d.getTemperature(0), t1 = d.getTemperature(d.getNumOfEqu());
  std::vector<double> at;
  for (int s = 0; s <= samples; ++s) at.push_back(t0 * std::pow(t1 / t0, (double)s / samples));
  return at;
}

/// Which value a relative tolerance is taken of: the master's or the
/// curve's (a spread of measured lines about their master).
enum class RelativeTo { MASTER, CURVE };

/// Expects `curve` (property p at `kelvin`) to give the stresses of
/// `master` with constant c within the relative `tolerance` at every time of
/// `hours`.  Times whose parameter lies more than `margin` outside the
/// master's range are skipped; with a negative margin every time is
/// compared.  Returns the number of times compared.
inline int expectOnMaster(const BlockOfData& curve, int p, const BlockOfData& master, double kelvin, double c,
                          const std::vector<double>& hours, double tolerance, RelativeTo of = RelativeTo::MASTER,
                          double margin = -1) {
  const double lo = master.getTemperature(0), hi = master.getTemperature(master.getNumOfEqu());
  int compared = 0;
  for (double t : hours) {
    const double lmp = parameter(kelvin, c, t);
    if (margin >= 0 && (lmp < lo - margin || lmp > hi + margin)) continue;
    const double expected = DataChecker::value(master, p, lmp), value = DataChecker::value(curve, p, t);
    EXPECT_NEAR(expected, value, tolerance * std::fabs(of == RelativeTo::MASTER ? expected : value))
        << kelvin << " K, " << t << " h";
    ++compared;
  }
  return compared;
}

}  // namespace LarsonMillerCheck
