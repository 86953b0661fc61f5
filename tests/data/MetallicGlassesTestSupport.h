// The metallic glass family, zDefineMetallicGlassesP00 onwards, for its
// tests: a run of its classes loaded once with the atomic weights of the
// element records, the record table every class is held to, and the
// relations its elastic and thermal sets follow.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/FeAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace MetallicGlassesTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;

/// Names of the family's classes first to last ("zDefineMetallicGlassesP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineMetallicGlassesP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Glasses : public WeightedClassRun {
 public:
  Glasses(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// One record of a class in append order: unique ID (-1 for a separator),
/// full name, element family, and its numbers of curves and single values.
struct Row {
  long uid;
  const char* fullName;
  const char* family;
  int curves, singles;
};

/// Expects the run to hold exactly the rows, separators with nothing but the
/// break name, and the class to write `curves` and `singles` in all.
inline void expectRecords(const Glasses& run, const std::vector<Row>& rows, int curves, int singles) {
  EXPECT_EQ(run.start() + (long)rows.size(), run.end());
  EXPECT_EQ(-1, run.materials()[(FXint)run.end()].getUniqueID());  // nothing written past them
  FeAlloysTest::SetCounts all;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const Material& m = run.record((int)i);
    SCOPED_TRACE(testing::Message() << i << " " << r.fullName);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.fullName, str(m.getFullName()));
    EXPECT_EQ(r.family, str(m.getElementFamily()));
    if (r.uid == -1) {
      EXPECT_EQ("", str(m.getComposition()));
      EXPECT_EQ(0, DataTest::countDataSets(m));
      continue;
    }
    FeAlloysTest::expectSetCounts(m, r.curves, r.singles, all);
  }
  EXPECT_EQ(curves, all.curves);
  EXPECT_EQ(singles, all.singles);
}

/// Expects a glass's shear and bulk moduli to follow from its elastic
/// modulus and Poisson's ratio, G = E / 2(1 + v) and K = E / 3(1 - 2v), to
/// `tolerance` over the range of E, all four on E's breakpoints (K may have
/// its own when `kOwnBreaks`).
inline void expectModuliFromEAndNu(const Glasses& run, long uid, double tolerance, bool kOwnBreaks = false) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& e = run.at(uid, P::ELASTIC_MODULUS, 0);
  const BlockOfData& g = run.at(uid, P::SHEAR_MODULUS, 0);
  const BlockOfData& v = run.at(uid, P::POISSONS_RATIO, 0);
  const BlockOfData& k = run.at(uid, P::BULK_MODULUS, 0);
  for (const BlockOfData* d : {&g, &v, &k}) {
    if (d == &k && kOwnBreaks) continue;
    ASSERT_EQ(e.getNumOfEqu(), d->getNumOfEqu());
    for (int i = 0; i <= e.getNumOfEqu(); ++i) EXPECT_EQ(e.getTemperature(i), d->getTemperature(i));
  }
  const double lo = e.getTemperature(0), hi = e.getTemperature(e.getNumOfEqu());
  for (int i = 0; i <= 20; ++i) {
    const double T = lo + (hi - lo) * i / 20;
    const double E = valueAt(e, P::ELASTIC_MODULUS, T), nu = valueAt(v, P::POISSONS_RATIO, T);
    EXPECT_NEAR(E / (2 * (1 + nu)), valueAt(g, P::SHEAR_MODULUS, T), tolerance * E) << T;
    EXPECT_NEAR(E / (3 * (1 - 2 * nu)), valueAt(k, P::BULK_MODULUS, T), tolerance * E) << T;
  }
}

/// Expects every specific-heat set of the record to be the heat capacity at
/// the same place over the molecular weight its composition gives, to
/// 0.01 %, on the same breakpoints.
inline void expectSpecificHeatIsHeatCapacityPerGram(const Glasses& run, long uid) {
  using P = DefinePropNames;
  const Material& m = run.byId(uid);
  const double mw = m.getMolecularWeight();
  ASSERT_GT(mw, 10.0) << uid;
  int pairs = 0;
  DataTest::forEachDataSet(m, [&](int p, int phase, int orientation, const BlockOfData& sh) {
    if (p != P::SPECIFIC_HEAT) return;
    SCOPED_TRACE(testing::Message() << uid << " phase " << phase << " orientation " << orientation);
    const BlockOfData& hc = run.at(uid, P::HEAT_CAPACITY, phase, orientation);
    ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
    for (int i = 0; i <= sh.getNumOfEqu(); ++i) EXPECT_EQ(hc.getTemperature(i), sh.getTemperature(i));
    const double lo = sh.getTemperature(0), hi = sh.getTemperature(sh.getNumOfEqu());
    for (int i = 0; i <= 10; ++i) {
      const double T = lo + (hi - lo) * i / 10, c = valueAt(hc, P::HEAT_CAPACITY, T);
      EXPECT_NEAR(c / mw, valueAt(sh, P::SPECIFIC_HEAT, T), 1e-4 * c / mw) << T;
    }
    ++pairs;
  });
  EXPECT_GT(pairs, 0) << uid;
}

}  // namespace MetallicGlassesTest
