// The aluminium-magnesium alloys 5457, 5652 and 5657 with the separator
// after 5457: their records, the handbook's expansion group and the
// family's shared elastic constants.
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

/// The class's four records, loaded on their own at index 850.
const Grades& p32() {
  static const Grades g(32, 32, 850, 4);
  return g;
}

/// The three alloys and the density their expansion starts from at 293 K.
const struct {
  long uid;
  double density;
} ALLOYS[] = {{60, 2.69}, {61, 2.68}, {62, 2.69}};

}  // namespace

TEST(AlAlloysP32, TheRecordsAndTheSeparator) {
  const Grades& g = p32();
  ASSERT_EQ(g.start() + 4, g.end());
  // clang-format off
  const RecordRow rows[] = {
      {60, "5457", {{0, "A95457"}}, "",
       "bal. Al, 0.08 Si max, 0.1 Fe max, 0.2 Cu max, (0.15-0.45) Mn, (0.08-1.2) Mg, 0.05 Zn max, 0.05 V max (wt %)",
       903.15, 928.15, 8},
      {61, "5652", {{0, "A95652"}}, "",
       "bal. Al, (2.2-2.8) Mg, (0.15-0.35) Cr, 0.4 Si max + Fe, 0.04 Cu max, 0.1 Mn max, 0.1 Zn max (wt %)", 880.15,
       923.15, 8},
      {62, "5657", {{0, "A95657"}}, "",
       "bal. Al, (0.6-1) Mg, 0.08 Si max, 0.1 Fe max, 0.1 Cu max, 0.03 Mn max, 0.05 Zn max, 0.03 Ga max, 0.05 V max "
       "(wt %)",
       911.15, 930.15, 8}};
  // clang-format on
  expectRecord(g.record(0), rows[0]);
  expectSeparator(g.record(1));
  expectRecord(g.record(2), rows[1]);
  expectRecord(g.record(3), rows[2]);
  for (const auto& a : ALLOYS) {
    DataTest::forEachDataSet(g.byId(a.uid), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(0, q) << p;
      EXPECT_EQ(-1, o) << p;
      EXPECT_EQ(1, d.getNumOfEqu()) << p;
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
      EXPECT_EQ("solid", str(DataTest::phaseLabel(g.byId(a.uid), p, 0))) << p;
    });
    for (int p : {DLL, CTE, RHO, MTE, E, G, NU, B}) EXPECT_NE(nullptr, DataTest::dataSet(g.byId(a.uid), p, 0)) << p;
  }
}

// The expansion group: dL/L zero at 293 K and the mean coefficient's, the
// coefficient its derivative, the density from the alloy's room-temperature
// density, all from 223 K to 573.16 K.
TEST(AlAlloysP32, TheExpansionGroup) {
  const Grades& g = p32();
  for (const auto& a : ALLOYS) {
    SCOPED_TRACE(a.uid);
    const BlockOfData &dll = g.at(a.uid, DLL, 0), &cte = g.at(a.uid, CTE, 0), &rho = g.at(a.uid, RHO, 0),
                      &mte = g.at(a.uid, MTE, 0);
    for (const BlockOfData* d : {&dll, &cte, &rho, &mte}) {
      EXPECT_EQ(223.0, d->getTemperature(0));
      EXPECT_EQ(573.16, lastBreakpoint(*d));
    }
    EXPECT_EQ(293.0, dll.getRefTemperatureK());
    EXPECT_EQ(293.0, mte.getRefTemperatureK());
    EXPECT_EQ(0.0, cte.getRefTemperatureK());
    EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-11);
    EXPECT_NEAR(a.density, valueAt(rho, RHO, 293), 1e-5);
    const double slope = (valueAt(dll, DLL, 400.5) - valueAt(dll, DLL, 399.5));
    EXPECT_NEAR(slope, valueAt(cte, CTE, 400), 1e-6 * slope);
    for (int s = 0; s <= 35; ++s) {
      const double t = 223 + 10 * s, e = valueAt(dll, DLL, t);
      EXPECT_NEAR(e, valueAt(mte, MTE, t) * (t - 293), 2.2e-5) << t;
      EXPECT_NEAR(a.density / std::pow(1 + e, 3), valueAt(rho, RHO, t), 2.5e-5) << t;
    }
    EXPECT_EQ("", str(mte.getNote()));
  }
  EXPECT_NEAR(2.2829e-05, valueAt(g.at(60, CTE, 0), CTE, 293), 5e-10);
}

// The elastic group: the family's shared equations, 69.14 GPa at 293 K in
// every alloy; 5457 and 5657 carry the same eight sets.
TEST(AlAlloysP32, TheElasticGroupAndTheTwinAlloys) {
  const Grades& g = p32();
  for (const auto& a : ALLOYS) {
    EXPECT_NEAR(69.14, valueAt(g.at(a.uid, E, 0), E, 293), 0.005) << a.uid;
    for (int p : {E, G, NU, B}) {
      const BlockOfData& d = g.at(a.uid, p, 0);
      EXPECT_EQ(0.0, d.getTemperature(0));
      EXPECT_EQ(773.16, lastBreakpoint(d));
      EXPECT_EQ(0u, str(d.getReference()).find("room temperature value from "));
    }
  }
  for (int p : {DLL, CTE, RHO, MTE, E, G, NU, B}) expectSameCurve(g.at(60, p, 0), g.at(62, p, 0));
  EXPECT_NE(str(g.at(60, RHO, 0).getEquation(0)), str(g.at(61, RHO, 0).getEquation(0)));
}
