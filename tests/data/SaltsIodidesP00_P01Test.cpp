// The iodides from gallium to lanthanum (zDefineSaltsIodidesP01): the
// records in order with their data-set counts, the record checks of every
// salt, the expansion by crystal axis of the mercury and indium iodides,
// dimercury diiodide's negative expansion and potassium iodide's sets.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "data/SaltsIodidesP00_Support.h"

namespace {

using namespace iodides00;

constexpr long GAI3 = 3474, GDI3 = 3475, HFI4 = 15718, HGI2 = 2502, HG2I2 = 14653, INI = 17337, INI3 = 3476, KI = 2462,
               LAI3 = 3477;

const Mixtures& p01() { return classRun(1); }
double at(long uid, int p, int q, double x, int o = -1) { return iodides00::at(p01(), uid, p, q, x, o); }

}  // namespace

TEST(SaltsIodidesP01, RecordsInOrderWithTheirSets) {
  const Mixtures& r = p01();
  ASSERT_EQ(9, r.count());
  const long ids[] = {GAI3, GDI3, HFI4, HGI2, HG2I2, INI, INI3, KI, LAI3};
  const int sets[] = {7, 6, 3, 22, 10, 17, 8, 27, 7};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(ids[i], r.record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(r.record(i))) << i;
  }
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  for (long uid : {HFI4, HG2I2}) {
    EXPECT_EQ(0.0, r.byId(uid).getTmp()) << uid;
    EXPECT_EQ(0.0, r.byId(uid).getTbp()) << uid;
  }
  EXPECT_EQ(0.0, r.byId(INI).getTbp());
  EXPECT_NEAR(1199.15, r.byId(GDI3).getTmp(), 1e-9);
  EXPECT_NEAR(1678.15, r.byId(LAI3).getTbp(), 1e-9);
}

// Indium iodide's heat capacity is its specific heat times 241.7 g/mol,
// 0.01 % off the record's 241.725; the others within 0.05 %.
TEST(SaltsIodidesP01, EverySaltPassesTheRecordChecks) {
  for (long i = 0; i < p01().count(); ++i) expectSaltRecord(p01().record(i));
}

// The solid expansion by crystal axis: dL/L zero at 293 K, the mean
// coefficient dL/L / (T - 293), the coefficient its slope, the
// polycrystal the mean of the three directions; no phase-level expansion.
TEST(SaltsIodidesP01, ExpansionByCrystalAxis) {
  const struct {
    long uid;
    double hi;
    int axes;  // 2: a (twice) and c; 3: a, b and c
  } crystals[] = {{HGI2, 400, 2}, {HG2I2, 406.16, 2}, {INI, 498.16, 3}};
  for (const auto& c : crystals) {
    SCOPED_TRACE(c.uid);
    for (int p : {DLL, MTE, CTE}) EXPECT_EQ(nullptr, p01().find(c.uid, p, SOLID)) << p;
    for (double T : {300.0, 350.0, c.hi}) {
      for (int o = 0; o <= c.axes; ++o) {
        EXPECT_NEAR(at(c.uid, DLL, SOLID, T, o) / (T - 293), at(c.uid, MTE, SOLID, T, o), 1e-9) << o << " " << T;
        const double slope = at(c.uid, DLL, SOLID, T + 0.5, o) - at(c.uid, DLL, SOLID, T - 0.5, o);
        EXPECT_NEAR(slope, at(c.uid, CTE, SOLID, T, o), 1e-9) << o << " " << T;
      }
      const double mean = c.axes == 2 ? (2 * at(c.uid, DLL, SOLID, T, 1) + at(c.uid, DLL, SOLID, T, 2)) / 3
                                      : (at(c.uid, DLL, SOLID, T, 1) + at(c.uid, DLL, SOLID, T, 2) + at(c.uid, DLL, SOLID, T, 3)) / 3;
      EXPECT_NEAR(mean, at(c.uid, DLL, SOLID, T, 0), 1e-6) << T;
      EXPECT_NEAR(0.0, at(c.uid, DLL, SOLID, 293, 0), 1e-6);
    }
  }
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), str(p01().orientation(INI, DLL, SOLID, 3)->getName()));
  EXPECT_EQ(str(PhaseOrientationNames::B_AXIS()), str(p01().orientation(INI, TC, SOLID, 0)->getName()));
  EXPECT_EQ("orthorhombic", str(p01().orientation(INI, RHO, SOLID, 0)->getName()));
  EXPECT_EQ("tetragonal", str(p01().orientation(HG2I2, RHO, SOLID, 0)->getName()));
  EXPECT_NE(nullptr, p01().find(HGI2, RHO, SOLID));
  // The solid densities follow the room-temperature ones over (1 + dL/L)^3.
  const struct {
    long uid;
    int o;
    double rho293, hi;
  } densities[] = {{HGI2, -1, 6.44, 400}, {HG2I2, 0, 7.70, 406.16}, {INI, 0, 5.32, 498.16}};
  for (const auto& d : densities)
    for (double T : {293.0, d.hi})
      EXPECT_NEAR(d.rho293 / std::pow(1 + at(d.uid, DLL, SOLID, T, 0), 3), at(d.uid, RHO, SOLID, T, d.o), 4e-4 * d.rho293)
          << d.uid << " " << T;
}

