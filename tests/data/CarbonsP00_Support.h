// The first carbon class, zDefineCarbonsP00, for its tests: the classes
// loaded with the atomic weights of the element records (the family's class
// names and runs from the family header), the checks a pure carbon record
// of this line meets (element family, composition, identity fields), and
// the relations its paired sets follow (the resistivity and conductivity
// twins of one loop, specific heats stored as heat capacities over a molar
// mass).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/MaterialStandardsEnums.h"
#include "data/CarbidesTestSupport.h"
#include "data/CarbonsTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace cb00 {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The family's class names and runs (see CarbonsTest).
using CarbonsTest::classNames;
using CarbonsTest::Carbons;

/// Glassy carbon to Graphite ARV-U (zDefineCarbonsP00), loaded at an index
/// away from 0.
inline const Carbons& carbonsP00() { static const Carbons c(0, 0, 40, 9); return c; }

/// The same class for the handbook checks, records by unique ID.
inline const HandbookCheck::Family& handbookP00() {
  static const HandbookCheck::Family f(classNames(0, 0), 30, HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

/// The composition a record of pure carbon gets from the atomic weights.
inline std::string carbonComposition() { return SimpleOxidesTest::formulaComposition({{5, 1.0}}); }

/// The purity text of the bulk grades; it carries no molecular weight.
constexpr const char* BULK_GRADE_PURITY = "> 99 C (wt %)";

/// Expects a record of the carbon family: element family "C"; as a
/// separator the break name and nothing else; as a material a unique ID,
/// the purity text (molecular weight 0) or the composition of carbon from
/// the atomic weights (its molecular weight that of carbon); no standard
/// designation, material note or characteristic temperature.  Fits
/// FamilyCountTable::RecordCheck.
inline void expectCarbonRecord(const Material& m, bool separator) {
  SCOPED_TRACE(str(m.getFullName()));
  EXPECT_EQ("C", str(m.getElementFamily()));
  if (separator) {
    SimpleOxidesTest::expectSeparator(m, "C");
    return;
  }
  EXPECT_GT(m.getUniqueID(), 0);
  const std::string c = str(m.getComposition());
  if (c == BULK_GRADE_PURITY) {
    EXPECT_EQ(0.0, m.getMolecularWeight());
  } else {
    EXPECT_EQ(carbonComposition(), c);
    EXPECT_NEAR(ElementTest::atomicWeights()[5], m.getMolecularWeight(), 1e-4);
  }
  FeAlloysTest::expectDesignations(m, {});
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ(0.0, m.getTbp());
}

/// A resistivity and conductivity pair of one two-pass loop: its unique
/// ID, phase and orientation, and whether the loop stores conductivity
/// measurements (the resistivity then carries the reciprocal remark).
struct LoopPair {
  long uid;
  int phase, orientation;
  bool fromConductivity;
};

/// Expects each pair's two sets to hold one curve or value, reference and
/// version, and their notes to differ by the reciprocal remark alone.
inline void expectLoopPairs(const Carbons& run, const std::vector<LoopPair>& pairs) {
  for (const LoopPair& p : pairs) {
    SCOPED_TRACE(testing::Message() << p.uid << " phase " << p.phase << " orientation " << p.orientation);
    const BlockOfData& rho = run.at(p.uid, P::ELECTRICAL_RESISTIVITY, p.phase, p.orientation);
    const BlockOfData& sigma = run.at(p.uid, P::ELECTRICAL_CONDUCTIVITY, p.phase, p.orientation);
    CarbidesTest::expectResistivityPair(rho, sigma, p.fromConductivity);
    EXPECT_EQ(str(rho.getAddEditHistoryVersionStr()), str(sigma.getAddEditHistoryVersionStr()));
    EXPECT_EQ(rho.isSinglePointData(), sigma.isSinglePointData());
    const double x = rho.getTemperature(0);
    EXPECT_NEAR(1.0 / valueAt(rho, P::ELECTRICAL_RESISTIVITY, x), valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, x),
                1e-9 / valueAt(rho, P::ELECTRICAL_RESISTIVITY, x));
  }
}

/// Expects a specific-heat curve stored as its heat-capacity twin over the
/// molar mass: the same breakpoints, note, reference and version, and the
/// ratio of the two that mass wherever they are sampled.
inline void expectSpecificHeatOver(const BlockOfData& hc, const BlockOfData& sh, double molarMass) {
  ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
  EXPECT_EQ(hc.getEquationType(), sh.getEquationType());
  for (int k = 0; k <= hc.getNumOfEqu(); ++k) EXPECT_EQ(hc.getTemperature(k), sh.getTemperature(k));
  EXPECT_EQ(str(hc.note), str(sh.note));
  EXPECT_EQ(str(hc.getReference()), str(sh.getReference()));
  EXPECT_EQ(str(hc.getAddEditHistoryVersionStr()), str(sh.getAddEditHistoryVersionStr()));
  const double lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
  for (int i = 0; i <= 10; ++i) {
    const double x = lo + (hi - lo) * (0.01 + 0.98 * i / 10);
    EXPECT_NEAR(molarMass, valueAt(hc, P::HEAT_CAPACITY, x) / valueAt(sh, P::SPECIFIC_HEAT, x), 1e-5 * molarMass) << x;
  }
}

}  // namespace cb00

