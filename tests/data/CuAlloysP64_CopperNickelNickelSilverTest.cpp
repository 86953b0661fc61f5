// The copper-nickels C96400, C96600 and C96970 and the nickel silvers
// C97300 to C97800 (zDefineCuAlloysP64): the records and their counts,
// C96970 without a melting range, the constants computed from each
// record's own values, the resistivity pairs, the expansion chains and the
// sets three records share, the sand-cast tempers, and C96970's producer
// data with its rotating-beam fatigue curve.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C96400 = 12427, C96600 = 12428, C96970 = 3122, C97300 = 12429, C97400 = 12430, C97600 = 12431,
           C97800 = 12432;
const Coppers run(64, 64);

}  // namespace

TEST(CuAlloysP64, AppendsThreeCopperNickelsAndFourNickelSilvers) {
  expectAppends({64, 8, 1, C96400}, 360);
  expectRecordIds(run, {C96400, C96600, C96970, -1, C97300, C97400, C97600, C97800});
  expectSeparatorsAt(run, {3});
  expectMelting(run, {{C96400, 1444.15, 1511.15},
                      {C96600, 1373.15, 1453.15},
                      {C96970, 0, 0},
                      {C97300, 1283.15, 1313.15},
                      {C97400, 1343.15, 1373.15},
                      {C97600, 1381.15, 1418.15},
                      {C97800, 1413.15, 1453.15}});
  expectRecordCounts(run, {{C96400, 4, 12},
                           {C96600, 4, 12},
                           {C96970, 6, 2},
                           {C97300, 4, 9},
                           {C97400, 4, 9},
                           {C97600, 4, 9},
                           {C97800, 4, 9}});
  expectDesignations(run.byId(C96970), {{0, "C96970"}, {2, "CuNi9Sn6"}, {4, "B740"}});
}

// The diffusivity k / (rho cp) at 293 K of every record (C96970's from its
// specific-heat curve); the handbook's resistivity stored twice.
TEST(CuAlloysP64, ConstantsAndResistivityPairs) {
  const struct {
    long uid;
    double rho;
  } pairs[] = {{C96400, 3.571e-7}, {C96600, 4.0e-7},   {C97300, 3.03e-7},
               {C97400, 3.125e-7}, {C97600, 3.448e-7}, {C97800, 3.846e-7}};
  for (const auto& p : pairs) {
    expectResistivityPair(run, p.uid, p.rho, "solid");
    expectDiffusivityFromOwnValues(run, p.uid, -1, -1);
  }
  expectDiffusivityFromOwnValues(run, C96970, -1, -1);
  EXPECT_EQ(nullptr, run.find(C96970, DP::ELECTRICAL_RESISTIVITY, 0));
  for (int p : {DP::THERMAL_CONDUCTIVITY, DP::THERMAL_DIFFUSIVITY})
    EXPECT_EQ("974", str(run.at(C96970, p, 0).getAddEditHistoryVersionStr())) << p;
}

// The handbook's chains to 573 K, C96400, C96600 and C97300 sharing the
// mean coefficient but not the density; the mean coefficient of the
// nickel silvers rising with their nickel from C97300 to C97800; C96970's
// producer chain to 473 K with its specific heat to 373 K only.
TEST(CuAlloysP64, ExpansionChainsAndSharedSets) {
  const struct {
    long uid;
    double rho;
  } chains[] = {{C96400, 8.94}, {C96600, 8.80}, {C97300, 8.89}, {C97400, 8.86}, {C97600, 8.88}, {C97800, 8.85}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, 293, 573.16, c.rho, 1e-4);
  expectExpansionChain(run, C96970, 293, 473.16, 8.91, 1e-4);
  for (long uid : {C96600, C97300}) {
    for (int p : {DP::DL_L, DP::MTE, DP::CTE}) expectSameSet(run.at(C96400, p, 0), run.at(uid, p, 0), p);
    EXPECT_NE(run.rt(C96400, DP::DENSITY, 0), run.rt(uid, DP::DENSITY, 0));
  }
  double mte = 0;
  for (long uid : {C97300, C97400, C97600, C97800}) {
    EXPECT_GT(run.value(uid, DP::MTE, 0, -1, 573.16), mte) << uid;
    mte = run.value(uid, DP::MTE, 0, -1, 573.16);
  }
  EXPECT_EQ(373.16, run.at(C96970, DP::SPECIFIC_HEAT, 0).getTemperature(1));
  EXPECT_FALSE(run.at(C96970, DP::SPECIFIC_HEAT, 0).isSinglePointData());
}

// The sand-cast tempers, two on orientations 0 and 1 for the
// copper-nickels, one for each nickel silver.
TEST(CuAlloysP64, SandCastTempers) {
  for (long uid : {C96400, C96600, C97300, C97400, C97600, C97800}) {
    const int tempers = uid == C96400 || uid == C96600 ? 2 : 1;
    for (int o = 0; o < tempers; ++o) expectCastingTemper(run, uid, 0, true, o);
    EXPECT_EQ(nullptr, run.find(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, tempers));
    EXPECT_EQ("sand cast", run.phaseLabel(uid, DP::YIELD_STRENGTH, 0));
  }
  EXPECT_EQ("12427|13|0|1", str(run.at(C96400, DP::YIELD_STRENGTH, 0, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, DataTest::phase(run.byId(C96970), DP::ULTIMATE_TENSILE_STRENGTH, 0));
}

// C96970's rotating-beam fatigue of the CX90 temper at 20 C: R = -1, Kt 1,
// from 3e4 to 1.2e8 cycles in ln of the cycles, the stress falling all the
// way within 150 MPa to 600 MPa.
TEST(CuAlloysP64, ToughMetFatigueCurve) {
  const BlockOfData& d = run.at(C96970, DP::FATIGUE_S_N_CURVE, 0, 0);
  expectExtras(d, -1, 1e10, 1.0);
  EXPECT_EQ(293.15, d.getRefTemperatureK());
  EXPECT_EQ(7, (int)d.getEquationType());
  EXPECT_EQ("CX90 temper", run.phaseLabel(C96970, DP::FATIGUE_S_N_CURVE, 0));
  EXPECT_EQ(30000, d.getTemperature(0));
  EXPECT_EQ(1.2e8, d.getTemperature(1));
  double last = 1e9;
  for (double n = 3e4; n <= 1.2e8; n *= 2) {
    const double s = run.value(C96970, DP::FATIGUE_S_N_CURVE, 0, 0, n);
    EXPECT_LT(s, last) << n;
    EXPECT_GT(s, 150) << n;
    EXPECT_LT(s, 600) << n;
    last = s;
  }
}
