// The silicon bronze C87300, the silicon brasses C87400, C87500 and
// C87800, the bismuth and selenium alloy C89520 and the tin bronze C90200
// (zDefineCuAlloysP58): the records and their counts, the mended
// composition, the constants computed from each record's own values, the
// resistivity pairs, the expansion chains and what they share, the casting
// tempers and the solid and molten C89520.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP01_Support.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C87300 = 12400, C87400 = 12401, C87500 = 801, C87800 = 802, C89520 = 803, C90200 = 12402;
const Coppers run(58, 58);

}  // namespace

TEST(CuAlloysP58, AppendsSixCastingAlloysInThreeGroups) {
  expectAppends({58, 9, 3, -1}, 300);
  expectRecordIds(run, {-1, C87300, C87400, C87500, C87800, -1, C89520, -1, C90200});
  expectSeparatorsAt(run, {0, 5, 7});
  expectMelting(run, {{C87300, 1094.15, 1213.15},
                      {C87400, 1094.15, 1189.15},
                      {C87500, 1094.15, 1188.15},
                      {C87800, 1094.15, 1190.15},
                      {C89520, 1288.15, 1323.15},
                      {C90200, 1149.15, 1319.15}});
  expectRecordCounts(run,
                     {{C87300, 4, 9}, {C87400, 4, 9}, {C87500, 7, 6}, {C87800, 7, 6}, {C89520, 16, 0}, {C90200, 4, 9}});
}

// C90200's composition as its source writes it, the iron limit's "masx"
// (for "max") included.
TEST(CuAlloysP58, CompositionAsWritten) {
  const std::string c90200 = str(run.byId(C90200).getComposition());
  EXPECT_NE(std::string::npos, c90200.find(", 0.2 Fe masx, "));
  EXPECT_EQ(std::string::npos, c90200.find(", 0.2 Fe max, "));
}

// The diffusivity k / (rho cp) at 293 K (the silicon brasses' with the
// density the source takes, 8.28 and 8.30 g/cm3); the resistivity stored
// twice, as single values or curves.
TEST(CuAlloysP58, ConstantsAndResistivityPairs) {
  const struct {
    long uid;
    double rho;
  } pairs[] = {{C87300, 2.857e-7}, {C87400, 2.564e-7}, {C90200, 1.333e-7}};
  for (const auto& p : pairs) {
    expectResistivityPair(run, p.uid, p.rho, "solid");
    expectDiffusivityFromOwnValues(run, p.uid, -1, -1);
  }
  const struct {
    long uid;
    double rho;
  } brasses[] = {{C87500, 8.28}, {C87800, 8.30}};
  for (const auto& b : brasses) {
    const double k = run.value(b.uid, DP::THERMAL_CONDUCTIVITY, 0, -1, 293);
    EXPECT_NEAR(k / (4.184 * run.rt(b.uid, DP::SPECIFIC_HEAT, 0) * b.rho), run.rt(b.uid, DP::THERMAL_DIFFUSIVITY, 0),
                1e-7);
  }
  for (long uid : {C87500, C87800, C89520}) {
    const BlockOfData& r = run.at(uid, DP::ELECTRICAL_RESISTIVITY, 0);
    expectTwin(r, run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0), str(r.note));
  }
  EXPECT_EQ("also called Sebiloy II and EnviroBrass II", str(run.at(C89520, DP::ELECTRICAL_RESISTIVITY, 0).note));
}

// The chains: C87300 and C87400 share a mean coefficient, C90200 has its
// own; C87500 and C87800 carry the same interpolated curves (dL/L within
// 6e-6 of the mean coefficient times T - 293 K).
TEST(CuAlloysP58, ExpansionChains) {
  const struct {
    long uid;
    double rho;
  } chains[] = {{C87300, 8.36}, {C87400, 8.30}, {C90200, 8.80}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, 293, 573.16, c.rho, 1e-4, 2e-11);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE}) expectSameSet(run.at(C87300, p, 0), run.at(C87400, p, 0), p);
  expectInterpolatedExpansion(run, C87500, 293, 8.2801, 1e-8, 6e-6);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY, DP::THERMAL_CONDUCTIVITY, DP::ELECTRICAL_RESISTIVITY,
                DP::ELECTRICAL_CONDUCTIVITY})
    expectSameSet(run.at(C87500, p, 0), run.at(C87800, p, 0), p);
}