namespace cb00 {

/// Graphite ATJ (zDefineCarbonsP01), loaded at an index away from 0.
inline const Carbons& graphiteATJ() { static const Carbons c(1, 1, 70, 1); return c; }

/// The ATJ class for the handbook checks, records by unique ID.
inline const HandbookCheck::Family& handbookATJ() {
  static const HandbookCheck::Family f(classNames(1, 1), 10, HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

/// The test temperature in deg C a creep label carries ("tested at $$2300C$$..."); -1 when none.
inline int testTemperatureC(const std::string& label) {
  const std::string head = "tested at $$";
  const size_t at = label.find(head);
  return at == std::string::npos ? -1 : std::atoi(label.c_str() + at + head.size());
}

/// The orientations of a phase that hold a set of the property.
inline std::vector<int> filledOrientations(const Carbons& run, long uid, int property, int phase) {
  std::vector<int> filled;
  for (int o = 0; o < 64; ++o)
    if (run.find(uid, property, phase, o)) filled.push_back(o);
  return filled;
}

}  // namespace cb00

namespace cb00 {

/// The graphite grades ATJS to CZR (zDefineCarbonsP02), loaded at an index
/// away from 0.
inline const Carbons& graphiteGrades() { static const Carbons c(2, 2, 90, 7); return c; }

/// The same class for the handbook checks, records by unique ID.
inline const HandbookCheck::Family& handbookGrades() {
  static const HandbookCheck::Family f(classNames(2, 2), 20, HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

/// Expects a grain-resolved record's across-grain and weighted-average
/// expansions to stand to the with-grain one as the record gives them: the
/// weighted average (with + 2 x across) / 3 of the other two.
inline void expectWeightedAverageOfGrain(const Carbons& run, long uid, int property, double T) {
  const double with = valueAt(run.at(uid, property, 0, 0), property, T);
  const double across = valueAt(run.at(uid, property, 0, 1), property, T);
  const double average = valueAt(run.at(uid, property, 0, 2), property, T);
  EXPECT_NEAR((with + 2 * across) / 3, average, 0.01 * std::fabs(average)) << uid << " " << property << " at " << T;
}

}  // namespace cb00

namespace cb00 {

/// The graphite grades DFP-1 to PLS-1 (zDefineCarbonsP03), loaded at an
/// index away from 0.
inline const Carbons& graphitesDFP1ToPLS1() { static const Carbons c(3, 3, 110, 11); return c; }

/// The same class for the handbook checks, records by unique ID.
inline const HandbookCheck::Family& handbookDFP1ToPLS1() {
  static const HandbookCheck::Family f(classNames(3, 3), 25, HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights());
  return f;
}

}  // namespace cb00
