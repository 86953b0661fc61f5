// The cast alloys C99300, C99500 and C99750, CuAl9Mn2 and the AMPCO
// aluminium bronzes AMPCO 8 and AMPCO 15 (zDefineCuAlloysP65): three
// groups behind their separators, the records and their counts, the
// constants computed from each record's own values, the resistivity pairs
// (C99300's a curve to 1200 K), the expansion chains (CuAl9Mn2's from
// 273 K), the casting tempers, CuAl9Mn2's bar curves and the producer's
// values by product form and size.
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

const long C99300 = 810, C99500 = 811, C99750 = 12433, CUAL9MN2 = 16372, AMPCO8 = 12350, AMPCO15 = 12351;
const Coppers run(65, 65);

}  // namespace

TEST(CuAlloysP65, AppendsSixAlloysInThreeGroups) {
  expectAppends({65, 9, 3, -1}, 370);
  expectRecordIds(run, {-1, C99300, C99500, C99750, -1, CUAL9MN2, -1, AMPCO8, AMPCO15});
  expectSeparatorsAt(run, {0, 4, 6});
  expectMelting(run, {{C99300, 1341.15, 1350.15},
                      {C99500, 0, 0},
                      {C99750, 1091.15, 1116.15},
                      {CUAL9MN2, 0, 0},
                      {AMPCO8, 0, 0},
                      {AMPCO15, 0, 0}});
  expectRecordCounts(
      run, {{C99300, 7, 6}, {C99500, 4, 6}, {C99750, 4, 10}, {CUAL9MN2, 9, 9}, {AMPCO8, 4, 30}, {AMPCO15, 4, 21}});
  expectDesignations(run.byId(AMPCO15), {{0, "C61900 / C62300"}, {6, "J-463"}, {7, "4635"}});
  expectDesignations(run.byId(CUAL9MN2), {{1, "2.0960"}, {2, "CuAl9Mn2"}});
}

// The diffusivity k / (rho cp) at 293 K (C99300's from its 1972
// conductivity curve); the resistivity stored twice, C99300's as its
// two-segment curve; the specific heats given in J/(g-K); CuAl9Mn2's
// Poisson's ratio and bulk modulus from E and G, AMPCO 15's bulk modulus
// from E and v.
TEST(CuAlloysP65, ConstantsAndResistivityPairs) {
  const struct {
    long uid;
    double rho;
    const char* phase;
  } pairs[] = {{C99500, 1.164e-7, "solid"},
               {C99750, 8.383e-7, "solid"},
               {CUAL9MN2, 1.3e-7, "solid"},
               {AMPCO8, 1.43675e-7, "all forms"},
               {AMPCO15, 1.43675e-7, "all forms"}};
  for (const auto& p : pairs) expectResistivityPair(run, p.uid, p.rho, p.phase);
  expectTwin(run.at(C99300, DP::ELECTRICAL_RESISTIVITY, 0), run.at(C99300, DP::ELECTRICAL_CONDUCTIVITY, 0), "1% error");
  for (long uid : {C99300, CUAL9MN2, AMPCO8, AMPCO15}) expectDiffusivityFromOwnValues(run, uid, -1, -1);
  EXPECT_NEAR(0.42 / 4.184, run.rt(CUAL9MN2, DP::SPECIFIC_HEAT, 0), 1e-9);
  EXPECT_EQ(run.rt(CUAL9MN2, DP::SPECIFIC_HEAT, 0), run.rt(AMPCO8, DP::SPECIFIC_HEAT, 0));
  EXPECT_NEAR(0.38 / 4.184, run.rt(AMPCO15, DP::SPECIFIC_HEAT, 0), 1e-9);
  expectElasticFromEG(run, CUAL9MN2, -1, 105);
  const double E = run.rt(AMPCO15, DP::ELASTIC_MODULUS, 0), v = run.rt(AMPCO15, DP::POISSONS_RATIO, 0);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), run.rt(AMPCO15, DP::BULK_MODULUS, 0), 1e-5);
  EXPECT_NEAR(E / (2 * (1 + v)), run.rt(AMPCO15, DP::SHEAR_MODULUS, 0), 0.01);
}

// The expansion chains, C99750's to 473 K and CuAl9Mn2's from 273 K,
// zero at 293 K (the producer's dL/L within 2e-11, as it rounds).
TEST(CuAlloysP65, ExpansionChains) {
  const struct {
    long uid;
    double lo, hi, rho, zero;
  } chains[] = {{C99300, 293, 573.16, 7.61, 1e-11}, {C99500, 293, 573.16, 8.30, 1e-11},
                {C99750, 293, 473.16, 8.03, 1e-11}, {CUAL9MN2, 273, 573.16, 7.60, 1e-11},
                {AMPCO8, 293, 573.16, 7.95, 2e-11}, {AMPCO15, 293, 573.16, 7.65, 2e-11}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, c.lo, c.hi, c.rho, 1e-4, c.zero);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY}) {
    EXPECT_EQ("all forms", run.phaseLabel(AMPCO8, p, 0)) << p;
    EXPECT_EQ("978", str(run.at(CUAL9MN2, p, 0).getAddEditHistoryVersionStr())) << p;
  }
}

