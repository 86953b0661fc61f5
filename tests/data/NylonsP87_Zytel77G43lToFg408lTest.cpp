// Zytel 77G43L, 79G13L, E42A and FG408L with their separators, the first
// seven records of zDefineNylonsPolyamidesP87: the class's record and set
// counts, version codes,
// identity fields left at their defaults, moduli made of E and v, the
// resistivity pair, 79G13L's melt, 77G43L's creep in two conditions with
// its master curves, E42A's curve joins and FG408L's expansion.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP76_Support.h"

namespace {

using namespace NylonsP76Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(87, 87, 9, 16);
  return n;
}

constexpr long G43L = 3309, G13 = 9816, E42A = 2012, FG = 11853;

TEST(NylonsP87_Zytel77G43lToFg408l, AppendsTheClassRecords) {
  expectRecordCounts(run(),
                     {{G43L, 24, 14},
                      {G13, 8, 1},
                      {-1, 0, 0},
                      {E42A, 9, 1},
                      {-1, 0, 0},
                      {FG, 10, 9},
                      {-1, 0, 0},
                      {11875, 2, 9},
                      {3307, 2, 9},
                      {-1, 0, 0},
                      {9815, 2, 1},
                      {9820, 3, 9},
                      {9822, 2, 1},
                      {9821, 1, 1},
                      {-1, 0, 0},
                      {18766, 24, 15}},
                     157);
  expectVersions(run(), G43L, "948", {{P::ELECTRICAL_RESISTIVITY, "992"}, {P::ELECTRICAL_CONDUCTIVITY, "992"}});
  for (long uid : {G13, E42A, FG}) expectVersions(run(), uid, "948");
  EXPECT_EQ(490, run().byId(G43L).getTmp());
  EXPECT_EQ(0.0, run().byId(E42A).getTmp());
  EXPECT_EQ(0, run().byId(E42A).getFillerContentWtPct());
  EXPECT_EQ(0, run().byId(FG).getFillerContentWtPct());
  EXPECT_EQ(13, run().byId(G13).getFillerContentWtPct());
  EXPECT_NEAR(12.47995, valueOf(run(), G43L, P::ELASTIC_MODULUS, 0, 0, 293.15), 1e-4);
  EXPECT_NEAR(11.51465, valueOf(run(), G43L, P::ELASTIC_MODULUS, 0, 1, 293.15), 1e-4);
  // 77G43L's shear and bulk moduli are stated to three digits.
  const double e = valueOf(run(), G43L, P::ELASTIC_MODULUS, 0, 0, 293.15), v = 0.42;
  EXPECT_NEAR(e / (2 * (1 + v)), valueOf(run(), G43L, P::SHEAR_MODULUS, 0, -1, 293.15), 0.01);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), valueOf(run(), G43L, P::BULK_MODULUS, 0, -1, 293.15), 0.05);
  expectModuliFollowEAndV(run(), FG, 0, 0);
  EXPECT_EQ(1e13, valueOf(run(), G43L, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_NEAR(1e-13, valueOf(run(), G43L, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-25);
  expectMeltFromMeltingPoint(run(), G13);
  expectMeltDiffusivity(run(), G13);
  EXPECT_EQ(28, expectTestedAtTheirLabelTemperature(run(), {G43L, G13, E42A, FG}));
}

// The isochronous curves at 23 C, 50 % RH and 125 C, dry, against the creep
// strengths made of them; the longest times carry thousands separators; the
// 0.5 % strength at 125 C starts at 100 h; the master curves hold the first
// three strain levels.
TEST(NylonsP87_Zytel77G43lToFg408l, CreepOf77G43lInTwoConditions) {
  EXPECT_GT(expectCreepFamily(run(), {G43L, 0, 0, {0.1, 1, 100, 2000}, 0.05}), 3);
  EXPECT_GT(expectCreepFamily(run(), {G43L, 1, 1, {0.1, 1, 100, 1000}, 0.05}), 3);
  EXPECT_EQ("2,000 h", run().orientationLabel(G43L, P::ISOCHRONOUS_CREEP, 0, 3));
  EXPECT_EQ("1,000 h", run().orientationLabel(G43L, P::ISOCHRONOUS_CREEP, 1, 3));
  EXPECT_EQ(100, run().at(G43L, P::CREEP_STRENGTH, 4, 1).getTemperature(0));
  for (int q = 0; q < 3; ++q) {
    const BlockOfData& m = run().at(G43L, P::CREEP_STRENGTH, q, 2);
    EXPECT_NEAR(0.1 * (q + 1), m.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-12);
    EXPECT_EQ(nullptr, run().find(G43L, P::CREEP_STRENGTH, q + 3, 2));
  }
  EXPECT_EQ(3, expectTensileCurves(run(), G43L));
}

TEST(NylonsP87_Zytel77G43lToFg408l, CurvesMeetAndExpand) {
  expectJoins(run(), E42A,
              {{P::ULTIMATE_TENSILE_STRENGTH, 1, -1, 0, 350, 41.0, 0.01},
               {P::FLEXURAL_MODULUS, 0, -1, 0, 350, 0.690, 0.001},
               {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 0, 1000, 4.0, 1e-6},
               {P::DISSIPATION_FACTOR, 0, 0, 0, 100, 0.01, 1e-6},
               {P::DISSIPATION_FACTOR, 0, 0, 1, 1000, 0.024, 1e-5},
               {P::DISSIPATION_FACTOR, 1, 0, 0, 1000, 0.2, 1e-6}});
  for (int o = 0; o < 3; ++o) expectExpansionFollowsDlL(run(), FG, {0, o, o, o}, 1e-6);
  EXPECT_NEAR(1.09, valueOf(run(), FG, P::DENSITY, 0, -1, 293), 1e-6);
  EXPECT_GT(valueOf(run(), FG, P::DENSITY, 0, -1, 293), valueOf(run(), FG, P::DENSITY, 0, -1, 328.16));
}

}  // namespace
