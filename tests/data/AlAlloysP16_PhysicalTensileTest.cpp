// Aluminium-copper alloy 2219: the record, its resistivity and conductivity
// pairs, the expansion and thermal curves with the relations that tie them,
// and the strengths after a 10,000 h hold, of the friction-stir-welded T87
// plate and in compression.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/AlAlloysP16_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloy2219;

TEST(AlAlloysP16, RecordAndSets) {
  using namespace AlAlloysTest;
  ASSERT_EQ(records().start() + 1, records().end());
  const char* composition =
      "bal. Al, (5.8-6.8) Cu, 0.3 Fe, 0.2 Si, (0.2-0.4) Mn, 0.02 Mg, 0.1 Zn, (0.05-0.15) V, (0.1-0.25) Zr, "
      "(0.02-0.1) Ti (wt %)";
  expectRecord(alloy(), {UID, "2219", {{0, "A92219"}, {2, "AlCu6Mn"}}, "", composition, 816.15, 916.15, 1097});
  const PropertySets rows[] = {{RES, 2}, {SIG, 2}, {DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {K, 3},  {CP, 1}, {DIF, 2},
                               {E, 1},   {G, 1},   {NU, 1},  {B, 1},   {UTS, 7}, {YS, 7},  {EL, 1}, {CYS, 1}};
  EXPECT_EQ(34, expectSetsPerProperty(alloy(), rows));
  // The thermal sets of the later versions, the O-temper forging's curve,
  // the creep rates and the rest.
  DataTest::forEachDataSet(alloy(), [](int p, int q, int o, const BlockOfData& d) {
    const bool both = (p == CP) || (p == DIF && o == 0);
    const bool later = (p == K && (q == 1 || o == 1)) || (p == DIF && o == 1);
    const bool forging = p == DefinePropNames::TRUE_STRESS_TRUE_STRAIN && q == 5;
    const bool rates = p == DefinePropNames::CREEP_RATE;
    const char* version = both ? "948 970" : later ? "970" : forging || rates ? "994" : "948";
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    EXPECT_EQ(p == RES || p == SIG, d.isSinglePointData()) << p;
  });
  EXPECT_EQ(970, set(CP, 0, 0).getLastAddEditHistoryVersion());
  EXPECT_EQ("40|1|1|-1", str(set(K, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("40|1|0|1", str(set(K, 0, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, find(K, 0));
}

// The two room-temperature resistivities are stored as resistivity and as
// conductivity; the conductivity reads as the reciprocal.
TEST(AlAlloysP16, ResistivityAndConductivityPairs) {
  const char* labels[] = {"O temper", "T62 temper"};
  const double values[] = {3.9e-8, 5.23e-8};
  for (int o = 0; o < 2; ++o) {
    AlAlloysTest::expectTwin(set(AlAlloysTest::RES, 0, o), set(AlAlloysTest::SIG, 0, o), labels[o]);
    EXPECT_EQ(labels[o], str(DataTest::orientationLabel(alloy(), AlAlloysTest::SIG, 0, o)));
    EXPECT_NEAR(1.0, valueAt(set(AlAlloysTest::RES, 0, o), AlAlloysTest::RES, 293.15) / values[o], 1e-6);
  }
  EXPECT_NEAR(1.0, valueAt(set(AlAlloysTest::SIG, 0, 0), AlAlloysTest::SIG, 293.15) * 3.9e-8, 1e-6);
}

// Above 88 K, where both are worked out, the coefficient is the slope of
// dL/L, dL/L the mean coefficient times (T - 293 K) and the density the
// room-temperature density over (1 + dL/L)^3.  Below, the source's own
// pieces part: its coefficient is below zero at 22 K while its dL/L rises.
TEST(AlAlloysP16, ExpansionFollowsTheMeanCoefficient) {
  using namespace AlAlloysTest;
  const BlockOfData &dll = set(DLL, 0), &cte = set(CTE, 0), &mte = set(MTE, 0), &rho = set(RHO, 0);
  for (double T = 95; T <= 805; T += 10) {
    const double slope = (valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5)) / 1.0;
    EXPECT_NEAR(1.0, slope / valueAt(cte, CTE, T), 0.01) << T;
    EXPECT_NEAR(valueAt(mte, MTE, T) * (T - 293), valueAt(dll, DLL, T), 3e-5) << T;
    const double e = valueAt(dll, DLL, T) - valueAt(dll, DLL, 293);
    EXPECT_NEAR(1.0, valueAt(rho, RHO, T) * std::pow(1 + e, 3) / valueAt(rho, RHO, 293), 2e-4) << T;
  }
  EXPECT_LT(valueAt(cte, CTE, 22), 0.0);
  EXPECT_GT(valueAt(dll, DLL, 50), valueAt(dll, DLL, 22));
  EXPECT_EQ(811.0, dll.getTemperature(3));
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(0.0, cte.getRefTemperatureK());
}

// The T852 conductivity is the T81 curve where that runs and k = 4.184 cp
// rho D of the quoted diffusivity above 650 K; each diffusivity is
// k / (4.184 cp rho) of the conductivity of its temper, the T852 specific
// heat and the density.
TEST(AlAlloysP16, ThermalCurvesFollowTheirRelations) {
  using namespace AlAlloysTest;
  const BlockOfData &k81 = set(K, 0, 0), &k852 = set(K, 0, 1), &cp = set(CP, 0, 0), &rho = set(RHO, 0);
  auto kFrom = [&](const BlockOfData& d, double T) {
    return valueAt(d, DIF, T) * 4.184 * valueAt(cp, CP, T) * valueAt(rho, RHO, T);
  };
  for (double T = 50; T <= 570; T += 10) EXPECT_NEAR(1.0, valueAt(k852, K, T) / valueAt(k81, K, T), 0.005) << T;
  for (double T = 650; T <= 811; T += 10) EXPECT_NEAR(1.0, kFrom(set(DIF, 0, 1), T) / valueAt(k852, K, T), 0.001) << T;
  for (double T = 50; T <= 570; T += 10) EXPECT_NEAR(1.0, kFrom(set(DIF, 0, 0), T) / valueAt(k81, K, T), 0.012) << T;
  for (double T = 24; T <= 646; T += 6) {
    EXPECT_NEAR(1.0, kFrom(set(DIF, 0, 1), T) / valueAt(k852, K, T), T < 85 ? 0.045 : 0.021) << T;
  }
  EXPECT_EQ(0.0, valueAt(k852, K, 0.0));
  EXPECT_EQ(833.16, k852.getTemperature(4));
  EXPECT_EQ(1000.16, set(K, 1).getTemperature(1));
  EXPECT_EQ("liquid", str(DataTest::phaseLabel(alloy(), K, 1)));
  EXPECT_EQ("T852 temper", str(DataTest::orientationLabel(alloy(), CP, 0, 0)));
}

// The holds are stored by temper out of call order; each yield note is the
// tensile note with the offset; the T851 plate holds 660.819276 MPa from
// 4 K to 20 K.  The weld's three sets and the compressive yield strength
// run on their own phases.
TEST(AlAlloysP16, StrengthsAfterTheHoldAndOfTheWeld) {
  const char* tempers[] = {"O temper", "T37 temper", "T851 temper", "T81 temper", "T8511 temper", "T62 temper"};
  for (int p : {UTS, YS}) {
    EXPECT_EQ("10,000 h hold", str(DataTest::phaseLabel(alloy(), p, 0)));
    for (int o = 0; o < 6; ++o) {
      const BlockOfData& d = set(p, 0, o);
      EXPECT_EQ(tempers[o], str(DataTest::orientationLabel(alloy(), p, 0, o)));
      EXPECT_EQ(0u, str(d.note).find(tempers[o]));
      EXPECT_EQ(str(set(UTS, 0, o).note) + (p == YS ? ", 0.2% offset" : ""), str(d.note));
      EXPECT_EQ(643.16, d.getTemperature(d.getNumOfEqu()));
    }
  }
  const BlockOfData& t851 = set(UTS, 0, 2);
  EXPECT_EQ("6.608192760E+02", str(t851.getEquation(0)));
  EXPECT_DOUBLE_EQ(660.819276, valueAt(t851, UTS, 12.0));
  EXPECT_EQ(20.0, t851.getTemperature(1));
  const std::string weld = str(set(UTS, 1, 0).note);
  for (int p : {UTS, YS, EL}) {
    const BlockOfData& d = set(p, 1, 0);
    EXPECT_EQ("friction stir weld", str(DataTest::phaseLabel(alloy(), p, 1)));
    EXPECT_EQ(str(set(UTS, 1, 0).getReference()), str(d.getReference()));
    EXPECT_EQ(weld + (p == EL ? ", in LL(2 inch)LL" : ""), str(d.note));
    EXPECT_EQ(298.16, d.getTemperature(1));
  }
  EXPECT_EQ("sheet & plate", str(DataTest::phaseLabel(alloy(), CYS, 0)));
  EXPECT_EQ(649.0, set(CYS, 0, 0).getTemperature(3));
}
