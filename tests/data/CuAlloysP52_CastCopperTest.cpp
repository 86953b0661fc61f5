// The leaded nickel silver C79200, the cast coppers C80100, C81100 and
// C81200 and the chromium coppers C81400 and C81500 (zDefineCuAlloysP52):
// the records and their counts, the constants computed from each record's
// own values, the resistivity pairs, the expansion chains and what the
// cast coppers share, the data sheet's tempers and the sand-cast tempers.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C79200 = 12450, C80100 = 12373, C81100 = 12374, C81200 = 12375, C81400 = 12376, C81500 = 12377;
const Coppers run(52, 52);

}  // namespace

TEST(CuAlloysP52, AppendsSixAlloysInThreeGroups) {
  expectAppends({52, 9, 3, -1}, 255);
  expectRecordIds(run, {-1, C79200, -1, C80100, C81100, C81200, -1, C81400, C81500});
  expectSeparatorsAt(run, {0, 2, 6});
  expectMelting(run, {{C79200, 1148.15, 1183.15},
                      {C80100, 1337.15, 1356.15},
                      {C81100, 1338.15, 1356.15},
                      {C81200, 0, 0},
                      {C81400, 1338.15, 1368.15},
                      {C81500, 1348.15, 1358.15}});
  expectRecordCounts(
      run, {{C79200, 4, 22}, {C80100, 4, 9}, {C81100, 4, 9}, {C81200, 4, 2}, {C81400, 4, 12}, {C81500, 4, 9}});
  EXPECT_EQ("", str(run.byId(C81200).getOtherNames()));
}

// C79200's G and K from E and v; the diffusivity k / (rho cp) at 293 K
// (the casting handbook's rounded to seven figures).
TEST(CuAlloysP52, ConstantsFromTheRecordsOwnValues) {
  expectElasticFromEV(run, C79200);
  for (long uid : {C79200, C80100, C81100, C81400, C81500}) expectDiffusivityFromOwnValues(run, uid, -1, -1);
}

// The resistivity stored twice: C79200's on its annealed phase, the
// castings' on the solid phase; C81200 gives none.
TEST(CuAlloysP52, ResistivityPairs) {
  expectResistivityPair(run, C79200, 2.155125e-7, "annealed");
  const struct {
    long uid;
    double rho;
  } pairs[] = {{C80100, 1.72e-8}, {C81100, 1.87e-8}, {C81400, 2.87e-8}, {C81500, 2.1e-8}};
  for (const auto& p : pairs) {
    expectResistivityPair(run, p.uid, p.rho, "solid");
    EXPECT_EQ("", str(run.at(p.uid, DP::ELECTRICAL_RESISTIVITY, 0).note)) << p.uid;
  }
  for (int p : {DP::ELECTRICAL_RESISTIVITY, DP::THERMAL_CONDUCTIVITY, DP::THERMAL_DIFFUSIVITY})
    EXPECT_EQ(nullptr, DataTest::phase(run.byId(C81200), p, 0)) << p;
}

// The expansion chains, C79200's from 273 K (negative there); the cast
// coppers share their mean coefficient, coefficient and density, and
// C81100 and C81200 their dL/L too.
TEST(CuAlloysP52, ExpansionChains) {
  const struct {
    long uid;
    double lo, rho;
  } chains[] = {{C79200, 273, 8.67}, {C80100, 293, 8.94}, {C81100, 293, 8.94},
                {C81200, 293, 8.94}, {C81400, 293, 8.80}, {C81500, 293, 8.82}};
  for (const auto& c : chains) expectExpansionChain(run, c.uid, c.lo, 573.16, c.rho, 1e-4);
  EXPECT_NEAR(-3.365e-4, run.value(C79200, DP::DL_L, 0, -1, 273), 1e-7);
  for (long uid : {C81100, C81200}) {
    for (int p : {DP::MTE, DP::CTE, DP::DENSITY}) expectSameSet(run.at(C80100, p, 0), run.at(uid, p, 0), p);
  }
  expectSameSet(run.at(C81100, DP::DL_L, 0), run.at(C81200, DP::DL_L, 0), DP::DL_L);
  EXPECT_NE(str(run.at(C80100, DP::DL_L, 0).getEquation(0)), str(run.at(C81100, DP::DL_L, 0).getEquation(0)));
}

// C79200's data sheet: typical tensile strengths but R700's minimum, every
// yield and elongation a minimum, R620 and R700 without an elongation.
TEST(CuAlloysP52, DataSheetTempers) {
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  std::map<int, std::string> ys, el;
  for (int q = 0; q < 5; ++q) ys[q] = el[q] = minimum;
  expectDataSheetTempers(run, C79200, {5, {{4, minimum}}, ys, el, {4}, {3, 4}});
}

// The sand-cast tempers on phase 0: the yield's orientation label the
// temper with its offset, the others' the temper; every note closes with
// "typical value"; C81400's second temper on orientation 1.
TEST(CuAlloysP52, SandCastTempers) {
  const std::string typical = ", " + str(ConstantsForEstimatedFrom::TYPICAL_VALUE);
  const struct {
    long uid;
    int o;
    const char* temper;
    const char* offset;
  } tempers[] = {{C80100, 0, "M01 temper", "0.5% offset"},
                 {C81100, 0, "M01 temper", "0.5% offset"},
                 {C81400, 0, "M01 temper", "0.2% offset"},
                 {C81400, 1, "TF00 temper", "0.2% offset"},
                 {C81500, 0, "TF00 temper", "0.5% offset"}};
  for (const auto& t : tempers) {
    SCOPED_TRACE(testing::Message() << t.uid << " " << t.o);
    const std::string temper = t.temper;
    for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
      EXPECT_EQ("sand cast", run.phaseLabel(t.uid, p, 0)) << p;
      EXPECT_EQ(p == DP::YIELD_STRENGTH ? temper + ", " + t.offset : temper, run.orientationLabel(t.uid, p, 0, t.o));
      const std::string note = str(run.at(t.uid, p, 0, t.o).note);
      EXPECT_EQ(0u, note.find("sand cast, " + temper + ", ")) << note;
      EXPECT_EQ(note.size() - typical.size(), note.rfind(typical)) << note;
    }
    EXPECT_NE(std::string::npos, str(run.at(t.uid, DP::YIELD_STRENGTH, 0, t.o).note).find(t.offset));
    EXPECT_NE(std::string::npos, str(run.at(t.uid, DP::PERCENT_ELONGATION, 0, t.o).note).find(", in LL(2 inch)LL, "));
  }
  EXPECT_EQ(nullptr, run.find(C81500, DP::ULTIMATE_TENSILE_STRENGTH, 0, 1));
  EXPECT_EQ(nullptr, DataTest::phase(run.byId(C81200), DP::ULTIMATE_TENSILE_STRENGTH, 0));
  for (long uid : {C79200, C80100, C81100, C81400, C81500}) expectYieldBelowTensileValues(run, uid);
}
