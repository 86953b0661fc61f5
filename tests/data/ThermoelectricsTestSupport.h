// The thermoelectric family, zDefineThermoelectricsP00 on, for its tests: a
// run of its classes loaded with the atomic weights of the element records,
// and the checks its tests share: the sign of the Seebeck coefficient by the
// carrier type a note names, and the figure of merit the stored Seebeck
// coefficient, resistivity and thermal conductivity of one sample imply.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/WeightedClassRun.h"
#include "support/DataTestSupport.h"

namespace ThermoelectricsTest {

using ElementTest::atomicWeights;
using ElementTest::str;
using FeAlloysTest::valueAt;

/// Names of the family's classes first to last ("zDefineThermoelectricsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineThermoelectricsP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Thermoelectrics : public WeightedClassRun {
 public:
  Thermoelectrics(int first, int last, long start, int records)
      : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Expects a Seebeck coefficient (uV/K) to have the sign of the carriers its
/// note names at temperature T: positive for p-type, negative for n-type.
/// A note naming both types, or neither, is not checked.  Returns whether
/// the set was checked.
inline bool expectCarrierSign(const Material& m, const BlockOfData& seebeck, double T) {
  const std::string note = str(seebeck.getNote());
  const bool mixed = note.find("n-type and p-type") != std::string::npos;
  const bool p = note.find("p-type") != std::string::npos, n = note.find("n-type") != std::string::npos;
  if (mixed || p == n) return false;
  const double s = valueAt(seebeck, DefinePropNames::SEEBECK_COEFF, T);
  EXPECT_GT(p ? s : -s, 0) << str(m.getFullName()) << " at " << T << " K: " << s << " uV/K, " << note;
  return true;
}

/// The figure of merit zT = S^2 T / (rho k) of a solid sample at T from its
/// stored Seebeck coefficient (uV/K), resistivity (ohm-m) and thermal
/// conductivity (W/cm-K).
inline double figureOfMerit(const BlockOfData& seebeck, const BlockOfData& resistivity, const BlockOfData& k,
                            double T) {
  const double s = valueAt(seebeck, DefinePropNames::SEEBECK_COEFF, T) * 1e-6;
  const double rho = valueAt(resistivity, DefinePropNames::ELECTRICAL_RESISTIVITY, T);
  const double kappa = valueAt(k, DefinePropNames::THERMAL_CONDUCTIVITY, T) * 100;
  return s * s * T / (rho * kappa);
}

/// Expects the figure of merit of every record's solid (phase 0) that has
/// all three curves to stay positive and below `most` wherever the three
/// overlap (41 samples); returns the number of records checked.
inline int expectPlausibleFigureOfMerit(const WeightedClassRun& run, double most) {
  int checked = 0;
  for (int i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    const BlockOfData* s = DataTest::dataSet(m, DefinePropNames::SEEBECK_COEFF, 0);
    const BlockOfData* r = DataTest::dataSet(m, DefinePropNames::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData* k = DataTest::dataSet(m, DefinePropNames::THERMAL_CONDUCTIVITY, 0);
    if (!s || !r || !k) continue;
    ++checked;
    const double lo = std::fmax(s->getTemperature(0), std::fmax(r->getTemperature(0), k->getTemperature(0)));
    const double hi = std::fmin(s->getTemperature(s->getNumOfEqu()),
                                std::fmin(r->getTemperature(r->getNumOfEqu()), k->getTemperature(k->getNumOfEqu())));
    for (int j = 0; j <= 40; ++j) {
      const double T = lo + (hi - lo) * j / 40, zt = figureOfMerit(*s, *r, *k, T);
      EXPECT_TRUE(zt >= 0 && zt < most) << str(m.getFullName()) << ": zT " << zt << " at " << T << " K";
    }
  }
  return checked;
}

}  // namespace ThermoelectricsTest
