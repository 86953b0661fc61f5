// The fluorides from lithium to manganese (zDefineSaltsFluoridesP02): the
// records in order with their data-set counts, the record checks of every
// salt, magnesium fluoride's expansion along its crystal axes, lithium
// fluoride's vapour species and solid expansion from 0 K, and manganese
// fluoride's densities by crystal structure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/SaltsFluoridesP00_Support.h"

namespace {

using namespace fluorides00;

constexpr long LIF = 2455, LUF3 = 9334, MGF2 = 2456, MNF2 = 8212;

const Mixtures& p02() { return classRun(2); }
double at(long uid, int p, int q, double x, int o = -1) { return fluorides00::at(p02(), uid, p, q, x, o); }

}  // namespace

TEST(SaltsFluoridesP02, RecordsInOrderWithTheirSets) {
  const Mixtures& r = p02();
  ASSERT_EQ(4, r.count());
  const long ids[] = {LIF, LUF3, MGF2, MNF2};
  const int sets[] = {33, 5, 29, 5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ids[i], r.record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(r.record(i))) << i;
  }
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  EXPECT_NEAR(1455.15, r.byId(LUF3).getTmp(), 1e-9);
  EXPECT_NEAR(2498.15, r.byId(LUF3).getTbp(), 1e-9);
}

TEST(SaltsFluoridesP02, EverySaltPassesTheRecordChecks) {
  for (long i = 0; i < p02().count(); ++i) expectSaltRecord(p02().record(i));
}

// Lithium fluoride: dL/L and MTE from 0 K referred to 293 K, the density
// 2.64 over (1 + dL/L)^3 from 71 K; the vapour's species as orientations of
// the entire range, the total their sum; the diffusivity measured on a
// stated batch; the elastic quartet; the index from 100 nm in 8 segments.
TEST(SaltsFluoridesP02, LithiumFluoride) {
  const Mixtures& r = p02();
  EXPECT_EQ(0, low(r.at(LIF, DLL, SOLID)));
  EXPECT_EQ(71, low(r.at(LIF, RHO, SOLID)));
  EXPECT_NEAR(0.0, at(LIF, DLL, SOLID, 293), 1e-6);
  for (double T : {71.0, 293.0, 700.0, 1123.16}) {
    EXPECT_NEAR(2.64 / std::pow(1 + at(LIF, DLL, SOLID, T), 3), at(LIF, RHO, SOLID, T), 5e-4 * 2.64) << T;
    if (std::fabs(T - 293) > 1) { EXPECT_NEAR(at(LIF, DLL, SOLID, T) / (T - 293), at(LIF, MTE, SOLID, T), 0.01 * 4e-5) << T; }
  }
  EXPECT_EQ(nullptr, r.find(LIF, VP, SOLID));
  for (double T : {1073.0, 1200.0, 1373.16}) {
    double sum = 0;
    for (int o = 0; o < 3; ++o) sum += at(LIF, VP, SOLID, T, o);
    EXPECT_NEAR(sum, at(LIF, VP, SOLID, T, 3), 0.01 * sum) << T;
    EXPECT_GT(at(LIF, VP, SOLID, T, 0), at(LIF, VP, SOLID, T, 1));
    EXPECT_GT(at(LIF, VP, SOLID, T, 1), at(LIF, VP, SOLID, T, 2));
  }
  EXPECT_EQ(str(r.orientation(LIF, VP, SOLID, 3)->getName()) + ", Knudsen effusion mass spectrometry",
            str(r.at(LIF, VP, SOLID, 3).getNote()));
  EXPECT_EQ("99.99% pure", str(r.at(LIF, DIFFUSIVITY, SOLID).getComposition()));
  for (double T : {0.0, 100.0, 300.0}) {
    const double B = at(LIF, DefinePropNames::BULK_MODULUS, SOLID, T), G = at(LIF, DefinePropNames::SHEAR_MODULUS, SOLID, T);
    const double E = 9 * B * G / (3 * B + G);
    EXPECT_NEAR(E, at(LIF, DefinePropNames::ELASTIC_MODULUS, SOLID, T), 5e-4 * E) << T;
    EXPECT_NEAR((3 * B - 2 * G) / (2 * (3 * B + G)), at(LIF, DefinePropNames::POISSONS_RATIO, SOLID, T), 5e-4) << T;
  }
  constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
  const BlockOfData& ri = r.at(LIF, RI, SOLID);
  EXPECT_EQ(8, ri.getNumOfEqu());
  EXPECT_NEAR(294.65, ri.getRefTemperatureK(), 1e-9);
  EXPECT_EQ(992, ri.getLastAddEditHistoryVersion());
}

// Magnesium fluoride: the expansion at orientation level only, polycrystal,
// perpendicular and parallel to the c-axis; the axis dL/L the integral of
// the axis's coefficient, the mean coefficient dL/L / (T - 293), the
// polycrystal's coefficient the mean of three axes; the liquid expansion
// written dL/L, CTE, MTE.
TEST(SaltsFluoridesP02, MagnesiumFluorideAlongItsAxes) {
  const Mixtures& r = p02();
  for (int p : {DLL, MTE, CTE}) EXPECT_EQ(nullptr, r.find(MGF2, p, SOLID)) << p;
  EXPECT_EQ("perpendicular to c-axis", str(r.orientation(MGF2, CTE, SOLID, 1)->getName()));
  EXPECT_EQ("parallel to c-axis", str(r.orientation(MGF2, CTE, SOLID, 2)->getName()));
  for (int o = 1; o <= 2; ++o) {
    EXPECT_EQ(str(r.orientation(MGF2, CTE, SOLID, o)->getName()), str(r.at(MGF2, CTE, SOLID, o).getNote()));
    double integral = 0;
    const double h = 0.5;
    for (double T = 293 + h / 2; T < 473.16; T += h) integral += at(MGF2, CTE, SOLID, T, o) * h;
    EXPECT_NEAR(integral, at(MGF2, DLL, SOLID, 473, o), 0.02 * std::fabs(integral) + 2e-6) << o;
    for (double T : {93.0, 200.0, 400.0, 473.16})
      EXPECT_NEAR(at(MGF2, DLL, SOLID, T, o) / (T - 293), at(MGF2, MTE, SOLID, T, o), 2e-8) << o << " " << T;
  }
  for (double T : {100.0, 293.0, 473.0}) {
    const double mean = (2 * at(MGF2, CTE, SOLID, T, 1) + at(MGF2, CTE, SOLID, T, 2)) / 3;
    EXPECT_NEAR(mean, at(MGF2, CTE, SOLID, T, 0), 0.02 * mean + 2e-7) << T;
  }
  for (double T : {63.0, 293.0, 1283.16})
    EXPECT_NEAR(3.18 / std::pow(1 + at(MGF2, DLL, SOLID, T, 0), 3), at(MGF2, RHO, SOLID, T), 1e-3 * 3.18) << T;
  EXPECT_NEAR(294.15, r.at(MGF2, DefinePropNames::REFRACTIVE_INDEX_VS_WL, SOLID, 1).getRefTemperatureK(), 1e-9);
  // Manganese fluoride: three densities by crystal structure, none at
  // phase level.
  EXPECT_EQ(nullptr, r.find(MNF2, RHO, SOLID));
  for (int o = 0; o < 3; ++o) EXPECT_TRUE(r.at(MNF2, RHO, SOLID, o).isSinglePointData()) << o;
  EXPECT_EQ("tetragonal P42/mnm 136", str(r.orientation(MNF2, RHO, SOLID, 1)->getName()));
}