// The sand-cast tempers of the three UNS alloys, two for C99750.
TEST(CuAlloysP65, SandCastTempers) {
  for (long uid : {C99300, C99500, C99750}) {
    expectCastingTemper(run, uid, 0);
    EXPECT_EQ("sand cast", run.phaseLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0));
    EXPECT_EQ("solid", run.phaseLabel(uid, DP::ELASTIC_MODULUS, 0));
  }
  expectCastingTemper(run, C99750, 0, true, 1);
}

// C99300 to 1200 K: the conductivity rising to 900 K (it falls 9% from
// 930 K to 1200 K, the source's own), the resistivity's two segments
// meeting at 800 K.  CuAl9Mn2's bar: the segments meeting, the
// forged yield under the tensile strength, constant at 314 MPa from 373 K
// to 473 K and the tensile strength at 500 MPa from 473 K to 573 K; no
// hot-rolled yield; every set of the datasheet at version "978".
TEST(CuAlloysP65, ConductivityAndBarCurves) {
  EXPECT_EQ(2, expectSegmentsMeet(run.byId(C99300), 1e-6));
  for (double T = 313; T <= 900; T += 40)
    EXPECT_GT(run.value(C99300, DP::THERMAL_CONDUCTIVITY, 0, -1, T),
              run.value(C99300, DP::THERMAL_CONDUCTIVITY, 0, -1, T - 20))
        << T;
  EXPECT_EQ(5, expectSegmentsMeet(run.byId(CUAL9MN2), 1e-6));
  for (double T = 293; T <= 673; T += 10)
    EXPECT_LT(run.value(CUAL9MN2, DP::YIELD_STRENGTH, 1, 0, T),
              run.value(CUAL9MN2, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0, T))
        << T;
  EXPECT_EQ(314, run.value(CUAL9MN2, DP::YIELD_STRENGTH, 1, 0, 420));
  EXPECT_EQ(500, run.value(CUAL9MN2, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0, 520));
  EXPECT_EQ(nullptr, DataTest::phase(run.byId(CUAL9MN2), DP::YIELD_STRENGTH, 0));
  EXPECT_EQ("forged", run.phaseLabel(CUAL9MN2, DP::ULTIMATE_TENSILE_STRENGTH, 1));
  EXPECT_EQ("LL(12 mm)LL bar", run.orientationLabel(CUAL9MN2, DP::PERCENT_ELONGATION, 0, 0));
  DataTest::forEachDataSet(run.byId(CUAL9MN2), [](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("978", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << o;
  });
}

// The producer's sizes: per product form the three values of a size share
// its label and note, the yield under the tensile strength, both falling
// as the size grows; AMPCO 8's sheet and plate from a data sheet of their
// own.
TEST(CuAlloysP65, ProducerValuesBySize) {
  const struct {
    long uid;
    int q;
  } forms[] = {{AMPCO8, 0}, {AMPCO8, 1}, {AMPCO15, 0}};
  for (const auto& f : forms) {
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << f.uid << " " << f.q << " " << o);
      const BlockOfData& uts = run.at(f.uid, DP::ULTIMATE_TENSILE_STRENGTH, f.q, o);
      for (int p : {DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
        EXPECT_EQ(str(uts.note), str(run.at(f.uid, p, f.q, o).note)) << p;
        EXPECT_EQ(run.orientationLabel(f.uid, DP::ULTIMATE_TENSILE_STRENGTH, f.q, o),
                  run.orientationLabel(f.uid, p, f.q, o));
      }
      EXPECT_NE(std::string::npos,
                str(uts.note).find(run.orientationLabel(f.uid, DP::ULTIMATE_TENSILE_STRENGTH, f.q, o)));
      EXPECT_LT(run.rt(f.uid, DP::YIELD_STRENGTH, f.q, o), run.rt(f.uid, DP::ULTIMATE_TENSILE_STRENGTH, f.q, o));
      if (o > 0) {
        for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH})
          EXPECT_LT(run.rt(f.uid, p, f.q, o), run.rt(f.uid, p, f.q, o - 1)) << p;
      }
    }
  }
  EXPECT_EQ("extruded & drawn rods", run.phaseLabel(AMPCO8, DP::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("rolled sheet & plate", run.phaseLabel(AMPCO8, DP::YIELD_STRENGTH, 1));
  EXPECT_NE(str(run.at(AMPCO8, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0).getReference()),
            str(run.at(AMPCO8, DP::ULTIMATE_TENSILE_STRENGTH, 1, 0).getReference()));
  EXPECT_EQ(str(run.at(AMPCO8, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0).getReference()),
            str(run.at(AMPCO8, DP::DL_L, 0).getReference()));
}
