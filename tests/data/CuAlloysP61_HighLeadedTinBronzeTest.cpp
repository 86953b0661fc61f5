// The high-leaded tin bronzes C93400 to C94500 (zDefineCuAlloysP61): the
// records and their counts, C93400 without a melting range, the constants
// computed from each record's own values (but C93700's diffusivity, its
// source's), the resistivity pairs, the expansion chains and the sets
// the records share, the casting tempers, and C93700's curves in place of
// tempers and single values.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C93400 = 12412, C93500 = 12413, C93700 = 806, C93800 = 12414, C93900 = 12415, C94400 = 12416, C94500 = 12417;
const Coppers run(61, 61);

}  // namespace

TEST(CuAlloysP61, AppendsSevenHighLeadedTinBronzesInTwoGroups) {
  expectAppends({61, 8, 1, C93400}, 330);
  expectRecordIds(run, {C93400, C93500, C93700, C93800, C93900, -1, C94400, C94500});
  expectSeparatorsAt(run, {5});
  expectMelting(run, {{C93400, 0, 0},
                      {C93500, 1127.15, 1273.15},
                      {C93700, 1035.15, 1203.15},
                      {C93800, 1127.15, 1218.15},
                      {C93900, 1127.15, 1216.15},
                      {C94400, 1061.15, 1214.15},
                      {C94500, 1073.15, 1214.15}});
  expectRecordCounts(
      run,
      {{C93400, 4, 9}, {C93500, 4, 9}, {C93700, 9, 4}, {C93800, 4, 9}, {C93900, 4, 9}, {C94400, 4, 9}, {C94500, 4, 9}});
}

// The diffusivity k / (rho cp) at 293 K, but C93700's: the source's value,
// a thousand times what its 1958 conductivity and density curves give; the
// resistivity stored twice.
TEST(CuAlloysP61, ConstantsAndResistivityPairs) {
  const struct {
    long uid;
    double rho;
  } pairs[] = {{C93400, 1.429e-7}, {C93500, 1.136e-7}, {C93700, 1.695e-7}, {C93800, 1.515e-7},
               {C93900, 1.515e-7}, {C94400, 1.724e-7}, {C94500, 1.724e-7}};
  for (const auto& p : pairs) {
    expectResistivityPair(run, p.uid, p.rho, "solid");
    if (p.uid != C93700) expectDiffusivityFromOwnValues(run, p.uid, -1, -1);
  }
  EXPECT_EQ(0.0001406022, run.rt(C93700, DP::THERMAL_DIFFUSIVITY, 0));
  EXPECT_NE(std::string::npos, str(run.at(C93700, DP::THERMAL_CONDUCTIVITY, 0).getReference())
                                   .find("TT(Mechanical and Physical Properties of Three Low-Shrinkage"));
}

// The handbook's chains from 293 K to 473 K; C93700's 1943 expansion to
// 773 K, its density within 0.002 g/cm3 of 8.95 / (1 + dL/L)^3 and its own
// mean coefficient within 7% (6% under dL/L over (T - 293 K) at 313 K, the
// source's own); C93800 and
// C93900 alike but for the modulus, C94400 and C94500 sharing the mean
// coefficient but not the density.
TEST(CuAlloysP61, ExpansionChainsAndSharedSets) {
  const struct {
    long uid;
    double rho;
  } chains[] = {{C93400, 8.87}, {C93500, 8.87}, {C93800, 9.25}, {C93900, 9.25}, {C94400, 8.87}, {C94500, 9.40}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, 293, 473.16, c.rho, 1e-4);
  expectStudyExpansion(run, C93700, 773.16, 8.95, 0.002, 0.07);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY, DP::THERMAL_CONDUCTIVITY, DP::SPECIFIC_HEAT,
                DP::THERMAL_DIFFUSIVITY, DP::ELECTRICAL_RESISTIVITY})
    expectSameSet(run.at(C93800, p, 0), run.at(C93900, p, 0), p);
  EXPECT_NE(run.rt(C93800, DP::ELASTIC_MODULUS, 0), run.rt(C93900, DP::ELASTIC_MODULUS, 0));
  for (int p : {DP::DL_L, DP::MTE, DP::CTE}) expectSameSet(run.at(C93800, p, 0), run.at(C94500, p, 0), p);
  EXPECT_NE(str(run.at(C94400, DP::DENSITY, 0).getEquation(0)), str(run.at(C94500, DP::DENSITY, 0).getEquation(0)));
}

// The casting tempers, C93700 without one.
TEST(CuAlloysP61, CastingTempers) {
  for (long uid : {C93400, C93500, C93800, C93900, C94400, C94500}) expectCastingTemper(run, uid, 0);
  EXPECT_EQ("continuous cast", run.phaseLabel(C93900, DP::ULTIMATE_TENSILE_STRENGTH, 0));
  for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION})
    EXPECT_EQ(nullptr, run.find(C93700, p, 0, 0)) << p;
}

// C93700's curves from 228 K: the tensile strength falling, the yield
// strength under it, constant from 393 K and at 0.2% offset, the
// elongation and modulus curves meeting or single; its conductivity and
// modulus not single values.
TEST(CuAlloysP61, BearingBronzeCurves) {
  EXPECT_EQ(2, expectSegmentsMeet(run.byId(C93700), 1e-4));
  double uts = 1e9;
  for (double T = 228; T <= 493; T += 20) {
    const double u = run.value(C93700, DP::ULTIMATE_TENSILE_STRENGTH, 0, -1, T);
    EXPECT_LT(u, uts) << T;
    uts = u;
    EXPECT_LT(run.value(C93700, DP::YIELD_STRENGTH, 0, -1, T), u) << T;
    EXPECT_GT(run.value(C93700, DP::PERCENT_ELONGATION, 0, -1, T), 0) << T;
  }
  EXPECT_EQ(run.value(C93700, DP::YIELD_STRENGTH, 0, -1, 400), run.value(C93700, DP::YIELD_STRENGTH, 0, -1, 490));
  EXPECT_EQ(228, run.at(C93700, DP::YIELD_STRENGTH, 0).getTemperature(0));
  EXPECT_NE(std::string::npos, str(run.at(C93700, DP::YIELD_STRENGTH, 0).note).find("0.2% offset"));
  for (int p : {DP::THERMAL_CONDUCTIVITY, DP::ELASTIC_MODULUS})
    EXPECT_FALSE(run.at(C93700, p, 0).isSinglePointData()) << p;
}
