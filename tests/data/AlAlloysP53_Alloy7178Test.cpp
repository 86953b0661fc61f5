// Alloy 7178 of one class, so far its physical and elastic data: identity
// and data-set counts, the handbook's expansion with its coefficient, mean
// coefficient and density, and the elastic constants.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace AlAlloysTest;

namespace {

/// The class's one record, loaded on its own at index 1132.
const Grades& p53() {
  static const Grades g(53, 53, 1132, 1);
  return g;
}
const Material& alloy7178() { return p53().record(0); }
const BlockOfData& at(int property, int phase, int orientation = -1) {
  return p53().at(89, property, phase, orientation);
}

}  // namespace

// 7178 with its two designations, composition, solidus and liquidus and,
// so far, its eight phase-level curves, no single value.
TEST(AlAlloysP53, TheRecord) {
  const Grades& g = p53();
  ASSERT_EQ(g.start() + 1, g.end());
  const Material& m = alloy7178();
  EXPECT_EQ(89, m.getUniqueID());
  EXPECT_EQ("7178", str(m.getFullName()));
  EXPECT_EQ("A97178", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)0)));
  EXPECT_EQ("AlZn7MgCu", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("Al", str(m.getElementFamily()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (6.3-7.3) Zn, "));
  EXPECT_EQ(748.15, m.getTsol());
  EXPECT_EQ(903.15, m.getTliq());
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1}};
  EXPECT_EQ(8, expectSetsPerProperty(m, rows));
  EXPECT_EQ(8, DataTest::countDataSets(m));
  DataTest::forEachDataSet(m, [](int, int, int, const BlockOfData& d) { EXPECT_FALSE(d.isSinglePointData()); });
}

// The handbook's expansion from 223 K to 300 C, zero at 293 K, its
// coefficient and mean coefficient from it and the density from its
// room-temperature value; the elastic modulus text with its room-temperature
// source, the other constants citing the temperature dependence and keeping
// the modulus's relation to shear and bulk modulus.
TEST(AlAlloysP53, ExpansionAndElasticConstants) {
  const BlockOfData& dll = at(DLL, 0);
  EXPECT_EQ("89|0|0|-1", str(dll.getDatasetUniqueIdentifierStr()));
  EXPECT_LT(std::fabs(valueAt(dll, DLL, 293)), 1e-11);
  EXPECT_NEAR(-0.00154, valueAt(dll, DLL, 223), 2e-5);
  EXPECT_NEAR(0.00711, valueAt(dll, DLL, 573.16), 2e-5);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll.getNote()));
  EXPECT_EQ(str(dll.getNote()), str(at(CTE, 0).getNote()));
  EXPECT_EQ("", str(at(MTE, 0).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(at(RHO, 0).getNote()));
  expectExpansionGroup(alloy7178(), 223, 573.16, 2.83);
  EXPECT_EQ(78.81334, valueAt(at(E, 0), E, 0));
  EXPECT_NEAR(71.142, valueAt(at(E, 0), E, 293.15), 0.001);
  EXPECT_NEAR(36.58, valueAt(at(E, 0), E, 773.16), 0.01);
  EXPECT_EQ(0u, str(at(E, 0).getReference()).find("room temperature value from "));
  for (int p : {G, NU, B}) {
    EXPECT_EQ(0u, str(at(p, 0).getReference()).find("temperature dependence from ")) << p;
    EXPECT_EQ(773.16, lastBreakpoint(at(p, 0))) << p;
  }
  EXPECT_EQ(str(at(E, 0).getNote()), str(at(G, 0).getNote()));
  EXPECT_EQ(str(at(E, 0).getNote()), str(at(NU, 0).getNote()));
  EXPECT_EQ("errors may be large", str(at(B, 0).getNote()));
  // 2124's shear and bulk modulus scaled to this modulus keep E = 2 G (1 + v)
  // and E = 3 K (1 - 2 v) within 1.5% over the range.
  for (double t = 0; t <= 773.16; t += 50) {
    const double e = valueAt(at(E, 0), E, t), v = valueAt(at(NU, 0), NU, t);
    EXPECT_NEAR(e, 2 * valueAt(at(G, 0), G, t) * (1 + v), 0.015 * e) << t;
    EXPECT_NEAR(e, 3 * valueAt(at(B, 0), B, t) * (1 - 2 * v), 0.015 * e) << t;
  }
}
