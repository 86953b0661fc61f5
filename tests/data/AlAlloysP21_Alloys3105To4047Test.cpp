// Aluminium alloys 3105 and 4032 with the separators before 3105 and
// before the aluminium-silicon alloys: the records, the reference
// temperatures and notes of the expansion groups, the elastic constants
// that keep one Poisson's ratio, the melt of 4032 and its rupture curves
// on their master curve, and its fatigue curves by test temperature.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

constexpr long A3105 = 45, A4032 = 46;
constexpr int SR = DefinePropNames::STRESS_RUPTURE;

/// The class's records, loaded once at index 700, and their sets.
const Grades& records() {
  static const Grades g(21, 21, 700, 4);
  return g;
}
const BlockOfData& set(long uid, int property, int phase, int orientation = -1) {
  return records().at(uid, property, phase, orientation);
}

}  // namespace

TEST(AlAlloysP21, Alloy3105BetweenTwoSeparators) {
  const Grades& g = records();
  ASSERT_EQ(g.start() + 4, g.end());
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
  for (int p : {DLL, CTE, RHO, MTE}) {
    const BlockOfData& d = set(A3105, p, 0);
    EXPECT_EQ((p == DLL || p == MTE) ? 293.0 : 0.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(p == MTE, str(d.note).empty()) << p;
    EXPECT_EQ(223.0, d.getTemperature(0)) << p;
    EXPECT_EQ(573.16, d.getTemperature(1)) << p;
  }
  DataTest::forEachDataSet(records().byId(A3105), [](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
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

TEST(AlAlloysP21, Alloy4032AfterTheSecondSeparator) {
  const Material& m = records().record(3);
  EXPECT_EQ(A4032, m.getUniqueID());
  EXPECT_EQ("4032", str(m.getFullName()));
  expectDesignations(m, {{0, "A94032"}, {1, "1.5411"}, {3, "A4032FD"}});
  EXPECT_EQ("AlSi12MgCuNi", str(m.getOtherNames()));
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (11-13.5) Si,"));
  EXPECT_EQ(805.15, m.getTsol());
  EXPECT_EQ(843.15, m.getTliq());
  const PropertySets rows[] = {{RHO, 1}, {DLL, 1}, {CTE, 1}, {MTE, 1}, {K, 1},  {CP, 2}, {DIF, 1},
                               {E, 1},   {G, 1},   {NU, 1},  {B, 1},   {SR, 4}, {FSN, 4}};
  EXPECT_EQ(20, expectSetsPerProperty(m, rows));
}

// The physical sets carry their own version code, the elastic group and
// the rupture and fatigue curves the default; the CTE comes from the mean coefficient, dL/L and the mean
// coefficient from the density.
TEST(AlAlloysP21, PhysicalGroupOf4032) {
  DataTest::forEachDataSet(records().byId(A4032), [](int p, int q, int o, const BlockOfData& d) {
    const bool elastic = p == E || p == G || p == NU || p == B || p == SR || p == FSN;
    EXPECT_EQ(elastic ? "948" : "994", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
  });
  EXPECT_EQ(str(set(A4032, DLL, 0).note), str(set(A4032, MTE, 0).note));
  EXPECT_NE(str(set(A4032, DLL, 0).note), str(set(A4032, CTE, 0).note));
  EXPECT_EQ(str(set(A3105, CTE, 0).note), str(set(A4032, CTE, 0).note));
  EXPECT_EQ(1, set(A4032, E, 0).getNumOfEqu());
  EXPECT_EQ(2, set(A4032, DIF, 0).getNumOfEqu());
  EXPECT_EQ(503.0, set(A4032, DIF, 0).getTemperature(1));
  EXPECT_EQ("46|9|1|-1", str(set(A4032, CP, 1).getDatasetUniqueIdentifierStr()));
}

// The source starts the melt's constant specific heat at 573 K, inside the
// solid's range and below the solidus: it starts at the liquidus, above
// the solid's last value.
TEST(AlAlloysP21, MeltOf4032StartsAtTheLiquidus) {
  const Material& m = records().byId(A4032);
  const BlockOfData &solid = set(A4032, CP, 0), &melt = set(A4032, CP, 1);
  EXPECT_EQ(m.getTliq(), melt.getTemperature(0));
  EXPECT_EQ(1073.15, melt.getTemperature(1));
  EXPECT_GT(melt.getTemperature(0), solid.getTemperature(1));
  EXPECT_GT(valueAt(melt, CP, 900), valueAt(solid, CP, 673.15));
  EXPECT_EQ("liquid", str(DataTest::phaseLabel(m, CP, 1)));
}

// The three rupture curves of the T6 temper lie on the source's master
// curve (C 24) at their test temperatures, which their labels give, over
// 0.1 h to 1000 h; the master spans the parameters of those times.
TEST(AlAlloysP21, RuptureOf4032FollowsItsMaster) {
  const BlockOfData& master = set(A4032, SR, 0, 3);
  EXPECT_EQ(24.0, master.getLMP_Constant());
  EXPECT_EQ(373, master.getLMP_MinT());
  EXPECT_EQ(478, master.getLMP_MaxT());
  const struct {
    int orientation;
    const char* label;
    double kelvin;
  } curves[] = {{0, "tested at $$100C$$", TempConversion::convertCtoK(100)},
                {1, "tested at $$300F$$", TempConversion::convertFtoK(300)},
                {2, "tested at $$400F$$", TempConversion::convertFtoK(400)}};
  for (const auto& c : curves) {
    const BlockOfData& d = set(A4032, SR, 0, c.orientation);
    EXPECT_EQ(c.label, str(DataTest::orientationLabel(records().byId(A4032), SR, 0, c.orientation)));
    EXPECT_EQ(c.kelvin, d.getRefTemperatureK());
    EXPECT_EQ(1000.0, d.getTemperature(1));
    EXPECT_EQ(9,
              LarsonMillerCheck::expectOnMaster(d, SR, master, c.kelvin, 24, LarsonMillerCheck::logTimes(d, 8), 1e-4));
  }
  EXPECT_LT(master.getTemperature(0), LarsonMillerCheck::parameter(TempConversion::convertCtoK(100), 24, 0.1));
  EXPECT_GT(master.getTemperature(1), LarsonMillerCheck::parameter(TempConversion::convertFtoK(400), 24, 1000));
}

// The S-N curves of the T6 temper fall with temperature and stay above the
// endurance limit at 5E8 cycles their notes state (115, 80, 48, 34 MPa);
// only the room-temperature curve starts at 1E4 cycles.
TEST(AlAlloysP21, FatigueOf4032ByTemperature) {
  const double limits[] = {115, 80, 48, 34};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = set(A4032, FSN, 0, o);
    EXPECT_EQ(o == 0 ? 1e4 : 1e5, d.getTemperature(0)) << o;
    EXPECT_EQ(1e8, d.getTemperature(1)) << o;
    EXPECT_GT(valueAt(d, FSN, 1e8), limits[o]) << o;
    EXPECT_LT(valueAt(d, FSN, 1e8), 1.15 * limits[o]) << o;
    if (o > 0) {
      EXPECT_LT(valueAt(d, FSN, 1e6), valueAt(set(A4032, FSN, 0, o - 1), FSN, 1e6)) << o;
    }
  }
  EXPECT_EQ(TempConversion::convertFtoK(500), set(A4032, FSN, 0, 3).getRefTemperatureK());
}