// The casting's temper on phase 0: the yield labelled with its offset, the
// notes the casting, temper and hardness and each property's close.
TEST(CuAlloysP58, CastingTempers) {
  for (long uid : {C87300, C87400, C87500, C87800, C90200}) {
    SCOPED_TRACE(uid);
    const std::string casting = run.phaseLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0);
    const std::string temper = run.orientationLabel(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0);
    const std::string lead = str(run.at(uid, DP::ULTIMATE_TENSILE_STRENGTH, 0, 0).note);
    const std::string offset = uid == C87800 ? "0.2% offset" : "0.5% offset";
    EXPECT_EQ(0u, lead.find(casting + ", " + temper + ", ")) << lead;
    EXPECT_EQ(temper + ", " + offset, run.orientationLabel(uid, DP::YIELD_STRENGTH, 0, 0));
    EXPECT_EQ(lead + ", " + offset, str(run.at(uid, DP::YIELD_STRENGTH, 0, 0).note));
    EXPECT_EQ(lead + ", in LL(2 inch)LL", str(run.at(uid, DP::PERCENT_ELONGATION, 0, 0).note));
    expectYieldBelowTensileValues(run, uid);
  }
  EXPECT_EQ("die cast", run.phaseLabel(C87800, DP::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(nullptr, DataTest::phase(run.byId(C89520), DP::ULTIMATE_TENSILE_STRENGTH, 0));
}

// C89520 solid and molten: the solid curves' segments meet at their
// breakpoints, its density follows dL/L from 8.656 g/cm3 (within 1e-4,
// as the printed texts give it); the melt from
// 1288 K on phase 1, its coefficient the slope of its dL/L line, and the
// viscosity
// exp(3205.43 / T - 8.5235) Pa-s.
TEST(CuAlloysP58, SolidAndMoltenBismuthBrass) {
  EXPECT_EQ(11, expectSegmentsMeet(run.byId(C89520), 1e-3));
  for (double T = 303; T < 1273; T += 60) {
    const double e = run.value(C89520, DP::DL_L, 0, -1, T);
    EXPECT_NEAR(8.656333 / std::pow(1 + e, 3), run.value(C89520, DP::DENSITY, 0, -1, T), 1e-4) << T;
  }
  for (int p :
       {DP::DL_L, DP::DENSITY, DP::MTE, DP::CTE, DP::THERMAL_CONDUCTIVITY, DP::THERMAL_DIFFUSIVITY, DP::VISCOSITY}) {
    EXPECT_EQ("liquid", run.phaseLabel(C89520, p, 1)) << p;
    EXPECT_GE(run.at(C89520, p, 1).getTemperature(0), 1288) << p;
  }
  EXPECT_EQ(1288, run.at(C89520, DP::DL_L, 1).getRefTemperatureK());
  EXPECT_NEAR(9.87096190e-06,
              (run.value(C89520, DP::DL_L, 1, -1, 1400) - run.value(C89520, DP::DL_L, 1, -1, 1300)) / 100, 1e-12);
  for (int p : {DP::MTE, DP::CTE}) EXPECT_EQ(9.87096190e-06, run.value(C89520, p, 1, -1, 1400)) << p;
  EXPECT_EQ(nullptr, DataTest::phase(run.byId(C89520), DP::VISCOSITY, 0));
  EXPECT_NEAR(2.2413e-3, run.value(C89520, DP::VISCOSITY, 1, -1, 1323), 1e-7);
  EXPECT_NEAR(std::exp(3205.43342 / 1422 - 8.52353892), run.value(C89520, DP::VISCOSITY, 1, -1, 1422), 1e-9);
}
