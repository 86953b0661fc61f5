// The high-silicon irons of zDefineCastIronsP19: Silal and the Duriron
// group each behind a separator, Silal's resistivity and conductivity pair
// and its magnetization curves, the two irons' expansion sets that follow
// one another, and segments that meet.
#include <gtest/gtest.h>

#include <string>

#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& highSilicon() {
  static const CastIrons c(19, 19, 70, 5);
  return c;
}

constexpr long SILAL = 9310, DURIRON = 383, DURICHLOR = 384;

}  // namespace

TEST(CastIronsP19, TwoGroupsBehindSeparators) {
  const CastIrons& r = highSilicon();
  expectRecordsInARow(r, {-1, SILAL, -1, DURIRON, DURICHLOR});
  for (int i : {0, 2}) {
    EXPECT_EQ(Material::BREAK_STRING, r.record(i).getFullName()) << i;
    EXPECT_EQ(0, DataTest::countDataSets(r.record(i))) << i;
  }
  const FeAlloysTest::SetCounts silal = FeAlloysTest::countSets(r.byId(SILAL));
  EXPECT_EQ(4, silal.curves);
  EXPECT_EQ(3, silal.singles);
  for (long uid : {DURIRON, DURICHLOR}) {
    EXPECT_EQ(4, FeAlloysTest::countSets(r.byId(uid)).curves) << uid;
    EXPECT_EQ(0, FeAlloysTest::countSets(r.byId(uid)).singles) << uid;
  }
}

// Silal: one stored resistivity for both electrical properties, the
// conductivity's note adding that it is the reciprocal; the density's empty
// reference; the B-H curve stored for the flux density and both
// permeabilities beside its inverse, all at 20 C and labelled "annealed",
// the single values "solid".
TEST(CastIronsP19, SilalElectricalAndMagnetic) {
  const CastIrons& r = highSilicon();
  const BlockOfData& rho = r.at(SILAL, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& sigma = r.at(SILAL, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  FeAlloysTest::expectTwin(rho, sigma, str(rho.note));
  EXPECT_EQ(1.8e-6, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293.15));
  EXPECT_TRUE(r.at(SILAL, P::DENSITY, 0).getReference().empty());
  expectMagnetizationPair(r, SILAL);
  EXPECT_EQ(str(rho.note), str(r.at(SILAL, P::MAGNETIC_FLUX_DENSITY_B, 0).getNote()));
  for (int p : {P::MAGNETIC_FLUX_DENSITY_B, P::ABSOLUTE_PERMEABILITY, P::RELATIVE_PERMEABILITY,
                P::MAGNETIC_FIELD_INTENSITY_H}) {
    EXPECT_DOUBLE_EQ(293.15, r.at(SILAL, p, 0).getRefTemperatureK()) << p;
    EXPECT_EQ("annealed", r.phaseLabel(SILAL, p, 0)) << p;
  }
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::DENSITY})
    EXPECT_EQ("solid", r.phaseLabel(SILAL, p, 0)) << p;
  EXPECT_EQ(1.233, r.at(SILAL, P::MAGNETIC_FIELD_INTENSITY_H, 0).getTemperature(2));
}

// Duriron and Durichlor: density 7.0 g/cm3 at 293 K following the
// expansion, the coefficients its slope and secant; linear and mean
// expansion referred to 293 K, the others 0; one citation for all eight;
// Durichlor, with molybdenum, expands less.
TEST(CastIronsP19, ExpansionSetsFollowOneAnother) {
  const CastIrons& r = highSilicon();
  const std::string citation = str(r.at(DURIRON, P::DL_L, 0).getReference());
  for (long uid : {DURIRON, DURICHLOR}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = r.at(uid, P::DL_L, 0);
    EXPECT_NEAR(7.0, valueAt(r.at(uid, P::DENSITY, 0), P::DENSITY, 293), 1e-4);
    expectFollowsLinearExpansion(dll, r.at(uid, P::DENSITY, 0), &r.at(uid, P::CTE, 0), 0.001);
    expectCoefficientsFollowLinearExpansion(dll, r.at(uid, P::CTE, 0), r.at(uid, P::MTE, 0), 303, 0.002);
    for (int p : {P::DL_L, P::CTE, P::DENSITY, P::MTE}) {
      const BlockOfData& d = r.at(uid, p, 0);
      EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293.0 : 0.0, d.getRefTemperatureK()) << p;
      EXPECT_EQ(973.16, d.getTemperature(1)) << p;
      EXPECT_EQ(citation, str(d.getReference())) << p;
    }
  }
  for (double T = 373; T <= 973; T += 100)
    EXPECT_LT(valueAt(r.at(DURICHLOR, P::DL_L, 0), P::DL_L, T), valueAt(r.at(DURIRON, P::DL_L, 0), P::DL_L, T)) << T;
}

TEST(CastIronsP19, SegmentsMeetAtTheirBreakpoints) {
  const CastIrons& r = highSilicon();
  for (int i = 0; i < 5; ++i) expectSegmentsMeet(r.record(i), 1e-3);
}
