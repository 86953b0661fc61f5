// Aluminium alloy 3105 with the separators before it and before the
// aluminium-silicon alloys: the records, the reference temperatures and
// notes of the expansion group, and the elastic constants that keep one
// Poisson's ratio.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

constexpr long A3105 = 45;

/// The class's records, loaded once at index 700, and their sets.
const Grades& records() {
  static const Grades g(21, 21, 700, 3);
  return g;
}
const BlockOfData& set(long uid, int property, int phase, int orientation = -1) {
  return records().at(uid, property, phase, orientation);
}

}  // namespace

TEST(AlAlloysP21, Alloy3105BetweenTwoSeparators) {
  const Grades& g = records();
  ASSERT_EQ(g.start() + 3, g.end());
  expectSeparator(g.record(0));
  expectSeparator(g.record(2));
  const Material& m = g.record(1);
  EXPECT_EQ(A3105, m.getUniqueID());
  EXPECT_EQ("3105", str(m.getFullName()));
  expectDesignations(m, {{0, "A93105"}, {1, "3.0505"}, {2, "AlMn0.5Mg0.5 / AlMn0.5Mg0.6"}, {3, "A3105P"}});
  EXPECT_EQ("N31", str(m.getOtherNames()));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, 0.6 Si max, 0.7 Fe max,"));
  EXPECT_TRUE(endsWith(str(m.getComposition()), " (wt %)"));
  EXPECT_EQ(0.0, m.getTsol());
  EXPECT_EQ(0.0, m.getTliq());
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1}};
  EXPECT_EQ(8, expectSetsPerProperty(m, rows));
  EXPECT_EQ(8, DataTest::countDataSets(m));
}

// dL/L and the mean coefficient refer to 293 K, the rest to 0; only the
// mean coefficient, the handbook's own, has no note; every set carries the
// default version code.
TEST(AlAlloysP21, ExpansionGroupOf3105) {
  const Grades& g = records();
  for (int p : {DLL, CTE, RHO, MTE}) {
    const BlockOfData& d = set(A3105, p, 0);
    EXPECT_EQ((p == DLL || p == MTE) ? 293.0 : 0.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(p == MTE, str(d.note).empty()) << p;
    EXPECT_EQ(223.0, d.getTemperature(0)) << p;
    EXPECT_EQ(573.16, d.getTemperature(1)) << p;
  }
  g.forEachSet([](const Material& m, int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << m.getUniqueID() << "|" << p << "|" << q << "|" << o;
  });
  EXPECT_EQ("45|3|0|-1", str(set(A3105, E, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(2.72, valueAt(set(A3105, RHO, 0), RHO, 293), 1e-4);
}

// The modulus has two segments that meet at 375 K; the shear modulus
// follows from it and aluminium's Poisson's ratio, G = E / (2 (1 + nu)),
// over the whole range.
TEST(AlAlloysP21, ElasticConstantsOf3105KeepOnePoissonsRatio) {
  const BlockOfData& e = set(A3105, E, 0);
  ASSERT_EQ(2, e.getNumOfEqu());
  EXPECT_NEAR(valueAt(e, E, 374.999), valueAt(e, E, 375.0), 1e-3);
  for (double t : {0.0, 293.0, 573.0}) {
    const double nu = valueAt(set(A3105, NU, 0), NU, t);
    EXPECT_NEAR(valueAt(e, E, t) / (2 * (1 + nu)), valueAt(set(A3105, G, 0), G, t), 0.01 * valueAt(e, E, t)) << t;
  }
  EXPECT_EQ("errors may be large", str(set(A3105, B, 0).note));
}
