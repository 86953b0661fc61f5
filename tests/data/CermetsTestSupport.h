// The cermet family, zDefineCermetsP00 onwards, for its tests: a run of its
// classes loaded once with the atomic weights of the element records (the
// tested specimens' compositions are built from them), and the elastic
// relations its derived moduli follow.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "support/DataTestSupport.h"

namespace CermetsTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::sameCurve;
using FeAlloysTest::valueAt;

/// Names of the family's classes first to last ("zDefineCermetsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineCermetsP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Cermets : public WeightedClassRun {
 public:
  Cermets(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Expects the shear and bulk moduli of a slot to follow from its elastic
/// modulus and the given Poisson's ratio set, G = E / 2(1 + v) and
/// B = E / 3(1 - 2v), over the elastic modulus's range, and to share its
/// breakpoints.
inline void expectModuliFromEAndNu(const BlockOfData& e, const BlockOfData& nu, const BlockOfData& g,
                                   const BlockOfData& b) {
  ASSERT_EQ(e.getNumOfEqu(), g.getNumOfEqu());
  ASSERT_EQ(e.getNumOfEqu(), b.getNumOfEqu());
  for (int k = 0; k <= e.getNumOfEqu(); ++k) {
    EXPECT_EQ(e.getTemperature(k), g.getTemperature(k));
    EXPECT_EQ(e.getTemperature(k), b.getTemperature(k));
  }
  const double lo = e.getTemperature(0), hi = e.getTemperature(e.getNumOfEqu());
  for (int i = 0; i <= 10; ++i) {
    const double T = lo + (hi - lo) * i / 10;
    const double E = valueAt(e, DefinePropNames::ELASTIC_MODULUS, T);
    const double v = valueAt(nu, DefinePropNames::POISSONS_RATIO, std::min(T, nu.getTemperature(nu.getNumOfEqu())));
    EXPECT_NEAR(E / (2 * (1 + v)), valueAt(g, DefinePropNames::SHEAR_MODULUS, T), 1e-6 * E) << T;
    EXPECT_NEAR(E / (3 * (1 - 2 * v)), valueAt(b, DefinePropNames::BULK_MODULUS, T), 1e-6 * E) << T;
  }
}

}  // namespace CermetsTest
