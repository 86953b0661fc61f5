// The semiconductor and optical material family, zDefineSemiCondOpticalMatsP00
// onwards, for its tests: a run of its classes loaded away from index 0, the
// record table every class is held to (identity, melting point, numbers of
// curves and single values), and the relations its classes store sets by:
// resistivity and conductivity twins, heat capacity and specific heat pairs.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/IntermetallicsTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "support/DataTestSupport.h"

namespace SemiCondOpticalMatsTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using IntermetallicsTest::expectSeparator;

/// Names of the family's classes first to last ("zDefineSemiCondOpticalMatsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineSemiCondOpticalMatsP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Mats : public WeightedClassRun {
 public:
  Mats(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// One record of a class in append order: a compound whose composition is
/// built from atoms, with its molecular weight; a separator has the unique
/// ID -1 and nothing but its name and family.
struct Row {
  long uid;
  const char* fullName;
  const char* family;
  double meltingK = 0;  // 0: not given
  int curves = 0, singles = 0;
};

/// Expects the run to hold exactly the rows, every compound's composition in
/// weight and atomic per cent with the molecular weight the record took from
/// it, and nothing written past them.
inline void expectRecords(const Mats& run, const std::vector<Row>& rows) {
  EXPECT_EQ(run.start() + (long)rows.size(), run.end());
  EXPECT_EQ(-1, run.materials()[(FXint)run.end()].getUniqueID());
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << i << " " << r.fullName);
    if (r.uid == -1) {
      expectSeparator(m, r.family);
      continue;
    }
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.fullName, str(m.getFullName()));
    EXPECT_EQ(r.family, str(m.getElementFamily()));
    EXPECT_EQ("", str(m.getOtherNames()));
    const std::string compo = str(m.getComposition());
    EXPECT_NE(std::string::npos, compo.find("(wt %) or ")) << compo;
    EXPECT_NE(std::string::npos, compo.find("(at %), MW = ")) << compo;
    EXPECT_GT(m.getMolecularWeight(), 0.0);
    EXPECT_EQ(r.meltingK, m.getTmp());
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
  }
}

/// Expects the same breakpoints and equation texts in two sets.
inline void expectSameCurve(const BlockOfData& a, const BlockOfData& b) {
  ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
  EXPECT_EQ(a.getEquationType(), b.getEquationType());
  for (int i = 0; i <= a.getNumOfEqu(); ++i) EXPECT_EQ(a.getTemperature(i), b.getTemperature(i)) << i;
  for (int i = 0; i < a.getNumOfEqu(); ++i) EXPECT_EQ(str(a.getEquation(i)), str(b.getEquation(i))) << i;
}

/// Expects each conductivity set of the orientations (-1: phase level) to
/// hold its resistivity set's curve, its note that set's note marked as the
/// reciprocal, and the two to be each other's reciprocal.
inline void expectConductivityTwins(const Mats& run, long uid, int phase, const std::vector<int>& orientations) {
  using P = DefinePropNames;
  for (int o : orientations) {
    SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
    const BlockOfData& rho = run.at(uid, P::ELECTRICAL_RESISTIVITY, phase, o);
    const BlockOfData& sigma = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, phase, o);
    expectSameCurve(rho, sigma);
    const std::string base = str(rho.getNote());
    const std::string mark = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
    EXPECT_EQ(base.empty() ? mark : base + ", " + mark, str(sigma.getNote()));
    EXPECT_EQ(str(rho.getReference()), str(sigma.getReference()));
    const double lo = rho.getTemperature(0), hi = rho.getTemperature(rho.getNumOfEqu());
    for (double x : {lo, 0.5 * (lo + hi), hi})
      EXPECT_NEAR(1.0, valueAt(rho, P::ELECTRICAL_RESISTIVITY, x) * valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, x), 1e-9)
          << x;
  }
}

/// Expects the specific-heat set at the phase to carry the heat-capacity
/// set's coefficients followed directly by the record's molecular-weight
/// text, so the two agree through the molecular weight.
inline void expectSpecificHeatFromHeatCapacity(const Mats& run, long uid, int phase) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << uid << " phase " << phase);
  const BlockOfData& hc = run.at(uid, P::HEAT_CAPACITY, phase);
  const BlockOfData& sh = run.at(uid, P::SPECIFIC_HEAT, phase);
  ASSERT_EQ(1, hc.getNumOfEqu());
  ASSERT_EQ(1, sh.getNumOfEqu());
  const Material& m = run.byId(uid);
  EXPECT_EQ(str(hc.getEquation(0)) + str(m.getMolecularWeightStr()), str(sh.getEquation(0)));
  EXPECT_EQ(hc.getTemperature(0), sh.getTemperature(0));
  EXPECT_EQ(hc.getTemperature(1), sh.getTemperature(1));
  const double x = 0.5 * (hc.getTemperature(0) + hc.getTemperature(1));
  EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, x) / m.getMolecularWeight(), valueAt(sh, P::SPECIFIC_HEAT, x),
              1e-9 * valueAt(sh, P::SPECIFIC_HEAT, x));
}

}  // namespace SemiCondOpticalMatsTest
