// The melts of zDefine2SaltMixP332 on against well-established molten-salt
// values: the rubidium halide, thallium bromide, lead halide and zinc
// chloride melts' densities against their molten salts' molar volumes
// added, the melts richest in lead chloride and in rubidium chloride
// against those molten salts' conductance, surface tension and viscosity,
// every surface tension sampled over its range, and every curve of the
// line the correlations' own.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P332_Support.h"

using namespace p332;

namespace {

struct Audit : MeltAudit {
  Audit() : MeltAudit(p332::landedParts()) {
    // The rubidium halides mix all but ideally: 25, 50 and 75 mol % RbBr
    // with RbCl and with RbI, and RbCl with RbI, lie within 0.7 % of
    // their molten salts' molar volumes added; within 1 %.
    for (long uid : {5899, 5900, 5901, 5902, 5903, 5904, 5914, 5915, 5916})
      densityAgainstItsMoltenSalts(*this, uid, 0.01);
    // So do 10, 50 and 90 mol % RbBr with TlBr (within 0.6 %); within 1 %.
    for (long uid : {5905, 5909, 5913}) densityAgainstItsMoltenSalts(*this, uid, 0.01);
    // The lead bromide - lead chloride melts from 19.7 to 84.6 mol % PbBr2
    // lie within 0.25 %; within 0.5 %.
    for (long uid : {5870, 8904, 8435, 5871, 5872}) densityAgainstItsMoltenSalts(*this, uid, 0.005);
    // 96.04 and 85 mol % PbCl2 - RbCl lie 0.2 % and 1.3 % below; within 2 %.
    for (long uid : {6661, 8453}) densityAgainstItsMoltenSalts(*this, uid, 0.02);
    // 10 mol % RbCl - ZnCl2 lies 2.1 % above at 660 K (1.2 % at 800 K),
    // 49.82 and 70.14 mol % within 0.9 %: the correlations' own; within 2.5 %.
    for (long uid : {5917, 5921, 5923}) densityAgainstItsMoltenSalts(*this, uid, 0.025);
    // Molten PbCl2 conducts about 1.9 S/cm at 873 K, holds about 0.135 N/m
    // at 800 K and flows at about 4.4 mPa s at 773 K: with 3.96 mol % RbCl
    // 1.84 S/cm and 0.130 N/m there, with 19.7 mol % PbBr2 4.5 mPa s;
    // within 10 %, 8 % and 15 %.
    valueOf(6661, SIGMA, 873, 190, 0.10);
    valueOf(6661, ST, 800, 0.135, 0.08);
    valueOf(5870, VIS, 773, 4.4e-3, 0.15);
    // Molten RbCl conducts about 1.55 S/cm at 1000 K and holds about 0.096
    // N/m there: with 10 mol % PbCl2 1.42 S/cm, with 25 mol % RbBr 0.092
    // N/m at 1010 K; within 12 % and 8 %.
    valueOf(8449, SIGMA, 1000, 155, 0.12);
    valueOf(5899, ST, 1010, 0.096, 0.08);
  }
};

const Audit& audit() {
  static const Audit a;
  return a;
}

}  // namespace

TEST(SaltMix2P332HandbookValues, TheMeltsAgreeWithTheHandbooks) {
  ASSERT_FALSE(p332::landedParts().empty());
  EXPECT_GE(audit().cases.size(), 2u);
  for (const HandbookCheck::Case& c : audit().cases) EXPECT_TRUE(audit().check.expectAgrees(c)) << c.name;
}

// Every tension stays positive and falls with temperature over its range.
TEST(SaltMix2P332HandbookValues, TheSurfaceTensionsFallWithTemperature) {
  expectSurfaceTensionsFall(audit().run, 0.05, 0.4);
}

// Every curve of these melts is the correlations' own text, the expansion
// included: none is supplied here for the audit to sample.
TEST(SaltMix2P332HandbookValues, EveryCurveIsTheCorrelationsOwn) {
  int supplied = 0, curves = 0;
  audit().check.forEachSuppliedCurve({RHO, DLL, MTE, CTE, ST, RES, SIGMA, VIS},
                                     [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  for (long i = 0; i < audit().run.count(); ++i)
    DataTest::forEachDataSet(audit().run.record(i), [&](int, int, int, const BlockOfData&) { ++curves; });
  EXPECT_GT(curves, 0);
  EXPECT_EQ(0, supplied);
}
