// Zytel 71G13L, 71G33L, 73G30L, 77G33L and 77G43 (zDefineNylonsPolyamidesP86):
// counts and version codes, the unset melting point of 77G43, the
// resistivity pairs, the moduli made of E and v, 73G30L's melt over its own
// melting point, expansion by direction, curve values and joins, tensile
// curves and 77G43's creep at 125 C.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP76_Support.h"

namespace {

using namespace NylonsP76Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(86, 86, 7, 5);
  return n;
}

constexpr long G13 = 9410, G33 = 9411, G30 = 2016, G612 = 2017, G43 = 2018;

TEST(NylonsP86_Zytel71G77G, AppendsTheGrades) {
  expectRecordCounts(run(), {{G13, 4, 7}, {G33, 13, 6}, {G30, 15, 6}, {G612, 17, 10}, {G43, 7, 1}}, 86);
  const double tm[] = {535.15, 535.15, 494.15, 491.15, 0.0};
  const double filler[] = {13, 33, 30, 33, 43};
  int i = 0;
  for (long uid : {G13, G33, G30, G612, G43}) {
    EXPECT_EQ(tm[i], run().byId(uid).getTmp()) << uid;
    EXPECT_EQ(filler[i++], run().byId(uid).getFillerContentWtPct()) << uid;
    if (uid != G612) expectVersions(run(), uid, "948");
  }
  expectVersions(run(), G612, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  EXPECT_EQ("UL 94: HB", str(run().byId(G43).getMaterialNote()));
  expectModuliFollowEAndV(run(), G612, 0, 0);
  for (int o : {0, 1}) expectResistivityPair(run(), G33, 0, o);
  expectResistivityPair(run(), G612, 0, 0);
  EXPECT_NEAR(1e-12, valueOf(run(), G33, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-24);
  EXPECT_NEAR(1e-13, valueOf(run(), G612, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-25);
  EXPECT_EQ(19, expectTestedAtTheirLabelTemperature(run(), {G13, G33, G30, G612, G43}));
}

// The melt sets span 73G30L's own melting point to 10 K above it; the
// diffusivity is k / (4.184 cp density) of the other three.
TEST(NylonsP86_Zytel71G77G, MeltOf73G30lFromItsMeltingPoint) {
  expectMeltFromMeltingPoint(run(), G30, 0);
  expectMeltDiffusivity(run(), G30, 0);
}

TEST(NylonsP86_Zytel71G77G, ExpansionByDirection) {
  for (long uid : {G30, G612}) {
    for (int o = 0; o < 3; ++o) {
      expectExpansionFollowsDlL(run(), uid, {0, o, o, o}, 0.02);
      EXPECT_NEAR(0.0, valueOf(run(), uid, P::DL_L, 0, o, 293), 1e-10) << uid << " " << o;
    }
  }
}

// Values the curves give where their sources state them.
TEST(NylonsP86_Zytel71G77G, CurvesGiveTheirValues) {
  expectValuesAt(run(), {
                            {G33, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e3, 4.2, 0.005},
                            {G33, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 3.4, 0.005},
                            {G612, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e3, 3.7, 0.005},
                            {G612, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 3.4, 0.005},
                            {G33, P::DISSIPATION_FACTOR, 0, 0, 5e4, 0.02, 1e-12},
                            {G612, P::DISSIPATION_FACTOR, 0, 0, 5e4, 0.02, 1e-12},
                            {G33, P::FATIGUE_S_N_CURVE, 0, 0, 1e4, 54.0, 0.05},
                            {G33, P::FATIGUE_S_N_CURVE, 0, 0, 3e6, 39.7, 0.05},
                            {G43, P::CREEP_STRENGTH, 0, 0, 0.1, 5.78, 0.01},
                            {G43, P::CREEP_STRENGTH, 0, 0, 1000, 4.02, 0.01},
                            {G30, P::DL_L, 0, 0, 233, -0.00159, 2e-5},
                            {G30, P::DL_L, 0, 0, 433.16, 0.00176, 2e-5},
                            {G30, P::DENSITY, 0, 0, 293, 1.36, 0.002},
                            {G612, P::DENSITY, 0, -1, 293, 1.32, 0.002},
                        });
  expectJoins(run(), G33, {{P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 0, 344, 92.75, 0.05}});
  expectJoins(run(), G612, {{P::FLEXURAL_MODULUS, 0, -1, 0, 347, 5.077, 0.002}});
}

// The conditioned 71G13L curve at 23 C, 71G33L's at 300 F and 77G33L's at
// 300 F fall by up to 0.2 % after their highest stress, as the design
// guide draws them.
TEST(NylonsP86_Zytel71G77G, TensileCurvesStartAtZero) {
  EXPECT_EQ(4, expectTensileCurves(run(), G13, {{1, 0}}));
  EXPECT_EQ(4, expectTensileCurves(run(), G33, {{0, 2}}));
  EXPECT_EQ(3, expectTensileCurves(run(), G612, {{0, 1}}));
  EXPECT_NEAR(366.483, run().at(G13, P::ENG_STRESS_ENG_STRAIN, 0, 1).getRefTemperatureK(), 1e-3);
  EXPECT_NEAR(422.039, run().at(G33, P::ENG_STRESS_ENG_STRAIN, 0, 2).getRefTemperatureK(), 1e-3);
  EXPECT_NEAR(422.039, run().at(G612, P::ENG_STRESS_ENG_STRAIN, 0, 1).getRefTemperatureK(), 1e-3);
}

// Three creep strengths, 0.1 % to 0.5 %, against four isochronous curves;
// the 1000 h curve carries the thousands separator.
TEST(NylonsP86_Zytel71G77G, CreepOf77G43At125C) {
  EXPECT_GT(expectCreepFamily(run(), {G43, 0, 0, {0.1, 1, 100, 1000}, 0.03}), 5);
  EXPECT_EQ("1,000 h", run().orientationLabel(G43, P::ISOCHRONOUS_CREEP, 0, 3));
  EXPECT_NE(std::string::npos, str(run().at(G43, P::ISOCHRONOUS_CREEP, 0, 3).note).find("1,000"));
  for (int o = 0; o < 4; ++o) EXPECT_EQ(0.0, valueOf(run(), G43, P::ISOCHRONOUS_CREEP, 0, o, 0.0));
}

}  // namespace
