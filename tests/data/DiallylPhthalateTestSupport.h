// The diallyl phthalate family, zDefineDiallylPhthalateP00 onwards, for its
// tests: runs of its classes and the checks of the two kinds of set every
// Cosmic Plastics compound carries (the expansion set and a dielectric pair).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/RecordLookups.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace DiallylPhthalateTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::sameCurve;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// Names of the family's classes first to last ("zDefineDiallylPhthalateP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineDiallylPhthalateP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class DiallylPhthalate : public WeightedClassRun {
 public:
  DiallylPhthalate(int first, int last, long start, int records)
      : WeightedClassRun(classNames(first, last), start, records) {}
};

/// The range of every expansion set of the family, K.
constexpr double EXPANSION_LOW_K = 233, EXPANSION_HIGH_K = 373.16;
/// The ends of every dielectric line, Hz, and the test temperature, K.
constexpr double LOW_HZ = 1e3, HIGH_HZ = 1e6, DIELECTRIC_TEST_K = 295.15;

/// The value the set of `uid` at (property, phase, orientation) gives at x.
inline double valueOf(const DiallylPhthalate& run, long uid, int property, int phase, int orientation, double x) {
  return valueAt(run.at(uid, property, phase, orientation), property, x);
}

/// The eight sets of a compound, in the places its data sheet fills: the
/// expansion set at phase 0 "solid", a dielectric pair under phase 0 "dry"
/// and phase 1 "wet" at orientation 0 "tested at $$22C$$".
inline void expectCompoundLayout(const DiallylPhthalate& run, long uid) {
  SCOPED_TRACE(uid);
  const Material& m = run.byId(uid);
  EXPECT_EQ(8, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::CTE, (int)P::MTE}) {
    EXPECT_NE(nullptr, run.find(uid, p, 0)) << p;
    EXPECT_EQ("solid", str(DataTest::phaseLabel(m, p, 0))) << p;
  }
  const char* conditions[] = {"dry", "wet"};
  for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR})
    for (int phase = 0; phase < 2; ++phase) {
      EXPECT_NE(nullptr, run.find(uid, p, phase, 0)) << p;
      EXPECT_EQ(conditions[phase], str(DataTest::phaseLabel(m, p, phase))) << p;
      EXPECT_EQ("tested at $$22C$$", str(DataTest::orientationLabel(m, p, phase, 0))) << p;
    }
}

/// Expects the expansion set of one coefficient `alpha` (1/K) and the
/// room-temperature density `density` (g/cm^3): dL/L = alpha (T - 293), the
/// coefficient and mean coefficient alpha, from 233 to 373.16 K, and the
/// density line through `density` at 293 K within 6e-7 g/cm^3 of
/// density / (1 + dL/L)^3.
inline void expectExpansion(const DiallylPhthalate& run, long uid, double alpha, double density) {
  SCOPED_TRACE(uid);
  for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::CTE, (int)P::MTE}) {
    const BlockOfData& d = run.at(uid, p, 0);
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(EXPANSION_LOW_K, d.getTemperature(0)) << p;
    EXPECT_EQ(EXPANSION_HIGH_K, d.getTemperature(1)) << p;
  }
  EXPECT_EQ(293.0, run.at(uid, P::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(293.0, run.at(uid, P::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0.0, run.at(uid, P::CTE, 0).getRefTemperatureK());
  EXPECT_NEAR(density, valueOf(run, uid, P::DENSITY, 0, -1, 293), 1e-7);
  for (double t = EXPANSION_LOW_K; t <= EXPANSION_HIGH_K; t += 10) {
    const double dll = alpha * (t - 293);
    EXPECT_NEAR(dll, valueOf(run, uid, P::DL_L, 0, -1, t), 1e-12) << t;
    EXPECT_NEAR(alpha, valueOf(run, uid, P::CTE, 0, -1, t), 1e-15) << t;
    EXPECT_NEAR(alpha, valueOf(run, uid, P::MTE, 0, -1, t), 1e-15) << t;
    EXPECT_NEAR(density / std::pow(1 + dll, 3), valueOf(run, uid, P::DENSITY, 0, -1, t), 6e-7) << t;
  }
}

/// The values a dielectric line of a sample condition gives at 1 kHz and 1 MHz.
struct DielectricEnds {
  double atLow, atHigh;
};

/// Expects the permittivity and dissipation-factor lines of one sample
/// condition (phase) to pass through the stated ends, to be straight in
/// ln f (the mean of the ends halfway, near 31.6 kHz) and tested at 22 C,
/// with one note for both.
inline void expectDielectricPair(const DiallylPhthalate& run, long uid, int phase, DielectricEnds dk,
                                 DielectricEnds df) {
  SCOPED_TRACE(testing::Message() << uid << " phase " << phase);
  const int properties[] = {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR};
  const DielectricEnds ends[] = {dk, df};
  for (int k = 0; k < 2; ++k) {
    const int p = properties[k];
    const BlockOfData& d = run.at(uid, p, phase, 0);
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(LOW_HZ, d.getTemperature(0)) << p;
    EXPECT_EQ(HIGH_HZ, d.getTemperature(1)) << p;
    EXPECT_EQ(DIELECTRIC_TEST_K, d.getRefTemperatureK()) << p;
    EXPECT_NEAR(ends[k].atLow, valueAt(d, p, LOW_HZ), 1e-8) << p;
    EXPECT_NEAR(ends[k].atHigh, valueAt(d, p, HIGH_HZ), 1e-8) << p;
    EXPECT_NEAR((ends[k].atLow + ends[k].atHigh) / 2, valueAt(d, p, std::sqrt(LOW_HZ * HIGH_HZ)), 1e-8) << p;
  }
  EXPECT_EQ(run.at(uid, properties[0], phase, 0).getNote(), run.at(uid, properties[1], phase, 0).getNote());
}

/// A compound's data-sheet values: coefficient (1/K), density at 293 K
/// (g/cm^3), and permittivity and dissipation factor at 1 kHz and 1 MHz, dry
/// then wet.
struct DataSheet {
  long uid;
  double alpha, density;
  DielectricEnds dryDk, dryDf, wetDk, wetDf;
};

/// Expects the compound's eight sets in their places, through its data
/// sheet's values.
inline void expectDataSheetSets(const DiallylPhthalate& run, const DataSheet& g) {
  expectCompoundLayout(run, g.uid);
  expectExpansion(run, g.uid, g.alpha, g.density);
  expectDielectricPair(run, g.uid, 0, g.dryDk, g.dryDf);
  expectDielectricPair(run, g.uid, 1, g.wetDk, g.wetDf);
}

}  // namespace DiallylPhthalateTest
