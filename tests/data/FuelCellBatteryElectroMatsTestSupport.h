// The fuel-cell, battery and electrochemical family,
// zDefineFuelCellBatteryElectroMatsP00 onwards, for its tests: a run of its
// classes loaded once with the atomic weights of the element records, and
// the check of a resistivity and conductivity pair.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "support/DataTestSupport.h"

namespace ElectroMatsTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;

/// Names of the family's classes first to last
/// ("zDefineFuelCellBatteryElectroMatsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineFuelCellBatteryElectroMatsP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class ElectroMats : public WeightedClassRun {
 public:
  ElectroMats(int first, int last, long start, int records)
      : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Expects the run's records to carry the unique IDs (-1 for a separator)
/// and set counts (curves and single values together) given, in order.
inline void expectRecordsAndSets(const ElectroMats& run, const std::vector<long>& ids, const std::vector<int>& sets) {
  EXPECT_EQ(run.start() + (long)ids.size(), run.end());
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(ids[i], run.record((int)i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], countSets(run.record((int)i)).curves + countSets(run.record((int)i)).singles) << i;
  }
}

/// Expects the conductivity set to store the resistivity's bounds and texts
/// and to read as its reciprocal at every bound and between them.
inline void expectReciprocalPair(const BlockOfData& res, const BlockOfData& con) {
  ASSERT_EQ(res.getNumOfEqu(), con.getNumOfEqu());
  for (int k = 0; k < res.getNumOfEqu(); ++k) EXPECT_EQ(str(res.getEquation(k)), str(con.getEquation(k)));
  for (int k = 0; k < res.getNumOfEqu(); ++k)
    for (double f : {0.0, 0.5}) {
      double T = res.getTemperature(k) + f * (res.getTemperature(k + 1) - res.getTemperature(k));
      double rho = valueAt(res, DefinePropNames::ELECTRICAL_RESISTIVITY, T);
      EXPECT_GT(rho, 0.0) << T;
      EXPECT_NEAR(1.0 / rho, valueAt(con, DefinePropNames::ELECTRICAL_CONDUCTIVITY, T), 1e-9 / rho) << T;
    }
}

}  // namespace ElectroMatsTest
