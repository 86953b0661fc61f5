// The iodide salts of zDefineSaltsIodidesP02 on, for their tests: a run of
// the classes loaded once with the atomic weights of the element records,
// the family's record checks and the relations of sets derived from other
// sets of the same record.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/SaltsMultiP00_RecordChecks.h"

namespace iodides02 {

using SaltMix2Test::str;
using SaltMix2Test::valueAt;
using SaltMix2Test::low;
using SaltMix2Test::high;
using P = DefinePropNames;

constexpr int SOLID = 0, LIQUID = 1, GAS = 2;

/// Names of the family's classes first to last ("zDefineSaltsIodidesP02" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineSaltsIodidesP", first, last, 2);
}

/// A run of the family's classes, first to last, of `records` records.
class Iodides : public WeightedClassRun {
 public:
  Iodides(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// The handbook audit's view of the classes, records by unique ID.
inline const HandbookCheck::Family& audit(int first, int last, int records) {
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> families;
  std::unique_ptr<HandbookCheck::Family>& f = families[first * 100 + last];
  if (!f)
    f.reset(new HandbookCheck::Family(classNames(first, last), records + 10, HandbookCheck::Family::BY_UNIQUE_ID,
                                      ElementTest::atomicWeights()));
  return *f;
}

/// Every record of the run passes the family's record checks.
inline void expectSaltRecords(const WeightedClassRun& run) {
  for (long i = 0; i < run.end() - run.start(); ++i) {
    const Material& m = run.record((int)i);
    multirecords::expectSaltRecord(m, m.getFullName() == Material::BREAK_STRING);
  }
}

/// The thermal diffusivity of a phase is its conductivity over the product
/// of its density, its specific heat and 4.184 J/cal (within `tolerance`),
/// the density line taken on past its own range where the conductivity's
/// reaches further.
inline void expectDiffusivityFromConductivity(const Material& m, int phase, double tolerance) {
  SCOPED_TRACE(str(m.getFullName()));
  const BlockOfData* a = DataTest::dataSet(m, P::THERMAL_DIFFUSIVITY, phase);
  const BlockOfData* k = DataTest::dataSet(m, P::THERMAL_CONDUCTIVITY, phase);
  const BlockOfData* rho = DataTest::dataSet(m, P::DENSITY, phase);
  const BlockOfData* cp = DataTest::dataSet(m, P::SPECIFIC_HEAT, phase);
  ASSERT_TRUE(a && k && rho && cp);
  EXPECT_EQ(low(*k), low(*a));
  EXPECT_EQ(high(*k), high(*a));
  for (int i = 0; i <= 10; ++i) {
    const double T = low(*a) + (high(*a) - low(*a)) * i / 10;
    const double expected = valueAt(*k, P::THERMAL_CONDUCTIVITY, T) /
                            (valueAt(*rho, P::DENSITY, T) * valueAt(*cp, P::SPECIFIC_HEAT, T) * 4.184);
    EXPECT_NEAR(expected, valueAt(*a, P::THERMAL_DIFFUSIVITY, T), tolerance * expected) << T << " K";
  }
}

/// A solid's expansion from its reference temperature T0: dL/L is 0 there,
/// the mean coefficient is dL/L / (T - T0) and the coefficient d(dL/L)/dT
/// (each within `tolerance` of the coefficient's size), and the density
/// noted as computed from it is its T0 value over (1 + dL/L)^3.
inline void expectSolidExpansion(const Material& m, double T0, double tolerance) {
  SCOPED_TRACE(str(m.getFullName()));
  const BlockOfData& dll = *DataTest::dataSet(m, P::DL_L, SOLID);
  const BlockOfData& mte = *DataTest::dataSet(m, P::MTE, SOLID);
  const BlockOfData& cte = *DataTest::dataSet(m, P::CTE, SOLID);
  const BlockOfData& rho = *DataTest::dataSet(m, P::DENSITY, SOLID);
  EXPECT_EQ(T0, dll.getRefTemperatureK());
  EXPECT_EQ(T0, mte.getRefTemperatureK());
  EXPECT_EQ(0.0, cte.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, T0), 1e-9);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(rho.getNote()));
  const double rho0 = valueAt(rho, P::DENSITY, T0);
  for (int i = 0; i <= 20; ++i) {
    const double T = low(dll) + (high(dll) - low(dll)) * i / 20;
    const double a = valueAt(cte, P::CTE, T), h = 0.5;
    const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, a, tolerance * a) << T << " K";
    if (std::fabs(T - T0) > 1) {
      EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - T0), valueAt(mte, P::MTE, T), tolerance * a) << T << " K";
    }
    EXPECT_NEAR(rho0 / std::pow(1 + valueAt(dll, P::DL_L, T), 3), valueAt(rho, P::DENSITY, T), 1e-5 * rho0) << T;
  }
}

/// The resistivity and conductivity of a melt come from one call each of a
/// loop: the same breakpoints, text, type, reference and version; the
/// notes the conductivity's extra text and the reciprocal remark; the
/// conductivity evaluating as the reciprocal.
inline void expectConductanceLoop(const Material& m, const std::string& extra) {
  SCOPED_TRACE(str(m.getFullName()));
  const BlockOfData& r = *DataTest::dataSet(m, P::ELECTRICAL_RESISTIVITY, LIQUID);
  const BlockOfData& s = *DataTest::dataSet(m, P::ELECTRICAL_CONDUCTIVITY, LIQUID);
  ElementTest::expectSameSegments(r, s);
  EXPECT_EQ(r.getEquationType(), s.getEquationType());
  EXPECT_EQ(str(r.getReference()), str(s.getReference()));
  EXPECT_EQ(str(r.getAddEditHistoryVersionStr()), str(s.getAddEditHistoryVersionStr()));
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY);
  EXPECT_EQ(extra.empty() ? reciprocal : extra + ", " + reciprocal, str(r.getNote()));
  EXPECT_EQ(extra, str(s.getNote()));
  const double T = 0.5 * (low(r) + high(r));
  EXPECT_NEAR(1.0, valueAt(r, P::ELECTRICAL_RESISTIVITY, T) * valueAt(s, P::ELECTRICAL_CONDUCTIVITY, T), 1e-12);
}

}  // namespace iodides02