// Dimercury diiodide's c-axis contracts as it warms from 293 K, to
// -0.00114 at 374.8 K; its coefficient changes sign there.
TEST(SaltsIodidesP01, DimercuryDiiodideNegativeExpansion) {
  EXPECT_NEAR(-0.00114, at(HG2I2, DLL, SOLID, 374.8, 2), 1e-5);
  EXPECT_NEAR(-0.00097, at(HG2I2, DLL, SOLID, 406.16, 2), 1e-5);
  EXPECT_LT(at(HG2I2, CTE, SOLID, 370, 2), 0);
  EXPECT_GT(at(HG2I2, CTE, SOLID, 380, 2), 0);
  EXPECT_NEAR(0.0079, at(HG2I2, DLL, SOLID, 406.16, 1), 1e-4);
}

// Mercury diiodide's heat-capacity loop: the solid steps at 403 K, the
// specific heat of both solid segments carries the molecular weight; the
// pairs; potassium iodide's indices by test temperature.
TEST(SaltsIodidesP01, HeatCapacityLoopsPairsAndIndices) {
  EXPECT_NEAR(18.5, at(HGI2, HCAP, SOLID, 402.9), 1e-9);
  EXPECT_NEAR(20.2, at(HGI2, HCAP, SOLID, 403.1), 1e-9);
  const BlockOfData& sh = p01().at(HGI2, SPH, SOLID);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(str(p01().at(HGI2, HCAP, SOLID).getEquation(i)) + " 454.4000", str(sh.getEquation(i)));
  EXPECT_EQ(0, p01().at(GAI3, RES, LIQUID).getEquationType());
  EXPECT_EQ(9, p01().at(INI3, RES, LIQUID).getEquationType());
  EXPECT_EQ("average of 2 datasets", str(p01().at(INI3, SIGMA, LIQUID).getNote()));
  constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
  EXPECT_NEAR(293.15, p01().at(KI, RI, SOLID).getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(311.15, p01().at(KI, RI, LIQUID).getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(302.15, p01().at(KI, RI, GAS).getRefTemperatureK(), 1e-9);
  // KI's heat-capacity segments meet, and its liquid runs past the boiling point.
  for (double T : {15.6, 125.0, 673.0}) EXPECT_NEAR(at(KI, HCAP, SOLID, T - 1e-7), at(KI, HCAP, SOLID, T + 1e-7), 1e-5) << T;
  EXPECT_GT(high(p01().at(KI, HCAP, LIQUID)), p01().byId(KI).getTbp());
  constexpr int TR = DefinePropNames::TRANSMISSION_VS_WL;
  const BlockOfData& t = p01().at(KI, TR, SOLID, 0);
  for (int k = 0; k <= 40; ++k) {
    const double nm = low(t) + (high(t) - low(t)) * k / 40;
    EXPECT_GE(valueAt(t, TR, nm), -0.01) << nm;
    EXPECT_LE(valueAt(t, TR, nm), 1.0) << nm;
  }
}

// The eleven classes from the chlorides P04 to the iodides P01, loaded
// together in their load order: 85 records, one of them the separator, 84
// unique IDs, none used twice.
TEST(SaltsIodidesP01, TheElevenClassesTogether) {
  std::vector<std::string> classes = DataTest::range("zDefineSaltsChloridesP", 4, 7, 2);
  for (const auto& names : {DataTest::range("zDefineSaltsFluoridesP", 0, 4, 2), DataTest::range("zDefineSaltsIodidesP", 0, 1, 2)})
    classes.insert(classes.end(), names.begin(), names.end());
  const Mixtures all(classes, 37);
  ASSERT_EQ(85, all.count());
  std::set<long> ids;
  int separators = 0;
  for (long i = 0; i < all.count(); ++i) {
    const Material& m = all.record(i);
    if (isSeparator(m)) {
      ++separators;
      continue;
    }
    EXPECT_TRUE(ids.insert(m.getUniqueID()).second) << m.getUniqueID();
  }
  EXPECT_EQ(1, separators);
  EXPECT_EQ(84u, ids.size());
  // The separator opens the iodides: the last fluoride stands before it.
  EXPECT_TRUE(isSeparator(all.record(12 + 8 + 13 + 1 + 8 + 6 + 4 + 9 + 4)));
}
