// The semiconductor and optical material family, zDefineSemiCondOpticalMatsP00
// onwards, for its tests: a run of its classes loaded away from index 0, the
// record table every class is held to (the intermetallic compounds'), and
// the relations its classes store sets by:
// resistivity and conductivity twins, heat capacity and specific heat pairs.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/IntermetallicsTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace SemiCondOpticalMatsTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;

/// Names of the family's classes first to last ("zDefineSemiCondOpticalMatsP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineSemiCondOpticalMatsP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Mats : public WeightedClassRun {
 public:
  Mats(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// The record tables are the intermetallic compounds': each record's
/// identity (its composition built from atoms with the molecular weight, as
/// the element records weigh them) and its numbers of curves and single
/// values, the run holding exactly the rows and nothing past them.
using IntermetallicsTest::Compo;
using IntermetallicsTest::expectRecords;
using IntermetallicsTest::Row;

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

/// Expects the record's expansion sets (dL/L, CTE, MTE or those given) on the polycrystal,
/// the a axis and the c axis (orientations 0, 1, 2): the labels, dL/L zero
/// at 293 K, and the polycrystal the average (2a + c) / 3 of a hexagonal or
/// tetragonal crystal's axes at the temperatures given.
inline void expectPolycrystalAveragesAxes(const Mats& run, long uid, const std::vector<double>& temperatures,
                                          const std::vector<int>& properties = {
                                              DefinePropNames::DL_L, DefinePropNames::CTE, DefinePropNames::MTE}) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const std::string labels[] = {str(PhaseOrientationNames::POLYCRYSTAL()), str(PhaseOrientationNames::A_AXIS()),
                                str(PhaseOrientationNames::C_AXIS())};
  for (int p : properties) {
    for (int o = 0; o < 3; ++o) EXPECT_EQ(labels[o], run.orientationLabel(uid, p, 0, o)) << p << " " << o;
    const BlockOfData& poly = run.at(uid, p, 0, 0);
    const BlockOfData& a = run.at(uid, p, 0, 1);
    const BlockOfData& c = run.at(uid, p, 0, 2);
    for (double T : temperatures) {
      const double avg = (2 * valueAt(a, p, T) + valueAt(c, p, T)) / 3;
      EXPECT_NEAR(avg, valueAt(poly, p, T), 0.02 * std::fabs(avg)) << p << " at " << T;
    }
  }
  for (int o = 0; o < 3; ++o) EXPECT_NEAR(0.0, valueAt(run.at(uid, P::DL_L, 0, o), P::DL_L, 293), 1e-7) << o;
}

/// Expects the run to hold exactly the records of `ids` in order (-1 for a
/// separator, full name "-----"), each with its number of data sets.
inline void expectRecordIdsAndSets(const Mats& run, const std::vector<long>& ids, const std::vector<int>& sets) {
  ASSERT_EQ(ids.size(), sets.size());
  EXPECT_EQ(run.start() + (long)ids.size(), run.end());
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(ids[i], run.record((int)i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(run.record((int)i))) << i;
    if (ids[i] == -1) {
      EXPECT_EQ("-----", str(run.record((int)i).getFullName())) << i;
    }
  }
}

}  // namespace SemiCondOpticalMatsTest
