// The fluorides from strontium to zinc (zDefineSaltsFluoridesP04): the
// records in order with their data-set counts, the record checks of every
// salt, zinc fluoride's expansion by crystal axis, strontium fluoride's
// elastic constants and thorium fluoride's vapour pressure over two phases.
#include <gtest/gtest.h>

#include "data/SaltsFluoridesP00_Support.h"

namespace {

using namespace fluorides00;

constexpr long SRF2 = 2458, THF4 = 3434, YF3 = 9329, ZNF2 = 2459;

const Mixtures& p04() { return classRun(4); }
double at(long uid, int p, int q, double x, int o = -1) { return fluorides00::at(p04(), uid, p, q, x, o); }

}  // namespace

TEST(SaltsFluoridesP04, RecordsInOrderWithTheirSets) {
  const Mixtures& r = p04();
  ASSERT_EQ(4, r.count());
  const long ids[] = {SRF2, THF4, YF3, ZNF2};
  const int sets[] = {24, 12, 5, 16};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ids[i], r.record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(r.record(i))) << i;
  }
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
}

// Strontium fluoride's solid specific heat is a fit of its own, within
// 0.2 % of the heat capacity per gram; the others' within 0.05 %.
TEST(SaltsFluoridesP04, EverySaltPassesTheRecordChecks) {
  for (long i = 0; i < p04().count(); ++i) {
    const Material& m = p04().record(i);
    expectSaltRecord(m, 0.01, m.getUniqueID() == SRF2 ? 2e-3 : 5e-4);
  }
}

// Zinc fluoride: dL/L, MTE and CTE by crystal axis only, the polycrystal's
// dL/L and CTE the mean of three axes (two a, one c), each axis's CTE the
// slope of its dL/L.
TEST(SaltsFluoridesP04, ZincFluorideByCrystalAxis) {
  for (int p : {DLL, MTE, CTE}) EXPECT_EQ(nullptr, p04().find(ZNF2, p, SOLID)) << p;
  EXPECT_NE(nullptr, p04().find(ZNF2, RHO, SOLID));
  EXPECT_EQ(str(PhaseOrientationNames::A_AXIS()), str(p04().orientation(ZNF2, DLL, SOLID, 1)->getName()));
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), str(p04().orientation(ZNF2, DLL, SOLID, 2)->getName()));
  for (double T : {53.0, 150.0, 300.0}) {
    for (int p : {DLL, CTE}) {
      const double mean = (2 * at(ZNF2, p, SOLID, T, 1) + at(ZNF2, p, SOLID, T, 2)) / 3;
      EXPECT_NEAR(mean, at(ZNF2, p, SOLID, T, 0), 1e-8) << p << " " << T;
    }
    for (int o = 0; o < 3; ++o) {
      const double slope = (at(ZNF2, DLL, SOLID, T + 0.5, o) - at(ZNF2, DLL, SOLID, T - 0.5, o));
      EXPECT_NEAR(slope, at(ZNF2, CTE, SOLID, T, o), 1e-9) << o << " " << T;
    }
  }
}

// Strontium fluoride's elastic constants are an isotropic solid's to about
// four figures; thorium fluoride's vapour pressure runs on from the solid
// to the melt at 1383 K, where the thesis's two fits part: 0.74 mm Hg over
// the solid against 0.49 over the melt, its own, kept as quoted.
TEST(SaltsFluoridesP04, ElasticConstantsAndVapourPressures) {
  for (double T : {4.0, 150.0, 300.0}) {
    const double K = at(SRF2, DefinePropNames::BULK_MODULUS, SOLID, T), G = at(SRF2, DefinePropNames::SHEAR_MODULUS, SOLID, T);
    const double E = 9 * K * G / (3 * K + G);
    EXPECT_NEAR(E, at(SRF2, DefinePropNames::ELASTIC_MODULUS, SOLID, T), 3e-4 * E) << T;
    EXPECT_NEAR((3 * K - 2 * G) / (6 * K + 2 * G), at(SRF2, DefinePropNames::POISSONS_RATIO, SOLID, T), 3e-4) << T;
  }
  EXPECT_EQ(1383.16, high(p04().at(THF4, VP, SOLID)));
  EXPECT_EQ(1383, low(p04().at(THF4, VP, LIQUID)));
  EXPECT_NEAR(0.74, at(THF4, VP, SOLID, 1383), 0.01);
  EXPECT_NEAR(0.49, at(THF4, VP, LIQUID, 1383), 0.01);
  EXPECT_LT(low(p04().at(YF3, HCAP, LIQUID)), high(p04().at(YF3, HCAP, SOLID)));
  EXPECT_EQ(9, p04().at(SRF2, DefinePropNames::REFRACTIVE_INDEX_VS_WL, SOLID).getNumOfEqu());
}
